#pragma once

#include <QPageLayout>

class QPrinter;

namespace rankery::ui {

// Every printed page keeps this much paper clear on each side, or more where
// the printer cannot print so near the edge: many printers cut off the few
// millimetres their drivers claim to reach.
inline constexpr double SafeMarginMm = 10.0;

// Sets the orientation and the margins: each the larger of SafeMarginMm and
// the printer's own least margin on that side. What is drawn inside the
// printer's page rectangle then stays inside the printable area.
void SetSafePage(QPrinter &printer, QPageLayout::Orientation orientation);

} // namespace rankery::ui
