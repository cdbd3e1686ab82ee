// The season's printed standings: fixed columns, read back from a PDF.

#include "ui/results/ReportPrinter.h"
#include "ui/season/frmSeason.h"

#include "tests/common/TestFolder.h"
#include "tests/ui/PdfText.h"
#include "tests/ui/PrintQString.h"

#include <QPrinter>

namespace rankery::test {
namespace {

TEST(SeasonReport, PrintsPlaceTeamPointsEveningsAndBestPlaceInFixedColumns)
{
    // After the name and a second string come points, evenings, best place and place: the Foxes'
    // 12, 10, 3 print as 12 evenings, best place 10, place 3.
    std::vector<data::SeasonLine> lines(3);
    lines[0] = {QStringLiteral("Owls"), QStringLiteral("owls"), 26, 3, 1, 1};
    lines[1] = {QStringLiteral("The Quizzly Bears of the Northern Shore and Far Beyond"),
                QStringLiteral("b"),
                21.5,
                3,
                1,
                2};
    // 20 / 3 does not end, so it shows the rounding to two decimals, 6.67.
    lines[2] = {QStringLiteral("Foxes"), QStringLiteral("foxes"), 20.0 / 3, 12, 10, 3};
    const QStringList body = ui::frmSeason::ReportLines(lines, data::SeasonRule::LeaguePoints);
    for (const QString &line : body)
        EXPECT_LE(line.size(), 80) << line.toStdString();

    TestFolder folder;
    const QString pdf = folder.file(QStringLiteral("season.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    UsePdfFile(printer, pdf);
    ui::ReportPrinter::PrintLines(printer, QStringLiteral("Winter League Season"), body);
    const QStringList text = PdfLines(pdf);
    // Title, empty line, header, rule and three teams make at least 7 lines.
    ASSERT_GE(text.size(), 7) << text.join(u'\n').toStdString();
    EXPECT_EQ(text[0], QStringLiteral("Winter League Season"));
    // Place starts in column 0, Team in 7, Points in 49 (11 + 38), Evenings in 59 and Best place
    // in 69.
    EXPECT_EQ(text.mid(2, 2), (QStringList{QStringLiteral("Place  Team") + QString(38, u' ')
                                               + QStringLiteral("Points    Evenings  Best place"),
                                           QString(80, u'-')}));
    // Comparing the filtered list as a whole also proves that the team is printed only once below
    // the rule.
    EXPECT_EQ(text.mid(4).filter(QStringLiteral("Foxes")),
              QStringList{QStringLiteral("3      Foxes") + QString(37, u' ')
                          + QStringLiteral("6.67      12        10")});
    // A name longer than its column is cut, never pushing the numbers along.
    EXPECT_EQ(text.mid(4).filter(QStringLiteral("Quizzly")),
              QStringList{QStringLiteral("2      The Quizzly Bears of the Northern Shore a "
                                         "21.5      3         1")});
}

} // namespace
} // namespace rankery::test
