// The host's typing in Result Entry while markers score from their phones,
// as the host sees it: from each key to its paint on the X server's screen,
// on an idle evening and with five markers each entering 40 scores as fast
// as the page server lets them. The watcher owns an Xvfb display, follows
// the screen's damage (the DAMAGE extension on the root window) and presses
// keys through XTEST: a digit opens the score window with it, painted when
// the first damage falls inside that window; Enter saves the score and
// closes it, painted when the window beneath is first painted where it was.
// Only the key can paint there, so what the markers' saves repaint elsewhere
// does not count. The markers post to /mark/api/score on loopback, each at
// its 10 entries a second, waiting out a 429's Retry-After; the host's keys
// count while any marker is still entering. Idle and loaded runs take turns
// in the one program, after one of each that fills the caches; the medians,
// the 95th percentiles and their ratios, loaded over idle, are printed.
//   rankery_typing_watch [--runs N] PROGRAM_FOLDER
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "bench/ChildProcess.h"
#include "bench/DamageScreen.h"
#include "bench/XvfbDisplay.h"

namespace {

using namespace rankery::bench;

constexpr int kMarkers = 5;
constexpr int kEntries = 40; // each marker's, one a team
constexpr int kTeams = 40;
constexpr int kIdleScores = 12; // the host's scores in an idle run
constexpr auto kEntryGap = std::chrono::milliseconds(101); // 10 a second, with a margin
constexpr auto kBetweenKeys = std::chrono::milliseconds(150);
constexpr auto kKeyTimeout = std::chrono::seconds(5);
constexpr auto kStartTimeout = std::chrono::seconds(20);
constexpr auto kSettle = std::chrono::milliseconds(1000);

// A window a key opened, and where it is on the screen.
struct Opened
{
    xcb_window_t window = 0;
    xcb_rectangle_t area{};
};

// X keysyms of the keys pressed.
constexpr xcb_keysym_t kDigitZero = 0x30;
constexpr xcb_keysym_t kReturn = 0xff0d;
constexpr xcb_keysym_t kF6 = 0xffc3;

class Screen : public DamageScreen
{
public:
    explicit Screen(const std::string &display)
        : DamageScreen(display)
    {
        const xcb_query_extension_reply_t *test
            = xcb_get_extension_data(connection(), &xcb_test_id);
        if (!test || !test->present)
            die("the X server has no XTEST extension");
        readKeyboard(xcb_get_setup(connection()));
    }

    void focus(xcb_window_t window)
    {
        xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
        std::free(
            xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
    }

    // Presses and releases the key as a keyboard does; the time it was sent.
    Clock::time_point press(xcb_keysym_t keysym)
    {
        const auto found = std::find(m_keysyms.begin(), m_keysyms.end(), keysym);
        if (found == m_keysyms.end())
            die("the keyboard has no key for keysym " + std::to_string(keysym));
        const auto code = static_cast<xcb_keycode_t>(
            m_minKeycode + (found - m_keysyms.begin()) / m_keysymsPerKeycode);
        xcb_test_fake_input(connection(), XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(connection());
        const Clock::time_point sent = Clock::now();
        xcb_test_fake_input(connection(), XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
        xcb_flush(connection());
        return sent;
    }

    // Reads events for a while, as a person pauses between keys.
    void pause(Clock::duration duration)
    {
        drain(Clock::now() + duration, [](const xcb_generic_event_t &) { return false; });
    }

    // A key that opens a window of pid: the time from its press to the first
    // paint inside that window, which nothing else can paint while it is on
    // top; the window and where it is come back in opened.
    std::optional<double> keyOpening(xcb_keysym_t keysym, pid_t pid, Opened &opened)
    {
        pause(std::chrono::milliseconds(0)); // what came before
        const Clock::time_point pressed = press(keysym);
        const Clock::time_point deadline = pressed + kKeyTimeout;
        opened.window = 0;
        std::optional<Clock::time_point> painted;
        drain(deadline, [&](const xcb_generic_event_t &event) {
            if (!opened.window) {
                if (const xcb_window_t mapped = mappedBy(event, pid)) {
                    opened.window = mapped;
                    opened.area = geometry(mapped);
                }
                return false;
            }
            if (!damages(event, opened.area))
                return false;
            painted = Clock::now();
            return true;
        });
        if (!painted)
            return std::nullopt;
        return msSince(pressed, *painted);
    }

    // A key that closes the window opened: the time from its press to the
    // first paint where it was, the window beneath shown again.
    std::optional<double> keyClosing(xcb_keysym_t keysym, const Opened &opened)
    {
        pause(std::chrono::milliseconds(0));
        const Clock::time_point pressed = press(keysym);
        bool closed = false;
        std::optional<Clock::time_point> painted;
        drain(pressed + kKeyTimeout, [&](const xcb_generic_event_t &event) {
            const uint8_t type = event.response_type & 0x7f;
            if (!closed) {
                closed = type == XCB_UNMAP_NOTIFY
                         && reinterpret_cast<const xcb_unmap_notify_event_t &>(event).window
                                == opened.window;
                return false;
            }
            if (!damages(event, opened.area))
                return false;
            painted = Clock::now();
            return true;
        });
        if (!painted)
            return std::nullopt;
        return msSince(pressed, *painted);
    }

private:
    bool damages(const xcb_generic_event_t &event, const xcb_rectangle_t &area) const
    {
        if (!isDamage(event))
            return false;
        const xcb_rectangle_t &hit
            = reinterpret_cast<const xcb_damage_notify_event_t &>(event).area;
        return hit.x < area.x + area.width && area.x < hit.x + hit.width
               && hit.y < area.y + area.height && area.y < hit.y + hit.height;
    }

    xcb_rectangle_t geometry(xcb_window_t window) const
    {
        xcb_get_geometry_reply_t *reply
            = xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), window), nullptr);
        if (!reply)
            die("cannot read a window's geometry");
        const xcb_rectangle_t area{reply->x, reply->y,
                                   static_cast<uint16_t>(reply->width + 2 * reply->border_width),
                                   static_cast<uint16_t>(reply->height + 2 * reply->border_width)};
        std::free(reply);
        return area;
    }

    void readKeyboard(const xcb_setup_t *setup)
    {
        m_minKeycode = setup->min_keycode;
        const auto count = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
        xcb_get_keyboard_mapping_reply_t *map = xcb_get_keyboard_mapping_reply(
            connection(), xcb_get_keyboard_mapping(connection(), m_minKeycode, count), nullptr);
        if (!map)
            die("cannot read the keyboard mapping");
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(map);
        m_keysymsPerKeycode = std::max<int>(1, map->keysyms_per_keycode);
        m_keysyms.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(map));
        // Only the unshifted symbol of each key, so a digit is never a keypad's.
        for (std::size_t i = 0; i < m_keysyms.size(); ++i) {
            if (i % static_cast<std::size_t>(m_keysymsPerKeycode) != 0)
                m_keysyms[i] = 0;
        }
        std::free(map);
    }

    xcb_keycode_t m_minKeycode = 0;
    int m_keysymsPerKeycode = 1;
    std::vector<xcb_keysym_t> m_keysyms;
};

// One HTTP request on a connection of its own to the page server on
// loopback; the status and the seconds of a Retry-After (0 without one).
struct Answer
{
    int status = 0;
    int retryAfter = 0;
};

Answer post(uint16_t port, const std::string &request)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {};
    timeval timeout{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string received;
    if (connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
        && send(fd, request.data(), request.size(), MSG_NOSIGNAL)
               == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        ssize_t got = 0;
        while ((got = recv(fd, buffer, sizeof buffer, 0)) > 0)
            received.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    Answer answer;
    if (received.rfind("HTTP/1.1 ", 0) == 0)
        answer.status = std::atoi(received.c_str() + 9);
    const std::size_t retry = received.find("\r\nRetry-After: ");
    if (retry != std::string::npos)
        answer.retryAfter = std::atoi(received.c_str() + retry + 15);
    return answer;
}

std::string teamName(int team)
{
    char name[16];
    std::snprintf(name, sizeof name, "Team %02d", team);
    return name;
}

// A marker's phone as fast as the page server lets it: an entry every
// kEntryGap (or as soon as the last is answered, when that takes longer),
// each sent again after a 429 once its Retry-After has passed.
struct Phone
{
    int saved = 0;
    int refused = 0; // anything but 200 and 429
    int waits = 0; // 429s waited out
};

void mark(uint16_t port, const std::string &token, const std::string &round, Phone &phone)
{
    Clock::time_point next = Clock::now();
    for (int team = 1; team <= kEntries; ++team) {
        std::string body = R"({"round":")";
        body += round;
        body += R"(","team":")";
        body += teamName(team);
        body += R"(","score":")";
        body += std::to_string(team % 10);
        body += R"(","joker":false,"replace":false})";
        std::string request = "POST /mark/api/score HTTP/1.1\r\nHost: 127.0.0.1:";
        request += std::to_string(port);
        request += "\r\nAuthorization: Bearer ";
        request += token;
        request += "\r\nContent-Type: application/json\r\nContent-Length: ";
        request += std::to_string(body.size());
        request += "\r\nConnection: close\r\n\r\n";
        request += body;
        for (int attempt = 0; attempt < 20; ++attempt) {
            std::this_thread::sleep_until(next);
            next = Clock::now() + kEntryGap;
            const Answer answer = post(port, request);
            if (answer.status == 429) {
                ++phone.waits;
                next = Clock::now() + std::chrono::seconds(std::max(1, answer.retryAfter));
                continue;
            }
            ++(answer.status == 200 ? phone.saved : phone.refused);
            break;
        }
    }
}

// The marker's token from the link the program prints for it.
std::string markerToken(const fs::path &folder, const std::string &name)
{
    const std::string command
        = "cd '" + folder.string() + "' && ./rankery --marker-link '" + name + "' 2>/dev/null";
    FILE *output = popen(command.c_str(), "r");
    if (!output)
        die("cannot run rankery --marker-link");
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, output))
        text += buffer;
    pclose(output);
    const std::size_t hash = text.find("/mark#");
    if (hash == std::string::npos || text.size() < hash + 6 + 32)
        die("rankery --marker-link printed no link for " + name);
    return text.substr(hash + 6, 32);
}

std::string markedRound(int run, int marker)
{
    return "Marked " + std::to_string(run) + "-" + std::to_string(marker);
}

// A quiz of kTeams teams, the host's round first and one round for each
// marker in each run; the live page on port.
void fillQuiz(const fs::path &folder, int runs, uint16_t port)
{
    const fs::path script = folder.parent_path() / "quiz.sql";
    {
        std::ofstream sql(script);
        sql << "BEGIN; DELETE FROM Results; DELETE FROM Rounds; DELETE FROM Teams;\n";
        sql << "INSERT INTO Rounds (RoundID, RoundName, RoundNumber, MaxScore) VALUES ('H', "
               "'Host', 1, 0);\n";
        int number = 2;
        for (int run = 0; run < runs; ++run) {
            for (int marker = 1; marker <= kMarkers; ++marker, ++number)
                sql << "INSERT INTO Rounds (RoundID, RoundName, RoundNumber, MaxScore) VALUES ('M"
                    << number << "', '" << markedRound(run, marker) << "', " << number << ", 0);\n";
        }
        for (int team = 1; team <= kTeams; ++team)
            sql << "INSERT INTO Teams VALUES ('T" << team << "', '" << teamName(team) << "');\n";
        sql << "COMMIT;\n";
    }
    run({"sqlite3", (folder / "Rankery.MDB").string(), ".read " + script.string()});
    std::ofstream ini(folder / "Rankery.INI", std::ios::binary);
    ini << "[Application]\r\nLivePage=1\r\nLivePort=" << port << "\r\n";
}

uint16_t freePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        die("no free port on loopback");
    close(fd);
    return ntohs(address.sin_port);
}

// The host scores the selected team: a digit opens the score window with
// it, Enter saves it and closes the window. Both keys' times go to samples;
// false when a key painted nothing.
bool typeScore(Screen &screen, pid_t pid, int score, std::vector<double> &samples)
{
    Opened window;
    const std::optional<double> digit
        = screen.keyOpening(static_cast<xcb_keysym_t>(kDigitZero + score % 10), pid, window);
    if (!digit)
        return false;
    screen.pause(kBetweenKeys);
    const std::optional<double> enter = screen.keyClosing(kReturn, window);
    if (!enter)
        return false;
    screen.pause(kBetweenKeys);
    samples.push_back(*digit);
    samples.push_back(*enter);
    return true;
}

struct Loaded
{
    std::vector<double> samples;
    int saved = 0;
    int refused = 0;
    int waits = 0;
};

// The host types while the markers of run score their rounds; only keys
// painted before the last marker was answered count.
bool typeUnderLoad(Screen &screen, pid_t pid, uint16_t port, const std::vector<std::string> &tokens,
                   int run, Loaded &loaded)
{
    std::vector<Phone> phones(kMarkers);
    std::atomic<int> busy = kMarkers;
    std::vector<std::thread> threads;
    threads.reserve(kMarkers);
    for (int marker = 0; marker < kMarkers; ++marker)
        threads.emplace_back([&, marker] {
            mark(port, tokens[static_cast<std::size_t>(marker)], markedRound(run, marker + 1),
                 phones[static_cast<std::size_t>(marker)]);
            --busy;
        });
    bool painted = true;
    for (int score = 0; painted && busy > 0; ++score) {
        std::vector<double> keys;
        painted = typeScore(screen, pid, score, keys);
        if (busy > 0)
            loaded.samples.insert(loaded.samples.end(), keys.begin(), keys.end());
    }
    for (std::thread &thread : threads)
        thread.join();
    for (const Phone &phone : phones) {
        loaded.saved += phone.saved;
        loaded.refused += phone.refused;
        loaded.waits += phone.waits;
    }
    return painted;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 6;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            arguments.push_back(argument);
    }
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: rankery_typing_watch [--runs N] PROGRAM_FOLDER\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);

    char pattern[] = "/tmp/rankery-typing-XXXXXX";
    if (!mkdtemp(pattern))
        die("cannot make a temporary folder");
    const fs::path work = pattern;
    const fs::path folder = work / "program";
    fs::copy(arguments[0], folder, fs::copy_options::recursive);
    const uint16_t port = freePort();
    // One run first that is not counted: it fills the caches for both.
    fillQuiz(folder, runs + 1, port);
    const fs::path cookie = work / "Xauthority";
    writeCookieFile(cookie);
    const fs::path runtime = work / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);

    const Display display = startXvfb(cookie, "1920x1080x24");
    setenv("DISPLAY", display.name.c_str(), 1);
    setenv("XAUTHORITY", cookie.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("RANKERY_LIVE_ADDRESS", "127.0.0.1", 1);
    int status = 0;
    {
        Screen screen(display.name);
        const pid_t pid = spawn({(folder / "rankery").string()}, folder);
        const xcb_window_t main
            = screen.waitForWindow(pid, "Rankery - [", Clock::now() + kStartTimeout);
        if (!main)
            die("Rankery showed no main window");
        screen.focus(main);
        std::vector<std::string> tokens;
        for (int marker = 1; marker <= kMarkers; ++marker)
            tokens.push_back(markerToken(folder, "Marker " + std::to_string(marker)));
        screen.lastDamage(kSettle, Clock::now() + kStartTimeout);
        screen.press(kF6);
        if (!screen.waitForWindow(pid, "Result Entry", Clock::now() + kStartTimeout))
            die("Rankery showed no Result Entry");
        screen.lastDamage(kSettle, Clock::now() + kStartTimeout);

        std::vector<double> idle;
        Loaded loaded;
        bool painted = true;
        for (int run = 0; run <= runs && painted; ++run) {
            std::vector<double> calm;
            for (int score = 0; painted && score < kIdleScores; ++score)
                painted = typeScore(screen, pid, score, calm);
            Loaded busy;
            painted = painted && typeUnderLoad(screen, pid, port, tokens, run, busy);
            if (run == 0)
                continue;
            idle.insert(idle.end(), calm.begin(), calm.end());
            loaded.samples.insert(loaded.samples.end(), busy.samples.begin(), busy.samples.end());
            loaded.saved += busy.saved;
            loaded.refused += busy.refused;
            loaded.waits += busy.waits;
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (!painted)
            die("a key of the host's painted nothing");

        const int entries = runs * kMarkers * kEntries;
        const double idleMedian = percentile(idle, 0.5), idleP95 = percentile(idle, 0.95);
        const double busyMedian = percentile(loaded.samples, 0.5);
        const double busyP95 = percentile(loaded.samples, 0.95);
        std::printf("The host's key to its paint in Result Entry under Xvfb, %d teams, seen as X "
                    "damage; %d idle and %d loaded runs, interleaved\n",
                    kTeams, runs, runs);
        std::printf("  %-44s %7.1f ms median %7.1f ms p95  (%zu keys)\n", "Idle evening",
                    idleMedian, idleP95, idle.size());
        std::printf("  %-44s %7.1f ms median %7.1f ms p95  (%zu keys)   %.2f x / %.2f x idle "
                    "(aim 1.10 x)\n",
                    "5 markers x 40 scores at 10 a second each", busyMedian, busyP95,
                    loaded.samples.size(), busyMedian / idleMedian, busyP95 / idleP95);
        if (loaded.saved != entries || loaded.refused != 0) {
            std::printf("  the markers' entries: %d of %d saved, %d refused\n", loaded.saved,
                        entries, loaded.refused);
            status = 1;
        }
    }
    kill(display.pid, SIGTERM);
    waitpid(display.pid, nullptr, 0);
    fs::remove_all(work);
    return status;
}
