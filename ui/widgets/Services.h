#pragma once

#include <QString>

namespace rankery::data {
class DBObject;
struct Evening;
} // namespace rankery::data
namespace rankery::render {
class BoardPublisher;
}
namespace rankery::support {
class Logging;
struct Settings;
} // namespace rankery::support

namespace rankery::ui {

class PrinterSystem;
class Shell;
class Windows;

// The program's parts a window works with, handed to it by the launcher that
// makes it. Every part outlives every window.
struct Services
{
    data::DBObject &database;
    // The steps the entry windows can take back, shared by them all and the markers.
    data::Evening &evening;
    support::Logging &log;
    render::BoardPublisher &board; // where the board publishes what it shows
    Shell &shell; // the program around the windows: the other windows, the settings file, the end
    PrinterSystem &printers;
    Windows &windows; // the program-wide windows, one of each class
    // The program's settings of Rankery.INI; a window that changes one has
    // the shell save them.
    support::Settings &settings;
    const QString &programFolder; // followed by one "/"
    const QString &sharedFolder; // where the guide is read from; empty: the program folder
};

} // namespace rankery::ui
