/*
 * Picks a screen for the board by first finding the main window's screen and then taking another
 * one. The choice itself works on the list it is given, apart from the search through the windows.
 */
#include "ui/board/BoardScreen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace rankery::ui {

QScreen *ChooseBoardScreen(const QList<QScreen *> &screens, const QScreen *mainScreen)
{
    if (screens.isEmpty())
        return nullptr;
    for (QScreen *screen : screens) {
        if (screen != mainScreen)
            return screen;
    }
    return screens.front();
}

QScreen *FindBoardScreen(const QWidget *board)
{
    const QWidget *main = QApplication::activeWindow();
    // The board may itself be the active window, and then its own screen would be the one avoided.
    if (main == board)
        main = nullptr;
    if (!main) {
        for (const QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget != board && widget->isVisible()) {
                main = widget;
                break;
            }
        }
    }
    const QScreen *mainScreen = main ? main->screen() : QGuiApplication::primaryScreen();
    return ChooseBoardScreen(QGuiApplication::screens(), mainScreen);
}

} // namespace rankery::ui
