#include "app/Settings.h"
#include "app/modCommon.h"
#include "ui/board/frmSummary.h"
#include "ui/settings/BoardPreview.h"
#include "ui/settings/frmOptions.h"
#include "ui/widgets/Colour.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/Screen.h"

#include "data/DBObject.h"
#include "data/Records.h"
#include "render/Render.h"
#include "support/Globals.h"
#include "support/ObjectList.h"

#include "tests/common/Named.h"
#include "tests/common/SmallDisk.h"
#include "tests/common/WindowFixture.h"
#include "tests/render/CurrentLook.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace rankery {
namespace {
using support::MsgAnswer;
using support::MsgButtons;
using support::MsgIcon;
using test::Named;
using ui::form;
using ui::frmOptions;

QStringList FileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}

void WriteFile(const QString &path, const QString &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// The settings window on a fresh program: default settings, no settings file,
// an empty database, scripted message boxes and colour chooser.
class OptionsWindow : public test::WindowFixture
{
protected:
    frmOptions &open()
    {
        frmOptions &window = form<frmOptions>().load();
        window.show();
        QCoreApplication::processEvents();
        return window;
    }

    bool saved() const { return QFile::exists(settingsPath()); }

    // Everything the window edits about the board, typed in as an operator would.
    struct Look
    {
        int fontIndex;
        const char *size;
        int foreA, backA, foreB, backB, background;
        const char *padX, *padY, *leftMargin, *rightMargin, *cellWidth, *footer;
    };

    static void enter(frmOptions &window, const Look &look)
    {
        window.cboDisplayFont->setCurrentIndex(look.fontIndex);
        window.cboDisplaySize->setCurrentText(QString::fromLatin1(look.size));
        frmOptions::SetSwatchColour(*window.lblForeColorA, look.foreA);
        frmOptions::SetSwatchColour(*window.lblBackColorA, look.backA);
        frmOptions::SetSwatchColour(*window.lblForeColorB, look.foreB);
        frmOptions::SetSwatchColour(*window.lblBackColorB, look.backB);
        frmOptions::SetSwatchColour(*window.lblBackground, look.background);
        window.txtCellPadX->setText(QString::fromLatin1(look.padX));
        window.txtCellPadY->setText(QString::fromLatin1(look.padY));
        window.txtLMargin->setText(QString::fromLatin1(look.leftMargin));
        window.txtRMargin->setText(QString::fromLatin1(look.rightMargin));
        window.txtCellWidth->setText(QString::fromLatin1(look.cellWidth));
        window.txtFooter->setText(QString::fromLatin1(look.footer));
    }

    void addRows()
    {
        ASSERT_TRUE(test::ExecOn(
            databasePath(),
            QStringLiteral("INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES "
                           "('1', 'Music', 1, 10);"
                           "INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES "
                           "('2', 'Sport', 2, 10);"
                           "INSERT INTO Teams VALUES ('3', 'Owls');"
                           "INSERT INTO Teams VALUES ('4', 'Larks');"
                           "INSERT INTO Teams VALUES ('5', 'Crows');"
                           "INSERT INTO Results VALUES ('6', '1', '3', 7, 0);"
                           "INSERT INTO Results VALUES ('7', '1', '4', 5, 1);"
                           "INSERT INTO Results VALUES ('8', '2', '3', 9, 0);"
                           "INSERT INTO Results VALUES ('9', '2', '5', 4, 0);")));
    }

    // The row counts of Rounds, Teams and Results; addRows() makes 2, 3, 4.
    static QStringList counts(const QString &database)
    {
        QStringList rows;
        for (const char *table : {"Rounds", "Teams", "Results"})
            rows << test::QueryOn(database,
                                  QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
        return rows;
    }

    // The program's end is recorded instead of ending the test run.
    void catchExit()
    {
        app::SetExitHandler([this] {
            exited = true;
            throw app::ExitRequested();
        });
    }

    bool exited = false;

    QStringList safetyCopies() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("Rankery-*.MDB")}, QDir::Files);
    }
};

TEST_F(OptionsWindow, ShowsItsElements)
{
    frmOptions &window = open();

    EXPECT_EQ(window.windowTitle(), "Settings");
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinMaxButtonsHint);

    EXPECT_EQ(window.fraDisplayFont->title(), "Display Font");
    EXPECT_EQ(window.fraPrimaryColour->title(), "Primary Display Colour");
    EXPECT_EQ(window.fraSecondaryColour->title(), "Secondary Display Colour");
    EXPECT_EQ(window.fraScreen->title(), "Screen Settings");
    EXPECT_EQ(window.fraCellPadding->title(), "Cell Padding");
    EXPECT_EQ(window.lblFontNameCaption->text(), "Font Name:");
    EXPECT_EQ(window.lblBackCaptionB->text(), "Background Colour:");
    EXPECT_EQ(window.lblBackgroundCaption->text(), "Colour:");
    EXPECT_EQ(window.lblRMarginCaption->text(), "Right:");
    EXPECT_EQ(window.lblCellWidthCaption->text(), "Width:");
    EXPECT_EQ(window.fraQuiz->title(), "Quiz");
    EXPECT_EQ(window.lblQuizTitleCaption->text(), "Title:");
    EXPECT_EQ(window.chkDebugMode->text(), "Debug Messages");
    for (QPushButton *button : {window.cmdForeColourA, window.cmdBackColourA, window.cmdForeColourB,
                                window.cmdBackColourB, window.cmdBackground})
        EXPECT_EQ(button->text(), "...");

    for (const char *hint : {"Save Settings", "Close Window", "Reset database and remove all data",
                             "Display Application Information"}) {
        SCOPED_TRACE(hint);
        const QPushButton &button = Named<QPushButton>(window, hint);
        EXPECT_EQ(button.toolTip(), hint);
        EXPECT_FALSE(button.icon().isNull());
    }
    EXPECT_FALSE(window.Image1->pixmap().isNull());

    // Each installed family once, without foundry tags; the default family
    // Arial is not installed here and comes first, with the face shown for it.
    QStringList fonts;
    for (int i = 0; i < window.cboDisplayFont->count(); ++i)
        fonts.append(window.cboDisplayFont->itemText(i));
    ASSERT_FALSE(fonts.isEmpty());
    EXPECT_EQ(fonts.front(), QString::fromUtf8("Arial \u2014 shown as Liberation Sans"));
    EXPECT_EQ(fonts.mid(1), frmOptions::FontFamilies());
    for (const QString &family : frmOptions::FontFamilies()) {
        EXPECT_FALSE(family.contains(u'[')) << family.toStdString();
        EXPECT_EQ(frmOptions::FontFamilies().count(family), 1) << family.toStdString();
    }
    EXPECT_TRUE(frmOptions::FontFamilies().contains("Liberation Sans"));
    EXPECT_TRUE(frmOptions::FontFamilies().contains("Nimbus Sans"));
    EXPECT_EQ(window.lblCellWidthHint->text(), "larger = narrower number cells");
    EXPECT_EQ(window.fraPreview->title(), "Preview");

    QStringList sizes;
    for (int i = 0; i < window.cboDisplaySize->count(); ++i)
        sizes.append(window.cboDisplaySize->itemText(i));
    EXPECT_EQ(sizes, QStringList({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24",
                                  "26", "28", "30", "32", "34", "40", "52", "70"}));
}

// On a projector laptop of 1024 × 768 pixels the whole window, buttons
// included, stays on the screen; on a wide screen it keeps its decoration
// and its full preview.
TEST_F(OptionsWindow, FitsTheScreenItOpensOn)
{
    frmOptions &window = open();
    const struct
    {
        int screen;
        bool decorated;
        int preview;
    } cases[] = {{1920, true, 320}, {1024, false, 0}, {1280, true, 320}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        window.FitToWidth(c.screen);
        QCoreApplication::processEvents();
        EXPECT_LE(window.width(), c.screen);
        // The smallest projector laptop is 768 pixels high, and the window
        // must leave room for a title bar there.
        EXPECT_LE(window.sizeHint().height(), 768 - 20);
        EXPECT_EQ(window.Image1->isVisible(), c.decorated);
        EXPECT_GE(window.imgPreview->width(), 160) << "the preview still shows the board";
        if (c.preview > 0) {
            EXPECT_EQ(window.imgPreview->width(), c.preview);
        }
        for (QWidget *element : std::initializer_list<QWidget *>{
                 window.cmdSave, window.cmdClose,
                 &Named<QPushButton>(window, "Reset database and remove all data"), window.cmdAbout,
                 window.chkDebugMode, window.fraPreview, window.imgPreview}) {
            SCOPED_TRACE(element->objectName().toStdString());
            const QRect inWindow(element->mapTo(&window, QPoint(0, 0)), element->size());
            EXPECT_TRUE(window.rect().contains(inWindow));
        }
    }
}

TEST_F(OptionsWindow, OpensWithTheCurrentSettings)
{
    const QStringList families = frmOptions::FontFamilies();
    ASSERT_GE(families.size(), 2);
    AppSettings().FontName = families.at(1).toLower();
    AppSettings().FColorA = 255;
    AppSettings().BColorA = 65280;
    AppSettings().FColorB = 16711680;
    AppSettings().BColorB = 8421504;
    AppSettings().BackGround = 16777215;
    AppSettings().CellPadX = 41;
    AppSettings().CellPadY = 82;
    AppSettings().LeftMargin = 203;
    AppSettings().RightMargin = 204;
    AppSettings().LabelWidth = 0;
    AppSettings().Footer = -5;
    AppSettings().QuizTitle = QStringLiteral("Friday Quiz");

    const struct Case
    {
        const char *fontSize;
        int sizeIndex;
        const char *debugMode;
        bool debugTicked;
    } cases[] = {
        {"32", 14, "1", true},
        {"13", -1, "0", false},
        {"8", 0, "yes", false},
        {" 32", -1, "1 ", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fontSize);
        AppSettings().FontSize = QString::fromLatin1(c.fontSize);
        AppSettings().DebugMode = QString::fromLatin1(c.debugMode);
        frmOptions &window = form<frmOptions>().load();

        EXPECT_EQ(window.cboDisplayFont->currentIndex(), 1);
        EXPECT_EQ(window.cboDisplaySize->currentIndex(), c.sizeIndex);
        EXPECT_EQ(window.chkDebugMode->isChecked(), c.debugTicked);
        EXPECT_EQ(frmOptions::SwatchColour(*window.lblForeColorA), 255);
        EXPECT_EQ(frmOptions::SwatchColour(*window.lblBackColorA), 65280);
        EXPECT_EQ(frmOptions::SwatchColour(*window.lblForeColorB), 16711680);
        EXPECT_EQ(frmOptions::SwatchColour(*window.lblBackColorB), 8421504);
        EXPECT_EQ(frmOptions::SwatchColour(*window.lblBackground), 16777215);
        EXPECT_EQ(window.txtCellPadX->text(), "41");
        EXPECT_EQ(window.txtCellPadY->text(), "82");
        EXPECT_EQ(window.txtLMargin->text(), "203");
        EXPECT_EQ(window.txtRMargin->text(), "204");
        EXPECT_EQ(window.txtCellWidth->text(), "0");
        EXPECT_EQ(window.txtFooter->text(), "-5");
        EXPECT_EQ(window.txtQuizTitle->text(), "Friday Quiz");

        form<frmOptions>().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OptionsWindow, SaveStoresTheEditsWritesANewFileInOrderAndCloses)
{
    frmOptions &window = open();
    enter(window, {1, "24", 1, 2, 3, 4, 5, "11", "12", "13", "14", "15", "300"});
    const QString font = window.cboDisplayFont->currentText();
    ASSERT_EQ(window.ChosenFontName(), font);
    window.chkDebugMode->setChecked(true);
    window.txtQuizTitle->setText(QStringLiteral("Crown & Anchor, 3 March"));

    window.cmdSave->click();

    EXPECT_FALSE(form<frmOptions>().isLoaded());
    EXPECT_EQ(FileLines(settingsPath()), QStringList({"[Application]",
                                                      "FontName=" + font,
                                                      "FontSize=24",
                                                      "DebugMode=1",
                                                      "BackGround=5",
                                                      "FColorA=1",
                                                      "BColorA=2",
                                                      "FColorB=3",
                                                      "BColorB=4",
                                                      "CellPadX=11",
                                                      "CellPadY=12",
                                                      "LeftMargin=13",
                                                      "RightMargin=14",
                                                      "LabelWidth=15",
                                                      "Footer=300",
                                                      "QuizTitle=Crown & Anchor, 3 March",
                                                      "LivePage=0",
                                                      "LivePort=8765",
                                                      "HalfPoints=0",
                                                      "Ranking=dense",
                                                      "HideLast=0",
                                                      "PageOrder=top",
                                                      "SeasonName=",
                                                      "SeasonRule=total",
                                                      "SeasonPoints=10, 8, 6, 5, 4, 3, 2, 1",
                                                      "SeasonBest=0",
                                                      "BoardFit=set",
                                                      "RevealStyle=inplace"}));
    EXPECT_EQ(AppSettings().FontName, font);
    EXPECT_EQ(AppSettings().FontSize, "24");
    EXPECT_EQ(AppSettings().DebugMode, "1");
    EXPECT_EQ(AppSettings().BackGround, 5);
    EXPECT_EQ(AppSettings().FColorA, 1);
    EXPECT_EQ(AppSettings().BColorA, 2);
    EXPECT_EQ(AppSettings().FColorB, 3);
    EXPECT_EQ(AppSettings().BColorB, 4);
    EXPECT_EQ(AppSettings().CellPadX, 11);
    EXPECT_EQ(AppSettings().CellPadY, 12);
    EXPECT_EQ(AppSettings().LeftMargin, 13);
    EXPECT_EQ(AppSettings().RightMargin, 14);
    EXPECT_EQ(AppSettings().LabelWidth, 15);
    EXPECT_EQ(AppSettings().Footer, 300);
    EXPECT_EQ(AppSettings().QuizTitle, "Crown & Anchor, 3 March");
}

TEST_F(OptionsWindow, SaveKeepsTheLinesOfAnExistingFile)
{
    ASSERT_NO_FATAL_FAILURE(
        WriteFile(settingsPath(), QStringLiteral("; the quiz night at the Crown\n"
                                                 "[Printing]\n"
                                                 "Copies=2\n"
                                                 "\n"
                                                 "[Application]\n"
                                                 "Footer=100\n"
                                                 "Theme=dark\n"
                                                 "FontSize=40\n"
                                                 "; keep the projector margins\n"
                                                 "LeftMargin=250\n"
                                                 "[Other]\n"
                                                 "Footer=7\n")));
    ASSERT_TRUE(app::Settings(1));
    frmOptions &window = open();
    window.txtFooter->setText(QStringLiteral("300"));
    const QString font = window.ChosenFontName();

    window.cmdSave_Click();

    ASSERT_FALSE(form<frmOptions>().isLoaded());
    // The keys the file had stay where they were; the others follow them in
    // the order the program writes them.
    EXPECT_EQ(FileLines(settingsPath()), QStringList({"; the quiz night at the Crown",
                                                      "[Printing]",
                                                      "Copies=2",
                                                      "",
                                                      "[Application]",
                                                      "Footer=300",
                                                      "Theme=dark",
                                                      "FontSize=40",
                                                      "; keep the projector margins",
                                                      "LeftMargin=250",
                                                      "FontName=" + font,
                                                      "DebugMode=0",
                                                      "BackGround=0",
                                                      "FColorA=8454143",
                                                      "BColorA=16576",
                                                      "FColorB=8454143",
                                                      "BColorB=16512",
                                                      "CellPadX=40",
                                                      "CellPadY=80",
                                                      "RightMargin=200",
                                                      "LabelWidth=7",
                                                      "QuizTitle=",
                                                      "LivePage=0",
                                                      "LivePort=8765",
                                                      "HalfPoints=0",
                                                      "Ranking=dense",
                                                      "HideLast=0",
                                                      "PageOrder=top",
                                                      "SeasonName=",
                                                      "SeasonRule=total",
                                                      "SeasonPoints=10, 8, 6, 5, 4, 3, 2, 1",
                                                      "SeasonBest=0",
                                                      "BoardFit=set",
                                                      "RevealStyle=inplace",
                                                      "[Other]",
                                                      "Footer=7"}));
    EXPECT_EQ(AppSettings().Footer, 300);
    EXPECT_EQ(AppSettings().LeftMargin, 250);
}

TEST_F(OptionsWindow, AStoredFontThatIsNotInstalledStaysWithTheFaceShownForIt)
{
    const auto shownAs = [](const char *family) {
        return QString::fromUtf8("%1 \u2014 shown as %2")
            .arg(QString::fromUtf8(family), QFontInfo(QFont(QString::fromUtf8(family))).family());
    };
    const struct Case
    {
        const char *name;
        const char *stored;
        QString shown;
        const char *saved;
    } cases[] = {
        {"installed", "Liberation Serif", "Liberation Serif", "Liberation Serif"},
        {"installed, other letter case", "liberation serif", "Liberation Serif",
         "Liberation Serif"},
        {"substituted", "Arial", QString::fromUtf8("Arial \u2014 shown as Liberation Sans"),
         "Arial"},
        {"unknown", "No Such Font", shownAs("No Such Font"), "No Such Font"},
        {"empty", "", QString::fromUtf8("Arial \u2014 shown as Liberation Sans"), "Arial"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings().FontName = QString::fromUtf8(c.stored);
        frmOptions &window = open();
        EXPECT_EQ(window.cboDisplayFont->currentText(), c.shown);
        EXPECT_EQ(window.ChosenFontName(), c.saved);

        window.cmdSave_Click();

        EXPECT_FALSE(form<frmOptions>().isLoaded());
        EXPECT_TRUE(FileLines(settingsPath()).contains(QStringLiteral("FontName=") + c.saved));
        EXPECT_EQ(AppSettings().FontName, c.saved);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Picking another family saves that one; a size not in the list stays.
    AppSettings().FontName = QStringLiteral("Arial");
    AppSettings().FontSize = QStringLiteral("13");
    frmOptions &window = open();
    EXPECT_EQ(window.cboDisplaySize->currentIndex(), -1);
    EXPECT_EQ(window.cboDisplaySize->currentText(), "13");
    window.cboDisplayFont->setCurrentIndex(window.cboDisplayFont->findText("Liberation Mono"));
    window.cmdSave_Click();
    EXPECT_EQ(AppSettings().FontName, "Liberation Mono");
    EXPECT_EQ(AppSettings().FontSize, "13");
    EXPECT_TRUE(FileLines(settingsPath()).contains("FontSize=13"));
}

TEST_F(OptionsWindow, ThePreviewIsRedrawnAsValuesChangeWithoutTouchingTheSettings)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(RANKERY_PROGRAM_DIR "/JOKER.BMP"),
                            folder.file(QStringLiteral("JOKER.BMP"))));
    frmOptions &window = open();
    const ui::BoardPreview &preview = window.Preview();
    // The fifth place is drawn in the primary scheme; a point inside its
    // name cell shows the cell's background.
    const auto nameCell = [&] {
        const ui::BoardPreview::Element *cell = preview.Find(QStringLiteral("lblLabel18"));
        return cell ? preview.Geometry(*cell) : QRect();
    };
    const auto colourAt = [&](const QRect &cell) {
        return ui::FromQColor(window.PreviewImage().pixelColor(cell.right() - 2, cell.top() + 2));
    };
    ASSERT_FALSE(window.PreviewImage().isNull()) << window.lblPreviewNote->text().toStdString();
    ASSERT_FALSE(nameCell().isEmpty());
    EXPECT_EQ(colourAt(nameCell()), 16576);
    EXPECT_EQ(window.PreviewImage().size(), QGuiApplication::primaryScreen()->geometry().size());

    colours.chooseNext(0x00FF00);
    window.cmdBackColourA->click();
    EXPECT_EQ(colourAt(nameCell()), 0x00FF00);
    EXPECT_EQ(AppSettings().BColorA, 16576); // nothing is saved until Save

    const int height = nameCell().height();
    window.cboDisplaySize->setCurrentText(QStringLiteral("52"));
    EXPECT_GT(nameCell().height(), height * 5 / 4);
    EXPECT_EQ(AppSettings().FontSize, "32");

    // A value that cannot be drawn leaves the last good picture, says why
    // beside its box and under the preview, and shows no box.
    const QImage good = window.PreviewImage();
    window.txtCellWidth->setText(QStringLiteral("0"));
    EXPECT_EQ(window.PreviewImage(), good);
    EXPECT_EQ(window.lblCellWidthHint->text(), "use 1 to 1000");
    EXPECT_EQ(window.lblPreviewNote->text(),
              "Width must be a number from 1 to 1000: the preview shows the last good values.");
    const auto positionCellLeft = [&] {
        const ui::BoardPreview::Element *cell = preview.Find(QStringLiteral("lblLabel17"));
        return cell ? preview.Geometry(*cell).left() : -1;
    };
    const int left = positionCellLeft();
    window.txtCellWidth->setText(QStringLiteral("7"));
    window.txtLMargin->setText(QStringLiteral("1700"));
    EXPECT_GT(positionCellLeft(), left) << window.lblPreviewNote->text().toStdString();
    EXPECT_NE(window.PreviewImage(), good);
    EXPECT_TRUE(messages.boxes().empty());
}

// Beside the preview the window says which places a line colour cannot be
// told from in greyscale, as the colours change; it keeps the colours.
TEST_F(OptionsWindow, SaysBesideThePreviewWhichPlacesLookAlikeInGreyscale)
{
    frmOptions &window = open();
    // The default odd-line colour is as light as the green of place 2.
    EXPECT_FALSE(window.lblGreyscaleNote->isHidden());
    EXPECT_TRUE(window.lblGreyscaleNote->text().contains("place 2 (odd lines)"))
        << window.lblGreyscaleNote->text().toStdString();

    struct Step
    {
        const char *name;
        QPushButton *button;
        qint32 colour;
        const char *said; // empty: no note
    };
    const Step steps[] = {
        {"odd lines black", window.cmdBackColourA, 0, ""},
        {"even lines in place 1's green", window.cmdBackColourB, 0x00FF00, "place 1 (even lines)"},
        {"even lines white", window.cmdBackColourB, 0xFFFFFF, ""},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        colours.chooseNext(s.colour);
        s.button->click();
        const QString said = QString::fromLatin1(s.said);
        EXPECT_EQ(window.lblGreyscaleNote->isHidden(), said.isEmpty());
        EXPECT_TRUE(window.lblGreyscaleNote->text().contains(said))
            << window.lblGreyscaleNote->text().toStdString();
        EXPECT_EQ(frmOptions::SwatchColour(*window.lblBackColorB) & 0xFFFFFF,
                  s.button == window.cmdBackColourB ? s.colour : 16512);
    }
    EXPECT_EQ(AppSettings().BColorA, 16576); // nothing is saved until Save
    EXPECT_TRUE(messages.boxes().empty());
}

// "Text size: as large as fits" shows in the preview as the board draws it:
// larger lines than "as set", and nothing saved until Save.
TEST_F(OptionsWindow, ThePreviewShowsTheTextAsLargeAsFits)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(RANKERY_PROGRAM_DIR "/JOKER.BMP"),
                            folder.file(QStringLiteral("JOKER.BMP"))));
    frmOptions &window = open();
    const auto lineHeight = [&] {
        const ui::BoardPreview::Element *cell = window.Preview().Find(QStringLiteral("lblLabel2"));
        return cell ? cell->height : 0;
    };
    EXPECT_EQ(window.cboBoardFit->currentText(), "as set");
    const qint32 set = lineHeight();
    ASSERT_GT(set, 0) << window.lblPreviewNote->text().toStdString();
    window.cboBoardFit->setCurrentIndex(window.cboBoardFit->findText("as large as fits"));
    EXPECT_GT(lineHeight(), set);
    EXPECT_EQ(AppSettings().BoardFit, "set");
    window.cmdSave->click();
    EXPECT_EQ(AppSettings().BoardFit, "fit");
}

TEST_F(OptionsWindow, APreviewThatCannotBeDrawnSaysWhyBesideIt)
{
    // The sample's Joker line needs the Joker picture, as the board does.
    AppSettings().DebugMode = QStringLiteral("1");
    frmOptions &window = open();
    EXPECT_TRUE(window.PreviewImage().isNull());
    EXPECT_TRUE(window.lblPreviewNote->text().startsWith("The Joker picture "))
        << window.lblPreviewNote->text().toStdString();
    EXPECT_TRUE(window.lblPreviewNote->text().endsWith("JOKER.BMP is missing"));
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_EQ(AppSettings().DebugMode, "1");
}

TEST_F(OptionsWindow, EachSizeBoxShowsItsUnitAndItsPixelsAsTyped)
{
    frmOptions &window = open();
    ASSERT_EQ(window.Preview().DotsPerInch(), 96.0) << "the cases below are for 15 twips a pixel";
    EXPECT_EQ(window.lblUnits->text(), "Sizes are in twips, 15 to a pixel on this screen.");
    const struct Case
    {
        QLineEdit *box;
        QLabel *hint;
        const char *typed;
        const char *said;
    } cases[] = {
        {window.txtLMargin, window.lblLMarginHint, "300", "twips = 20 px"},
        {window.txtLMargin, window.lblLMarginHint, "307.5", "twips = 21 px"},
        {window.txtRMargin, window.lblRMarginHint, "7", "twips = 0 px"},
        {window.txtRMargin, window.lblRMarginHint, "8", "twips = 1 px"},
        {window.txtFooter, window.lblFooterHint, "1000000", "twips = 66667 px"},
        {window.txtFooter, window.lblFooterHint, "abc", "not a number: keeps 500"},
        {window.txtCellPadX, window.lblCellPadXHint, "150", "twips = 10 px"},
        {window.txtCellPadY, window.lblCellPadYHint, "-1", "use 0 to 1000000"},
        {window.txtCellWidth, window.lblCellWidthHint, "9", "larger = narrower number cells"},
        {window.txtCellWidth, window.lblCellWidthHint, "1001", "use 1 to 1000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        c.box->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(c.hint->text(), c.said);
    }
    EXPECT_EQ(window.txtLMargin->toolTip(), QString());
    EXPECT_EQ(window.lblLMarginHint->toolTip(), "twips, 15 to a pixel on this screen");
    window.cboDisplaySize->setCurrentText(QStringLiteral("5"));
    EXPECT_EQ(window.lblFontSizeHint->text(), "use 6 to 200");
    window.cboDisplaySize->setCurrentText(QStringLiteral("40"));
    EXPECT_EQ(window.lblFontSizeHint->text(), "points");
}

TEST_F(OptionsWindow, NumberBoxesKeepTheirSettingUnlessNumericAndRoundHalvesToEven)
{
    const struct Case
    {
        const char *text;
        qint32 margin;
    } cases[] = {
        {"abc", 200},         {"", 200},     {"12.5", 12}, {"13.5", 14},   {" 250 ", 250},
        {"1000000", 1000000}, {"12,5", 200}, {"1e2", 200}, {"\t250", 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        AppSettings().LeftMargin = 200;
        frmOptions &window = open();
        window.txtLMargin->setText(QString::fromLatin1(c.text));
        window.cmdSave_Click();
        EXPECT_FALSE(form<frmOptions>().isLoaded());
        EXPECT_EQ(AppSettings().LeftMargin, c.margin);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OptionsWindow, AValueOutOfRangeIsNamedAndNothingIsSaved)
{
    const struct Case
    {
        const char *name;
        std::function<void(frmOptions &)> type;
        std::function<QWidget *(frmOptions &)> box;
        const char *message;
    } cases[] = {
        {"width 0", [](frmOptions &w) { w.txtCellWidth->setText("0"); },
         [](frmOptions &w) { return w.txtCellWidth; }, "Width must be a number from 1 to 1000."},
        {"width 0.4 rounds to 0", [](frmOptions &w) { w.txtCellWidth->setText("0.4"); },
         [](frmOptions &w) { return w.txtCellWidth; }, "Width must be a number from 1 to 1000."},
        {"vertical padding past 32 bits",
         [](frmOptions &w) { w.txtCellPadY->setText("2147483648"); },
         [](frmOptions &w) { return w.txtCellPadY; },
         "Vertical cell padding must be a number from 0 to 1000000."},
        {"negative left margin", [](frmOptions &w) { w.txtLMargin->setText("-7"); },
         [](frmOptions &w) { return w.txtLMargin; },
         "Left margin must be a number from 0 to 1000000."},
        {"right margin", [](frmOptions &w) { w.txtRMargin->setText("1000001"); },
         [](frmOptions &w) { return w.txtRMargin; },
         "Right margin must be a number from 0 to 1000000."},
        {"footer", [](frmOptions &w) { w.txtFooter->setText("2147483647"); },
         [](frmOptions &w) { return w.txtFooter; }, "Footer must be a number from 0 to 1000000."},
        {"horizontal padding", [](frmOptions &w) { w.txtCellPadX->setText("-1"); },
         [](frmOptions &w) { return w.txtCellPadX; },
         "Horizontal cell padding must be a number from 0 to 1000000."},
        {"font size typed in",
         [](frmOptions &w) {
             w.cboDisplaySize->setEditable(true);
             w.cboDisplaySize->setEditText("300");
         },
         [](frmOptions &w) { return w.cboDisplaySize; },
         "Font size must be a number from 6 to 200."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        frmOptions &window = open();
        window.txtFooter->setText(QStringLiteral("300"));
        window.chkDebugMode->setChecked(true);
        frmOptions::SetSwatchColour(*window.lblBackground, 5);
        c.type(window);

        window.cmdSave_Click();

        EXPECT_TRUE(form<frmOptions>().isLoaded());
        EXPECT_FALSE(window.isHidden());
        EXPECT_FALSE(saved());
        // Nothing is taken from the window, not even the values before the bad one.
        EXPECT_EQ(AppSettings().BackGround, 0);
        EXPECT_EQ(AppSettings().Footer, 500);
        EXPECT_EQ(AppSettings().DebugMode, "0");
        EXPECT_EQ(AppSettings().LabelWidth, 7);
        EXPECT_EQ(messages.prompts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(messages.boxes().at(0).title, "Rankery Invalid Entry");
        EXPECT_EQ(QApplication::focusWidget(), c.box(window));

        form<frmOptions>().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OptionsWindow, ASaveOnAFullDiskSaysSoKeepsTheWindowOpenAndTheFileAsItWas)
{
    test::SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QByteArray before = "[Application]\nFooter=250\n";
    const QString ini = disk.file(QStringLiteral("Rankery.INI"));
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    AppPath = disk.path();
    ASSERT_TRUE(app::Settings(1));
    ASSERT_TRUE(disk.fill());
    frmOptions &window = open();
    window.txtFooter->setText(QStringLiteral("300"));

    window.cmdSave_Click();

    EXPECT_TRUE(form<frmOptions>().isLoaded());
    EXPECT_FALSE(window.isHidden());
    EXPECT_EQ(messages.prompts(), QStringList{"The settings were not saved: Disk full"});
    EXPECT_EQ(messages.boxes().at(0).title, "Rankery Error");
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(OptionsWindow, AFileThatCannotBeWrittenKeepsTheWindowOpen)
{
    const QString blocker = folder.file(QStringLiteral("blocker"));
    ASSERT_NO_FATAL_FAILURE(WriteFile(blocker, QStringLiteral("a file, not a folder")));
    AppPath = blocker + QStringLiteral("/program/"); // no folder can be made below a file
    frmOptions &window = open();
    window.txtFooter->setText(QStringLiteral("300"));

    window.cmdSave_Click();

    EXPECT_TRUE(form<frmOptions>().isLoaded());
    EXPECT_FALSE(window.isHidden());
    EXPECT_EQ(AppSettings().Footer, 300); // in use at once, even unsaved
    EXPECT_EQ(messages.prompts(), QStringList{"The settings were not saved: Path not found"});
}

TEST_F(OptionsWindow, AReadOnlySettingsFileSaysSoAndStaysAsItWas)
{
    const QString ini = folder.file(QStringLiteral("Rankery.INI"));
    const QString before = QStringLiteral("[Application]\nFooter=500\n");
    ASSERT_NO_FATAL_FAILURE(WriteFile(ini, before));
    ASSERT_TRUE(QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    frmOptions &window = open();
    window.txtFooter->setText(QStringLiteral("300"));

    window.cmdSave_Click();

    EXPECT_FALSE(window.isHidden());
    EXPECT_EQ(messages.prompts(),
              QStringList{"The settings were not saved: Rankery.INI cannot be written: the file "
                          "is read-only"});
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), before);
}

TEST_F(OptionsWindow, EnterSavesAndEscapeDiscardsFromAnyElement)
{
    const struct Case
    {
        const char *name;
        std::function<QWidget *(frmOptions &)> element;
        Qt::Key key;
        bool saves;
    } cases[] = {
        {"Enter in a number box", [](frmOptions &w) { return w.txtFooter; }, Qt::Key_Return, true},
        {"keypad Enter in the size list", [](frmOptions &w) { return w.cboDisplaySize; },
         Qt::Key_Enter, true},
        {"Enter on a colour button", [](frmOptions &w) { return w.cmdBackColourB; }, Qt::Key_Return,
         true},
        {"Enter on the close button", [](frmOptions &w) { return w.cmdClose; }, Qt::Key_Return,
         true},
        {"Escape in a number box", [](frmOptions &w) { return w.txtFooter; }, Qt::Key_Escape,
         false},
        {"Escape on the check box", [](frmOptions &w) { return w.chkDebugMode; }, Qt::Key_Escape,
         false},
        {"Escape on the save button", [](frmOptions &w) { return w.cmdSave; }, Qt::Key_Escape,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(settingsPath());
        AppSettings().Footer = 500;
        frmOptions &window = open();
        window.txtFooter->setText(QStringLiteral("300"));
        QSignalSpy boxSawEnter(window.txtFooter, &QLineEdit::returnPressed);

        QTest::keyClick(c.element(window), c.key);

        EXPECT_EQ(boxSawEnter.count(), 0); // the window takes the key first
        EXPECT_FALSE(form<frmOptions>().isLoaded());
        EXPECT_EQ(saved(), c.saves);
        EXPECT_EQ(AppSettings().Footer, c.saves ? 300 : 500);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OptionsWindow, OpenedModallyTakesTheKeyboardAndEnterEndsIt)
{
    frmOptions &window = form<frmOptions>().load();
    QWidget *focused = nullptr;
    test::OnModal([&](QWidget *modal) {
        // Activation reaches the window through the event loop; a busy
        // machine may show the window a moment before it has the keyboard.
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 5000));
        focused = QApplication::focusWidget();
        window.txtCellPadY->setText(QStringLiteral("90"));
        QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
    });
    window.exec();

    EXPECT_EQ(focused, window.cboDisplayFont);
    EXPECT_FALSE(form<frmOptions>().isLoaded());
    EXPECT_EQ(AppSettings().CellPadY, 90);
    EXPECT_TRUE(saved());
}

TEST_F(OptionsWindow, EachColourButtonOpensAtItsColourSetsItsOwnSwatchAndCancelKeepsIt)
{
    frmOptions &window = open();
    const struct Case
    {
        const char *name;
        QPushButton *button;
        QLabel *swatch;
        qint32 *setting;
    } cases[] = {
        {"fore A", window.cmdForeColourA, window.lblForeColorA, &AppSettings().FColorA},
        {"back A", window.cmdBackColourA, window.lblBackColorA, &AppSettings().BColorA},
        {"fore B", window.cmdForeColourB, window.lblForeColorB, &AppSettings().FColorB},
        {"back B", window.cmdBackColourB, window.lblBackColorB, &AppSettings().BColorB},
        {"board", window.cmdBackground, window.lblBackground, &AppSettings().BackGround},
    };
    qint32 colour = 0x102030;
    std::vector<qint32> opened;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qint32 before = frmOptions::SwatchColour(*c.swatch);
        colours.chooseNext(std::nullopt);
        c.button->click();
        EXPECT_EQ(frmOptions::SwatchColour(*c.swatch), before);

        colours.chooseNext(++colour);
        c.button->click();
        EXPECT_EQ(frmOptions::SwatchColour(*c.swatch), colour);
        // Both times the chooser opened at the colour the button showed then.
        opened.insert(opened.end(), {before, before});
    }
    EXPECT_EQ(colours.titles(), QStringList(10, QStringLiteral("Colour Properties")));
    EXPECT_EQ(colours.initials(), opened);
    EXPECT_TRUE(messages.boxes().empty());

    window.cmdSave_Click();
    colour = 0x102030;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(*c.setting, ++colour);
    }
}

TEST_F(OptionsWindow, ResetAnsweredNoChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(addRows());
    catchExit();
    frmOptions &window = open();
    messages.answerNext(MsgAnswer::No);

    window.cmdReset_Click();

    EXPECT_FALSE(exited);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].prompt.section(u'\n', 0, 0),
              "Are you sure you wish to delete all data?");
    EXPECT_TRUE(messages.boxes()[0].prompt.contains("safety copy"));
    EXPECT_TRUE(messages.boxes()[0].prompt.contains("folder Evenings"));
    EXPECT_EQ(messages.boxes()[0].title, "Reset Database");
    EXPECT_EQ(messages.boxes()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.boxes()[0].icon, MsgIcon::None);
    EXPECT_EQ(messages.boxes()[0].defaultButton, support::MsgDefault::Second); // Enter: No
    EXPECT_EQ(counts(databasePath()), QStringList({"2", "3", "4"}));
    EXPECT_TRUE(safetyCopies().isEmpty());
    EXPECT_TRUE(form<frmOptions>().isLoaded());
}

TEST_F(OptionsWindow, ResetAnsweredYesKeepsASafetyCopyEmptiesTheTablesAndEnds)
{
    ASSERT_NO_FATAL_FAILURE(addRows());
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("Evenings"))));
    const QString evening = folder.file(QStringLiteral("Evenings/2026-12-11 Quiz.MDB"));
    ASSERT_TRUE(QFile::copy(databasePath(), evening));
    catchExit();
    frmOptions &window = open();
    messages.answerNext(MsgAnswer::Yes);

    EXPECT_THROW(window.cmdReset_Click(), app::ExitRequested);
    // The past evenings stay where the question said they are.
    EXPECT_EQ(counts(evening), QStringList({"2", "3", "4"}));

    EXPECT_TRUE(exited);
    ASSERT_EQ(messages.boxes().size(), 2u);
    EXPECT_EQ(messages.boxes()[1].prompt, "Database reset succesful, application will now exit");
    EXPECT_EQ(messages.boxes()[1].title, "Database reset");
    EXPECT_EQ(messages.boxes()[1].icon, MsgIcon::Information);
    EXPECT_EQ(counts(databasePath()), QStringList({"0", "0", "0"}));

    const QStringList copies = safetyCopies();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Rankery-\\d{8}-\\d{6}-\\d{3}\\.MDB$"))
                    .match(copies.first())
                    .hasMatch());
    const QString copy = folder.file(copies.first());
    EXPECT_EQ(counts(copy), QStringList({"2", "3", "4"}));
    EXPECT_EQ(test::QueryOn(copy, QStringLiteral("SELECT TeamName FROM Teams WHERE TeamID = '4'")),
              "Larks");
}

TEST_F(OptionsWindow, ResetWithoutASafetyCopyDeletesNothingAndSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(addRows());
    catchExit();
    // The copy does not fit on the disk.
    test::SmallDisk disk("256k");
    ASSERT_TRUE(disk.isMounted()) << disk.reason().toStdString();
    AppDatabase().CloseDatabase();
    const QString database = disk.file(QStringLiteral("Rankery.MDB"));
    ASSERT_TRUE(QFile::copy(databasePath(), database));
    AppPath = disk.path();
    ASSERT_TRUE(AppDatabase().OpenDatabase());
    ASSERT_TRUE(disk.fill());
    frmOptions &window = open();
    messages.answerNext(MsgAnswer::Yes);

    window.cmdReset_Click();

    EXPECT_FALSE(exited);
    ASSERT_EQ(messages.boxes().size(), 2u);
    EXPECT_EQ(messages.boxes()[1].prompt, "The database was not reset: the disk is full.");
    EXPECT_EQ(messages.boxes()[1].title, "Rankery Error");
    EXPECT_EQ(counts(database), QStringList({"2", "3", "4"}));
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral(".filler"), QStringLiteral("Rankery.MDB")}));
    EXPECT_TRUE(form<frmOptions>().isLoaded());
    AppDatabase().CloseDatabase();
}

TEST_F(OptionsWindow, AboutOpensTheAboutWindowModally)
{
    frmOptions &window = open();
    QString shown;
    test::OnModal([&](QWidget *modal) {
        shown = QString::fromLatin1(modal->metaObject()->className());
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });

    window.cmdAbout->click();

    EXPECT_EQ(shown, "rankery::ui::frmAbout");
    EXPECT_TRUE(form<frmOptions>().isLoaded());
}

TEST_F(OptionsWindow, TheNextBoardUsesTheSavedLook)
{
    const QStringList families = frmOptions::FontFamilies();
    ASSERT_FALSE(families.isEmpty());

    frmOptions &window = open();
    enter(window, {window.cboDisplayFont->count() - 1, "20", 0x0000FF, 0x00FFFF, 0xFF00FF, 0x808000,
                   0x404040, "60", "100", "300", "150", "5", "600"});
    window.cmdSave_Click();
    ASSERT_FALSE(form<frmOptions>().isLoaded());

    support::ObjectList<data::Summary> lines;
    const char *teams[] = {"Owls", "Larks", "Crows", "Rooks", "Wrens"};
    for (int i = 0; i < 5; ++i) {
        auto line = std::make_shared<data::Summary>();
        line->TeamName = QString::fromLatin1(teams[i]);
        line->Score = 50 - i;
        line->Position = i + 1;
        ASSERT_TRUE(lines.Add(line));
    }
    ui::frmSummary &board = form<ui::frmSummary>().load();
    ASSERT_TRUE(render::Render().RenderResults(board, lines, QStringLiteral("Quiz Results"), 0,
                                               rankery::test::CurrentLook()));

    const auto background = [](const ui::BoardItem *label) {
        return ui::FromQColor(label->palette().color(QPalette::Window));
    };
    const auto foreground = [](const ui::BoardItem *label) {
        return ui::FromQColor(label->palette().color(QPalette::WindowText));
    };
    const ui::BoardItem *heading = board.Element(QStringLiteral("lblHeading"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->font().family(), families.last());
    EXPECT_EQ(heading->font().pointSize(), 30);
    EXPECT_EQ(background(heading), 0x404040);
    EXPECT_EQ(foreground(heading), 0x0000FF);

    // Position 4 is drawn in scheme B, position 5 in scheme A.
    const ui::BoardItem *fourth = board.Element(QStringLiteral("lblLabel13"));
    const ui::BoardItem *fifth = board.Element(QStringLiteral("lblLabel17"));
    const ui::BoardItem *first = board.Element(QStringLiteral("lblLabel1"));
    const ui::BoardItem *second = board.Element(QStringLiteral("lblLabel5"));
    const ui::BoardItem *firstName = board.Element(QStringLiteral("lblLabel2"));
    ASSERT_TRUE(fourth && fifth && first && second && firstName);
    EXPECT_EQ(fourth->font().family(), families.last());
    EXPECT_EQ(fourth->font().pointSize(), 20);
    EXPECT_EQ(background(fourth), 0x808000);
    EXPECT_EQ(foreground(fourth), 0xFF00FF);
    EXPECT_EQ(background(fifth), 0x00FFFF);
    EXPECT_EQ(foreground(fifth), 0x0000FF);

    // Lines start at LeftMargin and are CellPadY apart; CellPadX parts the cells.
    EXPECT_EQ(first->x(), ui::Px(300));
    EXPECT_NEAR(second->y() - first->y(), first->height() + ui::Px(100), 1);
    EXPECT_NEAR(firstName->x() - (first->x() + first->width()), ui::Px(60), 1);
}

class OptionsScoringRules : public test::WindowFixture
{
protected:
    frmOptions &open()
    {
        frmOptions &window = ui::form<frmOptions>().load();
        window.show();
        QCoreApplication::processEvents();
        return window;
    }
    QString savedLine(const QString &key) const
    {
        for (const QString &line : FileLines(settingsPath())) {
            if (line.startsWith(key + QLatin1Char('=')))
                return line;
        }
        return QString();
    }
};

TEST_F(OptionsScoringRules, HalfPointsAndTheRankingAreSavedAndShown)
{
    frmOptions &window = open();
    EXPECT_EQ(window.chkHalfPoints->text(), QStringLiteral("Allow half points"));
    EXPECT_FALSE(window.chkHalfPoints->isChecked());
    EXPECT_EQ(window.cboRanking->currentData().toString(), QStringLiteral("dense"));

    window.chkHalfPoints->setChecked(true);
    window.cboRanking->setCurrentIndex(1);
    window.cmdSave->click();
    EXPECT_FALSE(ui::form<frmOptions>().isLoaded());
    EXPECT_EQ(savedLine(QStringLiteral("HalfPoints")), QStringLiteral("HalfPoints=1"));
    EXPECT_EQ(savedLine(QStringLiteral("Ranking")), QStringLiteral("Ranking=standard"));
    EXPECT_EQ(AppSettings().HalfPoints, 1);
    EXPECT_EQ(AppSettings().Ranking, QStringLiteral("standard"));

    frmOptions &again = open();
    EXPECT_TRUE(again.chkHalfPoints->isChecked());
    EXPECT_EQ(again.cboRanking->currentIndex(), 1);
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(OptionsScoringRules, TurningHalfPointsOffWhileHalvesAreStoredAsksFirst)
{
    AppSettings().HalfPoints = 1;
    const data::Round round = AddRound(QStringLiteral("Music"));
    AddResult(round.RoundID, AddTeam(QStringLiteral("Owls")).TeamID, 15); // 7½
    struct Case
    {
        support::MsgAnswer answer;
        bool closed;
        qint32 halfPoints;
    };
    for (const Case &c :
         {Case{support::MsgAnswer::No, false, 1}, Case{support::MsgAnswer::Yes, true, 0}}) {
        SCOPED_TRACE(c.closed);
        frmOptions &window = open();
        window.chkHalfPoints->setChecked(false);
        messages.answerNext(c.answer);
        const std::size_t before = messages.boxes().size();
        window.cmdSave->click();
        ASSERT_EQ(messages.boxes().size(), before + 1);
        EXPECT_TRUE(messages.boxes().back().prompt.startsWith(
            QStringLiteral("Some scores hold half points.")));
        EXPECT_EQ(ui::form<frmOptions>().isLoaded(), !c.closed);
        EXPECT_EQ(AppSettings().HalfPoints, c.halfPoints);
        ui::form<frmOptions>().unload();
    }
    EXPECT_EQ(test::QueryOn(databasePath(), QStringLiteral("SELECT Score FROM Results")),
              QStringLiteral("7.5"))
        << "no stored score changes";

    // Without halves in the file nothing is asked.
    ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("UPDATE Results SET Score=7")));
    AppSettings().HalfPoints = 1;
    frmOptions &window = open();
    window.chkHalfPoints->setChecked(false);
    const std::size_t before = messages.boxes().size();
    window.cmdSave->click();
    EXPECT_EQ(messages.boxes().size(), before);
    EXPECT_FALSE(ui::form<frmOptions>().isLoaded());
}

} // namespace
} // namespace rankery
