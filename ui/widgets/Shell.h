#pragma once

#include <QString>
#include <QtGlobal>

namespace rankery::support {
struct Settings;
} // namespace rankery::support

namespace rankery::ui {

// What the windows ask of the program around them: the other windows, filled
// from the stores, the settings file and the program's end. The program hands
// its own to the windows among their services.
class Shell
{
public:
    Shell() = default;
    virtual ~Shell() = default;
    Q_DISABLE_COPY_MOVE(Shell)

    // Also refreshes an open round set-up window without showing it again.
    virtual bool RoundEntry() = 0;
    virtual bool TeamEntry() = 0;
    virtual bool ResultEntry(const QString &roundId) = 0;
    // Modes: 1 a round in the results window, 2 the whole quiz there,
    // 3 a round on the board, 4 the whole quiz on the board.
    virtual bool ViewResults(qint32 mode, qint32 firstVisiblePosition, const QString &roundId) = 0;
    virtual bool ShowAbout() = 0;
    // Mode 1 reads the settings file into the program's settings, mode 2 writes it.
    virtual bool Settings(qint32 mode) = 0;
    // Takes settings as the program's own, writes them to the settings file
    // and reads them back from it; the parts that follow the settings (the
    // live page, an open board, the quiz's rules) take what the program then
    // holds, saved or not. False after a reported failure; a failed write
    // leaves the file as it was.
    virtual bool SaveSettings(const support::Settings &settings) = 0;
    // Ends the program; the program's own shell does not return.
    virtual void ExitApp() = 0;
};

// For windows shown on their own, without the program around them: every
// call does nothing and answers false. A test shell that watches one call
// overrides just that one.
class NoShell : public Shell
{
public:
    bool RoundEntry() override { return false; }
    bool TeamEntry() override { return false; }
    bool ResultEntry(const QString &) override { return false; }
    bool ViewResults(qint32, qint32, const QString &) override { return false; }
    bool ShowAbout() override { return false; }
    bool Settings(qint32) override { return false; }
    bool SaveSettings(const support::Settings &) override { return false; }
    void ExitApp() override { }
};

} // namespace rankery::ui
