/*
 * Holds the rules for placing label text, for measuring the rows its ink takes and for decoding a
 * picture file. PaintedInk measures by painting off screen and scanning the result; TextInk avoids
 * most of that work by joining remembered measurements of single characters, and hands text
 * outside its range to PaintedInk whole. Failures to read a picture leave through support::raise,
 * with a code for each cause.
 */
#include "ui/board/BoardParts.h"

#include "support/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace rankery::ui {

// A value other than 1 or 2 counts as left.
Qt::Alignment LabelAlignment(qint32 alignment)
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment == 1)
        horizontal = Qt::AlignRight;
    else if (alignment == 2)
        horizontal = Qt::AlignHCenter;
    return horizontal | Qt::AlignVCenter;
}

QRect TextBox(const QRect &cell, Qt::Alignment alignment, int inset)
{
    // Only the one edge moves, so the box gets narrower: a cell from 0 to 99 with an inset of 5
    // gives 5 to 99 when left-aligned and 0 to 94 when right-aligned.
    QRect text = cell;
    if (alignment & Qt::AlignLeft)
        text.setLeft(text.left() + inset);
    else if (alignment & Qt::AlignRight)
        text.setRight(text.right() - inset);
    return text;
}

InkRows PaintedInk(const QFont &font, const QString &text, int cellPx, double dotsPerInch)
{
    if (text.isEmpty() || cellPx <= 0)
        return {};
    // The metrics need a device of the same resolution as the canvas, or a font sized in points
    // would be measured at another pixel size than it is painted. An inch is 0.0254 metres, so 96
    // dots per inch become 3780 per metre.
    QImage probe(1, 1, QImage::Format_Alpha8);
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    probe.setDotsPerMeterX(dotsPerMetre);
    probe.setDotsPerMeterY(dotsPerMetre);
    const QFontMetricsF metrics(font, &probe);
    // Room for ink that reaches out of the cell by up to a line each way.
    const int margin = static_cast<int>(std::ceil(metrics.height())) + 2;
    const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 2 * margin;
    QImage canvas(std::max(1, width), cellPx + 2 * margin, QImage::Format_Alpha8);
    canvas.setDotsPerMeterX(dotsPerMetre);
    canvas.setDotsPerMeterY(dotsPerMetre);
    // A new QImage holds undefined bytes, which the scan below would take for ink.
    canvas.fill(0);
    {
        // The painter ends with this block, before the rows are read.
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The cell starts margin rows down the canvas, and TextDontClip lets ink run out into the
        // margins, where it is still counted.
        painter.drawText(QRect(margin, margin, width - 2 * margin, cellPx),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                         text);
    }
    int first = -1, last = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const uchar *row = canvas.constScanLine(y);
        // The faintest antialiased pixel counts as ink.
        if (std::any_of(row, row + canvas.width(), [](uchar alpha) { return alpha != 0; })) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    if (first < 0)
        return {};
    // Back to rows counted from the cell's top. With a margin of 20, ink in canvas rows 28 to 51
    // gives 8 and 32. A negative top means ink above the cell.
    return {first - margin, last + 1 - margin};
}

InkRows TextInk(const QFont &font, const QString &text, int cellPx, double dotsPerInch)
{
    // No combining mark lies below U+0250.
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x250; }))
        return PaintedInk(font, text, cellPx, dotsPerInch);
    // The cell's height belongs to the key because centring moves the baseline with it.
    struct Key
    {
        QString face;
        int cellPx;
        char16_t character;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key &key) const noexcept
        {
            return qHashMulti(0, key.face, key.cellPx, key.character);
        }
    };
    static std::unordered_map<Key, InkRows, KeyHash> known; // the program's one thread
    // The resolution is part of the face, as the same font in points inks other rows at another
    // one.
    const QString face = font.key() + u'@' + QString::number(dotsPerInch);
    InkRows ink;
    bool inked = false;
    for (const QChar c : text) {
        const Key key{face, cellPx, c.unicode()};
        auto it = known.find(key);
        if (it == known.end())
            it = known.emplace(key, PaintedInk(font, QString(c), cellPx, dotsPerInch)).first;
        const InkRows &glyph = it->second;
        // Its rows of 0 and 0 would otherwise pull the joined top up to the cell's edge.
        if (glyph.top == glyph.bottom)
            continue; // a space
        // The union of both ranges: 8 to 30 and 14 to 36 give 8 to 36.
        ink = inked ? InkRows{std::min(ink.top, glyph.top), std::max(ink.bottom, glyph.bottom)}
                    : glyph;
        inked = true;
    }
    return ink;
}

QImage ReadBoardPicture(const QString &fileName)
{
    const QFileInfo file(fileName);
    const QString name = QDir::toNativeSeparators(fileName);
    // Asked first, because a folder also exists and would pass the next check, then fail as an
    // unreadable picture.
    if (file.isDir())
        support::raise(support::err::PathFileAccess,
                       QCoreApplication::translate(
                           "BoardParts", "The Joker picture %1 is a folder, not a picture")
                           .arg(name));
    if (!file.exists())
        support::raise(
            support::err::FileNotFound,
            QCoreApplication::translate("BoardParts", "The Joker picture %1 is missing").arg(name));
    QImageReader reader(fileName);
    QImage image = reader.read();
    if (image.isNull())
        support::raise(
            support::err::InvalidPicture,
            QCoreApplication::translate("BoardParts", "The Joker picture %1 cannot be read: %2")
                .arg(name, reader.errorString()));
    return image;
}

} // namespace rankery::ui
