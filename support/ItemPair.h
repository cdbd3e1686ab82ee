#pragma once

#include <QString>

namespace rankery::support {

// One name=value entry of a settings section.
struct ItemPair
{
    QString name;
    QString Value;
};

} // namespace rankery::support
