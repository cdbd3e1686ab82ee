#include "render/RenderObject.h"

#include "support/Convert.h"
#include "support/Globals.h"

namespace rankery::render {

namespace {

// A board makes four objects a line, all from one FontSize text; it is read
// once for as long as that text stays the same.
qint32 BoardFontSize()
{
    thread_local QString read;
    thread_local qint32 points = 0;
    if (read.isNull() || AppSettings().FontSize != read) {
        points = support::ToLong(AppSettings().FontSize); // fails before anything is kept
        read = AppSettings().FontSize;
    }
    return points;
}

} // namespace

RenderObject::RenderObject()
    : m_fontSize(BoardFontSize())
    , m_fontName(AppSettings().FontName)
{
}

} // namespace rankery::render
