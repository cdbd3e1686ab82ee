#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

// The colour chooser behind the settings window's "..." buttons. Cancelling is
// an answer (no colour), not an error.
namespace rankery::support {

class ColourChooserService
{
public:
    virtual ~ColourChooserService() = default;
    // A colour as blue * 65536 + green * 256 + red, or nothing when cancelled.
    virtual std::optional<qint32> choose(const QString &title) = 0;
};

void InstallColourChooserService(std::shared_ptr<ColourChooserService> service);
std::optional<qint32> ChooseColour(const QString &title);

} // namespace rankery::support
