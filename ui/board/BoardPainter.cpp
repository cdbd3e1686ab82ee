/*
 * Draws the board back to front: the elements in creation order, then the page mark and the
 * corner's words, then the spotlight and the help on top. It reads the board's state afresh at
 * each paint and keeps none of it but the heading. Each part sets the font and pen it draws with,
 * since what an earlier part left on the painter is not restored.
 */
#include "ui/board/BoardPainter.h"

#include "ui/board/BoardHelp.h"
#include "ui/board/BoardItem.h"
#include "ui/board/BoardParts.h"
#include "ui/board/BoardPictures.h"
#include "ui/board/frmSummary.h"

#include "render/BoardLayout.h"

#include <QPainter>

#include <algorithm>

namespace rankery::ui {

// The heading is looked up once, here. A painter built before the heading exists keeps null and
// uses the board's own font and palette instead.
BoardPainter::BoardPainter(const frmSummary &board, const BoardPictures &pictures)
    : m_board(board)
    , m_pictures(pictures)
    , m_heading(board.Heading())
{
}

void BoardPainter::paint(QPainter &painter, const QRect &dirty) const
{
    for (const auto &element : m_board.Elements().all()) {
        const BoardItem &e = *element;
        if (e.isVisibleTo(&m_board) && !e.geometry().isEmpty() && dirty.intersects(e.geometry()))
            paintElement(painter, e);
    }
    paintPageMark(painter, dirty);
    paintCorner(painter, dirty);
    paintOverlays(painter);
}

void BoardPainter::paintElement(QPainter &painter, const BoardItem &e) const
{
    const QRect cell = e.geometry();
    if (e.isPicture()) {
        // The pixmap comes at the cell's own size, so it is drawn from the corner without scaling.
        // A null one, from a file that could not be read, draws nothing.
        if (e.hasPicture())
            painter.drawPixmap(cell.topLeft(), m_pictures.scaled(e.fileName(), cell.size()));
        return;
    }
    painter.fillRect(cell, e.backColour());
    if (e.text().isEmpty())
        return;
    painter.setClipRect(cell); // a text never reaches past its cell
    painter.setFont(e.font());
    painter.setPen(e.foreColour());
    const QRect text = TextBox(cell, e.alignment(), m_board.Px(render::TextInset(e.heightTwips())));
    painter.drawText(text, static_cast<int>(e.alignment()) | Qt::TextSingleLine, e.text());
    // Without this the next element's fill would be cut to this cell.
    painter.setClipping(false);
}

void BoardPainter::paintPageMark(QPainter &painter, const QRect &dirty) const
{
    const QString mark = m_board.PageMark();
    if (mark.isEmpty() || !dirty.intersects(m_board.PageMarkGeometry()))
        return;
    painter.setFont(m_board.PageMarkFont());
    painter.setPen(m_heading ? m_heading->foreColour()
                             : m_board.palette().color(QPalette::WindowText));
    painter.drawText(m_board.PageMarkGeometry(),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, mark);
}

void BoardPainter::paintCorner(QPainter &painter, const QRect &dirty) const
{
    const QString corner = m_board.CornerText();
    const QRect note = m_board.cornerRect();
    if (corner.isEmpty() || note.height() <= 0 || !dirty.intersects(note))
        return;
    // A copy, so the heading's own font stays as it is. A gap 24 pixels high gives 21 pixel text;
    // the lower bound of 1 is there because a pixel size must be above zero.
    QFont font = m_heading ? m_heading->font() : m_board.font();
    font.setBold(false);
    // As large as the gap below the heading holds.
    font.setPixelSize(std::max(1, note.height() * 7 / 8));
    painter.setFont(font);
    painter.setPen(m_heading ? m_heading->foreColour()
                             : m_board.palette().color(QPalette::WindowText));
    painter.drawText(note, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, corner);
}

void BoardPainter::paintOverlays(QPainter &painter) const
{
    // Both overlays are laid out over the whole board, so the dirty rectangle plays no part here.
    // The help comes second and covers the spotlight. Its size is a heading of 36 times 2 / 3, so
    // 24, the same as without a heading.
    const QString family = m_heading ? m_heading->fontName() : m_board.font().family();
    if (m_board.Spotlight().active())
        m_board.Spotlight().paint(painter, m_board.rect(), family);
    if (m_board.HelpShown()) {
        // In the board's font at the lines' size (two thirds of the
        // heading's), in the heading's colours.
        PaintBoardHelp(painter, m_board.rect(), family,
                       m_heading ? std::max(1, m_heading->fontSize() * 2 / 3) : 24,
                       m_board.palette().color(QPalette::Window),
                       m_heading ? m_heading->foreColour()
                                 : m_board.palette().color(QPalette::WindowText));
    }
}

} // namespace rankery::ui
