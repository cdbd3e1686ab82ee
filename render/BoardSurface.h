#pragma once

#include "render/BoardLayout.h"

#include <QString>
#include <QtGlobal>

// What the board renderer needs of the window it draws on. Lengths are twips,
// colours blue * 65536 + green * 256 + red. The renderer knows no widgets: the
// board window implements these, and tests draw onto a recording double.
namespace rankery::render {

class BoardModel;

// One element added to the board at run time; it belongs to the board.
class BoardElement
{
public:
    virtual ~BoardElement() = default;

    virtual void SetLeft(qint32 twips) = 0;
    virtual void SetTop(qint32 twips) = 0;
    virtual void SetWidth(qint32 twips) = 0;
    virtual void SetHeight(qint32 twips) = 0;
    virtual void SetTag(const QString &tag) = 0;
    virtual void SetVisible(bool visible) = 0;
    // The page the element is on when the lines take more than one (0-based;
    // -1 on every page).
    virtual void SetPage(qint32 page) = 0;
};

// A text cell that paints its own background.
class BoardLabel : public BoardElement
{
public:
    virtual void SetFontName(const QString &fontName) = 0;
    virtual void SetFontSize(qint32 points) = 0;
    virtual void SetFontBold(bool bold) = 0;
    virtual void SetCaption(const QString &text) = 0;
    virtual void SetBackColor(qint32 colour) = 0;
    virtual void SetForeColor(qint32 colour) = 0;
    virtual void SetAlignment(qint32 alignment) = 0; // 0 left, 1 right, 2 centred
};

// A picture; it starts hidden.
class BoardPicture : public BoardElement
{
public:
    // An empty file name gives an empty picture. A missing file fails with
    // 53 (file not found), one that is no picture with support::err::InvalidPicture.
    virtual void LoadPicture(const QString &fileName) = 0;
    virtual void SetStretch(bool stretch) = 0; // scale the bitmap to the element's size
    virtual void BringToFront() = 0;
};

// The size of a text in one font, in twips: its advance, and the height of
// the font's line (every accent and descender inside).
struct TextExtent
{
    qint32 width = 0;
    qint32 height = 0;
};

// Where the ink of a text (the glyphs as drawn, not the font's line) lies in
// a cell, the text centred in its height as the board paints it: twips from
// the cell's top to the ink's top and to its bottom. The ink is whole when
// top >= 0 and bottom <= the cell's height; a text without ink has both 0.
struct TextInk
{
    qint32 top = 0;
    qint32 bottom = 0;
};

class BoardSurface
{
public:
    virtual ~BoardSurface() = default;

    // Shows the board without waiting for it to close.
    virtual void ShowBoard() = 0;
    // Lets pending window events run, so the window has its final size.
    virtual void PassEvents() = 0;
    // Brings the shown board to the front and gives it the keyboard.
    virtual void ActivateBoard() = 0;

    virtual qint32 OuterWidth() const = 0;
    virtual qint32 OuterHeight() const = 0;
    virtual qint32 ScreenWidth() const = 0;
    virtual void SetBackColor(qint32 colour) = 0;

    virtual TextExtent MeasureText(const QString &fontName, qint32 points, bool bold,
                                   const QString &text) const = 0;
    virtual TextInk MeasureInk(const QString &fontName, qint32 points, bool bold,
                               const QString &text, qint32 cellHeight) const = 0;
    // The lines are split over pages; the board shows one at a time, from the
    // first, and marks which one ("1/3") in mark, in the heading's colours.
    virtual void SetPages(qint32 pages, const BoardBox &mark, qint32 markFontSize) = 0;

    // The board's lines, cells, pages and reveal state, filled by the renderer
    // as it adds the elements; the surface keeps it for as long as it holds them.
    virtual BoardModel &Model() = 0;

    // How many elements are about to be added, so that the board can make
    // room for them at once. A hint only.
    virtual void ExpectElements(qint32 count) { (void)count; }

    // Both fail with support::err::NameInUse when the board already has an element of
    // that name. The element stays valid as long as the board holds it.
    virtual BoardLabel &AddLabel(const QString &name) = 0;
    virtual BoardPicture &AddPicture(const QString &name) = 0;
};

} // namespace rankery::render
