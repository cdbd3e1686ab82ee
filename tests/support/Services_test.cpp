#include "support/ColourChooser.h"
#include "support/MessageBox.h"

#include "tests/common/FakeMessageBoxes.h"

#include <gtest/gtest.h>

namespace rankery::test {
namespace {

using support::MsgButtons;
using support::MsgIcon;

// A test's scripted services answer only while they exist: the next test
// starts from the standard ones.
TEST(ServicesTest, AFakeThatGoesPutsBackTheStandardService)
{
    {
        FakeMessageBoxes messages;
        messages.install();
        FakeColourChooser colours;
        colours.install();
        colours.chooseNext(255);
        EXPECT_EQ(support::ChooseColour(QStringLiteral("Colour"), 0), 255);
    }
    FakeMessageBoxes unused; // made, never installed: it answers nothing
    FakeColourChooser unchosen;
    unchosen.chooseNext(255);
    support::MsgBox(QStringLiteral("After the fakes"), MsgButtons::OK, MsgIcon::None,
                    QStringLiteral("Standard"));
    EXPECT_TRUE(unused.boxes().empty());
    EXPECT_EQ(support::ChooseColour(QStringLiteral("Colour"), 0), std::nullopt);
    EXPECT_TRUE(unchosen.titles().isEmpty());
}

} // namespace
} // namespace rankery::test
