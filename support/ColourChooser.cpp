#include "support/ColourChooser.h"

namespace rankery::support {

namespace {

std::shared_ptr<ColourChooserService> &colourService()
{
    static std::shared_ptr<ColourChooserService> service;
    return service;
}

} // namespace

void InstallColourChooserService(std::shared_ptr<ColourChooserService> service)
{
    colourService() = std::move(service);
}

std::optional<qint32> ChooseColour(const QString &title, qint32 initial)
{
    // Keep the service alive even if the answer installs another one.
    const std::shared_ptr<ColourChooserService> service = colourService();
    return service ? service->choose(title, initial) : std::nullopt;
}

} // namespace rankery::support
