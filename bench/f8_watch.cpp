// F8 to the board painted, as a person sees it: from the key press to the
// last paint that reaches the X server's screen. The watcher owns an Xvfb
// display at 1920 x 1080, follows the screen's damage (the DAMAGE extension on
// the root window) and presses F8 with xdotool once the program's window has
// settled; the last damage before a second without any is the board painted.
// Rankery, with a quiz of TEAMS teams and 20 rounds, and the bound, the plain
// board window (bench/plain_board_window.cpp, which on F8 reads the same quiz
// with one aggregate query and paints it full screen), run in turn, the same
// number of times each; the medians and their ratio are printed.
//   rankery_f8_watch [--runs N] PROGRAM_FOLDER PLAIN_BOARD_WINDOW [TEAMS]
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include "bench/ChildProcess.h"
#include "bench/DamageScreen.h"
#include "bench/XvfbDisplay.h"

namespace {

using namespace rankery::bench;

constexpr auto kRunTimeout = std::chrono::seconds(20);
constexpr auto kSettle = std::chrono::milliseconds(1000);
constexpr auto kQuiet = std::chrono::milliseconds(1000);

using Screen = DamageScreen;

// F8 in the window named prefix... of command, to the last paint, in ms.
std::optional<double> f8ToPainted(Screen &screen, const std::vector<std::string> &command,
                                  const fs::path &folder, const std::string &prefix)
{
    const Clock::time_point deadline = Clock::now() + kRunTimeout;
    const pid_t pid = spawn(command, folder);
    std::optional<double> ms;
    if (const xcb_window_t window = screen.waitForWindow(pid, prefix, deadline)) {
        run({"xdotool", "windowfocus", "--sync", std::to_string(window)});
        screen.lastDamage(kSettle, deadline); // its own first paints
        const Clock::time_point pressed = Clock::now();
        run({"xdotool", "key", "F8"});
        if (const auto last = screen.lastDamage(kQuiet, deadline))
            ms = msSince(pressed, *last);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return ms;
}

// A quiz of teams teams and 20 rounds, every team scored in every round.
void fillQuiz(const fs::path &database, int teams)
{
    const fs::path script = database.parent_path() / "quiz.sql";
    {
        std::ofstream sql(script);
        sql << "BEGIN; DELETE FROM Results; DELETE FROM Rounds; DELETE FROM Teams;\n";
        for (int r = 1; r <= 20; ++r)
            sql << "INSERT INTO Rounds (RoundID, RoundName, RoundNumber, MaxScore) VALUES ('R" << r
                << "', 'Round " << r << "', " << r << ", 0);\n";
        for (int t = 1; t <= teams; ++t) {
            sql << "INSERT INTO Teams VALUES ('T" << t << "', 'Team number " << t << "');\n";
            for (int r = 1; r <= 20; ++r)
                sql << "INSERT INTO Results VALUES ('X" << t << '-' << r << "', 'R" << r << "', 'T"
                    << t << "', " << (t * 7 + r * 3) % 23 << ", " << ((t + r) % 17 == 0) << ");\n";
        }
        sql << "COMMIT;\n";
    }
    run({"sqlite3", database.string(), ".read " + script.string()});
}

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
    int runs = 5;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            arguments.push_back(argument);
    }
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: rankery_f8_watch [--runs N] PROGRAM_FOLDER "
                             "PLAIN_BOARD_WINDOW [TEAMS]\n");
        return 2;
    }
    const int teams = arguments.size() > 2 ? std::max(1, std::atoi(arguments[2].c_str())) : 1000;
    const fs::path plain = fs::absolute(arguments[1]);

    char pattern[] = "/tmp/rankery-f8-XXXXXX";
    if (!mkdtemp(pattern))
        die("cannot make a temporary folder");
    const fs::path work = pattern;
    const fs::path folder = work / "program";
    fs::copy(arguments[0], folder, fs::copy_options::recursive);
    const fs::path database = folder / "Rankery.MDB";
    fillQuiz(database, teams);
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
    {
        Screen screen(display.name);
        std::vector<double> rankery, bound;
        const std::vector<std::string> program = {(folder / "rankery").string()};
        const std::vector<std::string> plainBoard
            = {plain.string(), "--on-f8", database.string(), (folder / "JOKER.BMP").string()};
        // One round first that is not counted: it fills the page cache for both.
        for (int round = 0; round <= runs; ++round) {
            const auto ours = f8ToPainted(screen, program, folder, "Rankery - [");
            const auto theirs = f8ToPainted(screen, plainBoard, folder, "Plain main");
            if (!ours || !theirs)
                std::fprintf(stderr, "run %d: %s painted no board\n", round,
                             ours ? "the plain window" : "Rankery");
            if (round > 0 && ours && theirs) {
                rankery.push_back(*ours);
                bound.push_back(*theirs);
            }
        }
        std::printf("F8 to the board's last paint under Xvfb at 1920 x 1080, %d teams x 20 rounds, "
                    "seen as X damage; medians of %zu runs, interleaved\n",
                    teams, rankery.size());
        std::printf("  %-44s %9.1f ms\n", "Plain board window (one query, one widget)",
                    median(bound));
        std::printf("  %-44s %9.1f ms   %.2f x the plain board (aim 1.5 x)\n", "Rankery board",
                    median(rankery), median(rankery) / median(bound));
    }
    kill(display.pid, SIGTERM);
    waitpid(display.pid, nullptr, 0);
    fs::remove_all(work);
    return 0;
}
