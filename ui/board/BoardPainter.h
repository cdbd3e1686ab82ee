#pragma once

#include <QRect>

class QPainter;

namespace rankery::ui {

class BoardItem;
class BoardPictures;
class frmSummary;

// Paints the board as its model and elements say: each shown cell and
// picture, the page mark, the corner's words, and over them the spotlight
// and the help. Only what the dirty rectangle touches is painted.
class BoardPainter
{
public:
    BoardPainter(const frmSummary &board, const BoardPictures &pictures);

    void paint(QPainter &painter, const QRect &dirty) const;

private:
    void paintElement(QPainter &painter, const BoardItem &element) const;
    void paintPageMark(QPainter &painter, const QRect &dirty) const;
    void paintCorner(QPainter &painter, const QRect &dirty) const;
    void paintOverlays(QPainter &painter) const; // the spotlight and the help

    const frmSummary &m_board;
    const BoardPictures &m_pictures;
    const BoardItem *m_heading; // null before the renderer adds it
};

} // namespace rankery::ui
