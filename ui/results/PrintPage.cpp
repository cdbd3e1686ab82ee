#include "ui/results/PrintPage.h"

#include <QPrinter>

#include <algorithm>

namespace rankery::ui {

void SetSafePage(QPrinter &printer, QPageLayout::Orientation orientation)
{
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(orientation);
    layout.setUnits(QPageLayout::Millimeter);
    // The least margins hold for this orientation only, so they are read
    // after it is set.
    const QMarginsF least = layout.minimumMargins();
    layout.setMargins(
        QMarginsF(std::max(least.left(), SafeMarginMm), std::max(least.top(), SafeMarginMm),
                  std::max(least.right(), SafeMarginMm), std::max(least.bottom(), SafeMarginMm)));
    printer.setPageLayout(layout);
}

} // namespace rankery::ui
