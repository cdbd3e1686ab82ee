#include "ui/board/frmSummary.h"
#include "ui/entry/frmEntry.h"
#include "ui/main/frmAbout.h"
#include "ui/results/PrinterSystem.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/Shell.h"

#include "support/Globals.h"

#include "tests/common/Modal.h"
#include "tests/common/WindowFixture.h"
#include "tests/ui/NoPrinters.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace rankery::test {
namespace {

using UnloadAllFormsTest = WindowFixture;

TEST_F(UnloadAllFormsTest, DeletesEveryWindowShownOrHidden)
{
    QPointer<QWidget> about = &form<ui::frmAbout>().load();
    QPointer<QWidget> entry = &form<ui::frmEntry>().load();
    QPointer<QWidget> board = &form<ui::frmSummary>().load();
    about->show();
    entry->show();
    about->setProperty("marked", true);
    ASSERT_FALSE(VisibleWindows().isEmpty());

    windows.UnloadAll();
    EXPECT_TRUE(about.isNull());
    EXPECT_TRUE(entry.isNull());
    EXPECT_TRUE(board.isNull());
    EXPECT_FALSE(form<ui::frmAbout>().isLoaded());
    EXPECT_FALSE(form<ui::frmEntry>().isLoaded());
    EXPECT_FALSE(form<ui::frmSummary>().isLoaded());
    EXPECT_TRUE(VisibleWindows().isEmpty());

    // A window loaded again is a new one, not the one marked and shown before.
    const ui::frmAbout &again = form<ui::frmAbout>().load();
    EXPECT_FALSE(again.property("marked").isValid());
    EXPECT_FALSE(again.isVisible());
    EXPECT_TRUE(form<ui::frmAbout>().isLoaded());
    windows.UnloadAll();
}

// A shell that would open the About box.
class AnsweringShell final : public ui::Shell
{
public:
    bool RoundEntry() override { return true; }
    bool TeamEntry() override { return true; }
    bool ResultEntry(const QString &) override { return true; }
    bool ViewResults(qint32, qint32, const QString &) override { return true; }
    bool ShowAbout() override { return true; }
    bool Settings(qint32) override { return true; }
    bool SaveSettings(const support::Settings &) override { return true; }
    bool LivePage() override { return true; }
    void ExitApp() override { }
};

TEST(ProgramResetTest, PutsBackThePrinterSystemAndTheShell)
{
    const auto printers = std::make_shared<NoPrinters>();
    ui::InstallPrinterSystem(printers);
    ui::InstallShell(std::make_shared<AnsweringShell>());
    ASSERT_EQ(&ui::Printers(), printers.get());
    ASSERT_TRUE(ui::AppShell()->ShowAbout());

    support::ResetProgramState();
    EXPECT_NE(&ui::Printers(), printers.get());
    EXPECT_FALSE(ui::AppShell()->ShowAbout());
}

} // namespace
} // namespace rankery::test
