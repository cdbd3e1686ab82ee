#pragma once

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <vector>

// Where everything on the standings board goes. Pure geometry over numbers
// and measured texts: the board surface measures, this decides. Lengths are
// twips.
namespace rankery::render {

class BoardSurface;

// The board's own settings, already checked: fontSize from 6 to 200 and
// labelWidth at least 1. Every other value may be anything a settings file
// holds; the layout keeps its arithmetic inside 32 bits whatever they are.
struct BoardSettings
{
    QString fontName;
    double fontSize = 32;
    qint32 cellPadX = 0;
    qint32 cellPadY = 0;
    qint32 leftMargin = 0;
    qint32 rightMargin = 0;
    qint32 labelWidth = 1;
    qint32 footer = 0;
    // "As large as fits": fontSize is the smallest font, and the board takes
    // the largest one at which the fewest columns still show every line whole.
    bool fit = false;
};

// The texts of one standings line as the board shows them.
struct BoardText
{
    QString position;
    QString teamName;
    QString score;
    bool joker = false;
};

struct BoardBox
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 width = 0;
    qint32 height = 0;

    qint64 right() const { return qint64(left) + width; }
    qint64 bottom() const { return qint64(top) + height; }
};

struct LineLayout
{
    qint32 page = 0; // 0-based
    qint32 column = 0;
    BoardBox position;
    BoardBox team;
    BoardBox picture; // square, at the right end of the team cell
    BoardBox score;
    QString teamText; // the name, ended in "…" only where it could not fit at the smallest font
};

struct BoardLayout
{
    // True when the board keeps its standard geometry: a line 1.1 times the
    // font, position and score cells a LabelWidth-th of the board, one or two
    // columns. Only where that would clip a text or put a line off the
    // window does the board fit itself to the quiz.
    bool standard = true;
    qint32 fontSize = 0; // points, every line
    qint32 headingFontSize = 0;
    qint32 lineHeight = 0;
    qint32 columns = 1;
    qint32 rowsPerColumn = 0; // at most, on one page
    qint32 pages = 1;
    BoardBox heading;
    BoardBox pageMark; // in the heading's right corner; only used with more than one page
    qint32 pageMarkFontSize = 0;
    std::vector<LineLayout> lines;
};

// How many lines one column holds, filled from firstTop down: after each
// line the next one goes to a new column when the line ended lower than
// (height - footer), or when it would reach past the bottom edge. A column's
// first line always stays. This is the one column-break rule of the board.
qint32 LinesPerColumn(qint64 firstTop, qint64 lineHeight, qint64 padY, qint64 height,
                      qint64 footer);

// The heading is bold; lines are not. Titles and names are measured on the
// surface, in settings.fontName.
BoardLayout LayOutBoard(const BoardSurface &surface, qint32 width, qint32 height,
                        qint32 screenWidth, const QString &title,
                        const std::vector<BoardText> &lines, const BoardSettings &settings);

// How far a left-aligned text starts inside its cell, and a right-aligned
// one ends: an eighth of the cell's height, so that no glyph touches the edge.
inline qint32 TextInset(qint32 cellHeight)
{
    return std::max<qint32>(1, cellHeight / 8);
}

// The page mark's text: "2/3".
QString PageMarkText(qint32 page, qint32 pages);

} // namespace rankery::render
