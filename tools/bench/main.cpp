#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench.h"
#include "engine/core/errors.h"

namespace vantry::bench {
namespace {

std::map<std::string, void (*)()>& Benchmarks() {
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

int Run(std::vector<std::string> names) {
    std::vector<std::string> known;
    for (const auto& [name, run] : Benchmarks()) known.push_back(name);
    if (names.empty()) names = known;

    for (const std::string& name : names) {
        if (name == "--help") {
            fmt::print("Measures Vantry and prints one \"name value\" a line.\n");
            fmt::print("Usage: vantry-bench [{}]...\n", fmt::join(known, "|"));
            return 0;
        }
        if (!Benchmarks().contains(name)) {
            fmt::print(stderr, "vantry-bench: there is no benchmark '{}'; see --help\n", name);
            return 2;
        }
    }
    for (const std::string& name : names) Guarded(name, Benchmarks()[name]);
    return EscapedExceptionCount() == 0 ? 0 : 1;
}

}  // namespace

Benchmark::Benchmark(const char* name, void (*run)()) {
    Benchmarks()[name] = run;
}

void Report(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
    std::fflush(stdout);
}

}  // namespace vantry::bench

int main(int argc, char** argv) {
    return vantry::bench::Run({argv + 1, argv + argc});
}
