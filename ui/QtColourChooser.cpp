/*
 * Asks for a colour in Qt's own dialog, starting from white, and returns nothing when it is
 * cancelled.
 */
#include "ui/QtColourChooser.h"

#include "ui/Colour.h"

#include <QApplication>
#include <QColorDialog>
#include <QTimer>

namespace rankery::ui {

std::optional<qint32> QtColourChooser::choose(const QString &title)
{
    QColorDialog dialog(Qt::white, QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setWindowModality(Qt::ApplicationModal);
    // exec() blocks, so this is queued to run once its event loop turns and the dialog is on its
    // way up.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.activateWindow();
        dialog.raise();
        dialog.setFocus(Qt::ActiveWindowFocusReason);
    });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FromQColor(dialog.selectedColor());
}

} // namespace rankery::ui
