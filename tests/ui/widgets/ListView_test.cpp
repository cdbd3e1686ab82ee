/*
 * Checks a list with columns, built on Qt's tree widget, whose rows are reached through a
 * collection by positions that start at 1. A ListItem is a handle on a row: its text is column 0
 * and its sub-items are the columns after it, while the key is kept apart from both. The tests
 * cover adding, removing, selecting, the single small icon a row may show, and the events that the
 * user's mouse raises. Failures are compared by number: 9 for a position out of range, 91 for a
 * null item.
 */
#include "ui/widgets/ListView.h"
#include "ui/widgets/Screen.h"

#include "tests/common/FailureNumber.h"
#include "tests/ui/PrintQString.h"

#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using rankery::test::FailureNumber;
using rankery::ui::ListItem;
using rankery::ui::ListView;

namespace {

class ListViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Widths are given in twips: at 15 to a pixel, 600 makes 40 pixels.
        view.addColumn(QStringLiteral("No."), 600, Qt::AlignRight);
        view.addColumn(QStringLiteral("Name"), 2400);
        view.resize(400, 300);
    }

    // Adds rows with keys K1, K2 and so on, and the bare number as text, so both show the position
    // a row was added at.
    void fill(int count)
    {
        for (int i = 1; i <= count; ++i)
            view.listItems().Add(QStringLiteral("K%1").arg(i), QString::number(i));
    }

    // Waits until the view is on the screen, as clicks need a laid out list. A failed assertion
    // leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void showView()
    {
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // The point is in the viewport's coordinates, so mouse events made from it must be sent to the
    // viewport and not to the view.
    QPoint centreOf(qint32 index)
    {
        return view.visualItemRect(view.listItems().Item(index).item()).center();
    }

    ListView view;
};

TEST_F(ListViewTest, ItemsAreAddedAtTheEndAndFoundByOneBasedPosition)
{
    fill(3);
    auto &items = view.listItems();
    ASSERT_EQ(items.Count(), 3);
    for (qint32 i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const ListItem item = items.Item(i);
        EXPECT_EQ(item.Key(), QStringLiteral("K%1").arg(i));
        EXPECT_EQ(item.Text(), QString::number(i));
        EXPECT_EQ(item.Index(), i);
    }
    // With a single argument, Add sets the text and leaves the key empty.
    const ListItem keyless = items.Add(QStringLiteral("text only"));
    EXPECT_EQ(keyless.Key(), QString());
    EXPECT_EQ(keyless.Index(), 4);
}

TEST_F(ListViewTest, PositionsOutsideTheListFailWithSubscriptOutOfRange)
{
    fill(2);
    auto &items = view.listItems();
    // Zero, a negative number and one past the last of two rows.
    for (qint32 index : {0, -1, 3}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(FailureNumber([&] { items.Item(index); }), 9);
        EXPECT_EQ(FailureNumber([&] { items.Remove(index); }), 9);
    }
    // The failed calls to Remove took nothing away.
    EXPECT_EQ(items.Count(), 2);
}

TEST_F(ListViewTest, RemovingRenumbersTheItemsAfterIt)
{
    fill(3);
    auto &items = view.listItems();
    items.Remove(2);
    ASSERT_EQ(items.Count(), 2);
    // K3 moves from position 3 to 2, so a position kept from before a removal may name another
    // row.
    EXPECT_EQ(items.Item(2).Key(), QStringLiteral("K3"));
    EXPECT_EQ(items.Item(2).Index(), 2);
}

TEST_F(ListViewTest, ClearEmptiesTheListButKeepsItsColumns)
{
    fill(3);
    view.listItems().Clear();
    EXPECT_EQ(view.listItems().Count(), 0);
    EXPECT_TRUE(view.SelectedItem().isNull());
    ASSERT_EQ(view.columnCount(), 2);
    EXPECT_EQ(view.headerItem()->text(1), QStringLiteral("Name"));
}

TEST_F(ListViewTest, ANullItemFailsWithObjectNotSet)
{
    // An item made without a row, the same state that SelectedItem reports with isNull when the
    // list is empty.
    const ListItem none;
    EXPECT_EQ(FailureNumber([&] { none.Key(); }), 91);
    EXPECT_EQ(FailureNumber([&] { none.Index(); }), 91);
    EXPECT_EQ(FailureNumber([&] { ListItem(none).setSelected(true); }), 91);
}

TEST_F(ListViewTest, SubItemsAreTheFollowingColumns)
{
    fill(1);
    ListItem item = view.listItems().Item(1);
    item.setSubItems(1, QStringLiteral("Music"));
    // The view has two columns, 0 and 1. Text for column 3 is kept all the same, and the column
    // skipped, 2, reads as empty.
    item.setSubItems(3, QStringLiteral("beyond the headers"));
    EXPECT_EQ(item.SubItems(1), QStringLiteral("Music"));
    EXPECT_EQ(item.SubItems(2), QString());
    EXPECT_EQ(item.SubItems(3), QStringLiteral("beyond the headers"));
    EXPECT_EQ(view.topLevelItem(0)->text(1), QStringLiteral("Music"));
    // Sub-items start at 1, because column 0 holds the item's own text.
    EXPECT_EQ(FailureNumber([&] { item.SubItems(0); }), 9);
}

TEST_F(ListViewTest, ColumnsTakeTheirWidthInTwipsAndTheirAlignment)
{
    EXPECT_EQ(view.columnWidth(0), rankery::ui::Px(600));
    EXPECT_EQ(view.columnWidth(1), rankery::ui::Px(2400));
    fill(1);
    const QTreeWidgetItem *row = view.topLevelItem(0);
    // Masked with one flag because a cell's alignment may also hold a vertical part.
    EXPECT_TRUE(Qt::Alignment(row->textAlignment(0)) & Qt::AlignRight);
    EXPECT_TRUE(Qt::Alignment(row->textAlignment(1)) & Qt::AlignLeft);
}

TEST_F(ListViewTest, TheSelectedItemIsTheFirstUntilAnotherIsChosen)
{
    EXPECT_TRUE(view.SelectedItem().isNull());
    fill(3);
    // Nothing was selected by the test: the first row counts as selected once there is one.
    EXPECT_EQ(view.SelectedItem().Index(), 1);

    view.listItems().Item(3).setSelected(true);
    EXPECT_EQ(view.SelectedItem().Key(), QStringLiteral("K3"));

    // Removing the selected item leaves the list with a current item.
    view.listItems().Remove(3);
    ASSERT_FALSE(view.SelectedItem().isNull());
    // Either of the two rows left will do; what matters is that one of them is current.
    EXPECT_LE(view.SelectedItem().Index(), 2);
}

TEST_F(ListViewTest, SmallIconOneShowsTheListsImage)
{
    QPixmap tick(16, 16);
    tick.fill(Qt::green);
    // The list holds one image, so a row's icon number is 1 for that image or 0 for none. The
    // number 2 fails with 9, as other bad positions do.
    view.setSmallIcons(QIcon(tick));
    fill(2);
    ListItem first = view.listItems().Item(1);
    first.setSmallIcon(1);
    EXPECT_TRUE(first.hasSmallIcon());
    EXPECT_FALSE(view.topLevelItem(0)->icon(0).isNull());
    EXPECT_FALSE(view.listItems().Item(2).hasSmallIcon());

    first.setSmallIcon(0);
    EXPECT_FALSE(first.hasSmallIcon());
    // Asks that the row's icon differ from the list's image, not that it be null, so a blank icon
    // that keeps the text in line is allowed.
    EXPECT_NE(view.topLevelItem(0)->icon(0).cacheKey(), view.smallIcon().cacheKey());
    EXPECT_EQ(FailureNumber([&] { first.setSmallIcon(2); }), 9);
}

// A list refreshed with what it shows already stays still on the screen:
// only a row whose image changes is told to the view, which repaints it.
TEST_F(ListViewTest, TheSameSmallIconAgainChangesNoRow)
{
    QPixmap tick(16, 16);
    tick.fill(Qt::green);
    view.setSmallIcons(QIcon(tick));
    fill(2);
    view.listItems().Item(1).setSmallIcon(1);
    view.listItems().Item(2).setSmallIcon(0);
    // Attached once both rows are in their final state, so the calls above do not count.
    QSignalSpy changed(view.model(), &QAbstractItemModel::dataChanged);

    view.listItems().Item(1).setSmallIcon(1);
    view.listItems().Item(2).setSmallIcon(0);
    EXPECT_EQ(changed.count(), 0);

    view.listItems().Item(2).setSmallIcon(1);
    // At least one, since the number of signals for a single change is not part of the rule.
    EXPECT_GE(changed.count(), 1);
    EXPECT_TRUE(view.listItems().Item(2).hasSmallIcon());
    EXPECT_EQ(view.topLevelItem(1)->icon(0).cacheKey(), view.smallIcon().cacheKey());
}

// Where a row's first cell stops differing from its background, from the right.
int textEnd(const QImage &image, const QRect &cell)
{
    // Sampled just inside the right edge at mid height, where a short left-aligned text leaves the
    // cell bare.
    const QRgb background = image.pixel(cell.right() - 1, cell.center().y());
    // Goes column by column from the right, so the first pixel that differs marks the end of the
    // text.
    for (int x = cell.right() - 1; x >= cell.left(); --x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            if (image.pixel(x, y) != background)
                return x;
        }
    }
    // The whole cell has one colour: nothing was drawn in it.
    return -1;
}

TEST(ListViewLayoutTest, RowsWithAndWithoutTheImageLineUp)
{
    ListView teams;
    teams.addColumn(QStringLiteral("Team"), 3000, Qt::AlignLeft);
    teams.resize(400, 300);
    QPixmap tick(16, 16);
    tick.fill(Qt::green);
    // Rows added before and after the image list is set, with and without it.
    teams.listItems().Add(QStringLiteral("K1"), QStringLiteral("Team"));
    teams.setSmallIcons(QIcon(tick));
    teams.listItems().Add(QStringLiteral("K2"), QStringLiteral("Team"));
    teams.listItems().Add(QStringLiteral("K3"), QStringLiteral("Team"));
    teams.listItems().Item(2).setSmallIcon(1);
    teams.listItems().Item(3).setSmallIcon(1);
    // Given the image and then stripped of it, this row must line up like the row that had none.
    teams.listItems().Item(3).setSmallIcon(0);
    // A highlighted row would be painted differently from the other two, so neither a current nor
    // a selected row is left before the picture is taken.
    teams.setCurrentItem(nullptr);
    teams.clearSelection();
    teams.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&teams));

    const QImage image = teams.viewport()->grab().toImage();
    std::vector<int> ends;
    for (qint32 row = 1; row <= 3; ++row)
        ends.push_back(textEnd(image, teams.visualItemRect(teams.listItems().Item(row).item())));
    // Without this, three empty cells would each give -1 and pass as equal.
    EXPECT_GT(ends[0], 0);
    // The three texts are the same, so they end at the same x only if they start at the same x,
    // with or without an image before them.
    EXPECT_EQ(ends[0], ends[1]);
    EXPECT_EQ(ends[0], ends[2]);
}

TEST_F(ListViewTest, UserClicksRaiseEventsAndCodeSelectionRaisesNone)
{
    fill(3);
    ASSERT_NO_FATAL_FAILURE(showView());
    QSignalSpy clicks(&view, &ListView::Click);
    QSignalSpy doubleClicks(&view, &ListView::DblClick);

    // Selection from code changes the row but raises no Click.
    view.listItems().Item(2).setSelected(true);
    EXPECT_EQ(clicks.count(), 0);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOf(3));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(view.SelectedItem().Index(), 3);

    // An item view takes a double click only on the item its press chose.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, centreOf(1));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centreOf(1));
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(view.SelectedItem().Index(), 1);

    // Below the items, a double click stands for the selected item.
    view.listItems().Item(2).setSelected(true);
    // Four pixels above the bottom of the viewport, below the three rows; the next check makes
    // sure that no row reaches that far.
    const QPoint empty(centreOf(3).x(), view.viewport()->height() - 4);
    ASSERT_EQ(view.itemAt(empty), nullptr);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, empty);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, empty);
    // The count runs on from the first double click, so 2 means one more.
    EXPECT_EQ(doubleClicks.count(), 2);
    EXPECT_EQ(view.SelectedItem().Index(), 2);
    // The press on the empty area must leave row 2 marked in the tree itself, not just reported by
    // SelectedItem.
    EXPECT_TRUE(view.listItems().Item(2).item()->isSelected());
}

} // namespace
