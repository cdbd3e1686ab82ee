#pragma once

#include <QList>

class QWidget;

// Windows laid out at fixed places make room for captions that run longer
// in another language. The English captions fit the places they were given,
// so in English nothing moves.
namespace rankery::ui {

// The width the widget needs to show its caption whole: a label's or a
// button's text with its icon, indicator and margins.
int CaptionWidth(const QWidget &widget);

// A row of widgets placed left to right: each one whose caption needs more
// room grows, the widgets after it move along, and flexible (a list, a
// combo box or a status line in the row) gives the room up.
void FitRow(const QList<QWidget *> &row, QWidget *flexible);

// A widget at the right edge grows to the left.
void FitLeftwards(QWidget &widget);

} // namespace rankery::ui
