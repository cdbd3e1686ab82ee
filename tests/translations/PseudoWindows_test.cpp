// Every window in the pseudo-language, whose texts are 40 % longer than the
// English ones and in brackets, on a 1024 x 768 screen: no text may be cut.

#include "app/modForms.h"
#include "ui/board/frmSummary.h"
#include "ui/entry/frmEntry.h"
#include "ui/main/frmAbout.h"
#include "ui/main/frmMain.h"
#include "ui/results/frmViewResults.h"
#include "ui/season/frmNewEvening.h"
#include "ui/season/frmSeason.h"
#include "ui/settings/frmOptions.h"
#include "ui/widgets/Form.h"

#include "support/Logging.h"
#include "support/SettingsTable.h"

#include "tests/common/Modal.h"
#include "tests/common/WindowFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace rankery {
namespace {

// A text as it shows: without the "&" that marks its access key.
QString shown(QString text)
{
    // The character after the "&" is captured and kept, so "&Save" becomes "Save" and the escaped
    // "&&" becomes a single "&".
    static const QRegularExpression mnemonic(QStringLiteral("&(.)"));
    return text.replace(mnemonic, QStringLiteral("\\1"));
}

// Both brackets must be there: "[Save]" passes, while "[Round] 1", a translated text with
// something added in code, does not.
bool isTranslated(const QString &text)
{
    return text.startsWith(u'[') && text.endsWith(u']');
}

// Two letters in a row count as a word, so a score such as "7" or a lone "X" is not taken for a
// text that lacks its translation.
bool hasWords(const QString &text)
{
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2}"));
    return text.contains(letters);
}

// What a look at the window finds: texts that do not fit their widgets and
// texts that reach the screen without going through a translation.
struct Findings
{
    // Fails the test when not empty. Besides texts too long for their widgets it takes windows too
    // large for the screen and widgets outside their window.
    QStringList cut;
    // Only printed, never a failure.
    QStringList untranslated;
    int translated = 0;
};

// Sorts one text by its brackets and compares its size with the space it has. Both numbers are
// pixels in the same direction, widths for most callers and heights for a wrapped label; an exact
// fit passes. A text with neither brackets nor words is still measured.
void check(Findings &findings, const QWidget *widget, const QString &text, int needed, int room)
{
    const QString name = widget->objectName() + QStringLiteral(" \"") + text + u'"';
    if (isTranslated(text))
        ++findings.translated;
    else if (hasWords(text))
        findings.untranslated << name;
    if (needed > room)
        findings.cut << name + QStringLiteral(" needs %1 px, has %2").arg(needed).arg(room);
}

// Walks the widgets of a window that has already been shown and laid out, as the sizes are read as
// they stand. Each kind of widget has its own measure, because the frame, indicator, icon or
// margin beside the text differs.
Findings look(QWidget &window)
{
    Findings findings;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window's own area on the screen, with room for a title bar.
    if (window.width() > screen.width() || window.height() > screen.height() - 20)
        findings.cut
            << QStringLiteral("the window is %1 x %2").arg(window.width()).arg(window.height());
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        // Passes over hidden widgets, and over children that are windows of their own:
        // findChildren returns these too, but their places do not relate to this window's area.
        if (!widget->isVisibleTo(&window) || widget->window() != &window)
            continue;
        // A widget's own position is relative to its parent, so it is mapped to the window before
        // the two rectangles are compared.
        const QRect inWindow(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        const bool outside = !window.rect().contains(inWindow);
        const QFontMetrics metrics = widget->fontMetrics();
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty()) {
            const QString text = label->text();
            // A wrapped label may use more lines, so it is cut when its height falls short at the
            // present width; a label without wrapping is cut when its width does.
            if (label->wordWrap())
                check(findings, label, text, label->heightForWidth(label->width()),
                      label->height());
            else
                check(findings, label, text, label->sizeHint().width(), label->width());
        } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            // The size hint already includes the indicator and its gap, so it is compared with the
            // full width.
            check(findings, box, box->text(), box->sizeHint().width(), box->width());
        } else if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
            check(findings, radio, radio->text(), radio->sizeHint().width(), radio->width());
        } else if (auto *tool = qobject_cast<QToolButton *>(widget);
                   tool && !tool->text().isEmpty()) {
            // The frame takes its width on both sides: a button 80 px wide with a 2 px frame
            // leaves 76 px for the text.
            const int frame
                = tool->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool);
            check(findings, tool, tool->text(), metrics.horizontalAdvance(shown(tool->text())),
                  tool->width() - 2 * frame);
        } else if (auto *button = qobject_cast<QPushButton *>(widget);
                   button && !button->text().isEmpty()) {
            // The text is drawn in the style's contents rectangle, beside
            // the icon.
            QStyleOptionButton option;
            // Fills in the button's rectangle and state, from which the style works out the
            // contents rectangle.
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            const QRect contents
                = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // An icon takes its width and a 4 px gap from the text: one of 16 px adds 20 px to
            // what is needed.
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            check(findings, button, button->text(),
                  metrics.horizontalAdvance(shown(button->text())) + icon, contents.width());
        } else if (auto *group = qobject_cast<QGroupBox *>(widget);
                   group && !group->title().isEmpty()) {
            check(findings, group, group->title(),
                  metrics.horizontalAdvance(shown(group->title())) + 16, group->width());
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            const int margin
                = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            // Header texts belong to the model, not to the widget, so each section is measured
            // against its own width. Hidden sections and those of no width show nothing and are
            // left out.
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
                    continue;
                const QString text
                    = header->model()->headerData(section, header->orientation()).toString();
                if (!text.isEmpty())
                    check(findings, header, text,
                          header->fontMetrics().horizontalAdvance(text) + 2 * margin,
                          header->sectionSize(section));
            }
        } else {
            // Containers, empty labels and other widgets without a text measured here also skip
            // the check for lying outside the window.
            continue;
        }
        if (outside)
            findings.cut << widget->objectName() + QStringLiteral(" lies outside the window");
    }
    // The title is drawn by the window system, so only its translation is looked at, not its
    // width.
    const QString title = window.windowTitle();
    if (!title.isEmpty()) {
        if (isTranslated(title))
            ++findings.translated;
        else if (hasWords(title))
            findings.untranslated << QStringLiteral("title \"") + title + u'"';
    }
    return findings;
}

class PseudoWindows : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up would only leave that function; the macro makes this
        // one stop as well.
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        settings() = support::DefaultSettings();
        ASSERT_TRUE(QFile::copy(QStringLiteral(RANKERY_PROGRAM_DIR "/JOKER.BMP"),
                                folder.file(QStringLiteral("JOKER.BMP"))));
        // The application keeps only a pointer to the translator, which is why it is a member. It
        // is installed before the tests load their windows, so that the texts are looked up in it.
        ASSERT_TRUE(m_pseudo.load(QStringLiteral(RANKERY_PSEUDO_QM)));
        QCoreApplication::installTranslator(&m_pseudo);
        // The sizes mean something only on the screen that the test program's main sets up.
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
        const data::Round music = AddRound(QStringLiteral("Music"));
        const data::Round sport = AddRound(QStringLiteral("Sport"));
        const data::Team aces = AddTeam(QStringLiteral("Aces"));
        const data::Team brains = AddTeam(QStringLiteral("Brains"));
        AddResult(music.RoundID, aces.TeamID, 7, 1);
        AddResult(music.RoundID, brains.TeamID, 5);
        AddResult(sport.RoundID, aces.TeamID, 4);
        AddResult(sport.RoundID, brains.TeamID, 8);
        roundId = music.RoundID;
    }
    void TearDown() override
    {
        // Taken out first, so the base class tears down without the pseudo-language.
        QCoreApplication::removeTranslator(&m_pseudo);
        WindowFixture::TearDown();
    }

    // Looks at the window; every text it shows fits, and the translated ones
    // keep both brackets.
    static void expectWhole(QWidget &window)
    {
        // Showing the window and handling the waiting events lets the layouts settle before
        // anything is measured.
        window.show();
        QCoreApplication::processEvents();
        const Findings findings = look(window);
        // A picture of each window for a person to look at, when asked for.
        if (const QString folder = qEnvironmentVariable("RANKERY_PSEUDO_PICTURES");
            !folder.isEmpty())
            window.grab().save(
                folder + u'/'
                + QString::fromLatin1(window.metaObject()->className()).section(u':', -1)
                + QStringLiteral(".png"));
        EXPECT_TRUE(findings.cut.isEmpty()) << findings.cut.join(u'\n').toStdString();
        // Without this, a window left in English would pass, since its shorter texts fit.
        EXPECT_GT(findings.translated, 0) << "the window shows the pseudo-language";
        if (!findings.untranslated.isEmpty())
            std::printf("untranslated in %s:\n  %s\n", qPrintable(window.objectName()),
                        qPrintable(findings.untranslated.join(QStringLiteral("\n  "))));
    }

    // A window its launcher opens modally: looked at while it waits, then
    // closed, which some launchers count as a cancel.
    static void expectWholeModal(const std::function<bool()> &launch, bool closedIsDone = true)
    {
        // Catches a launcher that returns the expected value without opening a window.
        bool looked = false;
        // Has to be set up before the launch, which does not return until the window is closed;
        // closing it in the callback is what lets the test go on.
        test::OnModal([&](QWidget *modal) {
            looked = true;
            expectWhole(*modal);
            modal->close();
        });
        EXPECT_EQ(launch(), closedIsDone);
        EXPECT_TRUE(looked);
    }

    // The round "Music", in which both teams have a result.
    QString roundId;

private:
    QTranslator m_pseudo;
};

TEST_F(PseudoWindows, MainWindow)
{
    expectWhole(form<ui::frmMain>().load());
}

TEST_F(PseudoWindows, AboutWindow)
{
    expectWholeModal([this] { return app::ShowAbout(windows); });
}

TEST_F(PseudoWindows, RoundAndTeamSetUp)
{
    expectWholeModal([this] { return app::RoundEntry(windows); });
    expectWholeModal([this] { return app::TeamEntry(windows); });
}

TEST_F(PseudoWindows, ResultEntryAndTheScoreDialog)
{
    expectWholeModal([&] { return app::ResultEntry(windows, roundId); });
    // Closing the score dialog counts as a cancel, so the launcher is expected to return false.
    qint32 score = 0;
    bool joker = false;
    expectWholeModal([&] { return app::GetEntry(windows, score, joker); }, false);
}

TEST_F(PseudoWindows, ResultsOfARoundAndOfTheQuiz)
{
    for (const qint32 mode : {1, 2}) {
        SCOPED_TRACE(mode);
        expectWholeModal([&] { return app::ViewResults(windows, mode, 0, roundId); });
    }
}

TEST_F(PseudoWindows, Board)
{
    // The board does not hold up its launcher, so there is no modal callback; the window is
    // fetched afterwards and only its heading is checked.
    ASSERT_TRUE(app::ViewResults(windows, 4, 0, QString())) << log().MessageText().toStdString();
    ui::frmSummary &board = form<ui::frmSummary>().load();
    QCoreApplication::processEvents();
    EXPECT_TRUE(isTranslated(board.Heading()->text())) << board.Heading()->text().toStdString();
}

TEST_F(PseudoWindows, SeasonAndNewEvening)
{
    expectWhole(form<ui::frmSeason>().load());
    // The season window is unloaded before the next one is loaded, so the two are not open
    // together.
    form<ui::frmSeason>().unload();
    expectWhole(form<ui::frmNewEvening>().load());
}

TEST_F(PseudoWindows, SettingsWindow)
{
    expectWhole(form<ui::frmOptions>().load());
}

} // namespace
} // namespace rankery
