#include <QFile>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

// The guide as an operator's PDF viewer finds it: the text of every page.
QString GuideText()
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral(RANKERY_PROGRAM_DIR "/Rankery.PDF"), QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Lines broken by the page layout read as one text.
QString Flattened(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

TEST(Guide, TheProgramFolderHoldsASearchableGuide)
{
    QFile pdf(QStringLiteral(RANKERY_PROGRAM_DIR "/Rankery.PDF"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.read(5), QByteArray("%PDF-"));
    pdf.close();

    const QString text = Flattened(GuideText());
    ASSERT_FALSE(text.isEmpty()) << "the guide's text cannot be read back";
    EXPECT_FALSE(text.contains(QStringLiteral("{{"))) << "a placeholder was left unfilled";
    // Plain letters, not ligature glyphs, so that searching for "files" finds them.
    EXPECT_FALSE(text.contains(QChar(0xFB01)));
    EXPECT_TRUE(text.contains(QStringLiteral("Where the files are")));
}

TEST(Guide, ExplainsEveryKeyAndTheWordsTheOperatorMeets)
{
    const QString text = Flattened(GuideText());
    ASSERT_FALSE(text.isEmpty());
    const char *const phrases[] = {
        // Keys of the main window, the windows and the board.
        "F1",
        "F2",
        "F3",
        "F4",
        "F5",
        "F6",
        "F7",
        "F8",
        "Escape",
        "3, 2, 1",
        // Buttons and boxes by the names the windows show.
        "Rounds Setup",
        "Teams Setup",
        "Enter Results",
        "Show All Rankings",
        "View Round",
        "Show Round",
        "View Rankery",
        "Show Rankery",
        "Configuration",
        "Exit Application",
        "Print Results To:",
        "Go",
        "Debug Messages",
        "Live page",
        "Port",
        "The standings will appear here.",
        "Joker",
        "Played",
        // Questions and messages, word for word.
        "Are you sure you wish to exit?",
        "Are you sure you wish to remove this round?",
        "Are you sure you wish to remove this team?",
        "You need to select a round",
        "Score must be a numeric value",
        "Operation failed to complete",
        "Are you sure you wish to delete all data?",
        "Database reset succesful, application will now exit",
        // The files of the program folder and the safety copy.
        "Rankery.MDB",
        "Rankery.INI",
        "JOKER.BMP",
        "Rankery.PDF",
        "Rankery-YYYYMMDD-HHMMSS-mmm.MDB",
        "Rankery.lock",
        // A season's evenings and decisions.
        "New Evening",
        "Keep the teams",
        "League points by place",
        "May be the same team",
        "Evenings/",
        "Season.db",
        // Where an installed copy keeps the data.
        ".local/share/Rankery/",
        "/usr/share/rankery/",
        "ISApplication.Log",
    };
    for (const char *phrase : phrases)
        EXPECT_TRUE(text.contains(QString::fromUtf8(phrase)))
            << "the guide does not mention " << phrase;
}

// Every key a window acts on is in that window's part of "Every key at a
// glance", under the name the keyboard shows; and nothing the windows no
// longer do is still promised.
TEST(Guide, NamesEveryKeyOfEveryWindowInItsOwnTable)
{
    const QString text = Flattened(GuideText());
    ASSERT_FALSE(text.isEmpty());
    struct Window
    {
        const char *heading;
        std::vector<const char *> keys;
    };
    const Window windows[] = {
        {"Keys of the main window",
         {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "Escape"}},
        {"Keys of the Season window", {"F8", "Escape"}},
        {"Keys of Round Entry", {"Enter", "Tab", "Space", "Ctrl+Z", "Ctrl+Y", "Escape"}},
        {"Keys of Team Entry", {"Enter", "Ctrl+V", "Ctrl+Z", "Ctrl+Y", "Escape"}},
        {"Keys of Result Entry", {"0 to 9", "Enter", "Ctrl+F", "/", "Ctrl+Z", "Ctrl+Y", "Escape"}},
        {"Keys of the score dialog", {"J", "Enter", "Escape"}},
        {"Keys of the results list", {"Escape"}},
        {"Keys of the settings", {"Enter", "Escape"}},
        {"Keys of the board",
         {"3, 2, 1", "Page Down", "Space", "Page Up", "Home", "Left", "Right", "F7", "F8",
          "Escape"}},
    };
    const qsizetype table = text.indexOf(QStringLiteral("13. Every key at a glance"));
    ASSERT_GE(table, 0);
    for (std::size_t w = 0; w < std::size(windows); ++w) {
        SCOPED_TRACE(windows[w].heading);
        const qsizetype start = text.indexOf(QString::fromUtf8(windows[w].heading), table);
        ASSERT_GE(start, 0);
        const qsizetype end = w + 1 < std::size(windows)
                                  ? text.indexOf(QString::fromUtf8(windows[w + 1].heading), start)
                                  : text.size();
        ASSERT_GT(end, start);
        const QString part = text.mid(start, end - start);
        for (const char *key : windows[w].keys)
            EXPECT_TRUE(part.contains(QString::fromUtf8(key)))
                << key << " in: " << part.toStdString();
    }

    const char *const gone[] = {
        "Enter does not add a round",
        "single quotes",
        "are removed when",
        "Go stays greyed out",
    };
    for (const char *phrase : gone)
        EXPECT_FALSE(text.contains(QString::fromUtf8(phrase))) << phrase;
}

} // namespace
