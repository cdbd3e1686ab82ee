#include "render/RenderObject.h"

#include "support/Convert.h"
#include "support/Globals.h"

namespace rankery::render {

RenderObject::RenderObject()
    : m_fontSize(support::ToLong(rankery::FontSize))
    , m_fontName(rankery::FontName)
{
}

} // namespace rankery::render
