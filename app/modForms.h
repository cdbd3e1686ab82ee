#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace rankery::ui {
struct ScoreRequest;
class Windows;
} // namespace rankery::ui

// Opens every secondary window of windows: loads it, fills it from the
// stores, shows it.
namespace rankery::app {

bool RoundEntry(
    ui::Windows &windows); // also refreshes an open round set-up window without showing it again
bool TeamEntry(ui::Windows &windows);
bool ResultEntry(ui::Windows &windows, const QString &roundId);
bool GetEntry(ui::Windows &windows, qint32 &score, bool &joker);
// The same for one team and round: the request names them, may start the
// score with a typed key, and saves the entry before the dialog closes.
bool GetEntry(ui::Windows &windows, qint32 &score, bool &joker, const ui::ScoreRequest &request);
bool ShowAbout(ui::Windows &windows);
// Shows the splash and returns at once. The event loop keeps it on the screen
// for two seconds, then unloads it and runs afterwards. False, and afterwards
// never runs, when the splash could not be shown.
bool ShowSplash(ui::Windows &windows, std::function<void()> afterwards);
// Modes: 1 a round in the results window, 2 the whole quiz there,
// 3 a round on the board, 4 the whole quiz on the board.
bool ViewResults(ui::Windows &windows, qint32 mode, qint32 firstVisiblePosition,
                 const QString &roundId);
// After a score was saved elsewhere (a marker's phone): an open board is
// drawn again with the new standings. It keeps what its keys did: the places revealed and the page
// shown; a place still hidden stays hidden, whichever team now holds it. An
// open results list is filled again with the same standings, keeping the
// team chosen and the rows in sight.
void ShowSavedScores(ui::Windows &windows);
// After the settings changed: an open board is drawn again in the look they
// give, keeping its reveals and page as a new score does.
void ShowNewLook(ui::Windows &windows);

} // namespace rankery::app
