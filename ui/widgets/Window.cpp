/*
 * Shared helpers for window keys, placing and activation. CentreWindow works out the frame's place
 * from the screen's available area, while the last two functions find the active window and
 * reactivate one, passing over hidden windows.
 */
#include "ui/widgets/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace rankery::ui {

int CharCode(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    default: return event.text().isEmpty() ? 0 : event.text().at(0).unicode();
    }
}

void CentreWindow(QWidget &window, const QWidget *around)
{
    const QScreen *display = around ? around->screen() : window.screen();
    if (!display)
        display = QGuiApplication::primaryScreen();
    const QRect area = display ? display->availableGeometry() : QRect();
    const QRect target = around ? around->frameGeometry() : area;
    // Without a screen or a valid frame to centre on, the window stays where it is.
    if (!target.isValid())
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(target.center());
    if (area.isValid()) {
        // For an area from 0 to 1919 and a frame 400 wide, left may reach 1520. The max keeps the
        // upper bound from falling below the lower, which std::clamp requires, so a window wider
        // than the area starts at its left edge.
        frame.moveLeft(std::clamp(frame.left(), area.left(),
                                  std::max(area.left(), area.right() - frame.width() + 1)));
        frame.moveTop(std::clamp(frame.top(), area.top(),
                                 std::max(area.top(), area.bottom() - frame.height() + 1)));
    }
    window.move(frame.topLeft()); // a window's position is its frame's
}

QWidget *ActiveWindowOtherThan(const QWidget *exclude)
{
    QWidget *active = QApplication::activeWindow();
    if (!active || active == exclude || !active->isVisible())
        return nullptr;
    return active;
}

void GiveKeyboardBack(QWidget *window)
{
    if (window && window->isVisible())
        window->activateWindow();
}

} // namespace rankery::ui
