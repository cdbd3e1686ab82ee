/*
 * Checks two helpers for plain Qt controls: one selects a combo item by its text, the other pair
 * marks a text box while it has the focus and tidies it afterwards. The focus helpers are called
 * directly, so no window has to be shown or activated.
 */
#include "ui/widgets/Colour.h"
#include "ui/widgets/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace rankery::test {
namespace {

TEST(SelectComboTextTest, SelectsTheFirstWholeTextMatchIgnoringCase)
{
    struct Case
    {
        const char *wanted;
        bool found;
        int selectedAfter; // the combo starts on item 3
    };
    const Case cases[] = {
        {"arial", true, 0},       {"ARIAL", true, 0},
        {"Courier New", true, 2}, // the first of two equal items
        {" Arial", false, 3}, // no trimming
        {"Aria", false, 3}, // whole text only
        {"", false, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wanted);
        // Built anew for each case, so a selection made by one does not carry over to the next.
        QComboBox combo;
        combo.addItems({QStringLiteral("Arial"), QStringLiteral("Times"),
                        QStringLiteral("Courier New"), QStringLiteral("Verdana"),
                        QStringLiteral("courier new")});
        // Away from the items wanted, so index 3 afterwards means that a failed search left the
        // selection alone.
        combo.setCurrentIndex(3);
        EXPECT_EQ(ui::SelectComboText(combo, QString::fromUtf8(c.wanted)), c.found);
        EXPECT_EQ(combo.currentIndex(), c.selectedAfter);
    }
    QComboBox empty;
    EXPECT_FALSE(ui::SelectComboText(empty, QStringLiteral("Arial")));
}

TEST(TextBoxTest, HighlightedOnFocusAndLoseTheirQuotes)
{
    QLineEdit box(QStringLiteral("O'Neill's"));
    ui::TextBoxGotFocus(&box);
    EXPECT_EQ(box.selectedText(), QStringLiteral("O'Neill's"));
    // 13408512 is 0xCC9900 with red in the lowest byte: red 0x00, green 0x99 = 153, blue 0xCC =
    // 204.
    EXPECT_EQ(box.palette().color(QPalette::Base), ui::ToQColor(13408512));
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(0, 153, 204));

    ui::TextBoxLostFocus(&box);
    // Both apostrophes go, not just the first, and the text itself is changed.
    EXPECT_EQ(box.text(), QStringLiteral("ONeills"));
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(Qt::white));

    // Other controls are left alone.
    QCheckBox other(QStringLiteral("it's"));
    const QPalette before = other.palette();
    ui::TextBoxGotFocus(&other);
    ui::TextBoxLostFocus(&other);
    // A null control must be accepted without effect.
    ui::TextBoxLostFocus(nullptr);
    EXPECT_EQ(other.text(), QStringLiteral("it's"));
    EXPECT_EQ(other.palette(), before);
}

} // namespace
} // namespace rankery::test
