/*
 * Shows a prompt in a modal QMessageBox and translates between the program's button, icon and
 * answer values and Qt's. The call blocks in exec, while a queued timer activates the box and
 * focuses the default button. Afterwards the window that was active before gets the keyboard back,
 * and the clicked button is mapped to an answer.
 */
#include "ui/widgets/QtMessageBoxService.h"

#include "ui/widgets/Window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace rankery::ui {

using support::MsgAnswer;
using support::MsgButtons;
using support::MsgDefault;
using support::MsgIcon;

namespace {

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MsgAnswer QtMessageBoxService::show(const QString &prompt, MsgButtons buttons, MsgIcon icon,
                                    const QString &title, MsgDefault defaultButton)
{
    // Read before the box is shown, because from then on the box itself becomes the active window.
    const QPointer<QWidget> behind = QApplication::activeWindow();
    QMessageBox box(qtIcon(icon), title, prompt, QMessageBox::NoButton, behind);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton *first = nullptr;
    QPushButton *second = nullptr;
    switch (buttons) {
    case MsgButtons::OK: first = box.addButton(QMessageBox::Ok); break;
    case MsgButtons::OKCancel:
        first = box.addButton(QMessageBox::Ok);
        second = box.addButton(QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        first = box.addButton(QMessageBox::Yes);
        second = box.addButton(QMessageBox::No);
        break;
    }
    // Escape and the title bar's close count as Cancel or No, or as OK when that is the only
    // button.
    box.setEscapeButton(second ? second : first);
    // Asking for the second button of an OK-only box falls back to the first, as second is still
    // null.
    QPushButton *chosen = defaultButton == MsgDefault::Second && second ? second : first;
    box.setDefaultButton(chosen);
    // Without a window manager nobody activates a new window: do it once the
    // box is on screen.
    QTimer::singleShot(0, &box, [&box, chosen] {
        box.activateWindow();
        box.raise();
        if (chosen)
            chosen->setFocus(Qt::ActiveWindowFocusReason);
    });
    box.exec();
    GiveKeyboardBack(behind);

    // With no clicked button this yields NoButton, which takes the default branch to the answers
    // below.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return MsgAnswer::OK;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: break;
    }
    // Closed some other way: the safe answer.
    switch (buttons) {
    case MsgButtons::OK: return MsgAnswer::OK;
    case MsgButtons::OKCancel: return MsgAnswer::Cancel;
    case MsgButtons::YesNo: return MsgAnswer::No;
    }
    return MsgAnswer::OK;
}

} // namespace rankery::ui
