#pragma once

#include <QString>

#include <memory>

// Every message box of the program goes through this service. The windows
// install the Qt one at start-up; tests install a scripted fake.
namespace rankery::support {

enum class MsgButtons { OK, OKCancel, YesNo };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgAnswer { OK, Cancel, Yes, No };
// The button that Enter presses: the first (OK or Yes) or the second
// (Cancel or No), for questions where a slip must change nothing.
enum class MsgDefault { First, Second };

class MessageBoxService
{
public:
    virtual ~MessageBoxService() = default;
    // Waits until the operator answers; returns the button pressed.
    virtual MsgAnswer show(const QString &prompt, MsgButtons buttons, MsgIcon icon,
                           const QString &title, MsgDefault defaultButton)
        = 0;
};

// Until a service is installed, boxes go to standard error and get the safe
// answer (OK, Cancel or No).
void InstallMessageBoxService(std::shared_ptr<MessageBoxService> service);
MsgAnswer MsgBox(const QString &prompt, MsgButtons buttons, MsgIcon icon, const QString &title,
                 MsgDefault defaultButton = MsgDefault::First);

} // namespace rankery::support
