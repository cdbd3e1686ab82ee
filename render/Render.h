#pragma once

#include "data/Records.h"
#include "render/BoardLayout.h"
#include "render/BoardLook.h"
#include "support/ObjectList.h"

#include <QString>
#include <QtGlobal>

namespace rankery::render {

class BoardModel;
struct BoardLine;
class BoardSurface;
class RenderObject;
class ResultsSurface;

// Draws a standings table: as a full-window board (a centred heading and four
// elements per line, laid out by LayOutBoard so that every text is whole and
// every line on the window, on pages where the lines are too many), or as rows
// of the results list. One Render serves one display.
class Render
{
public:
    Render() = default;
    Q_DISABLE_COPY_MOVE(Render)

    // Draws as look says. Its last hideLast lines stay off the board (a tie
    // with them too, places 1 to 3 never). Lines whose position is lower than firstVisiblePosition
    // start hidden; 0 shows every line. False when anything failed (already reported, with a
    // description that names the cause); what was drawn before the failure stays on the board.
    bool RenderResults(BoardSurface &board, const support::ObjectList<data::Summary> &lines,
                       const QString &title, qint32 firstVisiblePosition, const BoardLook &look);

    // Fills the results list with one row per line and shows it modally.
    // scale: units in one point of a score (BoardLook::scoreScale).
    bool ViewResults(ResultsSurface &results, const support::ObjectList<data::Summary> &lines,
                     const QString &title, qint32 scale);
    // The same rows and caption without showing: the list is already open.
    bool FillResults(ResultsSurface &results, const support::ObjectList<data::Summary> &lines,
                     const QString &title, qint32 scale);

private:
    bool RenderLine(const data::Summary &line, bool visible, const LineLayout &place);
    // The board's model before its lines: the heading, pages and rules.
    static BoardModel ModelOf(const BoardLayout &layout, const QString &title,
                              const BoardLook &look);
    // The line as the board's model holds it; element: its first element's index.
    static BoardLine ModelLine(const data::Summary &line, const RenderObject &positionCell,
                               const LineLayout &place, qint32 element, qint32 scale);
    // page -1: on every page, as the heading.
    bool RenderLabel(const RenderObject &element, qint32 page);
    bool RenderImage(const RenderObject &element, qint32 page);

    BoardSurface *m_boardForm = nullptr; // not owned
    const BoardLook *m_look = nullptr; // not owned, for one RenderResults
    BoardLayout m_layout;
    qint32 m_labelCount = 0;
};

} // namespace rankery::render
