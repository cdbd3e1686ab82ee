#pragma once

#include "render/BoardSnapshot.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace rankery::live {

// The snapshot as the page reads it: state ("none", "open" or "closed"),
// serial, heading, page mark, corner note, colours as "#rrggbb", font, the
// lines of the page the board shows ("lines": position, place and total as
// the board shows them, name, joker and colours) and those of its other pages
// ("otherPages": the same and "boardPage", counted from 1), and how many
// hidden lines each leaves out ("unshown", "unshownOtherPages"), and the
// page's own words in the program's language ("texts"). A snapshot holds no
// hidden line, so neither does this text: of those, only the count.
QByteArray BoardJson(const render::BoardSnapshot &snapshot);

// The page's words, by name, in the program's language: "lang" its code,
// "%1" and "%2" where the page puts a team's name or a number.
QJsonObject PageTexts();

// The marking page's words, by name, in the program's language, as
// PageTexts; "%1" to "%3" where the page puts a name or a score.
QJsonObject MarkPageTexts();

// A board colour (blue * 65536 + green * 256 + red) as "#rrggbb".
QString CssColour(qint32 colour);

} // namespace rankery::live
