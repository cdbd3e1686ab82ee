/*
 * Lets a test answer a dialog that blocks in exec(): a chain of short timers, run by the dialog's
 * own event loop, looks for a new modal window and hands it to the test's action. Each chain
 * carries the generation it started in, and the end of a watchdog moves that number on, which
 * stops the chains still waiting. A watchdog whose time runs out closes what is still open.
 */
#include "tests/common/Modal.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace rankery::test {

namespace {

int &generation()
{
    static int value = 0;
    return value;
}

// Each shot that finds nothing arms the next one. The lambda copies its captures, so the shared
// action outlives the call that started the chain.
void poll(const std::shared_ptr<std::function<void(QWidget *)>> &action,
          const QPointer<QWidget> &before, QDeadlineTimer deadline, int forGeneration)
{
    QTimer::singleShot(5, [=] {
        if (forGeneration != generation())
            return;
        QWidget *modal = QApplication::activeModalWidget();
        // A QPointer turns null when its window is destroyed, so a new window at the same address
        // still counts as new.
        if (modal && modal != before.data() && modal->isVisible()) {
            (*action)(modal);
            return;
        }
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "no modal window appeared";
            return;
        }
        poll(action, before, deadline, forGeneration);
    });
}

void closeModals()
{
    // Nested dialogs go one per round; the limit ends the loop if a window keeps coming back.
    for (int guard = 0; guard < 20; ++guard) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        modal->close();
        modal->hide();
        QCoreApplication::processEvents();
    }
}

} // namespace

void OnModal(std::function<void(QWidget *modal)> action, int timeoutMs)
{
    poll(std::make_shared<std::function<void(QWidget *)>>(std::move(action)),
         QApplication::activeModalWidget(), QDeadlineTimer(timeoutMs), generation());
}

void ChooseFileInNextDialog(const QString &path, QString *title)
{
    // The action runs later and writes through title, so the caller's string must still exist
    // then.
    OnModal([path, title](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            ADD_FAILURE() << "no file dialog";
            modal->close();
            return;
        }
        *title = dialog->windowTitle();
        dialog->selectFile(path);
        // selectFile leaves the name box alone once it has the focus, which
        // the dialog gives it as it opens: type the path there, as a person would.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        // QFileDialog makes accept() protected and QDialog has it public; the call is virtual, so
        // the file dialog's own version runs.
        static_cast<QDialog *>(dialog)->accept(); // as the Open or Save button does
    });
}

ModalWatchdog::ModalWatchdog(int timeoutMs)
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [] {
        if (QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a modal window was left open; closing it";
            closeModals();
        }
    });
    m_timer.start(timeoutMs);
}

ModalWatchdog::~ModalWatchdog()
{
    ++generation();
}

QList<QWidget *> VisibleWindows()
{
    QList<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown << widget;
    }
    return shown;
}

} // namespace rankery::test
