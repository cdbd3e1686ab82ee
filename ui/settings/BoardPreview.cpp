/*
 * Plays the board for the renderer without opening a window: the labels and pictures it adds are
 * kept as plain elements in twips, and Paint later turns them into an image with the pixel size
 * and resolution of the given screen. Placing, measuring and painting share m_dpi and the fonts
 * made by font(), which keeps measured and painted text the same size. The order of adding is the
 * order of painting, so a later element covers an earlier one. Clear must come before a second
 * drawing, because an element name can be used only once.
 */
#include "ui/settings/BoardPreview.h"

#include "ui/board/BoardParts.h"
#include "ui/widgets/Colour.h"

#include "render/BoardLayout.h"
#include "support/Failure.h"
#include "support/Twips.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace rankery::ui {

// Common base that lets one list hold labels and pictures in painting order. The destructor is
// virtual because the list deletes both kinds through this type.
class BoardPreview::Item
{
public:
    virtual ~Item() = default;
    Element element;
};

namespace {

// What every element does with its place, tag, visibility and page.
template<typename Interface, typename Base> class Placed : public Base, public Interface
{
public:
    void SetLeft(qint32 twips) override { this->element.left = twips; }
    void SetTop(qint32 twips) override { this->element.top = twips; }
    void SetWidth(qint32 twips) override { this->element.width = twips; }
    void SetHeight(qint32 twips) override { this->element.height = twips; }
    void SetTag(const QString &tag) override { this->element.tag = tag; }
    void SetVisible(bool visible) override { this->element.visible = visible; }
    void SetPage(qint32 page) override { this->element.page = page; }
};

} // namespace

class BoardPreview::Label final : public Placed<render::BoardLabel, BoardPreview::Item>
{
public:
    void SetFontName(const QString &fontName) override { element.fontName = fontName; }
    void SetFontSize(qint32 points) override { element.fontSize = std::clamp(points, 1, 1000); }
    void SetFontBold(bool bold) override { element.bold = bold; }
    void SetCaption(const QString &text) override { element.text = text; }
    void SetBackColor(qint32 colour) override { element.back = ToQColor(colour); }
    void SetForeColor(qint32 colour) override { element.fore = ToQColor(colour); }
    void SetAlignment(qint32 alignment) override { element.alignment = LabelAlignment(alignment); }
};

class BoardPreview::Picture final : public Placed<render::BoardPicture, BoardPreview::Item>
{
public:
    Picture() { element.visible = false; } // a picture starts hidden

    // The board's own checks, with its words.
    void LoadPicture(const QString &fileName) override
    {
        // Dropped first, so an empty name leaves no earlier image behind and Paint then draws
        // nothing for this picture.
        element.image = QImage();
        if (fileName.isEmpty())
            return;
        element.image = ReadBoardPicture(fileName);
    }
    void SetStretch(bool) override { } // the board always stretches it to its cell
    void BringToFront() override { } // pictures are painted after the cells they cover
};

BoardPreview::BoardPreview(const QScreen *screen)
    : m_size(screen ? screen->geometry().size() : QSize(1920, 1080))
    , m_dpi(screen ? screen->logicalDotsPerInch() : 96.0)
    , m_device(1, 1, QImage::Format_RGB32)
    , m_back(Qt::black)
{
    // QImage stores its resolution in whole dots per metre, and an inch is 0.0254 m: 96 / 0.0254 =
    // 3779.5, kept as 3780.
    const int dotsPerMetre = static_cast<int>(std::lround(m_dpi / 0.0254));
    m_device.setDotsPerMeterX(dotsPerMetre);
    m_device.setDotsPerMeterY(dotsPerMetre);
}

// Defined here, where Item is a complete type, since the list's unique_ptrs need that to delete
// their elements.
BoardPreview::~BoardPreview() = default;

// Also destroys the labels and pictures handed out by AddLabel and AddPicture, so neither those
// references nor pointers from Find may be used afterwards.
void BoardPreview::Clear()
{
    m_elements.clear();
    m_model = render::BoardModel();
    m_back = Qt::black;
}

const BoardPreview::Element *BoardPreview::Find(const QString &name) const
{
    for (const auto &item : m_elements) {
        if (item->element.name.compare(name, Qt::CaseInsensitive) == 0)
            return &item->element;
    }
    return nullptr;
}

int BoardPreview::Px(qint32 twips) const
{
    return support::TwipsToPixels(twips, m_dpi);
}

QRect BoardPreview::Geometry(const Element &e) const
{
    return QRect(Px(e.left), Px(e.top), std::max(0, Px(e.width)), std::max(0, Px(e.height)));
}

QRect BoardPreview::Pixels(const render::BoardBox &box) const
{
    return QRect(Px(box.left), Px(box.top), std::max(0, Px(box.width)),
                 std::max(0, Px(box.height)));
}

qint32 BoardPreview::OuterWidth() const
{
    return support::PixelsToTwips(m_size.width(), m_dpi);
}

qint32 BoardPreview::OuterHeight() const
{
    return support::PixelsToTwips(m_size.height(), m_dpi);
}

qint32 BoardPreview::ScreenWidth() const
{
    return OuterWidth();
}

void BoardPreview::SetBackColor(qint32 colour)
{
    m_back = ToQColor(colour);
}

QFont BoardPreview::font(const QString &family, qint32 points, bool bold) const
{
    QFont f(family);
    f.setPointSize(std::clamp(points, 1, 1000));
    f.setBold(bold);
    // Binding the font to m_device makes its points count at the board screen's resolution: 12
    // points at 96 dots per inch are 16 pixels.
    return QFont(f, &m_device);
}

// Measured as the board measures, at its screen's resolution.
render::TextExtent BoardPreview::MeasureText(const QString &fontName, qint32 points, bool bold,
                                             const QString &text) const
{
    const QFontMetricsF metrics(font(fontName, points, bold), &m_device);
    // Rounded up with a pixel to spare, so a fraction is not lost at the cell's edge: an advance
    // of 40.2 gives 41 + 1 = 42 pixels.
    const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 1;
    const int height = static_cast<int>(std::ceil(metrics.ascent() + metrics.descent())) + 1;
    return {support::PixelsToTwips(width, m_dpi), support::PixelsToTwips(height, m_dpi)};
}

render::TextInk BoardPreview::MeasureInk(const QString &fontName, qint32 points, bool bold,
                                         const QString &text, qint32 cellHeight) const
{
    const int cellPx = Px(cellHeight);
    const InkRows rows = TextInk(font(fontName, points, bold), text, cellPx, m_dpi);
    // The bottom is measured up from the cell's lower edge: in a cell of 600 twips, 40 pixels at
    // 96 dots per inch, ink ending at row 30 leaves 10 pixels or 150 twips, so the result is 450.
    // Ink reaching the last row thus gives cellHeight itself, even where that is no whole number
    // of pixels.
    return {support::PixelsToTwips(rows.top, m_dpi),
            cellHeight - support::PixelsToTwips(cellPx - rows.bottom, m_dpi)};
}

void BoardPreview::SetPages(qint32, const render::BoardBox &, qint32)
{
    // The preview shows the first page only; its few sample lines fit on one.
}

void BoardPreview::claimName(const QString &name) const
{
    // The add methods call this before creating anything, so a clash leaves the list as it was.
    // Find ignores case, so names differing only in case clash too.
    if (Find(name))
        support::raise(support::err::NameInUse,
                       QCoreApplication::translate("BoardPreview",
                                                   "There is already a control with the name '%1'")
                           .arg(name));
}

render::BoardLabel &BoardPreview::AddLabel(const QString &name)
{
    claimName(name);
    auto label = std::make_unique<Label>();
    label->element.name = name;
    // Taken before the pointer is moved into the list; the object stays at its address as the list
    // grows.
    Label &added = *label;
    m_elements.push_back(std::move(label));
    return added;
}

render::BoardPicture &BoardPreview::AddPicture(const QString &name)
{
    claimName(name);
    auto picture = std::make_unique<Picture>();
    picture->element.name = name;
    picture->element.picture = true;
    Picture &added = *picture;
    m_elements.push_back(std::move(picture));
    return added;
}

QImage BoardPreview::Paint() const
{
    QImage board(m_size, QImage::Format_RGB32);
    // The same resolution as m_device, so a point size covers as many pixels here as when it was
    // measured.
    board.setDotsPerMeterX(m_device.dotsPerMeterX());
    board.setDotsPerMeterY(m_device.dotsPerMeterY());
    board.fill(m_back);
    QPainter painter(&board);
    for (const auto &item : m_elements) {
        const Element &e = item->element;
        const QRect cell = Geometry(e);
        if (!e.visible || e.page > 0 || cell.isEmpty())
            continue;
        if (e.picture) {
            if (!e.image.isNull())
                painter.drawImage(cell, e.image);
            continue;
        }
        painter.fillRect(cell, e.back);
        if (e.text.isEmpty())
            continue;
        painter.setClipRect(cell); // a text never reaches past its cell
        painter.setFont(font(e.fontName, e.fontSize, e.bold));
        painter.setPen(e.fore);
        const QRect text = TextBox(cell, e.alignment, Px(render::TextInset(e.height)));
        painter.drawText(text, static_cast<int>(e.alignment) | Qt::TextSingleLine, e.text);
        // Without this the next cell's background would be clipped to this cell.
        painter.setClipping(false);
    }
    return board;
}

} // namespace rankery::ui
