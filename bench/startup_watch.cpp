// Start-up as a person sees it: from the moment the program is started to the
// moment the X server maps its window. The watcher owns an Xvfb display with a
// private cookie, so no other program's windows mix in, listens on the root
// window for MapNotify and stamps each map of a window whose _NET_WM_PID is
// the program it started. Rankery (splash, then main window) and the bound, an
// empty Qt Widgets window, start in turn, the same number of times each; the
// medians and their ratios are printed, with each program's peak resident
// size when its (main) window maps.
//   rankery_startup_watch [--runs N] [--check] PROGRAM_FOLDER EMPTY_WINDOW [OTHER_WINDOW]...
// Each OTHER_WINDOW is another small program that maps one window, timed the
// same way and shown beside the empty one. PROGRAM_FOLDER is copied to a temporary folder first, so
// the runs never touch its database. --check ends with status 1 unless every Rankery run showed the
// splash first, kept it at least 2 s and then mapped the main window.
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

#include "bench/ChildProcess.h"
#include "bench/WindowProperties.h"
#include "bench/XvfbDisplay.h"

namespace {

using rankery::bench::Clock;
using rankery::bench::die;
using rankery::bench::Display;
using rankery::bench::msSince;
namespace fs = std::filesystem;

// The least time from the splash's map to the main window's map for a run to pass; also taken off
// the main window's median in the report.
constexpr double kSplashHoldMs = 2000.0;
// Counts from the start of the program, so for Rankery the splash and the main window share these
// 15 seconds.
constexpr auto kRunTimeout = std::chrono::seconds(15);

// Peak resident size of a running process in kB, 0 when unreadable.
long peakKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // For a line such as "VmHWM:   51200 kB" the six characters of the label are skipped;
        // strtol passes over the blanks and stops before the unit, giving 51200, which the callers
        // turn into 50.0 MB.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

class Watcher
{
public:
    explicit Watcher(const std::string &display)
    {
        m_connection = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(m_connection))
            die("cannot connect to " + display);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_window.emplace(m_connection);
        xcb_flush(m_connection);
    }
    ~Watcher() { xcb_disconnect(m_connection); }
    Watcher(const Watcher &) = delete;
    Watcher &operator=(const Watcher &) = delete;

    struct Map
    {
        Clock::time_point when;
        std::string name;
    };

    // The next map of a top-level window of process pid, or nothing when the
    // process ends or the time runs out.
    std::optional<Map> nextMap(pid_t pid, Clock::time_point deadline)
    {
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                std::optional<Map> map;
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    const auto *notify = reinterpret_cast<xcb_map_notify_event_t *>(event);
                    const Clock::time_point when = Clock::now();
                    if (notify->event == m_root && m_window->pid(notify->window) == pid)
                        map = Map{when, m_window->name(notify->window)};
                }
                std::free(event);
                if (map)
                    return map;
            }
            if (xcb_connection_has_error(m_connection))
                die("the X connection broke");
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                m_reaped = pid;
                return std::nullopt;
            }
            pollfd readable{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&readable, 1, 20);
        }
        return std::nullopt;
    }

    // Only the last reaped pid is kept, which is enough because the runs go one after another and
    // each calls stop before the next starts.
    bool reaped(pid_t pid) const { return m_reaped == pid; }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    std::optional<rankery::bench::WindowProperties> m_window;
    pid_t m_reaped = -1;
};

pid_t start(const fs::path &program, const fs::path &folder)
{
    return rankery::bench::spawn({program.string()}, folder);
}

// SIGKILL gives the program no time for a shutdown of its own, and the wait makes sure it is gone
// before the next run is timed.
void stop(Watcher &watcher, pid_t pid)
{
    if (!watcher.reaped(pid)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

struct EmptyRun
{
    double mapMs = 0;
    double peakMb = 0;
};

// The clock starts before the fork, so process creation and loading are part of the figure.
// Nothing is returned when no window was mapped in time.
std::optional<EmptyRun> runEmpty(Watcher &watcher, const fs::path &program)
{
    const Clock::time_point started = Clock::now();
    const pid_t pid = start(program, program.parent_path());
    const std::optional<Watcher::Map> map = watcher.nextMap(pid, started + kRunTimeout);
    std::optional<EmptyRun> run;
    // The peak has to be read before stop, while the process still has its entry under /proc.
    if (map)
        run = EmptyRun{msSince(started, map->when), static_cast<double>(peakKb(pid)) / 1024.0};
    stop(watcher, pid);
    return run;
}

struct RankeryRun
{
    double splashMs = 0;
    double mainMs = 0;
    double peakMb = 0;
};

// Looks for two maps in order: a first window whose title does not begin with "Rankery - [", taken
// as the splash, and then one whose title does. Maps at 300 ms and 2450 ms give splashMs 300 and
// mainMs 2450. If the main window comes first, or never, there is no run.
std::optional<RankeryRun> runRankery(Watcher &watcher, const fs::path &folder)
{
    const Clock::time_point started = Clock::now();
    const pid_t pid = start(folder / "rankery", folder);
    const Clock::time_point deadline = started + kRunTimeout;
    std::optional<RankeryRun> run;
    const std::optional<Watcher::Map> splash = watcher.nextMap(pid, deadline);
    // rfind with position 0 can match only at the start of the string, so this is a test for a
    // prefix.
    if (splash && splash->name.rfind("Rankery - [", 0) != 0) {
        std::optional<Watcher::Map> main;
        // Other windows mapped between the splash and the main one are passed over; the loop ends
        // at the main window, at the deadline or when the process ends.
        do {
            main = watcher.nextMap(pid, deadline);
        } while (main && main->name.rfind("Rankery - [", 0) != 0);
        if (main)
            run = RankeryRun{msSince(started, splash->when), msSince(started, main->when),
                             static_cast<double>(peakKb(pid)) / 1024.0};
    }
    stop(watcher, pid);
    return run;
}

// Takes a copy, so sorting leaves the caller's list in run order. 3, 1, 2 gives 2; 4, 1, 3, 2
// gives (2 + 3) / 2 = 2.5; an empty list gives 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 20;
    bool check = false;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (argument == "--check")
            check = true;
        else
            arguments.push_back(argument);
    }
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: rankery_startup_watch [--runs N] [--check] PROGRAM_FOLDER "
                             "EMPTY_WINDOW [OTHER_WINDOW]...\n");
        return 2;
    }
    const fs::path emptyWindow = fs::absolute(arguments[1]);
    std::vector<fs::path> others;
    for (std::size_t i = 2; i < arguments.size(); ++i)
        others.push_back(fs::absolute(arguments[i]));

    char pattern[] = "/tmp/rankery-startup-XXXXXX";
    if (!mkdtemp(pattern))
        die("cannot make a temporary folder");
    const fs::path work = pattern;
    const fs::path folder = work / "program";
    fs::copy(arguments[0], folder, fs::copy_options::recursive);
    const fs::path cookie = work / "Xauthority";
    rankery::bench::writeCookieFile(cookie);
    const fs::path runtime = work / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);

    const Display display = rankery::bench::startXvfb(cookie, "1280x1024x24");
    setenv("DISPLAY", display.name.c_str(), 1);
    setenv("XAUTHORITY", cookie.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int failures = 0;
    {
        Watcher watcher(display.name);
        std::vector<double> emptyMap, emptyPeak, splash, main, hold, peak;
        std::vector<std::vector<double>> otherMap(others.size()), otherPeak(others.size());
        // One round first that is not counted: it fills the page cache for all three.
        for (int round = 0; round <= runs; ++round) {
            const bool counted = round > 0;
            if (const auto run = runEmpty(watcher, emptyWindow); run && counted) {
                emptyMap.push_back(run->mapMs);
                emptyPeak.push_back(run->peakMb);
            }
            const std::optional<RankeryRun> run = runRankery(watcher, folder);
            if (!run || run->mainMs - run->splashMs < kSplashHoldMs) {
                ++failures;
                std::fprintf(stderr, "run %d: %s\n", round,
                             run ? "the splash gave way before 2 s"
                                 : "no splash followed by the main window");
            } else if (counted) {
                splash.push_back(run->splashMs);
                main.push_back(run->mainMs);
                hold.push_back(run->mainMs - run->splashMs);
                peak.push_back(run->peakMb);
            }
            for (std::size_t i = 0; i < others.size(); ++i) {
                if (const auto other = runEmpty(watcher, others[i]); other && counted) {
                    otherMap[i].push_back(other->mapMs);
                    otherPeak[i].push_back(other->peakMb);
                }
            }
        }
        const double empty = median(emptyMap);
        const double mainAfterHold = median(main) - kSplashHoldMs;
        std::printf("Start-up under Xvfb (xcb), from exec to the window mapped; medians of %zu "
                    "runs, interleaved\n",
                    emptyMap.size());
        std::printf("  %-44s %9.1f ms   peak %5.1f MB\n", "Empty Qt window", empty,
                    median(emptyPeak));
        for (std::size_t i = 0; i < others.size(); ++i)
            std::printf("  %-44s %9.1f ms   peak %5.1f MB   (%.2f x, %.2f x)\n",
                        others[i].filename().c_str(), median(otherMap[i]), median(otherPeak[i]),
                        median(otherMap[i]) / empty, median(otherPeak[i]) / median(emptyPeak));
        std::printf("  %-44s %9.1f ms   %.2f x the empty window (aim 1.3 x)\n",
                    "Rankery splash mapped", median(splash), median(splash) / empty);
        std::printf("  %-44s %9.1f ms   2 s + %.1f ms: %.2f x the empty window (aim 1.2 x)\n",
                    "Rankery main window mapped", median(main), mainAfterHold,
                    mainAfterHold / empty);
        std::printf("  %-44s %9.1f ms   (shortest %.1f ms)\n", "Splash held, map to map",
                    median(hold), hold.empty() ? 0.0 : *std::min_element(hold.begin(), hold.end()));
        std::printf("  %-44s %9.1f MB   %.2f x the empty window (aim 1.3 x)\n",
                    "Rankery peak resident at the main window", median(peak),
                    median(peak) / median(emptyPeak));
    }
    kill(display.pid, SIGTERM);
    waitpid(display.pid, nullptr, 0);
    fs::remove_all(work);
    return check && failures > 0 ? 1 : 0;
}
