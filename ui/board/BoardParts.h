#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QtGlobal>

// What the board window and its preview in the settings window draw alike,
// so that the preview never promises what the board does not do.
namespace rankery::ui {

// A label's alignment as the layout gives it (0 left, 1 right, 2 centred),
// always centred from top to bottom.
Qt::Alignment LabelAlignment(qint32 alignment);

// Where a label's text goes in its cell: moved in by inset pixels from the
// side it is aligned to; a centred text has the whole cell.
QRect TextBox(const QRect &cell, Qt::Alignment alignment, int inset);

// The pixel rows a text's ink takes when a label paints it centred in a cell
// cellPx pixels high: from the first row with ink to the one after the last,
// counted from the cell's top (0 and 0 without ink). Found by painting the
// text as the label does, on a picture of the board's resolution, so that
// hinting and antialiasing count as they will on the screen.
struct InkRows
{
    int top = 0;
    int bottom = 0;
};
InkRows PaintedInk(const QFont &font, const QString &text, int cellPx, double dotsPerInch);

// The same, for Latin text from each character's own ink, painted once per
// face, cell and character for the whole run of the program: every text in
// a cell sits on the same baseline, and a glyph's rows do not depend on what
// stands beside it. Other scripts are painted whole.
InkRows TextInk(const QFont &font, const QString &text, int cellPx, double dotsPerInch);

// The Joker picture file decoded; 53 when it is missing, 75 when it is a
// folder, 481 when it is no picture, each naming the file.
QImage ReadBoardPicture(const QString &fileName);

} // namespace rankery::ui
