#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures compiled into the program (drawn at build time by makeart):
// main-window buttons "RoundSetup", "TeamSetup", "ResultsEntry",
// "ViewResults", "DisplayRound", "ViewRankery", "DisplayRankery",
// "Configuration", "Exit" and set-up and settings buttons "Add", "Edit",
// "Delete", "Up", "Down", "Save", "Close", "Reset", "About" (48 x 48); the
// list's "Tick" (16 x 16); "Program" (128 x 128, also the window icon);
// "Decoration" (160 x 160, the settings window's picture).
// An unknown name gives a null icon or picture.
namespace rankery::ui {

QIcon ButtonPicture(const QString &name);
QPixmap Picture(const QString &name);

} // namespace rankery::ui
