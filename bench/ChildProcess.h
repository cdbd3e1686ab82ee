#pragma once
// What the benchmarks that watch a program from outside share beside their
// display: the programs they start, quietly, in a folder of their own, and
// the statistics of what they measure.
#include <algorithm>
#include <cstddef>
#include <fcntl.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/XvfbDisplay.h"

namespace rankery::bench {

// Starts command in folder with its output thrown away; its process id.
inline pid_t spawn(const std::vector<std::string> &command, const fs::path &folder)
{
    const pid_t pid = fork();
    if (pid < 0)
        die("fork failed");
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char *> argv;
        argv.reserve(command.size() + 1);
        for (const std::string &argument : command)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Runs command to its end; a failure ends the benchmark.
inline void run(const std::vector<std::string> &command)
{
    const pid_t pid = spawn(command, ".");
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        die(command.front() + " failed");
}

// The value below which share (0.5 for the median) of values lie: the
// nearest rank, so it is always one that was measured; 0 for none.
inline double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size()));
    return values[std::min(values.size() - 1, rank)];
}

} // namespace rankery::bench
