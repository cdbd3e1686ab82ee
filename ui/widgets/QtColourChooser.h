#pragma once

#include "support/ColourChooser.h"

namespace rankery::ui {

// The colour chooser as a QColorDialog; cancelling gives no colour.
class QtColourChooser final : public support::ColourChooserService
{
public:
    std::optional<qint32> choose(const QString &title, qint32 initial) override;
};

} // namespace rankery::ui
