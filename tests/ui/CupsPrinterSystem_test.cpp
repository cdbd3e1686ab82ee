#include "ui/CupsPrinterSystem.h"
#include "ui/Form.h"
#include "ui/PrinterSystem.h"
#include "ui/frmViewResults.h"

#include "tests/common/WindowFixture.h"

#include <QComboBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// These run against a real CUPS server with two PDF queues, which
// tests/system/cups_test.sh starts; it names the queues in
// RANKERY_CUPS_QUEUES ("first,second").
namespace rankery::test {
namespace {
using ui::form;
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
        ui::InstallPrinterSystem(nullptr);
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

    EXPECT_FALSE(window.cmdPrint->isEnabled());
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), second);
    EXPECT_EQ(ui::CupsPrinterSystem().DefaultPrinter(), second);
    // The script checks that the job arrived on the second queue.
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
