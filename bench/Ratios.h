#pragma once

// What the benchmarks that set a work against its bound share: the fastest
// repetition of each benchmark, kept while the console prints its table, and
// the ratios printed after it. The fastest run is the one least disturbed by
// whatever else the machine does, so a ratio compares like with like.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace rankery::bench {

// The statistic "min" over the repetitions.
inline double Fastest(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

// Registers a benchmark run five times, reporting only the statistics, the
// fastest among them.
template<class Function, class... Args>
benchmark::internal::Benchmark *RegisterRepeated(const char *name, Function &&function,
                                                 Args &&...args)
{
    return benchmark::RegisterBenchmark(name, std::forward<Function>(function),
                                        std::forward<Args>(args)...)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Fastest);
}

// A work and its bound, by the start of their names: every work whose name
// starts with `work` is set against the bound with the same rest of the name
// ("ImportStore/1000" against "ImportInsert/1000").
struct RatioPair
{
    const char *work;
    const char *bound;
};

// The console table as usual, and the fastest real time of each benchmark by
// its name and arguments.
class FastestReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min")
                continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += '/' + run.run_name.args;
            const double time = run.GetAdjustedRealTime();
            const auto found = m_times.find(name);
            if (found == m_times.end() || time < found->second.time)
                m_times[name] = {time, run.time_unit};
        }
    }

    void printRatios(const char *heading, const std::vector<RatioPair> &pairs) const
    {
        std::printf("\n%s (fastest repetition, real time):\n", heading);
        for (const auto &[name, work] : m_times) {
            for (const RatioPair &pair : pairs) {
                const std::string start = pair.work;
                if (name.rfind(start, 0) != 0)
                    continue;
                const auto bound = m_times.find(pair.bound + name.substr(start.size()));
                if (bound == m_times.end() || bound->second.time <= 0)
                    continue;
                const char *unit = benchmark::GetTimeUnitString(work.unit);
                std::printf("  %-32s %9.2f %s vs %9.2f %s   ratio %5.2f\n", name.c_str(), work.time,
                            unit, bound->second.time,
                            benchmark::GetTimeUnitString(bound->second.unit),
                            work.time / bound->second.time);
            }
        }
    }

    // The fastest real time of a benchmark by its name and arguments, in
    // microseconds; 0 when it did not run.
    double microseconds(const std::string &name) const
    {
        const auto found = m_times.find(name);
        if (found == m_times.end())
            return 0.0;
        return found->second.time * 1e6 / benchmark::GetTimeUnitMultiplier(found->second.unit);
    }

private:
    struct Time
    {
        double time;
        benchmark::TimeUnit unit;
    };
    std::map<std::string, Time> m_times;
};

// The exponent k of time ~ size^k that fits the points best (least squares
// on their logarithms); 0 with fewer than two points.
inline double GrowthExponent(const std::vector<std::pair<double, double>> &sizeAndTime)
{
    std::vector<std::pair<double, double>> points;
    for (const auto &[size, time] : sizeAndTime) {
        if (size > 0 && time > 0)
            points.emplace_back(std::log(size), std::log(time));
    }
    if (points.size() < 2)
        return 0.0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto &[x, y] : points) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = static_cast<double>(points.size());
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// Runs the benchmarks the command line asks for, then prints each work's
// ratio to its bound. 1 for an option the benchmark library does not know.
inline int RunWithRatios(int argc, char **argv, const char *heading,
                         const std::vector<RatioPair> &pairs,
                         const std::function<void(const FastestReporter &)> &after = {})
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FastestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(heading, pairs);
    if (after)
        after(reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace rankery::bench
