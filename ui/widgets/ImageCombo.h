#pragma once

#include <QComboBox>
#include <QString>
#include <QtGlobal>

namespace rankery::ui {

class ImageCombo;

// A handle on one item of an ImageCombo; positions are 1-based.
class ComboItem
{
public:
    ComboItem() = default;
    ComboItem(ImageCombo *combo, int row)
        : m_combo(combo)
        , m_row(row)
    {
    }

    bool isNull() const { return m_combo == nullptr; }
    // Key, Text and setSelected fail with 91 on a null handle and with 9 when
    // the item is no longer in the combo.
    QString Key() const;
    QString Text() const;
    qint32 Index() const { return m_row + 1; }
    void setSelected(bool selected); // true: becomes the combo's selected item

private:
    ImageCombo &checked() const;

    ImageCombo *m_combo = nullptr;
    int m_row = -1;
};

class ComboItems
{
public:
    explicit ComboItems(ImageCombo &combo)
        : m_combo(combo)
    {
    }
    void Clear();
    ComboItem Add(const QString &key, const QString &text);
    qint32 Count() const;
    ComboItem Item(qint32 index) const; // 1-based; outside the list fails with 9

private:
    ImageCombo &m_combo;
};

// A combo of keyed items. Nothing is selected until an item is chosen; Click
// is raised only when the user picks an item, never when code selects one.
class ImageCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit ImageCombo(QWidget *parent = nullptr);

    ComboItems &comboItems() { return m_items; }
    ComboItem SelectedItem() const; // null when nothing is selected

Q_SIGNALS:
    void Click();

private:
    ComboItems m_items;
};

} // namespace rankery::ui
