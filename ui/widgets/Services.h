#pragma once

namespace rankery::data {
class DBObject;
}
namespace rankery::render {
class BoardPublisher;
}
namespace rankery::support {
class Logging;
}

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
};

} // namespace rankery::ui
