/*
 * Checks a combo box whose items are reached through a collection, by positions that start at 1,
 * and have a key beside their text. An item object is a handle on an entry of the combo: selecting
 * through it changes what the combo shows. Selection from code is silent, while a choice made by
 * the user raises Click. Bad positions and null items fail with numbers, which FailureNumber
 * catches for comparison.
 */
#include "ui/widgets/ImageCombo.h"

#include "tests/common/FailureNumber.h"
#include "tests/ui/PrintQString.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using rankery::test::FailureNumber;
using rankery::ui::ComboItem;
using rankery::ui::ImageCombo;

namespace {

class ImageComboTest : public ::testing::Test
{
protected:
    // Key, text and position carry the same number, so an item found one place off is noticed.
    void fill()
    {
        combo.comboItems().Add(QStringLiteral("R1"), QStringLiteral("[1] General"));
        combo.comboItems().Add(QStringLiteral("R2"), QStringLiteral("[2] Music"));
        combo.comboItems().Add(QStringLiteral("R3"), QStringLiteral("[3] Sport"));
    }

    ImageCombo combo;
};

TEST_F(ImageComboTest, AddedItemsAreKeyedAndNothingIsSelected)
{
    fill();
    auto &items = combo.comboItems();
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Item(2).Key(), QStringLiteral("R2"));
    EXPECT_EQ(items.Item(2).Text(), QStringLiteral("[2] Music"));
    EXPECT_EQ(items.Item(3).Index(), 3);
    // A plain QComboBox makes its first item current as soon as one is added to an empty box; here
    // the choice must stay open until someone makes it.
    EXPECT_TRUE(combo.SelectedItem().isNull());
    EXPECT_EQ(combo.currentText(), QString());
}

TEST_F(ImageComboTest, SelectingFromCodeShowsTheItemAndRaisesNoClick)
{
    fill();
    QSignalSpy clicks(&combo, &ImageCombo::Click);
    ComboItem second = combo.comboItems().Item(2);
    second.setSelected(true);
    ASSERT_FALSE(combo.SelectedItem().isNull());
    EXPECT_EQ(combo.SelectedItem().Key(), QStringLiteral("R2"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("[2] Music"));

    // Adding more items keeps the selection.
    combo.comboItems().Add(QStringLiteral("R4"), QStringLiteral("[4] Film"));
    // The new item goes to the end, so the selected one keeps position 2.
    EXPECT_EQ(combo.SelectedItem().Index(), 2);

    // Deselecting leaves nothing chosen; the combo does not fall back to another item.
    second.setSelected(false);
    EXPECT_TRUE(combo.SelectedItem().isNull());
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ImageComboTest, AUserPickRaisesClick)
{
    fill();
    // Gives the Down key a known start: from item 1 it moves to item 2. The spy comes later, so it
    // sees the key press alone.
    combo.comboItems().Item(1).setSelected(true);
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy clicks(&combo, &ImageCombo::Click);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(combo.SelectedItem().Key(), QStringLiteral("R2"));
}

TEST_F(ImageComboTest, ClearLeavesNothingSelected)
{
    fill();
    combo.comboItems().Item(3).setSelected(true);
    combo.comboItems().Clear();
    EXPECT_EQ(combo.comboItems().Count(), 0);
    EXPECT_TRUE(combo.SelectedItem().isNull());
    // The first item added after a clear is not selected either.
    combo.comboItems().Add(QStringLiteral("R9"), QStringLiteral("[1] Again"));
    EXPECT_TRUE(combo.SelectedItem().isNull());
}

TEST_F(ImageComboTest, BadPositionsAndNullItemsFail)
{
    fill();
    // The positions on either side of the valid range, 1 to 3.
    for (qint32 index : {0, 4}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(FailureNumber([&] { combo.comboItems().Item(index); }), 9);
    }
    // Reading the key of "no selection" is how a caller without a check fails.
    EXPECT_EQ(FailureNumber([&] { combo.SelectedItem().Key(); }), 91);

    // Taken while the item exists. After Clear the handle is not null but its position is gone, so
    // it fails with 9, as a bad position does, and not with 91.
    const ComboItem third = combo.comboItems().Item(3);
    combo.comboItems().Clear();
    EXPECT_EQ(FailureNumber([&] { third.Key(); }), 9);
}

} // namespace
