#include "ui/board/BoardFaces.h"

#include "ui/board/BoardParts.h"

#include "support/Twips.h"

#include <algorithm>
#include <cmath>

namespace rankery::ui {

BoardFaces::BoardFaces(const QPaintDevice *device)
    : m_device(device)
{
}

const BoardFaces::Face &BoardFaces::face(const QString &family, qint32 points, bool bold) const
{
    if (m_lastFace && m_lastFaceKey.points == points && m_lastFaceKey.bold == bold
        && m_lastFaceKey.family == family)
        return *m_lastFace;
    FaceKey key{family, points, bold};
    auto it = m_faces.find(key);
    if (it == m_faces.end()) {
        QFont f(family);
        f.setPointSize(std::clamp(points, 1, 1000));
        f.setBold(bold);
        it = m_faces.try_emplace(key, f, QFontMetricsF(f, m_device)).first;
    }
    m_lastFace = &it->second;
    m_lastFaceKey = std::move(key);
    return *m_lastFace;
}

QFont BoardFaces::font(const QString &family, qint32 points, bool bold) const
{
    return face(family, points, bold).font;
}

// Measured in the board's own resolution, as it will be painted.
render::TextExtent BoardFaces::measureText(const QString &fontName, qint32 points, bool bold,
                                           const QString &text, double dpi) const
{
    const Face &face = this->face(fontName, points, bold);
    const QFontMetricsF &metrics = face.metrics;
    // A pixel more each way for the rounding of the cell edges.
    if (face.height < 0) {
        face.height = static_cast<int>(std::ceil(metrics.ascent() + metrics.descent())) + 1;
        face.heightTwips = support::PixelsToTwips(face.height, dpi); // the board keeps its dpi
    }
    // Latin text is measured from each character's own advance, which leaves
    // out the kerning that only ever tightens it (plus a fiftieth for safety):
    // shaping every name at every size tried would cost more than painting
    // the whole board. Summing the advances costs no more than finding the
    // text among those measured, so only shaped texts are kept. No combining
    // mark lies below U+0250; other scripts are shaped.
    qreal advance = 0;
    bool latin = true;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= face.advances.size()) {
            latin = false;
            break;
        }
        qreal &known = face.advances[code];
        if (known < 0)
            known = metrics.horizontalAdvance(c);
        advance += known;
    }
    if (latin) {
        const int width = static_cast<int>(std::ceil(advance * 1.02)) + 1;
        return {support::PixelsToTwips(width, dpi), face.heightTwips};
    }
    if (const auto known = face.measured.constFind(text); known != face.measured.cend())
        return *known; // the layout asks again for the widest texts
    const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 1;
    const render::TextExtent extent{support::PixelsToTwips(width, dpi), face.heightTwips};
    face.measured.insert(text, extent);
    return extent;
}

// The ink as the board's own painting puts it, each character painted once
// (TextInk); a text's is kept, as the layout may ask for it again.
render::TextInk BoardFaces::measureInk(const QString &fontName, qint32 points, bool bold,
                                       const QString &text, qint32 cellHeight, double dpi) const
{
    const Face &face = this->face(fontName, points, bold);
    const int cellPx = support::TwipsToPixels(cellHeight, dpi);
    const std::pair<int, QString> key(cellPx, text);
    if (const auto known = face.ink.constFind(key); known != face.ink.cend())
        return *known;
    const InkRows rows = TextInk(face.font, text, cellPx, dpi);
    // Counted from both edges, so that ink on the cell's last row is inside it.
    const render::TextInk ink{support::PixelsToTwips(rows.top, dpi),
                              cellHeight - support::PixelsToTwips(cellPx - rows.bottom, dpi)};
    face.ink.insert(key, ink);
    return ink;
}

// The model holds the pages and the page shown.

} // namespace rankery::ui
