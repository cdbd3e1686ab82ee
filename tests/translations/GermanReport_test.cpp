// The printed standings in German keep the report's fixed columns: the
// German headings and names with umlauts take exactly the places the English
// ones do.

#include "app/Language.h"
#include "ui/results/ReportPrinter.h"

#include "tests/common/TestFolder.h"
#include "tests/ui/PdfText.h"
#include "tests/ui/PrintQString.h"

#include <QLocale>
#include <QPrinter>

#include <gtest/gtest.h>

namespace rankery {
namespace {

class GermanReport : public ::testing::Test
{
protected:
    // Stops the test if German does not load; the text comparisons below would then fail for a
    // reason that has nothing to do with columns.
    void SetUp() override { ASSERT_EQ(app::InstallTranslations(QStringLiteral("de")), "de"); }
    void TearDown() override
    {
        // Translations and the default locale belong to the whole process, so both are put back
        // here, or a later test would start out in German.
        app::InstallTranslations(QStringLiteral("en"));
        QLocale::setDefault(QLocale::system());
    }
    test::TestFolder folder;
};

TEST_F(GermanReport, HeadingsAndRowsStayInTheirColumns)
{
    const struct
    {
        ui::ReportPrinter::Standings standings;
        const char *scores;
    } cases[] = {{ui::ReportPrinter::Standings::Quiz, "Gesamt"},
                 {ui::ReportPrinter::Standings::Round, "Punkte"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scores);
        const QString pdf = folder.file(QStringLiteral("bericht.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        test::UsePdfFile(printer, pdf);
        // Umlauts, "ß" and "½" take two bytes in UTF-8 but one place on paper. "Die Überflieger"
        // is 15 characters and 16 bytes, so padding counted in bytes would leave 44 spaces instead
        // of 45 and shift the score.
        ui::ReportPrinter::Print(printer, QStringLiteral("Musik – Ergebnisse"),
                                 {{"1", "Die Überflieger", "42½"},
                                  {"2", "Köpfchen & Söhne", "30"},
                                  {"10", "Straßenfeger", "7"}},
                                 c.standings);
        const QStringList lines = test::PdfLines(pdf);
        ASSERT_GE(lines.size(), 7);
        EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Musik – Ergebnisse"));
        // The scores begin at column 70, counted from 0: 10 for the padded "Platz", 8 for
        // "Teamname" and 52 spaces.
        EXPECT_EQ(lines[2], QStringLiteral("Platz     Teamname") + QString(52, u' ')
                                + QString::fromUtf8(c.scores));
        EXPECT_EQ(lines[3], QString(80, u'-'));
        // The rows meet the same column 70: 10 + 15 + 45 here, 10 + 16 + 44 in the next one.
        EXPECT_EQ(lines[5],
                  QStringLiteral("1         Die Überflieger") + QString(45, u' ') + "42½");
        EXPECT_EQ(lines[6],
                  QStringLiteral("2         Köpfchen & Söhne") + QString(44, u' ') + "30");
        EXPECT_EQ(lines[7], QStringLiteral("10        Straßenfeger") + QString(48, u' ') + "7");
    }
}

} // namespace
} // namespace rankery
