#pragma once

namespace rankery::live {
class LiveService;
}

namespace rankery::app {

// Serves the live page (through service) on every network interface, on the LivePort setting,
// while the LivePage setting is 1, and stops it when it is 0. A running page
// on the same port goes on untouched, so open phones stay connected. A port
// that cannot be used gets one message; the program goes on without the
// page and the call answers false.
bool ApplyLivePage(live::LiveService &service);

} // namespace rankery::app
