/*
 * Keeps the list of the board's keys and presents it as text or painted over the board.
 * BoardHelpText and PaintBoardHelp both read BoardKeys, so a key added there appears in both.
 * Painting first tries font sizes downwards, measuring the whole list at each, and then draws the
 * rows with the measures of the size it stopped at.
 */
#include "ui/board/BoardHelp.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace rankery::ui {

namespace {

QString title()
{
    return QCoreApplication::translate("BoardHelp", "Keys on the board");
}

QString anyKey()
{
    return QCoreApplication::translate("BoardHelp", "Any key hides this.");
}

struct Metrics
{
    qreal keys = 0; // the widest keys
    qreal what = 0;
    qreal line = 0;
    qreal title = 0;
};

// Keys are measured in bold and their meanings in plain, the way PaintBoardHelp draws them, and on
// the device that is painted on.
Metrics measure(const QFont &plain, const QFont &bold, QPaintDevice *device)
{
    const QFontMetricsF p(plain, device);
    const QFontMetricsF b(bold, device);
    Metrics m;
    for (const BoardKey &key : BoardKeys()) {
        m.keys = std::max(m.keys, b.horizontalAdvance(key.keys));
        m.what = std::max(m.what, p.horizontalAdvance(key.what));
    }
    // The closing hint runs across both columns, so the second needs only what the first does not
    // cover: a hint 200 wide over keys 120 wide asks for 80.
    m.what = std::max(m.what, p.horizontalAdvance(anyKey()) - m.keys);
    m.title = b.horizontalAdvance(title());
    m.line = std::max(p.height(), b.height()) * 1.1; // the board's line
    return m;
}

} // namespace

QList<BoardKey> BoardKeys()
{
    // The lambda hands translate() a variable, which the translation tools cannot collect;
    // QT_TRANSLATE_NOOP marks each literal for them. The look-up happens at each call, so it
    // follows the translator installed at that time.
    const auto text
        = [](const char *source) { return QCoreApplication::translate("BoardHelp", source); };
    return {
        {text(QT_TRANSLATE_NOOP("BoardHelp", "3, 2, 1")),
         text(QT_TRANSLATE_NOOP("BoardHelp", "Reveal third, second, first place"))},
        {text(QT_TRANSLATE_NOOP("BoardHelp", "Page Down, Space")),
         text(QT_TRANSLATE_NOOP("BoardHelp", "Next page"))},
        {text(QT_TRANSLATE_NOOP("BoardHelp", "Page Up")),
         text(QT_TRANSLATE_NOOP("BoardHelp", "Page before"))},
        {text(QT_TRANSLATE_NOOP("BoardHelp", "Home, End")),
         text(QT_TRANSLATE_NOOP("BoardHelp", "First page, last page"))},
        {text(QT_TRANSLATE_NOOP("BoardHelp", "F7")),
         text(QT_TRANSLATE_NOOP("BoardHelp", "The round chosen in the main window"))},
        {text(QT_TRANSLATE_NOOP("BoardHelp", "F8")),
         text(QT_TRANSLATE_NOOP("BoardHelp", "The whole quiz"))},
        {text(QT_TRANSLATE_NOOP("BoardHelp", "Left, Right")),
         text(QT_TRANSLATE_NOOP("BoardHelp", "The round before, the round after"))},
        {text(QT_TRANSLATE_NOOP("BoardHelp", "?, F1")),
         text(QT_TRANSLATE_NOOP("BoardHelp", "These keys"))},
        {text(QT_TRANSLATE_NOOP("BoardHelp", "Escape")),
         text(QT_TRANSLATE_NOOP("BoardHelp", "Close the board"))},
    };
}

QString BoardHelpText()
{
    QStringList lines{title()};
    for (const BoardKey &key : BoardKeys())
        lines << key.keys + QStringLiteral("  ") + key.what;
    lines << anyKey();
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
    // A size below 1 is tried as 1. If even size 1 does not fit, the loop runs out with that
    // size's fonts and measures still set, and the box is drawn larger than nine tenths of the
    // board.
    for (int size = std::max(points, 1); size >= 1; --size) {
        plain.setPointSize(size);
        bold.setPointSize(size);
        m = measure(plain, bold, painter.device());
        const qreal gap = m.line; // between the keys and what they do
        width = std::max(m.title, m.keys + gap + m.what) + m.line;
        // Nine keys make 11 lines and a box 12 lines high: the rows plus half a line above and
        // half below. The width gets its margin the same way.
        height = m.line * (static_cast<qreal>(lines) + 1);
        if (width <= board.width() * 0.9 && height <= board.height() * 0.9)
            break;
    }
    const QRectF box(board.center().x() - width / 2, board.center().y() - height / 2, width,
                     height);
    painter.save();
    painter.fillRect(box, back);
    // The frame grows with the text, a line of 48 giving a pen of 3, and never gets thinner than
    // 1.
    painter.setPen(QPen(fore, std::max<qreal>(1, m.line / 16)));
    painter.drawRect(box);
    const qreal left = box.left() + m.line / 2;
    qreal top = box.top() + m.line / 2;
    // Draws at the current top, which it sees by reference but does not move. That lets the two
    // halves of a key's row share one top; the caller steps down after both.
    const auto row
        = [&](const QString &text, const QFont &font, qreal x, Qt::Alignment align, qreal w) {
              painter.setFont(font);
              painter.drawText(QRectF(x, top, w, m.line),
                               align | Qt::AlignVCenter | Qt::TextSingleLine, text);
          };
    row(title(), bold, left, Qt::AlignHCenter, box.width() - m.line);
    top += m.line;
    for (const BoardKey &key : BoardKeys()) {
        row(key.keys, bold, left, Qt::AlignLeft, m.keys);
        row(key.what, plain, left + m.keys + m.line, Qt::AlignLeft, m.what);
        top += m.line;
    }
    row(anyKey(), plain, left, Qt::AlignLeft, box.width() - m.line);
    // Gives the caller back its own pen and font.
    painter.restore();
}

} // namespace rankery::ui
