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
    // Opens at initial; the colour chosen, or nothing when cancelled. Colours
    // are blue * 65536 + green * 256 + red.
    virtual std::optional<qint32> choose(const QString &title, qint32 initial) = 0;
};

void InstallColourChooserService(std::shared_ptr<ColourChooserService> service);
std::optional<qint32> ChooseColour(const QString &title, qint32 initial);

} // namespace rankery::support
