#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace rankery::test {

// The top-level windows on show, modal or not.
QList<QWidget *> VisibleWindows();

// Runs action on the next modal window that opens after this call (a modal
// already open is not it), from a zero-delay timer, so a test can answer a
// dialog that exec() waits on. Gives up with a test failure after 10 s.
void OnModal(std::function<void(QWidget *modal)> action, int timeoutMs = 10000);

// Answers the next modal window, which must be a file dialog, by choosing
// path in it as its Open or Save button does; *title gets the dialog's title.
// Another modal window is closed and fails the test.
void ChooseFileInNextDialog(const QString &path, QString *title);

// Closes every modal window still open after timeoutMs and fails the test:
// an assertion inside an OnModal action only leaves the action, and exec()
// would otherwise wait for ever. Also retires pending OnModal actions when it
// goes out of scope, so none reaches the next test.
class ModalWatchdog
{
public:
    explicit ModalWatchdog(int timeoutMs = 20000);
    ~ModalWatchdog();
    Q_DISABLE_COPY_MOVE(ModalWatchdog)

private:
    QTimer m_timer;
};

} // namespace rankery::test
