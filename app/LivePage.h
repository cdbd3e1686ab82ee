#pragma once

#include <functional>

namespace rankery::data {
class DBObject;
struct Evening;
} // namespace rankery::data
namespace rankery::live {
class LiveService;
}
namespace rankery::support {
struct Settings;
}

namespace rankery::app {

// Serves the live page (through service) on every network interface, on the
// LivePort of settings, while their LivePage is 1, and stops it when it is 0. A running page
// on the same port goes on untouched, so open phones stay connected. A port
// that cannot be used gets one message; the program goes on without the
// page and the call answers false.
bool ApplyLivePage(live::LiveService &service, const support::Settings &settings);

// Answers the markers' requests of service's page servers through the desk
// (app/MarkerDesk.h) on db, one at a time (app/MarkerQueue.h), for as long as
// service lives. A marker's score is a step of evening, which the host can
// take back as one of their own; saved runs once the scores markers saved
// can be shown.
void ConnectMarkerDesk(live::LiveService &service, data::DBObject &db, data::Evening &evening,
                       std::function<void()> saved);

} // namespace rankery::app
