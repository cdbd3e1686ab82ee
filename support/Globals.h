#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The program-wide state: the program folder, one global per settings key
// (named as its key in Rankery.INI) and the shared instances, each created the
// first time it is used and kept until the process ends.
namespace rankery {

namespace support {
class Logging;
class Session;
class Utilities;
} // namespace support

// The program folder, always followed by one "/".
inline QString AppPath;
// Where the guide is read from, followed by one "/": the program folder when
// empty, the installed files for an installed copy.
inline QString AppSharedPath;

// The settings, one per key of Rankery.INI (support/SettingsTable lists them);
// empty or zero until the settings file has been read.
inline QString FontName;
inline QString FontSize;
inline QString DebugMode;
inline qint32 BackGround = 0;
inline qint32 BColorA = 0;
inline qint32 BColorB = 0;
inline qint32 FColorA = 0;
inline qint32 FColorB = 0;
inline qint32 CellPadX = 0;
inline qint32 CellPadY = 0;
inline qint32 LeftMargin = 0;
inline qint32 RightMargin = 0;
inline qint32 LabelWidth = 0;
inline qint32 Footer = 0;
inline QString QuizTitle; // shown above the standings
inline qint32 LivePage = 0; // 1 serves the standings as a live web page
inline qint32 LivePort = 0; // the live page's port
inline qint32 HalfPoints = 0; // 1 lets a score hold a half point
inline QString Ranking; // "dense" (1, 1, 2) or "standard" (1, 1, 3)
inline qint32 HideLast = 0; // the board leaves out the last this many lines
inline QString BoardFit; // "set": the board's text at FontSize; "fit": as large as fits, from it
inline QString RevealStyle; // "inplace": 3, 2, 1 fill in lines; "spotlight": each place alone first
inline QString PageOrder; // "top": the board opens on place 1's page; "bottom": on the last places'
inline QString SeasonName; // the season board's heading is "<SeasonName> Season"
inline QString SeasonRule; // "total" (points of the evenings added) or "league"
inline QString SeasonPoints; // league points by place: "10, 8, 6, 5, 4, 3, 2, 1"
inline qint32 SeasonBest = 0; // only each team's best N evenings count; 0: all

support::Utilities &AppUtilities();
support::Logging &AppLog();
support::Session &AppSession();

namespace support {
// Tests start each case from a fresh program: fresh shared instances, empty
// settings, and every service (message box, colour chooser, document opener
// and whatever the layers above installed) put back as it was at start.
void ResetProgramState();
// A layer above that installs a service of its own registers how to put it
// back; ResetProgramState runs it once. A second registration under the same
// name replaces the first.
void OnProgramReset(const char *name, std::function<void()> putBack);
} // namespace support

} // namespace rankery
