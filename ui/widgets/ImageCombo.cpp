#include "ui/widgets/ImageCombo.h"

#include "support/Failure.h"

namespace rankery::ui {

namespace {
constexpr int KeyRole = Qt::UserRole;
} // namespace

// ComboItem

ImageCombo &ComboItem::checked() const
{
    if (!m_combo)
        support::raise(support::err::ObjectNotSet);
    if (m_row < 0 || m_row >= m_combo->count())
        support::raise(support::err::SubscriptOutOfRange);
    return *m_combo;
}

QString ComboItem::Key() const
{
    return checked().itemData(m_row, KeyRole).toString();
}

QString ComboItem::Text() const
{
    return checked().itemText(m_row);
}

void ComboItem::setSelected(bool selected)
{
    ImageCombo &combo = checked();
    if (selected)
        combo.setCurrentIndex(m_row);
    else if (combo.currentIndex() == m_row)
        combo.setCurrentIndex(-1);
}

// ComboItems

void ComboItems::Clear()
{
    m_combo.clear();
}

ComboItem ComboItems::Add(const QString &key, const QString &text)
{
    const int before = m_combo.currentIndex();
    m_combo.addItem(text, key);
    // QComboBox selects the first item it is given; here nothing is selected
    // until an item is chosen.
    if (before < 0)
        m_combo.setCurrentIndex(-1);
    return ComboItem(&m_combo, m_combo.count() - 1);
}

qint32 ComboItems::Count() const
{
    return m_combo.count();
}

ComboItem ComboItems::Item(qint32 index) const
{
    if (index < 1 || index > Count())
        support::raise(support::err::SubscriptOutOfRange);
    return ComboItem(&m_combo, index - 1);
}

// ImageCombo

ImageCombo::ImageCombo(QWidget *parent)
    : QComboBox(parent)
    , m_items(*this)
{
    setEditable(false);
    // activated is the user's pick only; code that changes the selection
    // raises nothing.
    connect(this, &QComboBox::activated, this, [this] { Q_EMIT Click(); });
}

ComboItem ImageCombo::SelectedItem() const
{
    const int row = currentIndex();
    return row < 0 ? ComboItem() : ComboItem(const_cast<ImageCombo *>(this), row);
}

} // namespace rankery::ui
