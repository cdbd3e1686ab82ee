#include "ui/widgets/Form.h"

#include <QCoreApplication>
#include <QEvent>

#include <vector>

namespace rankery::ui {

namespace {

std::vector<FormHolder *> &holders()
{
    // Made before the first holder, so it outlives them all.
    static std::vector<FormHolder *> registered;
    return registered;
}

} // namespace

FormHolder::FormHolder()
{
    holders().push_back(this);
}

bool UnloadForm(const QWidget *window)
{
    if (!window)
        return false;
    for (FormHolder *holder : holders()) {
        if (holder->window() == window) {
            holder->unload();
            return true;
        }
    }
    return false;
}

void UnloadAllForms()
{
    const std::vector<FormHolder *> all = holders();
    for (auto holder = all.rbegin(); holder != all.rend(); ++holder)
        (*holder)->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace rankery::ui
