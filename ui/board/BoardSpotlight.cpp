/*
 * Shows one place across the whole board for a limited time. start stores the lines and sets the
 * fade and the timer going; the fade's ticks update the opacity and emit changed, and the timer
 * emits timedOut. The timer does not end the spotlight: it stays active until stop sets the
 * position back to 0. paint changes no state and draws from what start stored.
 */
#include "ui/board/BoardSpotlight.h"

#include "ui/widgets/Colour.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QPainter>
#include <QStyleHints>

#include <algorithm>

namespace rankery::ui {

namespace {

// The array holds the marked source texts, and translation happens at the call, in the language
// then installed. Position 2 reads places[1]; 4 gives "Place 4".
QString PlaceText(qint32 position)
{
    static const char *const places[] = {QT_TRANSLATE_NOOP("BoardSpotlight", "1st place"),
                                         QT_TRANSLATE_NOOP("BoardSpotlight", "2nd place"),
                                         QT_TRANSLATE_NOOP("BoardSpotlight", "3rd place")};
    return position >= 1 && position <= 3
               ? QCoreApplication::translate("BoardSpotlight", places[position - 1])
               : QCoreApplication::translate("BoardSpotlight", "Place %1").arg(position);
}

} // namespace

BoardSpotlight::BoardSpotlight(QObject *parent)
    : QObject(parent)
{
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    m_fade.setDuration(FadeMs);
    m_fade.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = value.toReal();
        emit changed();
    });
    m_timer.setSingleShot(true);
    m_timer.setInterval(ShownMs);
    connect(&m_timer, &QTimer::timeout, this, &BoardSpotlight::timedOut);
}

bool BoardSpotlight::ReducedMotion()
{
    // Qt 6.4 has no such hint; a later Qt that names it is followed.
    const QStyleHints *hints = QGuiApplication::styleHints();
    if (!hints)
        return false;
    // The property is looked up by name at run time, so the code builds without it;
    // indexOfProperty gives -1 for an unknown name.
    const QMetaObject *meta = hints->metaObject();
    for (const char *name : {"reducedMotion", "prefersReducedMotion"}) {
        const int index = meta->indexOfProperty(name);
        if (index >= 0)
            return meta->property(index).read(hints).toBool();
    }
    return false;
}

void BoardSpotlight::start(qint32 position, const QList<render::BoardSnapshotLine> &lines)
{
    m_position = position;
    m_lines = lines;
    // A fade still running from an earlier place would go on changing the opacity, even where
    // reduced motion starts no new one.
    m_fade.stop();
    if (ReducedMotion()) {
        m_opacity = 1;
    } else {
        m_opacity = 0;
        m_fade.start();
    }
    // Starting a running timer begins its interval again, so a new place gets the full time.
    m_timer.start();
    emit changed();
}

void BoardSpotlight::stop()
{
    m_fade.stop();
    m_timer.stop();
    m_position = 0;
    m_lines.clear();
    m_opacity = 1;
    emit changed();
}

void BoardSpotlight::paint(QPainter &painter, const QRect &board, const QString &family) const
{
    if (!active() || m_lines.isEmpty())
        return;
    const render::BoardSnapshotLine &first = m_lines.first();
    QStringList texts{PlaceText(m_position)};
    for (const render::BoardSnapshotLine &line : m_lines)
        texts << line.TeamName;
    texts << first.Total;

    // The largest font at which every text fits nine tenths of the board's
    // width, and all of them, a line each, nine tenths of its height.
    QFont font(family);
    font.setBold(true);
    qreal lineHeight = 0;
    // Besides answering, this leaves font and lineHeight set for the size it tried.
    const auto fits = [&](int pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font, painter.device());
        lineHeight = metrics.height() * 1.1;
        if (lineHeight * static_cast<qreal>(texts.size()) > board.height() * 0.9)
            return false;
        return std::all_of(texts.cbegin(), texts.cend(), [&](const QString &text) {
            return metrics.horizontalAdvance(text) <= board.width() * 0.9;
        });
    };
    int low = 1, high = std::max(1, board.height());
    while (low < high) { // the largest size that fits
        // Rounding up keeps the search moving: with low 4 and high 5 the middle is 5, while
        // rounding down would give 4 again and again when 4 fits.
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    // The last size tried may have been one too large, so font and lineHeight are set again for
    // the one found. If not even size 1 fits, 1 is used.
    fits(low);

    painter.save();
    // The opacity covers the background as well, so the board shows through during the fade. The
    // restore at the end keeps it from what is painted afterwards.
    painter.setOpacity(m_opacity);
    painter.fillRect(board, ToQColor(first.BackColour));
    painter.setPen(ToQColor(first.ForeColour));
    painter.setFont(font);
    // Centres the block of lines: five lines of 40 around a centre at 300 start at 200.
    qreal top = board.center().y() - lineHeight * static_cast<qreal>(texts.size()) / 2;
    for (const QString &text : texts) {
        painter.drawText(QRectF(board.left(), top, board.width(), lineHeight),
                         Qt::AlignCenter | Qt::TextSingleLine, text);
        top += lineHeight;
    }
    painter.restore();
}

} // namespace rankery::ui
