/*
 * Holds the labels and pictures a renderer puts on the board and asks the board to repaint the
 * area of one that changes. BoardElements makes them under names that are unique whatever their
 * case, owns them in the order they were added and hands them out as render interfaces. Setters of
 * place or look store the value and finish in place() or changed(), which request painting only
 * once the board is settled. What was set is read back through BoardItem, which fetches a label's
 * font when it is first asked for.
 */
#include "ui/board/BoardItem.h"

#include "ui/board/BoardParts.h"
#include "ui/board/frmSummary.h"
#include "ui/widgets/Colour.h"

#include "support/Convert.h"
#include "support/Failure.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <optional>

namespace rankery::ui {

namespace {

// Plain digits, at most nine of them, read as the number they are; anything
// else is left to the full rules of numeric text.
std::optional<qint32> ShortWholeNumber(const QString &text)
{
    // Nine digits cannot overflow: 999999999 is still below the qint32 limit of 2147483647.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    qint32 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Element names ignore case. The renderer's names are plain ASCII
// ("lblLabel12"), lowered here by hand; any other name as Unicode lowers it.
QString NameKey(const QString &name)
{
    // The buffer starts uninitialised, which holds only because the loop writes every position
    // before the key is returned; a character beyond ASCII abandons it altogether. "lblLabel12"
    // becomes "lbllabel12".
    QString key(name.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(key.data());
    for (const QChar c : name) {
        const char16_t code = c.unicode();
        if (code >= 0x80)
            return name.toLower();
        *out++ = code >= u'A' && code <= u'Z' ? static_cast<char16_t>(code + (u'a' - u'A')) : code;
    }
    return key;
}

// Lengths arrive in twips and are kept so that each edge converts to pixels
// on its own, as the window's design does.
template<typename Interface> class Item : public BoardItem, public Interface
{
public:
    Item(frmSummary &board, const QString &name, bool picture)
        : BoardItem(board, name, picture)
    {
    }

    void SetLeft(qint32 twips) override
    {
        m_left = twips;
        m_pxLeft = m_board.Px(twips);
        place();
    }
    void SetTop(qint32 twips) override
    {
        m_top = twips;
        m_pxTop = m_board.Px(twips);
        place();
    }
    void SetWidth(qint32 twips) override
    {
        m_width = twips;
        m_pxWidth = m_board.Px(twips);
        place();
    }
    void SetHeight(qint32 twips) override
    {
        m_height = twips;
        m_pxHeight = m_board.Px(twips);
        place();
    }
    void SetTag(const QString &tag) override
    {
        m_tag = tag;
        if (const std::optional<qint32> position = ShortWholeNumber(tag)) {
            m_tagNumeric = m_tagFits = true; // what the renderer gives: "12"
            m_tagValue = *position;
            return;
        }
        m_tagNumeric = support::IsNumeric(tag);
        // Stays false for text that is no number and for a number too large, so that tagPosition()
        // goes back to the text itself.
        m_tagFits = false;
        if (m_tagNumeric) {
            const double value = support::RoundHalfEven(support::ToDouble(tag));
            // The range is checked after rounding, on the very value to be stored, and the cast is
            // made only inside it: converting a double that does not fit is undefined.
            m_tagFits = value >= std::numeric_limits<qint32>::min()
                        && value <= std::numeric_limits<qint32>::max();
            m_tagValue = m_tagFits ? static_cast<qint32>(value) : 0;
        }
    }
    void SetVisible(bool visible) override
    {
        m_visible = visible;
        changed();
    }
    void SetPage(qint32 page) override
    {
        m_page = page;
        changed();
    }
};

class LabelItem final : public Item<render::BoardLabel>
{
public:
    LabelItem(frmSummary &board, const QString &name)
        : Item(board, name, false)
    {
        // No font has been fetched yet, so the first call of font() must do it.
        m_fontStale = true;
    }

    void SetFontName(const QString &fontName) override
    {
        m_fontName = fontName;
        refont();
    }
    void SetFontSize(qint32 points) override
    {
        m_fontSize = std::clamp(points, 1, 1000);
        refont();
    }
    void SetFontBold(bool bold) override
    {
        m_bold = bold;
        refont();
    }
    void SetCaption(const QString &text) override
    {
        m_text = text;
        changed();
    }
    void SetBackColor(qint32 colour) override
    {
        m_back = ToQColor(colour);
        changed();
    }
    void SetForeColor(qint32 colour) override
    {
        m_fore = ToQColor(colour);
        changed();
    }
    void SetAlignment(qint32 alignment) override
    {
        m_alignment = LabelAlignment(alignment);
        changed();
    }

private:
    // Only marks the font as out of date. Name, size and weight set one after the other thus cost
    // a single look-up, at the next call of font().
    void refont()
    {
        m_fontStale = true;
        changed();
    }
};

class PictureItem final : public Item<render::BoardPicture>
{
public:
    PictureItem(frmSummary &board, const QString &name)
        : Item(board, name, true)
    {
        m_visible = false; // a picture starts hidden
    }

    void LoadPicture(const QString &fileName) override
    {
        // The board loads the file before anything here changes, so an exception from it leaves
        // the element as it was. An empty name loads nothing and takes the picture away.
        if (!fileName.isEmpty())
            m_board.LoadPicture(fileName);
        m_hasPicture = !fileName.isEmpty();
        m_fileName = fileName;
        changed();
    }
    void SetStretch(bool stretch) override
    {
        m_stretch = stretch;
        changed();
    }
    void BringToFront() override { } // pictures are painted after the cells they cover
};

} // namespace

BoardItem::BoardItem(frmSummary &board, QString name, bool picture)
    : m_board(board)
    , m_name(std::move(name))
    , m_picture(picture)
{
}

// A negative page means the element shows on every page. A null board skips the test for the board
// it belongs to.
bool BoardItem::isVisibleTo(const QWidget *board) const
{
    return m_visible && (m_page < 0 || m_page == m_board.CurrentPage())
           && (!board || board == &m_board);
}

const QFont &BoardItem::font() const
{
    if (m_fontStale) {
        m_font = m_board.BoardFont(m_fontName, m_fontSize, m_bold);
        m_fontStale = false;
    }
    return m_font;
}

qint32 BoardItem::tagPosition() const
{
    return m_tagFits ? m_tagValue : support::ToLong(m_tag); // fails as the text would
}

QPalette BoardItem::palette() const
{
    QPalette p;
    p.setColor(QPalette::Window, m_back);
    p.setColor(QPalette::WindowText, m_fore);
    return p;
}

QPixmap BoardItem::pixmap() const
{
    // An element without area, such as one whose width or height is not set yet, gets an empty
    // pixmap and no scaling is asked for.
    return m_hasPicture && !m_geometry.isEmpty()
               ? m_board.ScaledPicture(m_fileName, m_geometry.size())
               : QPixmap();
}

void BoardItem::reveal()
{
    // Revealing an element twice asks for no second repaint.
    if (m_visible)
        return;
    m_visible = true;
    changed();
}

void BoardItem::place()
{
    // The old rectangle is repainted along with the new one, or the element would leave its image
    // behind where it stood. A negative length counts as 0.
    const QRect before = m_geometry;
    m_geometry = QRect(m_pxLeft, m_pxTop, std::max(0, m_pxWidth), std::max(0, m_pxHeight));
    if (m_board.Settled())
        m_board.update(before);
    changed();
}

// While the renderer builds the board, the board is painted once at the end.
void BoardItem::changed()
{
    if (m_board.Settled() && m_board.isVisible())
        m_board.update(m_geometry);
}

BoardElements::BoardElements(frmSummary &board)
    : m_board(board)
{
}

// Null for an index outside the list. The element remains owned here, so callers must not delete
// it.
BoardItem *BoardElements::at(qint32 index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_items[static_cast<std::size_t>(index)].get();
}

BoardItem *BoardElements::find(const QString &name) const
{
    return m_names.value(NameKey(name), nullptr);
}

// Called before the element is made, so a name already taken raises with nothing added. The key is
// returned for adopt(), which saves lowering the name again.
QString BoardElements::claimName(const QString &name) const
{
    QString key = NameKey(name);
    if (m_names.contains(key))
        support::raise(support::err::NameInUse,
                       QCoreApplication::translate("BoardItem",
                                                   "There is already a control with the name '%1'")
                           .arg(name));
    return key;
}

// The key must come from claimName(), since insert() would silently replace the entry of a name
// already there. The plain pointer in m_names stays good when m_items grows, because only the
// owning pointers move.
void BoardElements::adopt(const QString &key, std::unique_ptr<BoardItem> element)
{
    m_names.insert(key, element.get());
    m_items.push_back(std::move(element));
}

void BoardElements::reserve(qint32 more)
{
    // Counts what is already held: 40 elements and 60 more reserve 100. A negative number adds
    // nothing.
    const auto total = static_cast<std::size_t>(std::max(0, more)) + m_items.size();
    m_items.reserve(total);
    m_names.reserve(static_cast<qsizetype>(total));
}

render::BoardLabel &BoardElements::addLabel(const QString &name)
{
    const QString key = claimName(name);
    auto label = std::make_unique<LabelItem>(m_board, name);
    // Taken before ownership moves on. The label itself stays at its address, so the reference
    // holds after adopt().
    LabelItem &l = *label;
    adopt(key, std::move(label));
    return l;
}

// Keeps the order of addLabel: claim the name, make the element, adopt it. The picture stays
// hidden until SetVisible or reveal() shows it.
render::BoardPicture &BoardElements::addPicture(const QString &name)
{
    const QString key = claimName(name);
    auto picture = std::make_unique<PictureItem>(m_board, name);
    PictureItem &p = *picture;
    adopt(key, std::move(picture));
    return p;
}

} // namespace rankery::ui
