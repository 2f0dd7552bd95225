#pragma once

#include <chrono>
#include <string_view>

namespace vantry::bench {

/// Adds a benchmark to the program. Define one at namespace scope: `const Benchmark pour("pour", Pour);`
struct Benchmark {
    Benchmark(const char* name, void (*run)());
};

/// Prints one figure as "name value".
void Report(std::string_view name, double value);

/// The real time that `work` takes, in milliseconds.
template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace vantry::bench
