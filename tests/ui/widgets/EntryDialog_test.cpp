/*
 * Runs seven dialogs through the same steps: activate an opener, load and show the dialog, check
 * its place and focus, press Escape, and check that the opener is active again. A table describes
 * each dialog by functions that load it and ask whether it is loaded, with two flags for where it
 * is centred and whether Escape unloads it. The windows are shared by the fixture, so each round
 * ends by unloading them.
 */
#include "ui/entry/frmEntry.h"
#include "ui/entry/frmResultEntry.h"
#include "ui/entry/frmRoundEntry.h"
#include "ui/entry/frmTeamEntry.h"
#include "ui/main/frmAbout.h"
#include "ui/results/frmViewResults.h"
#include "ui/settings/frmOptions.h"
#include "ui/widgets/Form.h"

#include "tests/common/WindowFixture.h"
#include "tests/ui/NoPrinters.h"
#include "tests/ui/PrintQString.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace rankery::test {
namespace {

// What every dialog does alike: it opens centred (on its opener or on the
// screen) and takes the keyboard, Escape closes it whatever has the focus,
// a closed dialog is unloaded, and the keyboard goes back to the opener.
class DialogBaseTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        // Set before a test loads its dialogs, so they run with NoPrinters in place.
        printers.use(std::make_shared<NoPrinters>());
    }
};

// One row of the table. The two functions hide the form's own type, so dialogs of different
// classes fit in one array.
struct Dialog
{
    const char *name;
    std::function<QDialog &()> load;
    std::function<bool()> isLoaded;
    bool centredOnOpener;
    bool unloadsOnEscape; // the score dialog only hides: its launcher reads it first
};

// Builds the row for form type W. Both lambdas keep a reference to windows, so it must outlive the
// Dialog; nothing is loaded until load is called.
template<typename W>
Dialog dialog(ui::Windows &windows, const char *name, bool onOpener, bool unloads)
{
    return {name, [&windows]() -> QDialog & { return windows.form<W>().load(); },
            [&windows] { return windows.form<W>().isLoaded(); }, onOpener, unloads};
}

// Where a frame centred on target lands, kept whole inside area.
QPoint centredIn(const QRect &frame, const QRect &target, const QRect &area)
{
    QRect moved = frame;
    moved.moveCenter(target.center());
    // QRect's right edge is inclusive, hence the + 1: an area from 0 to 799 and a frame 300 wide
    // allow a left edge up to 500. The max keeps clamp's upper bound from falling below its lower
    // one when the frame is wider than the area; the frame then starts at the area's left edge.
    moved.moveLeft(std::clamp(moved.left(), area.left(),
                              std::max(area.left(), area.right() - moved.width() + 1)));
    moved.moveTop(std::clamp(moved.top(), area.top(),
                             std::max(area.top(), area.bottom() - moved.height() + 1)));
    return moved.topLeft();
}

TEST_F(DialogBaseTest, OpensCentredTakesTheKeyboardAndGivesItBackOnEscape)
{
    const Dialog dialogs[] = {
        dialog<ui::frmEntry>(windows, "frmEntry", true, false),
        dialog<ui::frmRoundEntry>(windows, "frmRoundEntry", true, true),
        dialog<ui::frmTeamEntry>(windows, "frmTeamEntry", true, true),
        dialog<ui::frmResultEntry>(windows, "frmResultEntry", true, true),
        dialog<ui::frmOptions>(windows, "frmOptions", true, true),
        dialog<ui::frmViewResults>(windows, "frmViewResults", true, true),
        dialog<ui::frmAbout>(windows, "frmAbout", false, true),
    };
    QWidget opener;
    // Small and near the corner: on a screen that starts at 0, a dialog wider than about 380
    // pixels centred here would begin off the left side, so the clamping is put to use.
    opener.setGeometry(40, 30, 300, 200);
    opener.show();
    for (const Dialog &d : dialogs) {
        SCOPED_TRACE(d.name);
        opener.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));

        QDialog &window = d.load();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The available area leaves out what the desktop reserves, such as a task bar.
        const QRect area = window.screen()->availableGeometry();
        const QRect target = d.centredOnOpener ? opener.frameGeometry() : area;
        EXPECT_EQ(window.frameGeometry().topLeft(),
                  centredIn(window.frameGeometry(), target, area));
        ASSERT_TRUE(window.isAncestorOf(QApplication::focusWidget()));

        // The key goes to the child that has the focus, not to the dialog, so Escape has to work
        // from inside a control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        // frmEntry is the one row that stays loaded here, hidden but not destroyed.
        EXPECT_EQ(d.isLoaded(), !d.unloadsOnEscape);
        // Activation comes from the window system after the dialog closes, so it is waited for, up
        // to two seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &opener; }, 2000));
        windows.UnloadAll();
    }
}

} // namespace
} // namespace rankery::test
