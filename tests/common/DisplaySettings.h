#pragma once

#include "support/Globals.h"

#include <QString>

namespace rankery::test {

// The board's settings as a fresh settings file gives them.
inline void UseDefaultDisplaySettings()
{
    FontName = QStringLiteral("Arial");
    FontSize = QStringLiteral("32");
    BackGround = 0;
    BColorA = 16576;
    BColorB = 16512;
    FColorA = 8454143;
    FColorB = 8454143;
    CellPadX = 40;
    CellPadY = 80;
    LeftMargin = 200;
    RightMargin = 200;
    LabelWidth = 7;
    Footer = 500;
}

} // namespace rankery::test
