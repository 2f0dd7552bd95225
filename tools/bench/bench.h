#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantry::bench {

/// Adds a benchmark to the program. Define one at namespace scope: `const Benchmark pour("pour", Pour);`. Each runs in
/// a process of its own, so that no figure depends on what ran before it.
struct Benchmark {
    Benchmark(const char* name, void (*run)());
};

/// Adds a piece of work that a benchmark runs in a fresh process through `RunPart`, with arguments of its choosing.
/// What it prints with `Report` goes back to that benchmark.
struct Part {
    Part(const char* name, void (*run)(const std::vector<std::string>& arguments));
};

/// Prints one figure as "name value".
void Report(std::string_view name, double value);

using Figures = std::vector<std::pair<std::string, double>>;

/// Runs a part in a new process of this program and returns the figures it reported, in order; throws if it failed.
Figures RunPart(const std::string& name, const std::vector<std::string>& arguments = {});
/// The first figure of that name; throws if there is none.
double FigureOf(const Figures& figures, std::string_view name);

/// The real time that `work` takes, in milliseconds.
template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The time that this thread has worked, which other programs on the machine do not lengthen.
double WorkedMs();

/// The value below which that share of the values lie; sorts them.
double Percentile(std::vector<double>& values, double share);

/// Fills a new store with that many players on the level board, in a few statements.
void FillLeaderboard(const std::string& location, bool postgres, std::int64_t players);

}  // namespace vantry::bench
