#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;

// The board's own help: what "?" or F1 shows over the board, listing every
// key the board answers to.
namespace rankery::ui {

struct BoardKey
{
    QString keys; // as the keyboard names them: "Page Down, Space"
    QString what;
};

// Every key of the board, in the order the help lists them.
QList<BoardKey> BoardKeys();

// The help as text, one key a line: what a reader of the board (the live
// page, a test) gets of it.
QString BoardHelpText();

// Paints the help in the middle of board: a box in the board's background,
// framed in its text colour, the keys in the board's font as large as fits,
// at most points.
void PaintBoardHelp(QPainter &painter, const QRect &board, const QString &family, int points,
                    const QColor &back, const QColor &fore);

} // namespace rankery::ui
