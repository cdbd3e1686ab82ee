#pragma once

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

// The Joker picture file decoded; 53 when it is missing, 75 when it is a
// folder, 481 when it is no picture, each naming the file.
QImage ReadBoardPicture(const QString &fileName);

} // namespace rankery::ui
