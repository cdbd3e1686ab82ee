/*
 * Measures how wide a caption needs to be and moves or resizes widgets in fixed layouts to match.
 * CaptionWidth supplies the needed width, and both fitting functions act only on a shortfall, so
 * captions with room to spare change nothing.
 */
#include "ui/widgets/TextFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace rankery::ui {

int CaptionWidth(const QWidget &widget)
{
    // A push button's own size hint has a minimum width that a short
    // caption in a narrow button never needed.
    if (const auto *button = qobject_cast<const QPushButton *>(&widget)) {
        const QStyle *style = button->style();
        const int margins = 2
                            * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                               + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        QString text = button->text();
        // The mnemonic marker takes no room of its own: "&Save" is measured as "Save".
        text.remove(QLatin1Char('&'));
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return button->fontMetrics().horizontalAdvance(text) + icon + margins;
    }
    if (qobject_cast<const QLabel *>(&widget) || qobject_cast<const QAbstractButton *>(&widget))
        return widget.sizeHint().width();
    // Other widgets report their present width, so they never ask to grow.
    return widget.width();
}

void FitRow(const QList<QWidget *> &row, QWidget *flexible)
{
    int growth = 0;
    for (const QWidget *widget : row) {
        if (widget != flexible)
            growth += std::max(0, CaptionWidth(*widget) - widget->width());
    }
    if (growth == 0)
        return;
    QList<QWidget *> ordered = row;
    // Left-to-right order matters, as shift carries the growth of the widgets already passed.
    std::ranges::sort(ordered, {}, [](const QWidget *widget) { return widget->x(); });
    int shift = 0;
    for (QWidget *widget : ordered) {
        const int old = widget->width();
        // With a button of 50 needing 60 before a list of 200, the button becomes 60, the list
        // moves 10 right and shrinks to 190, and shift is back at 0.
        const int width = widget == flexible ? old - growth : std::max(old, CaptionWidth(*widget));
        widget->setGeometry(widget->x() + shift, widget->y(), width, widget->height());
        shift += width - old;
    }
}

void FitLeftwards(QWidget &widget)
{
    const int growth = CaptionWidth(widget) - widget.width();
    if (growth > 0)
        widget.setGeometry(widget.x() - growth, widget.y(), widget.width() + growth,
                           widget.height());
}

} // namespace rankery::ui
