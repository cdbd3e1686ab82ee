/*
 * Drives the settings window as a user would and checks what it shows, what it stores in memory
 * and on disk, and what its reset button does to the database. A test usually prepares settings()
 * or the program folder, opens the window with open(), finds controls by caption through Named,
 * acts on them, and then compares settings() with the lines FileLines() reads back. Message boxes
 * and the colour chooser are scripted through messages and colours, so an answer must be queued
 * before the click that needs it. A successful save closes and unloads the window, so loops that
 * reopen it flush the deferred deletes between rounds.
 */
#include "app/Settings.h"
#include "app/modCommon.h"
#include "ui/board/frmSummary.h"
#include "ui/settings/BoardLookPart.h"
#include "ui/settings/BoardPreview.h"
#include "ui/settings/PreviewPart.h"
#include "ui/settings/QuizRulesPart.h"
#include "ui/settings/SettingsControls.h"
#include "ui/settings/frmOptions.h"
#include "ui/widgets/Colour.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/Screen.h"

#include "data/DBObject.h"
#include "data/Records.h"
#include "render/Render.h"
#include "support/ObjectList.h"

#include "tests/common/Named.h"
#include "tests/common/SmallDisk.h"
#include "tests/common/WindowFixture.h"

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
#include <optional>

namespace rankery {
namespace {
using support::MsgAnswer;
using support::MsgButtons;
using support::MsgIcon;
using test::Named;
using ui::frmOptions;

// Gives the file as trimmed lines, ready to compare with an expected list. A file that cannot be
// opened gives an empty list, so a missing file shows up as a failed comparison. Blank lines at
// the end are dropped but those in between stay: "a\n\nb\n" becomes "a", "", "b".
QStringList FileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Text that ends in a newline splits into one extra empty element, which would otherwise spoil
    // the comparison with the expected lines.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}

// ASSERT_TRUE returns from this function alone, which must be void for that reason. Callers wrap
// the call in ASSERT_NO_FATAL_FAILURE so that a failed write stops the test as well.
void WriteFile(const QString &path, const QString &text)
{
    QFile file(path);
    // Without the Text flag the line ends are written exactly as given, so a test can later
    // compare the whole content with the string it wrote.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// The settings window on a fresh program: default settings, no settings file,
// an empty database, scripted message boxes and colour chooser.
class OptionsWindow : public test::WindowFixture
{
protected:
    // Loading fills the window, and the event pass after show() lets pending show and layout
    // events arrive before a test measures sizes or sends keys. The reference stays usable after a
    // save only until the deferred delete is sent.
    frmOptions &open()
    {
        frmOptions &window = form<frmOptions>().load();
        window.show();
        QCoreApplication::processEvents();
        return window;
    }

    // Says merely that a settings file exists, so it proves a save only where no file was there
    // before. EnterSavesAndEscapeDiscardsFromAnyElement removes the file at the start of each
    // round for this reason.
    bool saved() const { return QFile::exists(settingsPath()); }

    // Everything the window edits about the board, typed in as an operator would.
    struct Look
    {
        // Position in the Font Name list, which can differ from the position in FontFamilies(): a
        // stored font that is not installed takes entry 0 and shifts the families by one. With the
        // default Arial, index 1 is therefore the first installed family.
        int fontIndex;
        const char *size;
        // The tests fill this struct by position in braces, so the order of the fields here and of
        // the values there must change together.
        int foreA, backA, foreB, backB, background;
        // Kept as text because the boxes take text, just as typing would give it to them.
        const char *padX, *padY, *leftMargin, *rightMargin, *cellWidth, *footer;
    };

    // Changes the window and nothing else; settings() follows when the window is saved. The
    // colours are put straight into the swatches, so the colour buttons and the chooser play no
    // part here. The debug tick and the quiz fields are left for the caller.
    static void enter(frmOptions &window, const Look &look)
    {
        Named<QComboBox>(window, "Font Name:").setCurrentIndex(look.fontIndex);
        // Chosen by its text, so the callers do not depend on the position of a size in the list.
        Named<QComboBox>(window, "Font Size:").setCurrentText(QString::fromLatin1(look.size));
        ui::settings::SetSwatchColour(Named<QLabel>(window, "Fore Colour (Primary Display Colour)"),
                                      look.foreA);
        ui::settings::SetSwatchColour(
            Named<QLabel>(window, "Background Colour (Primary Display Colour)"), look.backA);
        ui::settings::SetSwatchColour(
            Named<QLabel>(window, "Fore Colour (Secondary Display Colour)"), look.foreB);
        ui::settings::SetSwatchColour(
            Named<QLabel>(window, "Background Colour (Secondary Display Colour)"), look.backB);
        ui::settings::SetSwatchColour(Named<QLabel>(window, "Colour (Screen Settings)"),
                                      look.background);
        Named<QLineEdit>(window, "Horizontal:").setText(QString::fromLatin1(look.padX));
        Named<QLineEdit>(window, "Vertical:").setText(QString::fromLatin1(look.padY));
        Named<QLineEdit>(window, "Left Margin:").setText(QString::fromLatin1(look.leftMargin));
        Named<QLineEdit>(window, "Right:").setText(QString::fromLatin1(look.rightMargin));
        Named<QLineEdit>(window, "Width:").setText(QString::fromLatin1(look.cellWidth));
        Named<QLineEdit>(window, "Footer:").setText(QString::fromLatin1(look.footer));
    }

    // Must be void because of the assertion, so callers wrap it in ASSERT_NO_FATAL_FAILURE. The
    // three tables get different numbers of rows, so counts() also reveals two tables that were
    // mixed up.
    void addRows()
    {
        // The Rounds rows name their columns, while the Teams and Results rows rely on the order
        // and number of the columns in those tables. A column added to either table means these
        // values must be extended too.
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
        // The counts come back as text in the order of the table list, which is why the tests
        // compare them with strings such as "2", "3", "4".
        QStringList rows;
        for (const char *table : {"Rounds", "Teams", "Results"})
            rows << test::QueryOn(database,
                                  QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
        return rows;
    }

    // The program's end is recorded instead of ending the test run.
    void catchExit()
    {
        // The handler captures this fixture, so it must not outlive it. Keeping it in a member
        // ties its life to the fixture, and a test that never calls catchExit() leaves the exit
        // handling as it found it.
        exitHandler.emplace([this] {
            exited = true;
            // The exception leaves the reset code at the point where the program would have ended,
            // so nothing after it runs. It has to travel up to the test through plain calls,
            // because Qt does not support exceptions thrown through its signal and event handling.
            throw app::ExitRequested();
        });
    }

    // Declared before the handler that writes to it, so the handler is destroyed first.
    bool exited = false;
    std::optional<app::ExitHandler> exitHandler;

    // Returns bare file names from the top of the program folder, so subfolders such as Evenings
    // are not searched. The hyphen in the pattern keeps a database named Rankery.MDB out of the
    // result.
    QStringList safetyCopies() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("Rankery-*.MDB")}, QDir::Files);
    }
};

TEST_F(OptionsWindow, ShowsItsElements)
{
    frmOptions &window = open();

    EXPECT_EQ(window.windowTitle(), "Settings");
    // The title bar offers neither a close button nor minimise and maximise buttons, so leaving
    // the window goes through its own buttons or keys.
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinMaxButtonsHint);

    // The frames, and the captions in each frame in their order.
    const struct
    {
        const char *frame;
        QStringList captions;
    } frames[] = {
        {"Display Font", {"Font Name:", "Font Size:"}},
        {"Primary Display Colour", {"Fore Colour:", "Background Colour:"}},
        {"Secondary Display Colour", {"Fore Colour:", "Background Colour:"}},
        {"Screen Settings", {"Colour:", "Left Margin:", "Right:", "Footer:"}},
        {"Cell Padding", {"Horizontal:", "Vertical:", "Width:"}},
        {"Quiz", {"Title:", "Equal totals:", "Hide the last N places:", "Text size:", "Reveal:"}},
    };
    // Swatches, hints and units are labels in the same frames, so labels whose text is not
    // expected are passed over. The rest are gathered in child order, so a caption that is
    // missing, doubled or out of place makes the lists differ.
    for (const auto &[frame, expected] : frames) {
        SCOPED_TRACE(frame);
        QStringList captions;
        for (const QLabel *label :
             Named<QGroupBox>(window, frame).findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (expected.contains(label->text()))
                captions << label->text();
        }
        EXPECT_EQ(captions, expected);
    }
    EXPECT_EQ(Named<QCheckBox>(window, "Debug Messages").text(), "Debug Messages");
    // The buttons show nothing but dots, so they are found by a longer name. It includes the
    // frame's title because "Fore Colour" and "Background Colour" occur in two frames.
    for (QPushButton *button :
         {&Named<QPushButton>(window, "Fore Colour (Primary Display Colour)..."),
          &Named<QPushButton>(window, "Background Colour (Primary Display Colour)..."),
          &Named<QPushButton>(window, "Fore Colour (Secondary Display Colour)..."),
          &Named<QPushButton>(window, "Background Colour (Secondary Display Colour)..."),
          &Named<QPushButton>(window, "Colour (Screen Settings)...")})
        EXPECT_EQ(button->text(), "...");

    for (const char *hint : {"Save Settings", "Close Window", "Reset database and remove all data",
                             "Display Application Information"}) {
        // The hint serves both as the name the button is found by and as the tool tip it must
        // show.
        SCOPED_TRACE(hint);
        const QPushButton &button = Named<QPushButton>(window, hint);
        EXPECT_EQ(button.toolTip(), hint);
        EXPECT_FALSE(button.icon().isNull());
    }
    window.FitToWidth(1920); // room for the decoration
    EXPECT_TRUE(window.ShowsDecoration());

    // Each installed family once, without foundry tags; the default family
    // Arial is not installed here and comes first, with the face shown for it.
    QStringList fonts;
    for (int i = 0; i < Named<QComboBox>(window, "Font Name:").count(); ++i)
        fonts.append(Named<QComboBox>(window, "Font Name:").itemText(i));
    ASSERT_FALSE(fonts.isEmpty());
    EXPECT_EQ(fonts.front(), QString::fromUtf8("Arial \u2014 shown as Liberation Sans"));
    EXPECT_EQ(fonts.mid(1), ui::BoardLookPart::FontFamilies());
    // Qt lists a family offered by several foundries as "Name [Foundry]". A bracket here would
    // mean the tag was not stripped, and a count above 1 that stripping it left duplicates behind.
    for (const QString &family : ui::BoardLookPart::FontFamilies()) {
        EXPECT_FALSE(family.contains(u'[')) << family.toStdString();
        EXPECT_EQ(ui::BoardLookPart::FontFamilies().count(family), 1) << family.toStdString();
    }
    EXPECT_TRUE(ui::BoardLookPart::FontFamilies().contains("Liberation Sans"));
    EXPECT_TRUE(ui::BoardLookPart::FontFamilies().contains("Nimbus Sans"));
    EXPECT_EQ(window.BoardLook().Hint("LabelWidth"), "larger = narrower number cells");
    EXPECT_EQ(window.PreviewFrame().title(), "Preview");

    QStringList sizes;
    for (int i = 0; i < Named<QComboBox>(window, "Font Size:").count(); ++i)
        sizes.append(Named<QComboBox>(window, "Font Size:").itemText(i));
    // The order matters beyond this test: OpensWithTheCurrentSettings expects "32" at index 14, so
    // a size inserted before it moves that index.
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
        // The expected width of the preview, or 0 where no exact width is required and the lower
        // limit of 160 is enough.
        int preview;
    } cases[] = {{1920, true, 320}, {1024, false, 0}, {1280, true, 320}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        // The same window is fitted to a wide, a narrow and again a wide screen. The last case
        // therefore also proves that the decoration and the full preview return after the narrow
        // layout took them away.
        window.FitToWidth(c.screen);
        // Lets the layout settle; the sizes measured below would otherwise belong to the previous
        // case.
        QCoreApplication::processEvents();
        EXPECT_LE(window.width(), c.screen);
        // The smallest projector laptop is 768 pixels high, and the window
        // must leave room for a title bar there.
        EXPECT_LE(window.sizeHint().height(), 768 - 20);
        EXPECT_EQ(window.ShowsDecoration(), c.decorated);
        const int preview = window.PreviewFrame().ShownSize().width();
        EXPECT_GE(preview, 160) << "the preview still shows the board";
        if (c.preview > 0) {
            EXPECT_EQ(preview, c.preview);
        }
        // Every element shown, the buttons, the debug tick and the preview among them.
        for (QWidget *element : window.findChildren<QWidget *>()) {
            // Hidden elements have no place to check, and elements in a window of their own, such
            // as a list that pops up, are not laid out inside this one.
            if (!element->isVisible() || element->window() != &window)
                continue;
            SCOPED_TRACE(element->objectName().toStdString());
            // Elements sit inside frames, so their own coordinates are relative to a parent. After
            // mapping, an element 200 wide at x 900 would end at 1100 and fail in a window 1024
            // wide.
            const QRect inWindow(element->mapTo(&window, QPoint(0, 0)), element->size());
            EXPECT_TRUE(window.rect().contains(inWindow));
        }
    }
}

TEST_F(OptionsWindow, OpensWithTheCurrentSettings)
{
    const QStringList families = ui::BoardLookPart::FontFamilies();
    // The test stores the second family, so there must be at least two installed.
    ASSERT_GE(families.size(), 2);
    // Stored in lower case to show that the family is matched without regard to case; the window
    // still selects entry 1. No extra entry is added in front, because the font is installed.
    settings().FontName = families.at(1).toLower();
    settings().FColorA = 255;
    settings().BColorA = 65280;
    settings().FColorB = 16711680;
    settings().BColorB = 8421504;
    settings().BackGround = 16777215;
    settings().CellPadX = 41;
    settings().CellPadY = 82;
    settings().LeftMargin = 203;
    settings().RightMargin = 204;
    // This 0 and the footer of -5 lie outside what a save accepts. Opening shows such stored
    // values as they are and neither corrects nor refuses them.
    settings().LabelWidth = 0;
    settings().Footer = -5;
    settings().QuizTitle = QStringLiteral("Friday Quiz");
    followSettings();

    const struct Case
    {
        const char *fontSize;
        // An index of -1 means that no list entry matches. The match is exact: "13" is not in the
        // list, and " 32" with its leading space is not taken for "32". The tick is just as
        // strict: "1" sets it, while "yes" and "1 " do not.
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
        settings().FontSize = QString::fromLatin1(c.fontSize);
        settings().DebugMode = QString::fromLatin1(c.debugMode);
        // The window is loaded but not shown, so the values must be in place as soon as loading
        // ends.
        frmOptions &window = form<frmOptions>().load();

        EXPECT_EQ(Named<QComboBox>(window, "Font Name:").currentIndex(), 1);
        EXPECT_EQ(Named<QComboBox>(window, "Font Size:").currentIndex(), c.sizeIndex);
        EXPECT_EQ(Named<QCheckBox>(window, "Debug Messages").isChecked(), c.debugTicked);
        EXPECT_EQ(ui::settings::SwatchColour(
                      Named<QLabel>(window, "Fore Colour (Primary Display Colour)")),
                  255);
        EXPECT_EQ(ui::settings::SwatchColour(
                      Named<QLabel>(window, "Background Colour (Primary Display Colour)")),
                  65280);
        EXPECT_EQ(ui::settings::SwatchColour(
                      Named<QLabel>(window, "Fore Colour (Secondary Display Colour)")),
                  16711680);
        EXPECT_EQ(ui::settings::SwatchColour(
                      Named<QLabel>(window, "Background Colour (Secondary Display Colour)")),
                  8421504);
        EXPECT_EQ(ui::settings::SwatchColour(Named<QLabel>(window, "Colour (Screen Settings)")),
                  16777215);
        EXPECT_EQ(Named<QLineEdit>(window, "Horizontal:").text(), "41");
        EXPECT_EQ(Named<QLineEdit>(window, "Vertical:").text(), "82");
        EXPECT_EQ(Named<QLineEdit>(window, "Left Margin:").text(), "203");
        EXPECT_EQ(Named<QLineEdit>(window, "Right:").text(), "204");
        EXPECT_EQ(Named<QLineEdit>(window, "Width:").text(), "0");
        EXPECT_EQ(Named<QLineEdit>(window, "Footer:").text(), "-5");
        EXPECT_EQ(Named<QLineEdit>(window, "Title:").text(), "Friday Quiz");

        form<frmOptions>().unload();
        // Qt holds back deferred deletes until control returns to an outer event loop, which does
        // not happen inside a test. Sending them by hand removes the old window before the next
        // case loads a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Checks a complete save without an earlier file, from the typed text through the file to the
// settings in memory.
TEST_F(OptionsWindow, SaveStoresTheEditsWritesANewFileInOrderAndCloses)
{
    frmOptions &window = open();
    // The numbers all differ, so a value stored under the wrong key cannot pass by chance.
    enter(window, {1, "24", 1, 2, 3, 4, 5, "11", "12", "13", "14", "15", "300"});
    // Read before the save, because the save unloads the window.
    const QString font = Named<QComboBox>(window, "Font Name:").currentText();
    // The text and the name to be saved agree here since entry 1 is an installed family. For entry
    // 0 the text also carries the "shown as" part, which ChosenFontName() leaves out.
    ASSERT_EQ(window.ChosenFontName(), font);
    Named<QCheckBox>(window, "Debug Messages").setChecked(true);
    // The ampersand and the comma must reach the file and the settings unchanged.
    Named<QLineEdit>(window, "Title:").setText(QStringLiteral("Crown & Anchor, 3 March"));

    Named<QPushButton>(window, "Save Settings").click();

    EXPECT_FALSE(form<frmOptions>().isLoaded());
    // This compares the whole file, including keys the test did not touch and their order. A new
    // setting, a changed default or a moved key must be entered here and in the next test as well.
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
                                                      "RevealStyle=inplace",
                                                      "Language="}));
    // The values in memory must match the file, because the running program goes on with these and
    // does not need a restart.
    EXPECT_EQ(settings().FontName, font);
    EXPECT_EQ(settings().FontSize, "24");
    EXPECT_EQ(settings().DebugMode, "1");
    EXPECT_EQ(settings().BackGround, 5);
    EXPECT_EQ(settings().FColorA, 1);
    EXPECT_EQ(settings().BColorA, 2);
    EXPECT_EQ(settings().FColorB, 3);
    EXPECT_EQ(settings().BColorB, 4);
    EXPECT_EQ(settings().CellPadX, 11);
    EXPECT_EQ(settings().CellPadY, 12);
    EXPECT_EQ(settings().LeftMargin, 13);
    EXPECT_EQ(settings().RightMargin, 14);
    EXPECT_EQ(settings().LabelWidth, 15);
    EXPECT_EQ(settings().Footer, 300);
    EXPECT_EQ(settings().QuizTitle, "Crown & Anchor, 3 March");
}

// Saves over a file with comments, foreign sections and an unknown key, and expects the program to
// change its own keys and nothing else.
TEST_F(OptionsWindow, SaveKeepsTheLinesOfAnExistingFile)
{
    // Footer stands in two sections on purpose: the save must change the one under [Application]
    // and leave the 7 under [Other]. Theme is a key the program does not write itself.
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
    // Reads the file into memory first. Without this the window would open with the default size
    // of 32 and the save would write that over FontSize=40.
    ASSERT_TRUE(app::Settings(1, programFolder, settings()));
    frmOptions &window = open();
    Named<QLineEdit>(window, "Footer:").setText(QStringLiteral("300"));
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
                                                      "Language=",
                                                      "[Other]",
                                                      "Footer=7"}));
    EXPECT_EQ(settings().Footer, 300);
    EXPECT_EQ(settings().LeftMargin, 250);
}

// Covers the difference between the name shown in the list and the name saved. The face the system
// substitutes is for reading and must not find its way into the file.
TEST_F(OptionsWindow, AStoredFontThatIsNotInstalledStaysWithTheFaceShownForIt)
{
    // Asks Qt which face it really uses for a family. For an unknown name that depends on the
    // fonts of the machine, so the expected text cannot be written down in advance.
    const auto shownAs = [](const char *family) {
        return QString::fromUtf8("%1 \u2014 shown as %2")
            .arg(QString::fromUtf8(family), QFontInfo(QFont(QString::fromUtf8(family))).family());
    };
    // An installed font is saved in its installed spelling, so "liberation serif" becomes
    // "Liberation Serif". A font that is not installed keeps its stored name, so the file still
    // works on a machine that has it. An empty name counts as Arial.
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
        settings().FontName = QString::fromUtf8(c.stored);
        frmOptions &window = open();
        EXPECT_EQ(Named<QComboBox>(window, "Font Name:").currentText(), c.shown);
        EXPECT_EQ(window.ChosenFontName(), c.saved);

        window.cmdSave_Click();

        EXPECT_FALSE(form<frmOptions>().isLoaded());
        EXPECT_TRUE(FileLines(settingsPath()).contains(QStringLiteral("FontName=") + c.saved));
        EXPECT_EQ(settings().FontName, c.saved);
        // The save has unloaded this window, and its deferred delete must run before the next case
        // opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Picking another family saves that one; a size not in the list stays.
    settings().FontName = QStringLiteral("Arial");
    // A size outside the list selects no entry, yet its text stays in the box. The save reads that
    // text, so 13 survives although the index is -1.
    settings().FontSize = QStringLiteral("13");
    frmOptions &window = open();
    EXPECT_EQ(Named<QComboBox>(window, "Font Size:").currentIndex(), -1);
    EXPECT_EQ(Named<QComboBox>(window, "Font Size:").currentText(), "13");
    // Liberation Mono must be installed for this step: findText() would give -1 otherwise, and the
    // selection would be cleared instead of changed.
    Named<QComboBox>(window, "Font Name:")
        .setCurrentIndex(Named<QComboBox>(window, "Font Name:").findText("Liberation Mono"));
    window.cmdSave_Click();
    EXPECT_EQ(settings().FontName, "Liberation Mono");
    EXPECT_EQ(settings().FontSize, "13");
    EXPECT_TRUE(FileLines(settingsPath()).contains("FontSize=13"));
}

TEST_F(OptionsWindow, ThePreviewIsRedrawnAsValuesChangeWithoutTouchingTheSettings)
{
    // The sample board needs this picture. Without it the preview stays empty, as
    // APreviewThatCannotBeDrawnSaysWhyBesideIt shows.
    ASSERT_TRUE(QFile::copy(QStringLiteral(RANKERY_PROGRAM_DIR "/JOKER.BMP"),
                            folder.file(QStringLiteral("JOKER.BMP"))));
    frmOptions &window = open();
    const ui::BoardPreview &preview = window.Preview();
    // The fifth place is drawn in the primary scheme; a point inside its
    // name cell shows the cell's background.
    const auto nameCell = [&] {
        const auto &lines = preview.Model().Lines();
        return lines.size() > 4 ? preview.Pixels(lines[4].team.box) : QRect();
    };
    const auto colourAt = [&](const QRect &cell) {
        // Samples near the top right corner of the cell. QRect::right() is the last pixel inside,
        // so a cell that starts at 100 and is 50 wide is read at x 147.
        return ui::FromQColor(window.PreviewImage().pixelColor(cell.right() - 2, cell.top() + 2));
    };
    ASSERT_FALSE(window.PreviewImage().isNull()) << window.PreviewFrame().Note().toStdString();
    ASSERT_FALSE(nameCell().isEmpty());
    // This is the default background of the primary scheme, so the preview starts from the stored
    // settings.
    EXPECT_EQ(colourAt(nameCell()), 16576);
    // The image is as large as the screen, even though the frame shows it smaller, so the cells
    // are measured and sampled at the size of the real board.
    EXPECT_EQ(window.PreviewImage().size(), QGuiApplication::primaryScreen()->geometry().size());

    // The chooser's answer must be queued before the click, since the click opens the chooser and
    // takes the answer at once.
    colours.chooseNext(0x00FF00);
    Named<QPushButton>(window, "Background Colour (Primary Display Colour)...").click();
    EXPECT_EQ(colourAt(nameCell()), 0x00FF00);
    EXPECT_EQ(settings().BColorA, 16576); // nothing is saved until Save

    const int height = nameCell().height();
    Named<QComboBox>(window, "Font Size:").setCurrentText(QStringLiteral("52"));
    // From 32 to 52 points the text grows by a factor of about 1.6. The test asks for more than a
    // quarter, because the cell height need not grow in exactly the same proportion.
    EXPECT_GT(nameCell().height(), height * 5 / 4);
    EXPECT_EQ(settings().FontSize, "32");

    // A value that cannot be drawn leaves the last good picture, says why
    // beside its box and under the preview, and shows no box.
    const QImage good = window.PreviewImage();
    Named<QLineEdit>(window, "Width:").setText(QStringLiteral("0"));
    EXPECT_EQ(window.PreviewImage(), good);
    EXPECT_EQ(window.BoardLook().Hint("LabelWidth"), "use 1 to 1000");
    EXPECT_EQ(window.PreviewFrame().Note(),
              "Width must be a number from 1 to 1000: the preview shows the last good values.");
    const auto positionCellLeft = [&] {
        const auto &lines = preview.Model().Lines();
        return lines.size() > 4 ? preview.Pixels(lines[4].place.box).left() : -1;
    };
    // Measured while the bad width still holds the preview at the last good picture, so this is
    // the position before the margin changes.
    const int left = positionCellLeft();
    // The width has to be valid again first. While it is 0 the preview would keep its old picture,
    // and the new margin would have no visible effect.
    Named<QLineEdit>(window, "Width:").setText(QStringLiteral("7"));
    Named<QLineEdit>(window, "Left Margin:").setText(QStringLiteral("1700"));
    EXPECT_GT(positionCellLeft(), left) << window.PreviewFrame().Note().toStdString();
    EXPECT_NE(window.PreviewImage(), good);
    EXPECT_TRUE(messages.boxes().empty());
}

// Beside the preview the window says which places a line colour cannot be
// told from in greyscale, as the colours change; it keeps the colours.
TEST_F(OptionsWindow, SaysBesideThePreviewWhichPlacesLookAlikeInGreyscale)
{
    frmOptions &window = open();
    // The default odd-line colour is as light as the green of place 2.
    const QString note = window.PreviewFrame().GreyscaleNote();
    EXPECT_TRUE(note.contains("place 2 (odd lines)")) << note.toStdString();

    struct Step
    {
        const char *name;
        // The buttons belong to the window, which stays open through all the steps, so the
        // pointers remain valid.
        QPushButton *button;
        qint32 colour;
        const char *said; // empty: no note
    };
    const Step steps[] = {
        {"odd lines black",
         &Named<QPushButton>(window, "Background Colour (Primary Display Colour)..."), 0, ""},
        {"even lines in place 1's green",
         &Named<QPushButton>(window, "Background Colour (Secondary Display Colour)..."), 0x00FF00,
         "place 1 (even lines)"},
        {"even lines white",
         &Named<QPushButton>(window, "Background Colour (Secondary Display Colour)..."), 0xFFFFFF,
         ""},
    };
    // The steps build on each other: the odd lines stay black after the first one, so the later
    // notes can come from the even lines alone. The empty note of the first step also shows that
    // the default even-line colour is not confused with a place.
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        colours.chooseNext(s.colour);
        s.button->click();
        const QString said = QString::fromLatin1(s.said);
        const QString shown = window.PreviewFrame().GreyscaleNote();
        // Needed beside the next check, because every string contains the empty string: an
        // unwanted note would pass there when none is expected.
        EXPECT_EQ(shown.isEmpty(), said.isEmpty());
        EXPECT_TRUE(shown.contains(said)) << shown.toStdString();
        // The mask compares the 24 colour bits and ignores anything above them. After a step on
        // the secondary button the swatch holds the chosen colour; after the step on the primary
        // button it must still hold its default, 16512.
        EXPECT_EQ(ui::settings::SwatchColour(
                      Named<QLabel>(window, "Background Colour (Secondary Display Colour)"))
                      & 0xFFFFFF,
                  s.button
                          == &Named<QPushButton>(window,
                                                 "Background Colour (Secondary Display Colour)...")
                      ? s.colour
                      : 16512);
    }
    EXPECT_EQ(settings().BColorA, 16576); // nothing is saved until Save
    EXPECT_TRUE(messages.boxes().empty());
}

// "Text size: as large as fits" shows in the preview as the board draws it:
// larger lines than "as set", and nothing saved until Save.
TEST_F(OptionsWindow, ThePreviewShowsTheTextAsLargeAsFits)
{
    // The preview needs the Joker picture to draw any lines to measure.
    ASSERT_TRUE(QFile::copy(QStringLiteral(RANKERY_PROGRAM_DIR "/JOKER.BMP"),
                            folder.file(QStringLiteral("JOKER.BMP"))));
    frmOptions &window = open();
    // Takes the height from the model and not from the image. Both measurements use the same unit,
    // so they can be compared without conversion. With no lines it gives 0, which the assertion
    // below rejects.
    const auto lineHeight = [&] {
        const auto &lines = window.Preview().Model().Lines();
        return lines.empty() ? 0 : lines.front().team.box.height;
    };
    EXPECT_EQ(Named<QComboBox>(window, "Text size:").currentText(), "as set");
    const qint32 set = lineHeight();
    ASSERT_GT(set, 0) << window.PreviewFrame().Note().toStdString();
    // Picked by its text, so the test does not depend on the order of the entries.
    Named<QComboBox>(window, "Text size:")
        .setCurrentIndex(Named<QComboBox>(window, "Text size:").findText("as large as fits"));
    EXPECT_GT(lineHeight(), set);
    // The preview already shows the new choice while the setting keeps its old word; clicking Save
    // turns "set" into "fit".
    EXPECT_EQ(settings().BoardFit, "set");
    Named<QPushButton>(window, "Save Settings").click();
    EXPECT_EQ(settings().BoardFit, "fit");
}

TEST_F(OptionsWindow, APreviewThatCannotBeDrawnSaysWhyBesideIt)
{
    // The sample's Joker line needs the Joker picture, as the board does.
    settings().DebugMode = QStringLiteral("1");
    // This test does not copy JOKER.BMP into the program folder, so the very first drawing fails.
    // There is no earlier picture to fall back on, and the image is null.
    frmOptions &window = open();
    EXPECT_TRUE(window.PreviewImage().isNull());
    // The note carries the path of the picture in between, which depends on the test's folder, so
    // its start and end are checked separately.
    EXPECT_TRUE(window.PreviewFrame().Note().startsWith("The Joker picture "))
        << window.PreviewFrame().Note().toStdString();
    EXPECT_TRUE(window.PreviewFrame().Note().endsWith("JOKER.BMP is missing"));
    // Even with debug messages on, the reason appears beside the preview and not in a message box.
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_EQ(settings().DebugMode, "1");
}

TEST_F(OptionsWindow, EachSizeBoxShowsItsUnitAndItsPixelsAsTyped)
{
    frmOptions &window = open();
    // An inch has 1440 twips, so at 96 dots per inch a pixel is 15 twips. At another resolution
    // the pixel numbers below would be wrong, so the test stops here.
    ASSERT_EQ(window.Preview().DotsPerInch(), 96.0) << "the cases below are for 15 twips a pixel";
    EXPECT_EQ(window.BoardLook().Units(), "Sizes are in twips, 15 to a pixel on this screen.");
    // Pixels are rounded to the nearest: 7 / 15 = 0.47 gives 0, 8 / 15 = 0.53 gives 1, and 1000000
    // / 15 = 66666.7 gives 66667. Text that is not a number names the setting that will be kept,
    // and a number out of range names the range. Width is not a size in twips, so its hint
    // explains its effect instead.
    const struct Case
    {
        const char *box;
        const char *key;
        const char *typed;
        const char *said;
    } cases[] = {
        {"Left Margin:", "LeftMargin", "300", "twips = 20 px"},
        {"Left Margin:", "LeftMargin", "307.5", "twips = 21 px"},
        {"Right:", "RightMargin", "7", "twips = 0 px"},
        {"Right:", "RightMargin", "8", "twips = 1 px"},
        {"Footer:", "Footer", "1000000", "twips = 66667 px"},
        {"Footer:", "Footer", "abc", "not a number: keeps 500"},
        {"Horizontal:", "CellPadX", "150", "twips = 10 px"},
        {"Vertical:", "CellPadY", "-1", "use 0 to 1000000"},
        {"Width:", "LabelWidth", "9", "larger = narrower number cells"},
        {"Width:", "LabelWidth", "1001", "use 1 to 1000"},
    };
    // All cases use one window and earlier entries stay in their boxes, so a hint must depend on
    // its own box and not on a bad value elsewhere.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Named<QLineEdit>(window, c.box).setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(window.BoardLook().Hint(c.key), c.said);
    }
    // The explanation of the unit hangs on the hint beside the box, and the box itself has no tool
    // tip.
    EXPECT_EQ(Named<QLineEdit>(window, "Left Margin:").toolTip(), QString());
    EXPECT_EQ(window.BoardLook().HintToolTip("LeftMargin"), "twips, 15 to a pixel on this screen");
    // A size of 5 is just below the smallest allowed size of 6, so the range replaces the unit.
    Named<QComboBox>(window, "Font Size:").setCurrentText(QStringLiteral("5"));
    EXPECT_EQ(window.BoardLook().Hint("FontSize"), "use 6 to 200");
    Named<QComboBox>(window, "Font Size:").setCurrentText(QStringLiteral("40"));
    EXPECT_EQ(window.BoardLook().Hint("FontSize"), "points");
}

TEST_F(OptionsWindow, NumberBoxesKeepTheirSettingUnlessNumericAndRoundHalvesToEven)
{
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Spaces around the number
    // are accepted, but a tab, a decimal comma, an exponent and an empty box do not count as
    // numbers and leave the 200 in place.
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
        // Set again for every case, because the one before may have saved a different margin, and
        // 200 is the sign that the setting was kept.
        settings().LeftMargin = 200;
        frmOptions &window = open();
        Named<QLineEdit>(window, "Left Margin:").setText(QString::fromLatin1(c.text));
        window.cmdSave_Click();
        EXPECT_FALSE(form<frmOptions>().isLoaded());
        EXPECT_EQ(settings().LeftMargin, c.margin);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The save checks every value before it takes any. A bad one is named in a message, its box gets
// the keyboard, and the window stays open.
TEST_F(OptionsWindow, AValueOutOfRangeIsNamedAndNothingIsSaved)
{
    const struct Case
    {
        const char *name;
        // Types the bad value. This and the next member are functions and not pointers because
        // each case opens a new window with new controls.
        std::function<void(frmOptions &)> type;
        // The control that must have the keyboard after the refused save.
        std::function<QWidget *(frmOptions &)> box;
        const char *message;
    } cases[] = {
        {"width 0", [](frmOptions &w) { Named<QLineEdit>(w, "Width:").setText("0"); },
         [](frmOptions &w) { return &Named<QLineEdit>(w, "Width:"); },
         "Width must be a number from 1 to 1000."},
        {"width 0.4 rounds to 0",
         [](frmOptions &w) { Named<QLineEdit>(w, "Width:").setText("0.4"); },
         [](frmOptions &w) { return &Named<QLineEdit>(w, "Width:"); },
         "Width must be a number from 1 to 1000."},
        {"vertical padding past 32 bits",
         [](frmOptions &w) { Named<QLineEdit>(w, "Vertical:").setText("2147483648"); },
         [](frmOptions &w) { return &Named<QLineEdit>(w, "Vertical:"); },
         "Vertical cell padding must be a number from 0 to 1000000."},
        {"negative left margin",
         [](frmOptions &w) { Named<QLineEdit>(w, "Left Margin:").setText("-7"); },
         [](frmOptions &w) { return &Named<QLineEdit>(w, "Left Margin:"); },
         "Left margin must be a number from 0 to 1000000."},
        {"right margin", [](frmOptions &w) { Named<QLineEdit>(w, "Right:").setText("1000001"); },
         [](frmOptions &w) { return &Named<QLineEdit>(w, "Right:"); },
         "Right margin must be a number from 0 to 1000000."},
        {"footer", [](frmOptions &w) { Named<QLineEdit>(w, "Footer:").setText("2147483647"); },
         [](frmOptions &w) { return &Named<QLineEdit>(w, "Footer:"); },
         "Footer must be a number from 0 to 1000000."},
        {"horizontal padding",
         [](frmOptions &w) { Named<QLineEdit>(w, "Horizontal:").setText("-1"); },
         [](frmOptions &w) { return &Named<QLineEdit>(w, "Horizontal:"); },
         "Horizontal cell padding must be a number from 0 to 1000000."},
        {"font size typed in",
         [](frmOptions &w) {
             // setEditText() needs the box's edit field, so the box is made editable first.
             Named<QComboBox>(w, "Font Size:").setEditable(true);
             Named<QComboBox>(w, "Font Size:").setEditText("300");
         },
         [](frmOptions &w) { return &Named<QComboBox>(w, "Font Size:"); },
         "Font size must be a number from 6 to 200."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The checks below expect this case's message to be the first and only one.
        messages.clear();
        frmOptions &window = open();
        // These three entries are valid and would be saved on their own, so they show that one bad
        // value holds back the good ones too. They are made before the bad value because the
        // footer case overwrites this box.
        Named<QLineEdit>(window, "Footer:").setText(QStringLiteral("300"));
        Named<QCheckBox>(window, "Debug Messages").setChecked(true);
        ui::settings::SetSwatchColour(Named<QLabel>(window, "Colour (Screen Settings)"), 5);
        c.type(window);

        window.cmdSave_Click();

        EXPECT_TRUE(form<frmOptions>().isLoaded());
        EXPECT_FALSE(window.isHidden());
        EXPECT_FALSE(saved());
        // Nothing is taken from the window, not even the values before the bad one.
        EXPECT_EQ(settings().BackGround, 0);
        EXPECT_EQ(settings().Footer, 500);
        EXPECT_EQ(settings().DebugMode, "0");
        EXPECT_EQ(settings().LabelWidth, 7);
        EXPECT_EQ(messages.prompts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(messages.boxes().at(0).title, "Rankery Invalid Entry");
        EXPECT_EQ(QApplication::focusWidget(), c.box(window));

        // The refused save left the window open, so it has to be unloaded here before the next
        // case.
        form<frmOptions>().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A save that fails halfway must leave the earlier file complete, byte for byte.
TEST_F(OptionsWindow, ASaveOnAFullDiskSaysSoKeepsTheWindowOpenAndTheFileAsItWas)
{
    test::SmallDisk disk;
    // Where the small disk cannot be mounted the test is skipped with the reason, since the
    // machine and not the program is at fault.
    if (!disk.isMounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QByteArray before = "[Application]\nFooter=250\n";
    const QString ini = disk.file(QStringLiteral("Rankery.INI"));
    {
        // The inner block closes the file before the test goes on, so its bytes are on the disk
        // before the settings are read and the disk is filled.
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    programFolder = disk.path();
    followSettings();
    // The settings must be read while the file is in place, and the disk filled after that. Filled
    // earlier, there might be no room for the file the test starts from.
    ASSERT_TRUE(app::Settings(1, programFolder, settings()));
    ASSERT_TRUE(disk.fill());
    frmOptions &window = open();
    Named<QLineEdit>(window, "Footer:").setText(QStringLiteral("300"));

    window.cmdSave_Click();

    EXPECT_TRUE(form<frmOptions>().isLoaded());
    EXPECT_FALSE(window.isHidden());
    EXPECT_EQ(messages.prompts(), QStringList{"The settings were not saved: Disk full"});
    EXPECT_EQ(messages.boxes().at(0).title, "Rankery Error");
    // Opened again and compared as bytes, so a shortened or half-written file would be noticed.
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(OptionsWindow, AFileThatCannotBeWrittenKeepsTheWindowOpen)
{
    const QString blocker = folder.file(QStringLiteral("blocker"));
    ASSERT_NO_FATAL_FAILURE(WriteFile(blocker, QStringLiteral("a file, not a folder")));
    // A path that runs through an ordinary file cannot exist, so the write fails without any
    // change to permissions or disk space.
    programFolder = blocker + QStringLiteral("/program/"); // no folder can be made below a file
    followSettings();
    frmOptions &window = open();
    Named<QLineEdit>(window, "Footer:").setText(QStringLiteral("300"));

    window.cmdSave_Click();

    EXPECT_TRUE(form<frmOptions>().isLoaded());
    EXPECT_FALSE(window.isHidden());
    // The values are taken into memory before the file is written. This differs from a value out
    // of range, where the settings stay untouched.
    EXPECT_EQ(settings().Footer, 300); // in use at once, even unsaved
    EXPECT_EQ(messages.prompts(), QStringList{"The settings were not saved: Path not found"});
}

TEST_F(OptionsWindow, AReadOnlySettingsFileSaysSoAndStaysAsItWas)
{
    const QString ini = folder.file(QStringLiteral("Rankery.INI"));
    const QString before = QStringLiteral("[Application]\nFooter=500\n");
    ASSERT_NO_FATAL_FAILURE(WriteFile(ini, before));
    // Comes after WriteFile(), which could not be relied on to write to a read-only file.
    ASSERT_TRUE(QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    frmOptions &window = open();
    Named<QLineEdit>(window, "Footer:").setText(QStringLiteral("300"));

    window.cmdSave_Click();

    EXPECT_FALSE(window.isHidden());
    EXPECT_EQ(messages.prompts(),
              QStringList{"The settings were not saved: Rankery.INI cannot be written: the file "
                          "is read-only"});
    // Reading is still permitted, so the content can be checked without restoring the permissions.
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), before);
}

TEST_F(OptionsWindow, EnterSavesAndEscapeDiscardsFromAnyElement)
{
    const struct Case
    {
        const char *name;
        // Finds the element that receives the key in the window opened for this case.
        std::function<QWidget *(frmOptions &)> element;
        Qt::Key key;
        // Enter saves even on the close button, and Escape discards even on the save button: the
        // window's meaning of the key comes before that of the focused button.
        bool saves;
    } cases[] = {
        {"Enter in a number box", [](frmOptions &w) { return &Named<QLineEdit>(w, "Footer:"); },
         Qt::Key_Return, true},
        {"keypad Enter in the size list",
         [](frmOptions &w) { return &Named<QComboBox>(w, "Font Size:"); }, Qt::Key_Enter, true},
        {"Enter on a colour button",
         [](frmOptions &w) {
             return &Named<QPushButton>(w, "Background Colour (Secondary Display Colour)...");
         },
         Qt::Key_Return, true},
        {"Enter on the close button",
         [](frmOptions &w) { return &Named<QPushButton>(w, "Close Window"); }, Qt::Key_Return,
         true},
        {"Escape in a number box", [](frmOptions &w) { return &Named<QLineEdit>(w, "Footer:"); },
         Qt::Key_Escape, false},
        {"Escape on the check box",
         [](frmOptions &w) { return &Named<QCheckBox>(w, "Debug Messages"); }, Qt::Key_Escape,
         false},
        {"Escape on the save button",
         [](frmOptions &w) { return &Named<QPushButton>(w, "Save Settings"); }, Qt::Key_Escape,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The file and the footer are put back for every case; otherwise a save from an earlier
        // round would be mistaken for one made by this key.
        QFile::remove(settingsPath());
        settings().Footer = 500;
        frmOptions &window = open();
        Named<QLineEdit>(window, "Footer:").setText(QStringLiteral("300"));
        // A line edit reports Enter through this signal. A count of 0 shows that the window
        // handled the key before it reached the box.
        QSignalSpy boxSawEnter(&Named<QLineEdit>(window, "Footer:"), &QLineEdit::returnPressed);

        QTest::keyClick(c.element(window), c.key);

        EXPECT_EQ(boxSawEnter.count(), 0); // the window takes the key first
        EXPECT_FALSE(form<frmOptions>().isLoaded());
        EXPECT_EQ(saved(), c.saves);
        EXPECT_EQ(settings().Footer, c.saves ? 300 : 500);
        // Placed after the last check, because the spy and the window reference are used up to
        // this point.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OptionsWindow, OpenedModallyTakesTheKeyboardAndEnterEndsIt)
{
    // Loaded without show(), since exec() shows the window itself.
    frmOptions &window = form<frmOptions>().load();
    QWidget *focused = nullptr;
    // Must be arranged before exec(), which does not return until the window closes. The callback
    // then runs from inside the modal loop.
    test::OnModal([&](QWidget *modal) {
        // Activation reaches the window through the event loop; a busy
        // machine may show the window a moment before it has the keyboard.
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 5000));
        focused = QApplication::focusWidget();
        Named<QLineEdit>(window, "Vertical:").setText(QStringLiteral("90"));
        // Goes to whatever has the keyboard, or to the window itself if nothing has, so that Enter
        // still ends the modal loop.
        QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
    });
    window.exec();

    // The keyboard starts in the Font Name box, without a click.
    EXPECT_EQ(focused, &Named<QComboBox>(window, "Font Name:"));
    EXPECT_FALSE(form<frmOptions>().isLoaded());
    EXPECT_EQ(settings().CellPadY, 90);
    EXPECT_TRUE(saved());
}

TEST_F(OptionsWindow, EachColourButtonOpensAtItsColourSetsItsOwnSwatchAndCancelKeepsIt)
{
    frmOptions &window = open();
    const struct Case
    {
        const char *name;
        QPushButton *button;
        // The swatch that belongs to this button. The pairing in this table is what the test
        // proves, so a button wired to another swatch fails.
        QLabel *swatch;
        // Points into settings() and not into the window, so it can still be read after the save
        // has unloaded the window.
        qint32 *setting;
    } cases[] = {
        {"fore A", &Named<QPushButton>(window, "Fore Colour (Primary Display Colour)..."),
         &Named<QLabel>(window, "Fore Colour (Primary Display Colour)"), &settings().FColorA},
        {"back A", &Named<QPushButton>(window, "Background Colour (Primary Display Colour)..."),
         &Named<QLabel>(window, "Background Colour (Primary Display Colour)"), &settings().BColorA},
        {"fore B", &Named<QPushButton>(window, "Fore Colour (Secondary Display Colour)..."),
         &Named<QLabel>(window, "Fore Colour (Secondary Display Colour)"), &settings().FColorB},
        {"back B", &Named<QPushButton>(window, "Background Colour (Secondary Display Colour)..."),
         &Named<QLabel>(window, "Background Colour (Secondary Display Colour)"),
         &settings().BColorB},
        {"board", &Named<QPushButton>(window, "Colour (Screen Settings)..."),
         &Named<QLabel>(window, "Colour (Screen Settings)"), &settings().BackGround},
    };
    // Counted up before each pick, so the five buttons get 0x102031 to 0x102035 and no two share a
    // colour.
    qint32 colour = 0x102030;
    std::vector<qint32> opened;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qint32 before = ui::settings::SwatchColour(*c.swatch);
        // An empty choice stands for Cancel, after which the swatch must be unchanged.
        colours.chooseNext(std::nullopt);
        c.button->click();
        EXPECT_EQ(ui::settings::SwatchColour(*c.swatch), before);

        colours.chooseNext(++colour);
        c.button->click();
        EXPECT_EQ(ui::settings::SwatchColour(*c.swatch), colour);
        // Both times the chooser opened at the colour the button showed then.
        opened.insert(opened.end(), {before, before});
    }
    // Five buttons opened twice each make ten choosers.
    EXPECT_EQ(colours.titles(), QStringList(10, QStringLiteral("Colour Properties")));
    EXPECT_EQ(colours.initials(), opened);
    EXPECT_TRUE(messages.boxes().empty());

    window.cmdSave_Click();
    // Starts the count again, so the second loop expects the same colours in the same order:
    // 0x102031 for the first case, and so on.
    colour = 0x102030;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(*c.setting, ++colour);
    }
}

TEST_F(OptionsWindow, ResetAnsweredNoChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(addRows());
    // Catches a program end that must not happen here, so it would show in exited instead of
    // stopping the test run.
    catchExit();
    frmOptions &window = open();
    messages.answerNext(MsgAnswer::No);

    window.cmdReset_Click();

    EXPECT_FALSE(exited);
    ASSERT_EQ(messages.boxes().size(), 1u);
    // The first line of the prompt is compared in full. The details that follow are checked for
    // two phrases, so their wording can change without breaking this test.
    EXPECT_EQ(messages.boxes()[0].prompt.section(u'\n', 0, 0),
              "Are you sure you wish to delete all data?");
    EXPECT_TRUE(messages.boxes()[0].prompt.contains("safety copy"));
    EXPECT_TRUE(messages.boxes()[0].prompt.contains("folder Evenings"));
    EXPECT_EQ(messages.boxes()[0].title, "Reset Database");
    EXPECT_EQ(messages.boxes()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.boxes()[0].icon, MsgIcon::None);
    EXPECT_EQ(messages.boxes()[0].defaultButton, support::MsgDefault::Second); // Enter: No
    // All rows are still there, and the next line shows that no safety copy is made before the
    // question is answered.
    EXPECT_EQ(counts(databasePath()), QStringList({"2", "3", "4"}));
    EXPECT_TRUE(safetyCopies().isEmpty());
    EXPECT_TRUE(form<frmOptions>().isLoaded());
}

// Follows a confirmed reset in order: the safety copy, the emptied tables, the notice, the end of
// the program.
TEST_F(OptionsWindow, ResetAnsweredYesKeepsASafetyCopyEmptiesTheTablesAndEnds)
{
    ASSERT_NO_FATAL_FAILURE(addRows());
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("Evenings"))));
    const QString evening = folder.file(QStringLiteral("Evenings/2026-12-11 Quiz.MDB"));
    // Stands for a past evening with the same rows as the current database, so any loss in it
    // would show in the counts.
    ASSERT_TRUE(QFile::copy(databasePath(), evening));
    catchExit();
    frmOptions &window = open();
    messages.answerNext(MsgAnswer::Yes);

    // Called directly and not through a button click, so the exception from the exit handler can
    // reach the test.
    EXPECT_THROW(window.cmdReset_Click(), app::ExitRequested);
    // The past evenings stay where the question said they are.
    EXPECT_EQ(counts(evening), QStringList({"2", "3", "4"}));

    EXPECT_TRUE(exited);
    // The question comes first and the notice second; the size is asserted because boxes()[1] is
    // read next.
    ASSERT_EQ(messages.boxes().size(), 2u);
    EXPECT_EQ(messages.boxes()[1].prompt, "Database reset succesful, application will now exit");
    EXPECT_EQ(messages.boxes()[1].title, "Database reset");
    EXPECT_EQ(messages.boxes()[1].icon, MsgIcon::Information);
    EXPECT_EQ(counts(databasePath()), QStringList({"0", "0", "0"}));

    const QStringList copies = safetyCopies();
    ASSERT_EQ(copies.size(), 1);
    // Eight, six and three digits, with nothing before or after, as in
    // Rankery-20261211-193000-123.MDB.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Rankery-\\d{8}-\\d{6}-\\d{3}\\.MDB$"))
                    .match(copies.first())
                    .hasMatch());
    const QString copy = folder.file(copies.first());
    // The copy holds the full counts while the database holds zeros, so it was made before the
    // rows were deleted.
    EXPECT_EQ(counts(copy), QStringList({"2", "3", "4"}));
    // Reads one row by its key, since equal counts alone would not show that the content came
    // along.
    EXPECT_EQ(test::QueryOn(copy, QStringLiteral("SELECT TeamName FROM Teams WHERE TeamID = '4'")),
              "Larks");
}

// The safety copy is a condition for the reset: if it cannot be made, no row may be deleted and
// the program must not end.
TEST_F(OptionsWindow, ResetWithoutASafetyCopyDeletesNothingAndSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(addRows());
    catchExit();
    // The copy does not fit on the disk.
    test::SmallDisk disk("256k");
    ASSERT_TRUE(disk.isMounted()) << disk.reason().toStdString();
    // The database is closed before its file is copied, then opened again from the new program
    // folder. followSettings() has to come between the change of folder and OpenDatabase().
    connection().CloseDatabase();
    const QString database = disk.file(QStringLiteral("Rankery.MDB"));
    ASSERT_TRUE(QFile::copy(databasePath(), database));
    programFolder = disk.path();
    followSettings();
    ASSERT_TRUE(connection().OpenDatabase());
    // Filled last, when the database is in place and open, so the safety copy is what runs out of
    // space.
    ASSERT_TRUE(disk.fill());
    frmOptions &window = open();
    messages.answerNext(MsgAnswer::Yes);

    window.cmdReset_Click();

    EXPECT_FALSE(exited);
    ASSERT_EQ(messages.boxes().size(), 2u);
    EXPECT_EQ(messages.boxes()[1].prompt, "The database was not reset: the disk is full.");
    EXPECT_EQ(messages.boxes()[1].title, "Rankery Error");
    EXPECT_EQ(counts(database), QStringList({"2", "3", "4"}));
    // Nothing but the database and the file that fills the disk may remain, so a partly written
    // safety copy would be noticed. Hidden files are included because .filler begins with a dot.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral(".filler"), QStringLiteral("Rankery.MDB")}));
    EXPECT_TRUE(form<frmOptions>().isLoaded());
    // The small disk goes away at the end of this test, before the fixture does, so the connection
    // must let go of its file first.
    connection().CloseDatabase();
}

TEST_F(OptionsWindow, AboutOpensTheAboutWindowModally)
{
    frmOptions &window = open();
    QString shown;
    // Registered before the click, because the click does not return while the modal window is
    // open. Rejecting the dialog is what lets the test continue.
    test::OnModal([&](QWidget *modal) {
        shown = QString::fromLatin1(modal->metaObject()->className());
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });

    Named<QPushButton>(window, "Display Application Information").click();

    EXPECT_EQ(shown, "rankery::ui::frmAbout");
    EXPECT_TRUE(form<frmOptions>().isLoaded());
}

// Follows the look from the window through the saved settings to a real board, and checks fonts,
// colours and distances there.
TEST_F(OptionsWindow, TheNextBoardUsesTheSavedLook)
{
    const QStringList families = ui::BoardLookPart::FontFamilies();
    ASSERT_FALSE(families.isEmpty());

    frmOptions &window = open();
    // The last entry of the list is the last installed family, whether or not an entry for a
    // missing font stands in front. That is why the fonts below are compared with families.last().
    enter(window, {Named<QComboBox>(window, "Font Name:").count() - 1, "20", 0x0000FF, 0x00FFFF,
                   0xFF00FF, 0x808000, 0x404040, "60", "100", "300", "150", "5", "600"});
    window.cmdSave_Click();
    ASSERT_FALSE(form<frmOptions>().isLoaded());

    support::ObjectList<data::Summary> lines;
    const char *teams[] = {"Owls", "Larks", "Crows", "Rooks", "Wrens"};
    // The scores fall from 50 to 46 without ties, so the places run from 1 to 5 and line i holds
    // place i + 1.
    for (int i = 0; i < 5; ++i) {
        auto line = std::make_shared<data::Summary>();
        line->TeamName = QString::fromLatin1(teams[i]);
        line->Score = 50 - i;
        line->Position = i + 1;
        ASSERT_TRUE(lines.Add(line));
    }
    ui::frmSummary &board = form<ui::frmSummary>().load();
    ASSERT_TRUE(render::Render().RenderResults(board, lines, QStringLiteral("Quiz Results"), 0,
                                               boardLook()));

    const auto background = [](const ui::BoardItem *label) {
        return ui::FromQColor(label->palette().color(QPalette::Window));
    };
    const auto foreground = [](const ui::BoardItem *label) {
        return ui::FromQColor(label->palette().color(QPalette::WindowText));
    };
    const ui::BoardItem *heading = board.Heading();
    ASSERT_NE(heading, nullptr);
    // The heading uses the chosen family at 30 points for a set size of 20. It stands on the
    // board's own background and takes the text colour of the primary scheme.
    EXPECT_EQ(heading->font().family(), families.last());
    EXPECT_EQ(heading->font().pointSize(), 30);
    EXPECT_EQ(background(heading), 0x404040);
    EXPECT_EQ(foreground(heading), 0x0000FF);

    // Position 4 is drawn in scheme B, position 5 in scheme A.
    ASSERT_GE(board.Model().Lines().size(), 5u);
    // Line() counts from 0, so Line(3) is place 4. It must show the secondary colours, and Line(4)
    // the primary ones.
    const ui::BoardItem *fourth = board.Cell(*board.Line(3), ui::frmSummary::LineCell::Place);
    const ui::BoardItem *fifth = board.Cell(*board.Line(4), ui::frmSummary::LineCell::Place);
    const ui::BoardItem *first = board.Cell(*board.Line(0), ui::frmSummary::LineCell::Place);
    const ui::BoardItem *second = board.Cell(*board.Line(1), ui::frmSummary::LineCell::Place);
    const ui::BoardItem *firstName = board.Cell(*board.Line(0), ui::frmSummary::LineCell::Team);
    ASSERT_TRUE(fourth && fifth && first && second && firstName);
    EXPECT_EQ(fourth->font().family(), families.last());
    EXPECT_EQ(fourth->font().pointSize(), 20);
    EXPECT_EQ(background(fourth), 0x808000);
    EXPECT_EQ(foreground(fourth), 0xFF00FF);
    EXPECT_EQ(background(fifth), 0x00FFFF);
    EXPECT_EQ(foreground(fifth), 0x0000FF);

    // Lines start at LeftMargin and are CellPadY apart; CellPadX parts the cells.
    EXPECT_EQ(first->x(), ui::Px(300));
    // The distance between two lines is the height of a line plus the vertical padding. 100 twips
    // are 6.67 pixels at 96 dots per inch, so a difference of 1 is allowed for rounding.
    EXPECT_NEAR(second->y() - first->y(), first->height() + ui::Px(100), 1);
    EXPECT_NEAR(firstName->x() - (first->x() + first->width()), ui::Px(60), 1);
}

// Covers the scoring rules in the same window, on a fixture that also adds rounds, teams and
// results. Its tests look at single lines of the settings file and not at the whole of it.
class OptionsScoringRules : public test::WindowFixture
{
protected:
    frmOptions &open()
    {
        frmOptions &window = form<frmOptions>().load();
        window.show();
        QCoreApplication::processEvents();
        return window;
    }
    // Returns the whole line, key included, or an empty string when the key is missing. The equals
    // sign is part of the comparison, so a longer key that begins with the same letters does not
    // match. The first match counts, whatever its section.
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
    EXPECT_EQ(Named<QCheckBox>(window, "Allow half points").text(),
              QStringLiteral("Allow half points"));
    EXPECT_FALSE(Named<QCheckBox>(window, "Allow half points").isChecked());
    // The word that goes into the file is kept as the entry's data, apart from the text the user
    // reads.
    EXPECT_EQ(Named<QComboBox>(window, "Equal totals:").currentData().toString(),
              QStringLiteral("dense"));

    Named<QCheckBox>(window, "Allow half points").setChecked(true);
    // Entry 1 carries "standard", as the saved line below shows.
    Named<QComboBox>(window, "Equal totals:").setCurrentIndex(1);
    Named<QPushButton>(window, "Save Settings").click();
    EXPECT_FALSE(form<frmOptions>().isLoaded());
    EXPECT_EQ(savedLine(QStringLiteral("HalfPoints")), QStringLiteral("HalfPoints=1"));
    EXPECT_EQ(savedLine(QStringLiteral("Ranking")), QStringLiteral("Ranking=standard"));
    EXPECT_EQ(settings().HalfPoints, 1);
    EXPECT_EQ(settings().Ranking, QStringLiteral("standard"));

    // A window opened again must show the saved choice, which closes the circle from window to
    // settings and back.
    frmOptions &again = open();
    EXPECT_TRUE(Named<QCheckBox>(again, "Allow half points").isChecked());
    EXPECT_EQ(Named<QComboBox>(again, "Equal totals:").currentIndex(), 1);
    EXPECT_TRUE(messages.boxes().empty());
}

// Scores already stored with halves are kept when the rule is switched off, so the window asks
// before it does so.
TEST_F(OptionsScoringRules, TurningHalfPointsOffWhileHalvesAreStoredAsksFirst)
{
    settings().HalfPoints = 1;
    followSettings();
    const data::Round round = AddRound(QStringLiteral("Music"));
    // The score is passed in half points, so 15 is stored as the 7.5 that the query below reads.
    AddResult(round.RoundID, AddTeam(QStringLiteral("Owls")).TeamID, 15); // 7½
    struct Case
    {
        support::MsgAnswer answer;
        bool closed;
        qint32 halfPoints;
    };
    // No comes first because it leaves the setting at 1, so the second round still has something
    // to switch off. After Yes the setting is 0.
    for (const Case &c :
         {Case{support::MsgAnswer::No, false, 1}, Case{support::MsgAnswer::Yes, true, 0}}) {
        SCOPED_TRACE(c.closed);
        frmOptions &window = open();
        Named<QCheckBox>(window, "Allow half points").setChecked(false);
        messages.answerNext(c.answer);
        // The messages of both rounds pile up, so the test compares with the count before the
        // click.
        const std::size_t before = messages.boxes().size();
        Named<QPushButton>(window, "Save Settings").click();
        ASSERT_EQ(messages.boxes().size(), before + 1);
        EXPECT_TRUE(messages.boxes().back().prompt.startsWith(
            QStringLiteral("Some scores hold half points.")));
        EXPECT_EQ(form<frmOptions>().isLoaded(), !c.closed);
        EXPECT_EQ(settings().HalfPoints, c.halfPoints);
        // After No the window is still open with its box unticked. Unloading it lets the next
        // round start from the stored setting.
        form<frmOptions>().unload();
    }
    // Checked after Yes as well: changing the rule leaves the 7.5 in the database as it was.
    EXPECT_EQ(test::QueryOn(databasePath(), QStringLiteral("SELECT Score FROM Results")),
              QStringLiteral("7.5"))
        << "no stored score changes";

    // Without halves in the file nothing is asked.
    ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("UPDATE Results SET Score=7")));
    // The Yes above set this to 0, so it is switched on again. Otherwise unticking the box would
    // change nothing and prove nothing.
    settings().HalfPoints = 1;
    frmOptions &window = open();
    Named<QCheckBox>(window, "Allow half points").setChecked(false);
    const std::size_t before = messages.boxes().size();
    Named<QPushButton>(window, "Save Settings").click();
    EXPECT_EQ(messages.boxes().size(), before);
    EXPECT_FALSE(form<frmOptions>().isLoaded());
}

} // namespace
} // namespace rankery
