#include "ui/results/CupsPrinterSystem.h"
#include "ui/results/PrintPage.h"
#include "ui/results/PrinterSystem.h"
#include "ui/results/frmViewResults.h"
#include "ui/widgets/Form.h"

#include "tests/common/WindowFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

// These run against a real CUPS server with two PDF queues, which
// tests/system/cups_test.sh starts; it names the queues in
// RANKERY_CUPS_QUEUES ("first,second").
namespace rankery::test {
namespace {
using ui::frmViewResults;

class CupsSystem : public WindowFixture
{
protected:
    void SetUp() override
    {
        const QStringList queues
            = qEnvironmentVariable("RANKERY_CUPS_QUEUES").split(QLatin1Char(','));
        if (queues.size() != 2)
            GTEST_SKIP() << "needs the CUPS server of tests/system/cups_test.sh";
        first = queues[0];
        second = queues[1];
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        // Each test starts with the first queue as the default.
        ASSERT_TRUE(ui::CupsPrinterSystem().MakeDefault(first));
    }

    QString first;
    QString second;
};

TEST_F(CupsSystem, GoMakesTheSecondQueueTheDefaultAndPrintsThere)
{
    ui::CupsPrinterSystem cups;
    const QStringList names = cups.PrinterNames();
    ASSERT_TRUE(names.contains(first) && names.contains(second)) << names.join(',').toStdString();
    EXPECT_LT(names.indexOf(first), names.indexOf(second)) << "CUPS lists its queues by name";
    ASSERT_EQ(cups.DefaultPrinter(), first);
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), first);

    frmViewResults &window = form<frmViewResults>().load();
    window.SetCaption(QStringLiteral("Rankery Results"));
    window.AddRow(QStringLiteral("1"), QStringLiteral("Alpha"), QStringLiteral("20"), QString());
    window.show();
    ASSERT_EQ(window.cboPrinter->count(), names.size());
    EXPECT_EQ(window.cboPrinter->currentText(), first);
    window.cboPrinter->setCurrentIndex(window.cboPrinter->findText(second));
    QTest::mouseClick(window.cmdPrint, Qt::LeftButton);

    EXPECT_TRUE(window.cmdPrint->isEnabled()) << "Go can print another copy";
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), second);
    EXPECT_EQ(ui::CupsPrinterSystem().DefaultPrinter(), second);
    EXPECT_EQ(window.lblStatus->text(), QStringLiteral("Sent to %1").arg(second));

    // The scoresheet of the quiz goes the same way, as a second job.
    const data::Round music = AddRound(QStringLiteral("Music"));
    AddResult(music.RoundID, AddTeam(QStringLiteral("Alpha")).TeamID, 20, 1);
    window.lblStatus->clear();
    QTest::mouseClick(window.cmdScoresheet, Qt::LeftButton);
    EXPECT_EQ(window.lblStatus->text(), QStringLiteral("Sent to %1").arg(second));
    EXPECT_TRUE(messages.boxes().empty()) << messages.prompts().join('|').toStdString();
    // The script checks that both jobs arrived on the second queue.
}

// A name typed into the printer box that is no queue prints nothing at all;
// the script checks that no job reached the first queue, the default.
TEST_F(CupsSystem, TypedNameThatIsNoQueuePrintsNothing)
{
    frmViewResults &window = form<frmViewResults>().load();
    window.AddRow(QStringLiteral("1"), QStringLiteral("Alpha"), QStringLiteral("20"), QString());
    window.show();
    window.cboPrinter->setEditText(first + QStringLiteral("x"));
    QTest::mouseClick(window.cmdPrint, Qt::LeftButton);

    EXPECT_EQ(messages.prompts(),
              QStringList{QStringLiteral("There is no printer named %1x").arg(first)});
    EXPECT_TRUE(window.cmdPrint->isEnabled());
    EXPECT_TRUE(window.lblStatus->text().isEmpty());
    EXPECT_EQ(ui::CupsPrinterSystem().DefaultPrinter(), first);
}

// The real queue's own least margins hold, and 10 mm at least.
TEST_F(CupsSystem, PagesKeepInsideTheQueuesPrintableArea)
{
    for (const QPageLayout::Orientation orientation :
         {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(orientation);
        QPrinter printer(QPrinterInfo::printerInfo(second), QPrinter::HighResolution);
        ASSERT_EQ(printer.printerName(), second);
        ui::SetSafePage(printer, orientation);
        const QPageLayout layout = printer.pageLayout();
        EXPECT_EQ(layout.orientation(), orientation);
        const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
        const QMarginsF least = layout.minimumMargins();
        for (const auto &[side, margin, minimum] :
             {std::tuple{"left", margins.left(), least.left()},
              std::tuple{"top", margins.top(), least.top()},
              std::tuple{"right", margins.right(), least.right()},
              std::tuple{"bottom", margins.bottom(), least.bottom()}}) {
            SCOPED_TRACE(side);
            EXPECT_GE(margin, 10.0 - 1e-6);
            EXPECT_GE(margin, minimum - 1e-6);
        }
        EXPECT_TRUE(layout.fullRectPixels(printer.resolution())
                        .contains(layout.paintRectPixels(printer.resolution())));
    }
}

TEST_F(CupsSystem, NameThatIsNoQueueChangesNothing)
{
    ui::CupsPrinterSystem cups;
    const QString before = cups.DefaultPrinter();
    ASSERT_EQ(before, first);
    for (const QString &name :
         {QString(), QStringLiteral("NoSuchQueue"), first + QStringLiteral("x")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(cups.MakeDefault(name));
        EXPECT_EQ(cups.DefaultPrinter(), before);
        EXPECT_EQ(QPrinterInfo::defaultPrinterName(), before);
    }
    // Queue names are matched as CUPS matches them, without regard to case.
    EXPECT_TRUE(cups.MakeDefault(second.toLower()));
    EXPECT_EQ(cups.DefaultPrinter(), second);
}

} // namespace
} // namespace rankery::test

namespace rankery::test {
namespace {

bool cupsInThisProcess()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libcups.so.2");
}

// The program is not linked with libcups; it is opened the first time a
// printer is asked for, and then answers as the linked library would (with
// no server here: no printers, and no default to make).
TEST(CupsLibrary, IsOpenedWhenAPrinterIsFirstAskedFor)
{
    ui::CupsPrinterSystem cups;
    const QStringList names = cups.PrinterNames();
    EXPECT_TRUE(cupsInThisProcess());
    EXPECT_FALSE(cups.MakeDefault(QStringLiteral("no such printer")));
    if (names.isEmpty()) {
        EXPECT_EQ(cups.DefaultPrinter(), QString());
    }
}

} // namespace
} // namespace rankery::test
