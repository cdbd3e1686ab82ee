#pragma once

#include "render/BoardSnapshot.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QVariantAnimation>

class QPainter;

// "Reveal: spotlight": a place shown alone across the whole board before it
// goes into its line. It fades in over a quarter of a second (a cut where
// the desktop asks for reduced motion and Qt tells) and ends by itself after
// four seconds, or at the next key.
namespace rankery::ui {

class BoardSpotlight : public QObject
{
    Q_OBJECT

public:
    explicit BoardSpotlight(QObject *parent = nullptr);

    static constexpr int ShownMs = 4000;
    static constexpr int FadeMs = 250;

    // Whether the desktop asks for no motion, where Qt exposes that.
    static bool ReducedMotion();

    // Shows the place's lines (all the teams tied at it), in its colours.
    void start(qint32 position, const QList<render::BoardSnapshotLine> &lines);
    void stop();
    bool active() const { return m_position > 0; }
    qint32 position() const { return m_position; }
    const QList<render::BoardSnapshotLine> &lines() const { return m_lines; }
    // 0 to 1 while fading in.
    qreal opacity() const { return m_opacity; }

    // Paints the place, every name and the total in the largest font of
    // family that fits the board.
    void paint(QPainter &painter, const QRect &board, const QString &family) const;

signals:
    void changed(); // repaint
    void timedOut(); // four seconds passed: the place goes into its line

private:
    qint32 m_position = 0;
    QList<render::BoardSnapshotLine> m_lines;
    qreal m_opacity = 1;
    QVariantAnimation m_fade;
    QTimer m_timer;
};

} // namespace rankery::ui
