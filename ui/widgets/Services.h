#pragma once

#include <QString>

namespace rankery::data {
class DBObject;
}
namespace rankery::render {
class BoardPublisher;
}
namespace rankery::support {
class Logging;
struct Settings;
} // namespace rankery::support

namespace rankery::ui {

class Windows;

// The program's parts a window works with, handed to it by the launcher that
// makes it. Every part outlives every window.
struct Services
{
    data::DBObject &database;
    support::Logging &log;
    render::BoardPublisher &board; // where the board publishes what it shows
    Windows &windows; // the program-wide windows, one of each class
    // The program's settings of Rankery.INI; a window that changes one has
    // the shell save them.
    support::Settings &settings;
    const QString &programFolder; // followed by one "/"
    const QString &sharedFolder; // where the guide is read from; empty: the program folder
};

} // namespace rankery::ui
