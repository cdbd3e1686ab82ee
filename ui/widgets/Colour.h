#pragma once

#include <QColor>
#include <QtGlobal>

// Colours are held as blue * 65536 + green * 256 + red; widgets want QColor.
namespace rankery::ui {

QColor ToQColor(qint32 colour);
qint32 FromQColor(const QColor &colour);

} // namespace rankery::ui
