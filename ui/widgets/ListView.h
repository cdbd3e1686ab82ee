#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QTreeWidget>
#include <QtGlobal>

namespace rankery::ui {

class ListView;

// A handle on one row of a ListView; positions are 1-based.
class ListItem
{
public:
    ListItem() = default;
    explicit ListItem(QTreeWidgetItem *item)
        : m_item(item)
    {
    }

    bool isNull() const { return m_item == nullptr; }
    // Every member but isNull() fails with 91 on a null handle.
    QString Key() const;
    QString Text() const;
    void setText(const QString &text);
    qint32 Index() const;
    QString SubItems(int n) const; // the text of column n + 1, n from 1
    void setSubItems(int n, const QString &text);
    void setSelected(bool selected); // true: becomes the list's current item
    void setSmallIcon(int image); // 1: the list's image 1; 0: none
    bool hasSmallIcon() const;

    QTreeWidgetItem *item() const { return m_item; }

private:
    QTreeWidgetItem &checked() const;

    QTreeWidgetItem *m_item = nullptr;
};

// The list's rows, by 1-based position; a position outside the list fails with 9.
class ListItems
{
public:
    explicit ListItems(ListView &view)
        : m_view(view)
    {
    }
    void Clear();
    ListItem Add(const QString &key, const QString &text);
    ListItem Add(const QString &text);
    qint32 Count() const;
    ListItem Item(qint32 index) const;
    void Remove(qint32 index);

private:
    ListView &m_view;
};

// A report-style list: columns, no tree decoration. The selected item is the
// current one (the first until another is chosen). Selecting an item from code
// raises no event.
class ListView : public QTreeWidget
{
    Q_OBJECT
public:
    explicit ListView(QWidget *parent = nullptr);

    ListItems &listItems() { return m_items; }
    const ListItems &listItems() const { return m_items; }
    ListItem SelectedItem() const; // null only when the list is empty

    // Adds a column: header text, width in twips, alignment. A header longer
    // than its column (in another language) widens it, and the widest column
    // gives the room up, so the list keeps its width.
    void addColumn(const QString &header, qint32 widthTwips,
                   Qt::Alignment alignment = Qt::AlignLeft);
    void setSmallIcons(const QIcon &image1); // the image list: image 1

    QIcon smallIcon() const { return m_image1; }
    // What a row without image 1 shows in its place: nothing, in the same
    // room, so that rows with and without the image line up.
    QIcon noIcon() const { return m_blank; }
    Qt::Alignment columnAlignment(int column) const;

Q_SIGNALS:
    void Click(); // the user clicked an item
    // The user double-clicked an item, or the empty part of the list below
    // the items, which stands for the selected one.
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    ListItems m_items;
    QIcon m_image1;
    QIcon m_blank;
    QList<Qt::Alignment> m_alignments;
    QList<int> m_widths; // as given, in pixels

    void fitHeaders();
};

} // namespace rankery::ui
