/*
 * Asks for a colour in a modal dialog that starts from the given one, then returns the keyboard to
 * the window that had it.
 */
#include "ui/widgets/QtColourChooser.h"

#include "ui/widgets/Colour.h"
#include "ui/widgets/Window.h"

#include <QApplication>
#include <QColorDialog>
#include <QPointer>
#include <QTimer>

namespace rankery::ui {

std::optional<qint32> QtColourChooser::choose(const QString &title, qint32 initial)
{
    const QPointer<QWidget> behind = QApplication::activeWindow();
    QColorDialog dialog(ToQColor(initial), behind);
    dialog.setWindowTitle(title);
    dialog.setWindowModality(Qt::ApplicationModal);
    // The zero timer fires only once exec runs its event loop, so the dialog is activated after
    // being shown.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.activateWindow();
        dialog.raise();
        dialog.setFocus(Qt::ActiveWindowFocusReason);
    });
    const int answer = dialog.exec();
    GiveKeyboardBack(behind);
    if (answer != QDialog::Accepted)
        return std::nullopt;
    return FromQColor(dialog.selectedColor());
}

} // namespace rankery::ui
