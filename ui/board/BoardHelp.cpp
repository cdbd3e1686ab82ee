#include "ui/board/BoardHelp.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace rankery::ui {

namespace {

const QString Title = QStringLiteral("Keys on the board");
const QString AnyKey = QStringLiteral("Any key hides this.");

struct Metrics
{
    qreal keys = 0; // the widest keys
    qreal what = 0;
    qreal line = 0;
    qreal title = 0;
};

Metrics measure(const QFont &plain, const QFont &bold, QPaintDevice *device)
{
    const QFontMetricsF p(plain, device);
    const QFontMetricsF b(bold, device);
    Metrics m;
    for (const BoardKey &key : BoardKeys()) {
        m.keys = std::max(m.keys, b.horizontalAdvance(key.keys));
        m.what = std::max(m.what, p.horizontalAdvance(key.what));
    }
    m.what = std::max(m.what, p.horizontalAdvance(AnyKey) - m.keys);
    m.title = b.horizontalAdvance(Title);
    m.line = std::max(p.height(), b.height()) * 1.1; // the board's line
    return m;
}

} // namespace

const QList<BoardKey> &BoardKeys()
{
    static const QList<BoardKey> keys = {
        {QStringLiteral("3, 2, 1"), QStringLiteral("Reveal third, second, first place")},
        {QStringLiteral("Page Down, Space"), QStringLiteral("Next page")},
        {QStringLiteral("Page Up"), QStringLiteral("Page before")},
        {QStringLiteral("Home, End"), QStringLiteral("First page, last page")},
        {QStringLiteral("F7"), QStringLiteral("The round chosen in the main window")},
        {QStringLiteral("F8"), QStringLiteral("The whole quiz")},
        {QStringLiteral("Left, Right"), QStringLiteral("The round before, the round after")},
        {QStringLiteral("?, F1"), QStringLiteral("These keys")},
        {QStringLiteral("Escape"), QStringLiteral("Close the board")},
    };
    return keys;
}

QString BoardHelpText()
{
    QStringList lines{Title};
    for (const BoardKey &key : BoardKeys())
        lines << key.keys + QStringLiteral("  ") + key.what;
    lines << AnyKey;
    return lines.join(u'\n');
}

void PaintBoardHelp(QPainter &painter, const QRect &board, const QString &family, int points,
                    const QColor &back, const QColor &fore)
{
    // A line for the title, one per key, one for the closing hint, and half
    // a line of margin all round: the largest font up to points that fits
    // nine tenths of the board.
    const qsizetype lines = BoardKeys().size() + 2;
    QFont plain(family);
    QFont bold(family);
    bold.setBold(true);
    Metrics m;
    qreal width = 0, height = 0;
    for (int size = std::max(points, 1); size >= 1; --size) {
        plain.setPointSize(size);
        bold.setPointSize(size);
        m = measure(plain, bold, painter.device());
        const qreal gap = m.line; // between the keys and what they do
        width = std::max(m.title, m.keys + gap + m.what) + m.line;
        height = m.line * (static_cast<qreal>(lines) + 1);
        if (width <= board.width() * 0.9 && height <= board.height() * 0.9)
            break;
    }
    const QRectF box(board.center().x() - width / 2, board.center().y() - height / 2, width,
                     height);
    painter.save();
    painter.fillRect(box, back);
    painter.setPen(QPen(fore, std::max<qreal>(1, m.line / 16)));
    painter.drawRect(box);
    const qreal left = box.left() + m.line / 2;
    qreal top = box.top() + m.line / 2;
    const auto row
        = [&](const QString &text, const QFont &font, qreal x, Qt::Alignment align, qreal w) {
              painter.setFont(font);
              painter.drawText(QRectF(x, top, w, m.line),
                               align | Qt::AlignVCenter | Qt::TextSingleLine, text);
          };
    row(Title, bold, left, Qt::AlignHCenter, box.width() - m.line);
    top += m.line;
    for (const BoardKey &key : BoardKeys()) {
        row(key.keys, bold, left, Qt::AlignLeft, m.keys);
        row(key.what, plain, left + m.keys + m.line, Qt::AlignLeft, m.what);
        top += m.line;
    }
    row(AnyKey, plain, left, Qt::AlignLeft, box.width() - m.line);
    painter.restore();
}

} // namespace rankery::ui
