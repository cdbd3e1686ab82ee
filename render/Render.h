#pragma once

#include "data/Records.h"
#include "support/ObjectList.h"

#include <QString>
#include <QtGlobal>

namespace rankery::render {

class BoardSurface;
class RenderObject;
class ResultsSurface;

// Draws a standings table: as a full-window board (a centred heading and four
// elements per line, in as many columns as keep every line on the window), or
// as rows of the results list. One Render serves one display.
class Render
{
public:
    Render() = default;
    Q_DISABLE_COPY_MOVE(Render)

    // Lines whose position is lower than firstVisiblePosition start hidden;
    // 0 shows every line. False when anything failed (already reported);
    // what was drawn before the failure stays on the board.
    bool RenderResults(BoardSurface &board, const support::ObjectList<data::Summary> &lines,
                       const QString &title, qint32 firstVisiblePosition);

    // Fills the results list with one row per line and shows it modally.
    bool ViewResults(ResultsSurface &results, const support::ObjectList<data::Summary> &lines,
                     const QString &title);

private:
    bool RenderLine(const data::Summary &line, bool visible);
    bool RenderLabel(const RenderObject &element);
    bool RenderImage(const RenderObject &element);

    qint32 ColumnsNeeded(qint32 lineCount, qint32 windowHeight) const;

    BoardSurface *m_BoardForm = nullptr; // not owned
    qint32 m_ColumnWidth = 0;
    qint32 m_LineHeight = 0;
    qint32 m_CurrentLeft = 0;
    qint32 m_CurrentTop = 0;
    qint32 m_LabelCount = 0;
    qint32 m_ColumnCount = 1;
};

} // namespace rankery::render
