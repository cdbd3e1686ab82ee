#pragma once

#include "render/BoardLayout.h"
#include "support/Settings.h"

#include <QString>
#include <QtGlobal>

namespace rankery::render {

// How the board looks, taken once from the settings: what the renderer, the
// board window and the settings window's preview draw with.
struct BoardLook
{
    BoardSettings layout; // font, pads, margins, label width, footer, fit
    // Colours are blue * 65536 + green * 256 + red.
    qint32 background = 0;
    qint32 foreA = 0; // odd places from the 4th, and the heading
    qint32 backA = 0;
    qint32 foreB = 0; // even places from the 4th
    qint32 backB = 0;
    qint32 hideLast = 0; // the last this many lines stay off the board
    qint32 scoreScale = 1; // units in one point of a score: 2 with half points
    bool spotlight = false; // each of places 3, 2, 1 shown alone before its line fills
    bool fromTheBottom = false; // the board opens on the last places' page
    bool standardRanking = false; // a tie for a place leaves the next one empty
    QString jokerPicture; // the file a played Joker shows

    // Why no board can be drawn with these settings, naming the setting
    // (problemNumber 13 or 380); empty when one can.
    int problemNumber = 0;
    QString problem;
};

// The look settings give, the Joker picture in programFolder (ending in "/").
// FontSize is read here, the one place its text becomes points.
BoardLook BoardLookOf(const support::Settings &settings, const QString &programFolder);

} // namespace rankery::render
