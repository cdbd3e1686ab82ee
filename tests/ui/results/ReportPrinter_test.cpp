/*
 * Prints reports to a PDF in a test folder and reads its text, word boxes, font sizes and page
 * count back, so the checks cover what lands on the paper. Tests of the text go through printed(),
 * which prints and returns the lines; the layout and failure tests set up their own printer. The
 * expected layout is a title, an empty line, a header and a rule of 80 dashes, then rows with the
 * position in column 0, the team name in column 10 and the score in column 70.
 */
#include "ui/results/ReportPrinter.h"

#include "support/Failure.h"

#include "tests/common/TestFolder.h"
#include "tests/ui/PdfText.h"

#include <QPrinter>

#include <gtest/gtest.h>

using rankery::test::PdfLines;
using rankery::test::PdfPages;
using rankery::test::TestFolder;
using rankery::ui::ReportPrinter;
using rankery::ui::ReportRow;

namespace {

class ReportPrinterTest : public ::testing::Test
{
protected:
    // Prints the report to a PDF file and reads its text back.
    QStringList printed(const QString &title, const std::vector<ReportRow> &rows,
                        ReportPrinter::Standings standings = ReportPrinter::Standings::Quiz)
    {
        // The printer is still alive when the PDF is read below, so Print itself must have
        // finished the file by the time it returns.
        QPrinter printer(QPrinter::HighResolution);
        rankery::test::UsePdfFile(printer, pdf());
        ReportPrinter::Print(printer, title, rows, standings);
        return PdfLines(pdf());
    }
    QString pdf() const { return folder.file(QStringLiteral("report.pdf")); }

    // GoogleTest builds a new fixture object per test. Within one test every print goes to the
    // same report.pdf, so a result must be read before the next print.
    TestFolder folder;
};

// Exactly as wide as the name field. The first test asserts the length, since a name of another
// length would miss the edge that this and SixtyOne probe.
const QString Sixty
    = QStringLiteral("Sixty Characters Exactly Go Here In One Very Long Team Name!");
const QString SixtyOne = Sixty + QStringLiteral("X");

TEST_F(ReportPrinterTest, PrintsTitleHeaderRuleAndRowsInFixedColumns)
{
    ASSERT_EQ(Sixty.size(), 60);
    // The rows cover a shared position, names at and just over the field width, leading blanks
    // that must go, an empty name and a negative score.
    const QStringList lines
        = printed(QStringLiteral("Round 1 Results"), {{"1", "The Quizzards", "42"},
                                                      {"2", Sixty, "30"},
                                                      {"2", SixtyOne, "30"},
                                                      {"3", "   Leading Blanks", "7"},
                                                      {"10", "", "-5"}});

    // The headings take 19 characters, so 51 blanks bring Total to column 70, where the scores
    // start. The first row adds up the same way: 10 + 13 + 47 = 70.
    const QString header = QStringLiteral("Position  Team Name") + QString(51, QLatin1Char(' '))
                           + QStringLiteral("Total");
    const QStringList expected = {
        header,
        QString(80, QLatin1Char('-')),
        QString(),
        QStringLiteral("1         The Quizzards") + QString(47, QLatin1Char(' '))
            + QStringLiteral("42"),
        // 60 characters fill the field: the score follows without a gap.
        QStringLiteral("2         ") + Sixty + QStringLiteral("30"),
        // 61 are cut to 60 and one blank, which moves the score one column on.
        QStringLiteral("2         ") + Sixty + QStringLiteral(" 30"),
        QStringLiteral("3         Leading Blanks") + QString(46, QLatin1Char(' '))
            + QStringLiteral("7"),
        QStringLiteral("10") + QString(68, QLatin1Char(' ')) + QStringLiteral("-5"),
    };

    // Stops here if lines are lacking, as the loop below indexes them. The 2 stands for the title
    // and the empty line, which expected leaves out: expected[0], the header, is compared with
    // lines[2].
    ASSERT_GE(lines.size(), 2 + expected.size());
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Round 1 Results"));
    EXPECT_EQ(lines[1], QString()) << "an empty line follows the title";
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i + 2].toStdString(), expected[i].toStdString());
    }
    // After the last row only blank lines or a page break may follow, so a row printed twice fails
    // here.
    for (qsizetype i = 2 + expected.size(); i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].trimmed().isEmpty() || lines[i] == QStringLiteral("\f"))
            << lines[i].toStdString();
}

TEST_F(ReportPrinterTest, EmptyStandingsPrintHeaderAndRuleOnly)
{
    const QStringList lines = printed(QStringLiteral("Rankery Results"), {});
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Rankery Results"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Position  Team Name")));
    EXPECT_EQ(lines[3], QString(80, QLatin1Char('-')));
    EXPECT_EQ(PdfPages(pdf()), 1);
}

// A long table goes on over as many pages as it needs, no row lost.
TEST_F(ReportPrinterTest, LongTableContinuesOnNextPages)
{
    std::vector<ReportRow> rows;
    // Scores fall from 999 to 850 while positions rise, so each row differs from the others in all
    // three columns.
    for (int i = 1; i <= 150; ++i)
        rows.push_back(
            {QString::number(i), QStringLiteral("Squad %1").arg(i), QString::number(1000 - i)});
    const QStringList lines = printed(QStringLiteral("Rankery Results"), rows);

    EXPECT_GE(PdfPages(pdf()), 2);
    QStringList teams;
    for (const QString &line : lines) {
        // A page break can leave a form feed in front of a line. It would shift the text by one
        // character, and the look at column 10 would miss that row.
        const QString text = QString(line).remove(QLatin1Char('\f'));
        if (text.mid(10).startsWith(QStringLiteral("Squad ")))
            teams << text;
    }
    ASSERT_EQ(teams.size(), 150);
    for (int i = 1; i <= 150; ++i) {
        SCOPED_TRACE(i);
        // Row 1 is "1" padded to 10, "Squad 1" padded to 60, then 999. Comparing by index also
        // proves that the order survives the page breaks.
        const QString expected = QString::number(i).leftJustified(10)
                                 + QStringLiteral("Squad %1").arg(i).leftJustified(60)
                                 + QString::number(1000 - i);
        EXPECT_EQ(teams[i - 1].toStdString(), expected.toStdString());
    }
}

// Every line lies inside the printable area, 10 mm from each edge at least,
// on A4 and on paper too narrow for 80 columns at 11 pt; a round's scores
// are headed "Score", the whole quiz's "Total".
TEST_F(ReportPrinterTest, StaysInsideThePrintableAreaAndHeadsItsScores)
{
    struct Case
    {
        const char *name;
        QPageSize::PageSizeId paper;
        ReportPrinter::Standings standings;
        const char *heading;
        bool shrunk; // the lines after the title smaller than 11 pt, to fit
    };
    const Case cases[] = {
        {"A4, whole quiz", QPageSize::A4, ReportPrinter::Standings::Quiz, "Total", false},
        {"A4, one round", QPageSize::A4, ReportPrinter::Standings::Round, "Score", false},
        {"A5, narrower than 80 columns", QPageSize::A5, ReportPrinter::Standings::Quiz, "Total",
         true},
    };
    // One character over the field, so it is cut to 60 and a blank follows. With the ten-digit
    // score the row is 10 + 60 + 1 + 10 = 81 characters, one more than the rule.
    const QString longName = QString(61, QLatin1Char('W'));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QPrinter printer(QPrinter::HighResolution);
        rankery::test::UsePdfFile(printer, pdf());
        printer.setPageSize(QPageSize(c.paper));
        ReportPrinter::Print(printer, QStringLiteral("Music Results"),
                             {{"1", longName, "1234567890"}, {"2", "Bravo", "9"}}, c.standings);

        const std::vector<rankery::test::PdfWord> words = rankery::test::PdfWords(pdf());
        ASSERT_FALSE(words.empty());
        // Word boxes are measured in points, 72 to the inch: 10 mm is about 28.35, and half a
        // point is allowed for rounding.
        const double margin = 10 * 72 / 25.4 - 0.5;
        bool headed = false;
        for (const rankery::test::PdfWord &word : words) {
            SCOPED_TRACE(word.text.toStdString());
            EXPECT_GE(word.xMin, margin);
            EXPECT_GE(word.yMin, margin);
            EXPECT_LE(word.xMax, word.pageWidth - margin);
            EXPECT_LE(word.yMax, word.pageHeight - margin);
            headed = headed || word.text == QLatin1String(c.heading);
            // The other heading must be absent as well, so a report that prints both fails.
            EXPECT_NE(
                word.text,
                QLatin1String(c.standings == ReportPrinter::Standings::Round ? "Total" : "Score"));
        }
        EXPECT_TRUE(headed);
        const std::vector<double> sizes = rankery::test::PdfFontSizes(pdf());
        // On the narrow paper 11 pt must not occur at all, not even in the title; on A4 it must
        // occur.
        const bool eleven = std::find(sizes.begin(), sizes.end(), 11.0) != sizes.end();
        EXPECT_EQ(eleven, !c.shrunk) << "the fixed-width lines in 11 pt";
        EXPECT_GE(*std::min_element(sizes.begin(), sizes.end()), 6);
    }
}

TEST_F(ReportPrinterTest, PrinterThatCannotOpenRaisesFailure)
{
    QPrinter printer(QPrinter::HighResolution);
    // Nothing creates this folder, so the file cannot be opened and Print has to throw instead of
    // returning as if it had printed.
    rankery::test::UsePdfFile(printer, folder.file(QStringLiteral("missing/folder/report.pdf")));
    EXPECT_THROW(ReportPrinter::Print(printer, QStringLiteral("Rankery Results"), {{"1", "A", "1"}},
                                      ReportPrinter::Standings::Quiz),
                 rankery::support::Failure);
}

} // namespace
