#pragma once

#include "app/ProgramStart.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <exception>
#include <functional>

namespace rankery::data {
class DBObject;
}
namespace rankery::live {
class LiveService;
}
namespace rankery::ui {
class Windows;
}

// Start-up and shutdown of the program.
namespace rankery::app {

class Program;

// The entry point's work: program folder, settings, database, splash, main
// window, all of them the program's. Returns false when the program must end
// without a window; then one line on standard error names the file that
// failed and why, and a box titled "Rankery Error" says the same until it is
// answered. With the splash it
// returns while the splash is up: the event loop shows the main window,
// already built and filled, two seconds later. Values of the settings file
// out of range are told in a box once the main window shows.
bool Main(Program &program, ui::Windows &windows);
// The same from a given program folder (ending in "/"), with or without the
// splash: for tests and the start-up benchmark. Without it the main window is
// shown before Main returns. Only one program runs on a program folder: when
// another holds it, Main asks that one to bring its window forward and ends
// the process through ExitApp, or says that it did not answer and returns
// false.
bool Main(Program &program, ui::Windows &windows, const QString &programFolder, bool showSplash);

// FindProgramFolder and OpenProgramFolder, which every start goes through:
// app/ProgramStart.h.

// Closes the database and ends the process at once: no further window event,
// no destructor, nothing saved.
[[noreturn]] void ExitApp(data::DBObject &database);

// What ExitApp runs after closing the database, for as long as this exists;
// the handler made before comes back when it goes, and with none ExitApp
// ends with std::_Exit(0). Only a test makes one: its handler records the
// call and throws ExitRequested. Should a handler return, the process still
// ends.
class ExitHandler
{
public:
    explicit ExitHandler(std::function<void()> handler);
    ~ExitHandler();
    Q_DISABLE_COPY_MOVE(ExitHandler)

private:
    friend void ExitApp(data::DBObject &database);
    std::function<void()> m_handler;
    ExitHandler *m_previous;
};

struct ExitRequested : std::exception
{
    const char *what() const noexcept override { return "ExitApp"; }
};

} // namespace rankery::app
