/*
 * Checks that a program reset takes both fakes out of service and runs the registered callbacks. A
 * callback is registered under a name, and a later one with the same name replaces the earlier.
 */
#include "support/ColourChooser.h"
#include "support/Globals.h"
#include "support/MessageBox.h"

#include "tests/common/FakeMessageBoxes.h"

#include <gtest/gtest.h>

namespace rankery::test {
namespace {

using support::MsgButtons;
using support::MsgIcon;

TEST(ProgramResetTest, PutsBackTheServicesAndRunsEachPutBackOnce)
{
    FakeMessageBoxes messages;
    messages.install();
    FakeColourChooser colours;
    colours.install();
    colours.chooseNext(255);
    int first = 0;
    int replaced = 0;
    int other = 0;
    // The callbacks hold references to locals, which works because the reset below uses them up
    // before the test ends.
    support::OnProgramReset("test service", [&] { ++first; });
    support::OnProgramReset("test service", [&] { ++replaced; });
    support::OnProgramReset("other service", [&] { ++other; });

    support::ResetProgramState();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(other, 1);

    // Neither fake answers any more.
    support::MsgBox(QStringLiteral("After the reset"), MsgButtons::OK, MsgIcon::None,
                    QStringLiteral("Reset"));
    EXPECT_TRUE(messages.boxes().empty());
    // An answer of 255 here would mean that the fake, with its queued colour, was still installed.
    EXPECT_EQ(support::ChooseColour(QStringLiteral("Colour"), 0), std::nullopt);
    EXPECT_TRUE(colours.titles().isEmpty());

    support::ResetProgramState();
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(other, 1);
}

} // namespace
} // namespace rankery::test
