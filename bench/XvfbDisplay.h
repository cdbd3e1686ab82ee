#pragma once
// What the benchmarks that watch a program from outside share: an Xvfb
// display of their own, open only to holders of a fresh cookie.
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace rankery::bench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

[[noreturn]] inline void die(const std::string &why)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
    std::exit(2);
}

// An Xauthority entry that matches any display: family FamilyWild and an
// empty display number. The server reads only the cookie from it.
inline void writeCookieFile(const fs::path &file)
{
    std::array<unsigned char, 16> cookie{};
    std::ifstream random("/dev/urandom", std::ios::binary);
    random.read(reinterpret_cast<char *>(cookie.data()), cookie.size());
    if (!random)
        die("cannot read /dev/urandom");
    std::string entry;
    auto put16 = [&entry](std::size_t value) {
        entry.push_back(static_cast<char>((value >> 8) & 0xff));
        entry.push_back(static_cast<char>(value & 0xff));
    };
    auto putField = [&](const std::string &field) {
        put16(field.size());
        entry += field;
    };
    put16(0xffff);
    putField("");
    putField("");
    putField("MIT-MAGIC-COOKIE-1");
    putField(std::string(cookie.begin(), cookie.end()));
    std::ofstream out(file, std::ios::binary);
    out << entry;
    if (!out)
        die("cannot write " + file.string());
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

// Xvfb on a display number it picks itself; the number comes back through a pipe.
struct Display
{
    pid_t pid = -1;
    std::string name;
};

// screen: WIDTHxHEIGHTxDEPTH.
inline Display startXvfb(const fs::path &cookie, const char *screen)
{
    int fds[2];
    if (pipe(fds) != 0)
        die("pipe failed");
    const pid_t pid = fork();
    if (pid < 0)
        die("fork failed");
    if (pid == 0) {
        close(fds[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-auth", cookie.c_str(), "-screen", "0",
               screen, "-nolisten", "tcp", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd readable{fds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && poll(&readable, 1, 10000) > 0) {
        char buffer[16];
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    if (number.empty() || number.find('\n') == std::string::npos)
        die("Xvfb did not start");
    number.resize(number.find('\n'));
    return {pid, ":" + number};
}

} // namespace rankery::bench
