#include "ui/results/ScoresheetPrinter.h"

#include "support/Failure.h"

#include "tests/common/TestFolder.h"
#include "tests/ui/PdfText.h"
#include "tests/ui/PrintQString.h"

#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace rankery::test {
namespace {

using data::Scoresheet;
using ui::ScoresheetPrinter;

constexpr double PointsPerMm = 72.0 / 25.4;
const QDate Evening(2026, 12, 18);

// A quiz of rounds named by names and teams "Team 1" to "Team n": team i
// scores i in every round, with the Joker in round i modulo the rounds;
// the last team has no score in the first round.
Scoresheet quiz(const QStringList &rounds, int teams)
{
    Scoresheet sheet;
    for (const QString &name : rounds) {
        data::Round round;
        round.RoundName = name;
        sheet.Rounds.push_back(round);
    }
    for (int i = teams; i >= 1; --i) {
        data::ScoresheetLine line;
        line.Position = teams - i + 1;
        line.TeamName = QStringLiteral("Team %1").arg(i);
        for (qsizetype r = 0; r < rounds.size(); ++r) {
            const bool joker = r == i % rounds.size();
            const bool missing = i == 1 && r == 0;
            line.Cells.push_back({!missing, i, joker});
            if (!missing)
                line.Total += joker ? 2 * i : i;
        }
        sheet.Lines.push_back(line);
    }
    return sheet;
}

QStringList numbered(const QString &stem, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << stem.arg(i);
    return names;
}

class ScoresheetPrinterTest : public ::testing::Test
{
protected:
    // Prints the sheet to a PDF file with the margins a PDF printer allows (none).
    void print(const Scoresheet &sheet, const QString &title = QStringLiteral("Friday Quiz"))
    {
        QPrinter printer(QPrinter::HighResolution);
        UsePdfFile(printer, pdf());
        ScoresheetPrinter::Print(printer, sheet, title, Evening);
    }
    QString pdf() const { return folder.file(QStringLiteral("sheet.pdf")); }

    // The text of every page, as laid out, and split into pages.
    QStringList pages() const
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-layout"), pdf(), QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        QStringList result
            = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!result.isEmpty() && result.back().trimmed().isEmpty())
            result.removeLast();
        return result;
    }

    // Every word lies at least 10 mm inside the paper's edges.
    void expectInsideMargins(const std::vector<PdfWord> &words) const
    {
        ASSERT_FALSE(words.empty());
        const double margin = 10 * PointsPerMm - 0.5;
        for (const PdfWord &word : words) {
            SCOPED_TRACE(word.text.toStdString());
            EXPECT_GE(word.xMin, margin);
            EXPECT_GE(word.yMin, margin);
            EXPECT_LE(word.xMax, word.pageWidth - margin);
            EXPECT_LE(word.yMax, word.pageHeight - margin);
        }
    }

    TestFolder folder;
};

TEST_F(ScoresheetPrinterTest, ASmallQuizFitsOnePortraitPage)
{
    const QStringList rounds = {"Music",         "Art, Design", "General Knowledge", "Sport",
                                "Picture Round", "Film",        "Science",           "History"};
    print(quiz(rounds, 12));

    const QStringList text = pages();
    ASSERT_EQ(text.size(), 1);
    const QString &page = text[0];
    EXPECT_TRUE(page.contains(QStringLiteral("Friday Quiz")));
    EXPECT_TRUE(page.contains(QLocale().toString(Evening, QLocale::LongFormat)))
        << "the date, as the host's language writes it";
    for (const char *heading : {"Place", "Team", "Total"})
        EXPECT_TRUE(page.contains(QLatin1String(heading))) << heading;
    // Every team with its place, a cell per round and its total, in order:
    // team 3 plays its Joker in round 4 (3 modulo 8), team 1 lacks round 1.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("\\n\\s*10\\s+Team 3\\s+3\\s+3\\s+3\\s+3J\\s+3\\s+3"
                                          "\\s+3\\s+3\\s+27\\n"))
            .match(page)
            .hasMatch())
        << page.toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("\\n\\s*12\\s+Team 1\\s+\u2013\\s+1J\\s+1\\s+1\\s+1\\s+1"
                                          "\\s+1\\s+1\\s+8\\n"))
            .match(page)
            .hasMatch())
        << page.toStdString();
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(page.count(QRegularExpression(QStringLiteral("Team %1\\b").arg(i))), 1) << i;

    const std::vector<PdfWord> words = PdfWords(pdf());
    ASSERT_FALSE(words.empty());
    EXPECT_LT(words.front().pageWidth, words.front().pageHeight) << "portrait";
    for (const QString &round : rounds) {
        // Long names wrap in their header cell, word by word.
        for (const QString &word : round.split(QLatin1Char(' '))) {
            EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const PdfWord &w) {
                return w.text == word;
            })) << word.toStdString();
        }
    }
    expectInsideMargins(words);

    const std::vector<double> sizes = PdfFontSizes(pdf());
    ASSERT_FALSE(sizes.empty());
    for (double size : sizes)
        EXPECT_GE(size, 10) << "readable at arm's length";
    EXPECT_GE(*std::max_element(sizes.begin(), sizes.end()), 16) << "the heading stands out";
    for (const QString &font : PdfFonts(pdf()))
        EXPECT_TRUE(font.contains(QStringLiteral("Sans"))) << font.toStdString();
}

TEST_F(ScoresheetPrinterTest, RoundsThatNeedTheWidthTurnThePageToLandscape)
{
    print(quiz(numbered(QStringLiteral("Round number %1"), 14), 5));

    const std::vector<PdfWord> words = PdfWords(pdf());
    ASSERT_FALSE(words.empty());
    EXPECT_GT(words.front().pageWidth, words.front().pageHeight) << "landscape";
    EXPECT_EQ(words.back().page, 1);
    expectInsideMargins(words);
    const QString page = pages().value(0);
    for (int r = 1; r <= 14; ++r)
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(r)))) << r;
}

// A long table goes on over further pages, each with the heading and the
// column headers, and every team once.
TEST_F(ScoresheetPrinterTest, ALongTableRepeatsTheHeadersOnEveryPage)
{
    print(quiz({"Music", "Art"}, 120));

    const QStringList text = pages();
    ASSERT_GE(text.size(), 3);
    for (qsizetype p = 0; p < text.size(); ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(text[p].contains(QStringLiteral("Friday Quiz")));
        EXPECT_TRUE(text[p].contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(text.size())));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("Place\\s+Team\\s+Music\\s+Art\\s+Total"))
                        .match(text[p])
                        .hasMatch())
            << text[p].toStdString();
    }
    const QString all = text.join(QString());
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("Team %1\\b").arg(i))), 1) << i;
    expectInsideMargins(PdfWords(pdf()));
}

// A table one team longer than a page holds is printed as two even halves,
// never as a full page and one team alone.
TEST_F(ScoresheetPrinterTest, TheRowsSpreadEvenlyOverThePagesDown)
{
    const QStringList rounds{"Music", "Art"};
    const auto teamsOnEachPage = [this] {
        std::vector<int> counts;
        for (const QString &page : pages())
            counts.push_back(
                static_cast<int>(page.count(QRegularExpression(QStringLiteral("Team \\d+\\b")))));
        return counts;
    };
    // The most teams one page holds: the largest count that prints on one.
    int low = 1;
    int high = 200;
    while (low + 1 < high) {
        const int middle = (low + high) / 2;
        print(quiz(rounds, middle));
        (pages().size() == 1 ? low : high) = middle;
    }
    const int full = low;
    ASSERT_GT(full, 10);

    // As few pages as the page holds, the longest and the shortest one row
    // apart at most, the longer ones first.
    for (const int teams : {full, full + 1, 2 * full + 1, 3 * full - 1}) {
        SCOPED_TRACE(teams);
        print(quiz(rounds, teams));
        const std::vector<int> perPage = teamsOnEachPage();
        EXPECT_EQ(perPage.size(), static_cast<std::size_t>((teams + full - 1) / full));
        ASSERT_FALSE(perPage.empty());
        EXPECT_LE(perPage.front() - perPage.back(), 1);
        EXPECT_TRUE(std::is_sorted(perPage.rbegin(), perPage.rend()));
        EXPECT_EQ(std::accumulate(perPage.begin(), perPage.end(), 0), teams);
        const QString all = pages().join(QString());
        for (int i = 1; i <= teams; ++i)
            EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("Team %1\\b").arg(i))), 1) << i;
    }
}

// More rounds than even landscape holds: they go on over further pages,
// each repeating place and team; the total follows the last round.
TEST_F(ScoresheetPrinterTest, MoreRoundsThanAPageHoldsGoOnOverFurtherPages)
{
    print(quiz(numbered(QStringLiteral("Q%1"), 40), 6));

    const QStringList text = pages();
    ASSERT_GE(text.size(), 2);
    std::map<QString, int> roundsSeen;
    for (qsizetype p = 0; p < text.size(); ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("Place\\s+Team")).match(text[p]).hasMatch());
        for (int i = 1; i <= 6; ++i)
            EXPECT_TRUE(text[p].contains(QStringLiteral("Team %1").arg(i)));
        EXPECT_EQ(text[p].contains(QStringLiteral("Total")), p == text.size() - 1);
    }
    const std::vector<PdfWord> words = PdfWords(pdf());
    for (const PdfWord &word : words) {
        if (QRegularExpression(QStringLiteral("^Q[0-9]+$")).match(word.text).hasMatch())
            ++roundsSeen[word.text];
    }
    ASSERT_EQ(roundsSeen.size(), 40u);
    for (const auto &[round, seen] : roundsSeen)
        EXPECT_EQ(seen, 1) << round.toStdString();
    EXPECT_GT(words.front().pageWidth, words.front().pageHeight) << "landscape";
    expectInsideMargins(words);
}

// Many rounds and a team with a very long name: the team names give way so
// that the total stays on the page of the rounds. A long round name whose
// words wrap unevenly keeps every word in its header.
TEST_F(ScoresheetPrinterTest, LongNamesLeaveTheTotalBesideTheRoundsAndHeadersWhole)
{
    const QString longRound = QStringLiteral("X Marvellous Y Wonderful Z Delightful Q Remarkable");
    QStringList rounds = numbered(QStringLiteral("R%1"), 14);
    rounds.insert(3, longRound);
    Scoresheet sheet = quiz(rounds, 40);
    sheet.Lines[2].TeamName
        = QStringLiteral("Extraordinarily Knowledgeable Ladies of the Thursday Evening Book Club");
    print(sheet);

    const QStringList text = pages();
    ASSERT_FALSE(text.isEmpty());
    for (qsizetype p = 0; p < text.size(); ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(text[p].contains(QStringLiteral("Total"))) << text[p].toStdString();
        EXPECT_TRUE(text[p].contains(QStringLiteral("R14"))) << text[p].toStdString();
    }
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral("\\n\\s*3\\s+Extraordinarily.*\\s%1\\n").arg(sheet.Lines[2].Total))
            .match(text[0])
            .hasMatch())
        << text[0].toStdString();

    // The header's words lie below the date line, inside the header cell;
    // a line that did not fit would be cut off above it.
    const std::vector<PdfWord> words = PdfWords(pdf());
    for (qsizetype p = 1; p <= text.size(); ++p) {
        SCOPED_TRACE(p);
        double dateBottom = 0;
        for (const PdfWord &w : words) {
            if (w.page == p && w.text == QLatin1String("December"))
                dateBottom = w.yMax;
        }
        ASSERT_GT(dateBottom, 0);
        for (const QString &word : longRound.split(QLatin1Char(' '))) {
            SCOPED_TRACE(word.toStdString());
            const auto found = std::find_if(words.begin(), words.end(), [&](const PdfWord &w) {
                return w.page == p && w.text == word;
            });
            ASSERT_NE(found, words.end());
            EXPECT_GT(found->yMin, dateBottom);
        }
    }
    expectInsideMargins(words);
}

TEST_F(ScoresheetPrinterTest, ATieBreakRoundSaysItCountsInNoTotal)
{
    Scoresheet sheet = quiz({"Music", "Closest"}, 2);
    sheet.Rounds[1].TieBreak = true;
    print(sheet);
    const QString page = pages().value(0);
    // The header wraps: the name, and under it the mark.
    EXPECT_TRUE(page.contains(QStringLiteral("Closest"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("(tie-break)"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Tie-break answers count in no total.")));
}

TEST_F(ScoresheetPrinterTest, AnEmptyQuizPrintsItsHeadings)
{
    print(Scoresheet{}, QString());
    const QStringList text = pages();
    ASSERT_EQ(text.size(), 1);
    EXPECT_TRUE(text[0].contains(QStringLiteral("Rankery Results"))) << "without a quiz title";
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("Place\\s+Team\\s+Total")).match(text[0]).hasMatch());
}

TEST_F(ScoresheetPrinterTest, APrinterThatCannotStartSaysSo)
{
    QPrinter printer(QPrinter::HighResolution);
    UsePdfFile(printer, folder.file(QStringLiteral("missing/folder/sheet.pdf")));
    try {
        ScoresheetPrinter::Print(printer, quiz({"Music"}, 2), QString(), Evening);
        ADD_FAILURE() << "no failure";
    } catch (const support::Failure &failure) {
        EXPECT_EQ(failure.number(), support::err::PrinterError);
        EXPECT_EQ(failure.description(),
                  QStringLiteral("The printer could not start the scoresheet"));
    }
}

} // namespace
} // namespace rankery::test
