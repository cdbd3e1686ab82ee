#pragma once

#include <QRect>
#include <QtGlobal>

// Window lengths are held in twips; widgets want pixels of the primary screen.
namespace rankery::ui {

double ScreenDpi(); // the primary screen's logical dots per inch (96 without a screen)
int Px(qint32 twips);
// Each of left, top, width and height converted on its own, as a window's
// design table lists them.
QRect PxRect(qint32 left, qint32 top, qint32 width, qint32 height);

} // namespace rankery::ui
