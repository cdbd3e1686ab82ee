/*
 * Wraps QTreeWidget as a flat list of keyed rows addressed from 1, with ListItem and ListItems as
 * thin handles that keep no copy of the data. A row's key and image number live in data roles of
 * its column 0, while the view holds the icons and the alignment and given width of its columns.
 * Rows take their icon and alignment from the view, so adding a column or changing the icons goes
 * over the existing rows again. Null handles and positions outside the list end in support::raise.
 */
#include "ui/widgets/ListView.h"

#include "ui/widgets/Screen.h"

#include "support/Failure.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
#include <memory>

namespace rankery::ui {

namespace {

constexpr int KeyRole = Qt::UserRole;
constexpr int SmallIconRole = Qt::UserRole + 1;

ListView *viewOf(const QTreeWidgetItem &item)
{
    return qobject_cast<ListView *>(item.treeWidget());
}

void alignCell(QTreeWidgetItem &item, int column)
{
    if (const ListView *view = viewOf(item))
        item.setTextAlignment(column, view->columnAlignment(column) | Qt::AlignVCenter);
}

} // namespace

// ListItem

QTreeWidgetItem &ListItem::checked() const
{
    // Only null is caught here: a handle does not learn that its row was deleted, so it must not
    // be used after Remove or Clear has taken the row.
    if (!m_item)
        support::raise(support::err::ObjectNotSet);
    return *m_item;
}

QString ListItem::Key() const
{
    return checked().data(0, KeyRole).toString();
}

QString ListItem::Text() const
{
    return checked().text(0);
}

void ListItem::setText(const QString &text)
{
    checked().setText(0, text);
}

qint32 ListItem::Index() const
{
    QTreeWidgetItem &item = checked();
    const QTreeWidget *view = item.treeWidget();
    if (!view)
        support::raise(support::err::ObjectNotSet);
    return view->indexOfTopLevelItem(&item) + 1;
}

QString ListItem::SubItems(int n) const
{
    if (n < 1)
        support::raise(support::err::SubscriptOutOfRange);
    return checked().text(n);
}

void ListItem::setSubItems(int n, const QString &text)
{
    if (n < 1)
        support::raise(support::err::SubscriptOutOfRange);
    QTreeWidgetItem &item = checked();
    item.setText(n, text);
    alignCell(item, n);
}

void ListItem::setSelected(bool selected)
{
    QTreeWidgetItem &item = checked();
    QTreeWidget *view = item.treeWidget();
    if (!view)
        support::raise(support::err::ObjectNotSet);
    if (selected) {
        view->setCurrentItem(&item);
        view->scrollToItem(&item);
    } else {
        // The row stays the current one, so SelectedItem still returns it after this.
        item.setSelected(false);
    }
}

void ListItem::setSmallIcon(int image)
{
    if (image < 0 || image > 1)
        support::raise(support::err::SubscriptOutOfRange);
    QTreeWidgetItem &item = checked();
    const ListView *view = viewOf(item);
    // Icons never compare equal, so setting the same one again repaints the
    // row; a list refreshed with the same rows stays still on the screen.
    const QVariant shown = item.data(0, SmallIconRole);
    // A row fresh from Add has no stored number, so its first setSmallIcon(0) is not skipped; nor
    // is a row whose icon is still null, as before setSmallIcons.
    if (view && shown.isValid() && shown.toInt() == image && !item.icon(0).isNull())
        return;
    item.setData(0, SmallIconRole, image);
    if (view)
        item.setIcon(0, image == 1 ? view->smallIcon() : view->noIcon());
}

bool ListItem::hasSmallIcon() const
{
    return checked().data(0, SmallIconRole).toInt() != 0;
}

// ListItems

void ListItems::Clear()
{
    // QTreeWidget::clear removes the rows but keeps the header, so the columns and their widths
    // stand.
    m_view.clear();
}

ListItem ListItems::Add(const QString &key, const QString &text)
{
    auto owned = std::make_unique<QTreeWidgetItem>();
    owned->setData(0, KeyRole, key);
    owned->setText(0, text);
    QTreeWidgetItem *item = owned.get();
    m_view.addTopLevelItem(owned.release()); // the view owns its items
    // alignCell finds the alignments through the row's view, so this has to follow
    // addTopLevelItem.
    for (int column = 0; column < m_view.columnCount(); ++column)
        alignCell(*item, column);
    item->setIcon(0, m_view.noIcon());
    // A list that holds items always has a current one: the first until
    // another is chosen.
    if (!m_view.currentItem())
        m_view.setCurrentItem(item);
    return ListItem(item);
}

ListItem ListItems::Add(const QString &text)
{
    return Add(QString(), text);
}

qint32 ListItems::Count() const
{
    return m_view.topLevelItemCount();
}

ListItem ListItems::Item(qint32 index) const
{
    if (index < 1 || index > Count())
        support::raise(support::err::SubscriptOutOfRange);
    return ListItem(m_view.topLevelItem(index - 1));
}

void ListItems::Remove(qint32 index)
{
    if (index < 1 || index > Count())
        support::raise(support::err::SubscriptOutOfRange);
    // A taken item belongs to the caller.
    std::unique_ptr<QTreeWidgetItem> taken(m_view.takeTopLevelItem(index - 1));
}

// ListView

ListView::ListView(QWidget *parent)
    : QTreeWidget(parent)
    , m_items(*this)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);

    connect(this, &QTreeWidget::itemClicked, this, [this] { Q_EMIT Click(); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { Q_EMIT DblClick(); });
}

ListItem ListView::SelectedItem() const
{
    if (QTreeWidgetItem *current = currentItem())
        return ListItem(current);
    return ListItem(topLevelItemCount() > 0 ? topLevelItem(0) : nullptr);
}

void ListView::addColumn(const QString &header, qint32 widthTwips, Qt::Alignment alignment)
{
    const int column = static_cast<int>(m_alignments.size());
    // Only the horizontal part is stored; the callers of columnAlignment add the vertical
    // centring.
    m_alignments.append(alignment & Qt::AlignHorizontal_Mask);
    setColumnCount(column + 1);
    QTreeWidgetItem *labels = headerItem();
    labels->setText(column, header);
    labels->setTextAlignment(column, columnAlignment(column) | Qt::AlignVCenter);
    m_widths.append(Px(widthTwips));
    fitHeaders();
    for (int row = 0; row < topLevelItemCount(); ++row)
        alignCell(*topLevelItem(row), column);
}

// Starts from the given widths each time, so repeated calls do not add up. Given 100, 40 and 60
// pixels with headers needing 30, 55 and 50, the second column grows to 55, lent is 15 and the
// first shrinks to 85, keeping the sum at 200. The widest column never goes below its own header's
// need, so long headers can still make the sum grow; of equally wide columns the first gives way.
void ListView::fitHeaders()
{
    const QHeaderView *bar = header();
    const int margins = 2 * bar->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, bar) + 2;
    const auto needed = [&](int column) {
        return bar->fontMetrics().horizontalAdvance(headerItem()->text(column)) + margins;
    };
    const auto widest = std::ranges::max_element(m_widths) - m_widths.begin();
    int lent = 0;
    for (int column = 0; column < m_widths.size(); ++column) {
        const int given = m_widths.at(column);
        const int width = column == widest ? given : std::max(given, needed(column));
        lent += width - given;
        setColumnWidth(column, width);
    }
    const int widestColumn = static_cast<int>(widest);
    setColumnWidth(widestColumn, std::max(m_widths.at(widestColumn) - lent, needed(widestColumn)));
}

Qt::Alignment ListView::columnAlignment(int column) const
{
    return column >= 0 && column < m_alignments.size() ? m_alignments.at(column)
                                                       : Qt::Alignment(Qt::AlignLeft);
}

void ListView::setSmallIcons(const QIcon &image1)
{
    m_image1 = image1;
    m_blank = QIcon();
    if (!image1.isNull()) {
        // actualSize can be smaller than the size asked for, so the blank takes the size image 1
        // really has; 16 by 16 is asked for when the view has no icon size set.
        QPixmap blank(image1.actualSize(iconSize().isValid() ? iconSize() : QSize(16, 16)));
        blank.fill(Qt::transparent);
        m_blank = QIcon(blank);
    }
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = topLevelItem(row);
        // Items hold their own icon, so each row is given the new one; a row with no stored number
        // reads as 0 and gets the blank.
        item->setIcon(0, item->data(0, SmallIconRole).toInt() == 1 ? m_image1 : m_blank);
    }
}

void ListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only a left double click off the rows is handled here; one on a row goes to the base class,
    // whose itemDoubleClicked signal the constructor passes on as DblClick.
    if (event->button() == Qt::LeftButton && !itemAt(event->position().toPoint())
        && currentItem()) {
        currentItem()->setSelected(true); // the press on the empty part unselected it
        event->accept();
        Q_EMIT DblClick();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

} // namespace rankery::ui
