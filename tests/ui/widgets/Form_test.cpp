#include "ui/board/frmSummary.h"
#include "ui/entry/frmEntry.h"
#include "ui/main/frmAbout.h"
#include "ui/results/PrinterSystem.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/Shell.h"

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

// Windows are the program's, not the process's: a second set of windows,
// as a second program in the same process has, keeps its own.
TEST_F(UnloadAllFormsTest, EachSetOfWindowsHoldsItsOwn)
{
    ui::NoShell otherShell;
    NoPrinters otherPrinters;
    ui::Windows other(connection(), history, log(), publisher, settings(), programFolder,
                      sharedFolder, otherShell, otherPrinters);
    QPointer<QWidget> mine = &form<ui::frmAbout>().load();
    QPointer<QWidget> theirs = &other.form<ui::frmAbout>().load();
    EXPECT_NE(mine, theirs);
    EXPECT_FALSE(other.Unload(mine));

    other.UnloadAll();
    EXPECT_TRUE(theirs.isNull());
    EXPECT_FALSE(mine.isNull());
    EXPECT_TRUE(form<ui::frmAbout>().isLoaded());
}

} // namespace
} // namespace rankery::test
