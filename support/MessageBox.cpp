/*
 * Keeps the one shared service that answers message boxes and forwards each MsgBox call to it. The
 * standard error version holds the place at first and again whenever null is installed, so there
 * is a service to call either way.
 */
#include "support/MessageBox.h"

#include <cstdio>

namespace rankery::support {

namespace {

class StandardErrorMessages final : public MessageBoxService
{
public:
    MsgAnswer show(const QString &prompt, MsgButtons buttons, MsgIcon, const QString &title,
                   MsgDefault) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(prompt));
        // The default button plays no part here: a YesNo box gets No even when its default is
        // First.
        switch (buttons) {
        case MsgButtons::OKCancel: return MsgAnswer::Cancel;
        case MsgButtons::YesNo: return MsgAnswer::No;
        case MsgButtons::OK: break;
        }
        return MsgAnswer::OK;
    }
};

std::shared_ptr<MessageBoxService> &messageService()
{
    static std::shared_ptr<MessageBoxService> service = std::make_shared<StandardErrorMessages>();
    return service;
}

} // namespace

void InstallMessageBoxService(std::shared_ptr<MessageBoxService> service)
{
    messageService() = service ? std::move(service) : std::make_shared<StandardErrorMessages>();
}

MsgAnswer MsgBox(const QString &prompt, MsgButtons buttons, MsgIcon icon, const QString &title,
                 MsgDefault defaultButton)
{
    // Keep the service alive even if a box's answer installs another one.
    const std::shared_ptr<MessageBoxService> service = messageService();
    return service->show(prompt, buttons, icon, title, defaultButton);
}

} // namespace rankery::support
