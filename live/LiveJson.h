#pragma once

#include "render/BoardSnapshot.h"

#include <QByteArray>
#include <QString>

namespace rankery::live {

// The snapshot as the page reads it: state ("none", "open" or "closed"),
// serial, heading, page mark, corner note, colours as "#rrggbb", font and the lines with
// position, place and total as the board shows them, name, joker and
// colours. A snapshot holds no hidden line, so neither does this text.
QByteArray BoardJson(const render::BoardSnapshot &snapshot);

// A board colour (blue * 65536 + green * 256 + red) as "#rrggbb".
QString CssColour(qint32 colour);

} // namespace rankery::live
