#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace rankery::ui {
struct ScoreRequest;
}

// Opens every secondary window: loads it, fills it from the stores, shows it.
namespace rankery::app {

bool RoundEntry(); // also refreshes an open round set-up window without showing it again
bool TeamEntry();
bool ResultEntry(const QString &roundId);
bool GetEntry(qint32 &score, bool &joker);
// The same for one team and round: the request names them, may start the
// score with a typed key, and saves the entry before the dialog closes.
bool GetEntry(qint32 &score, bool &joker, const ui::ScoreRequest &request);
bool ShowAbout();
// Shows the splash and returns at once. The event loop keeps it on the screen
// for two seconds, then unloads it and runs afterwards. False, and afterwards
// never runs, when the splash could not be shown.
bool ShowSplash(std::function<void()> afterwards);
// Modes: 1 a round in the results window, 2 the whole quiz there,
// 3 a round on the board, 4 the whole quiz on the board.
bool ViewResults(qint32 mode, qint32 firstVisiblePosition, const QString &roundId);

} // namespace rankery::app
