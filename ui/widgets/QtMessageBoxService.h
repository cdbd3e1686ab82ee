#pragma once

#include "support/MessageBox.h"

namespace rankery::ui {

// Message boxes as QMessageBox dialogs, application-modal, taking the focus.
class QtMessageBoxService final : public support::MessageBoxService
{
public:
    support::MsgAnswer show(const QString &prompt, support::MsgButtons buttons,
                            support::MsgIcon icon, const QString &title,
                            support::MsgDefault defaultButton) override;
};

} // namespace rankery::ui
