#pragma once

#include "render/BoardSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <unordered_map>
#include <vector>

class QPaintDevice;

namespace rankery::ui {

// The board's fonts and the measures of its texts: one font per face, size
// and weight, shared by every element using it, measured on the board's own
// device as it will be painted. The layout asks for the same few faces and
// texts again and again, so each answer is kept for the board's life.
class BoardFaces
{
public:
    explicit BoardFaces(const QPaintDevice *device);
    Q_DISABLE_COPY_MOVE(BoardFaces)

    QFont font(const QString &family, qint32 points, bool bold) const;
    render::TextExtent measureText(const QString &fontName, qint32 points, bool bold,
                                   const QString &text, double dotsPerInch) const;
    render::TextInk measureInk(const QString &fontName, qint32 points, bool bold,
                               const QString &text, qint32 cellHeight, double dotsPerInch) const;

private:
    struct Face
    {
        Face(const QFont &f, const QFontMetricsF &m)
            : font(f)
            , metrics(m)
        {
        }
        QFont font;
        QFontMetricsF metrics;
        mutable int height = -1; // pixels, every text alike
        mutable qint32 heightTwips = 0;
        mutable QHash<QString, render::TextExtent> measured; // shaped texts
        mutable std::vector<qreal> advances = std::vector<qreal>(0x250, -1); // Latin, as met
        mutable QHash<std::pair<int, QString>, render::TextInk> ink; // by cell height in pixels
    };
    struct FaceKey
    {
        QString family;
        qint32 points = 0;
        bool bold = false;
        bool operator==(const FaceKey &) const = default;
    };
    struct FaceKeyHash
    {
        std::size_t operator()(const FaceKey &key) const noexcept
        {
            return qHashMulti(0, key.family, key.points, key.bold);
        }
    };
    const Face &face(const QString &family, qint32 points, bool bold) const;

    const QPaintDevice *m_device;
    // A node map, so that a face stays where it is.
    mutable std::unordered_map<FaceKey, Face, FaceKeyHash> m_faces;
    mutable const Face *m_lastFace = nullptr; // asked for again and again
    mutable FaceKey m_lastFaceKey;
};

} // namespace rankery::ui
