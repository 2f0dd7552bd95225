#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench.h"
#include "engine/core/errors.h"

extern char** environ;

namespace vantry::bench {
namespace {

// How this program calls itself back: `--benchmark NAME` runs one benchmark, `--part NAME ARGUMENTS...` one part.
constexpr std::string_view kBenchmarkFlag = "--benchmark";
constexpr std::string_view kPartFlag = "--part";

std::map<std::string, void (*)()>& Benchmarks() {
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

std::map<std::string, void (*)(const std::vector<std::string>&)>& Parts() {
    static std::map<std::string, void (*)(const std::vector<std::string>&)> parts;
    return parts;
}

/// Starts this program again with `arguments`; its standard output goes to `output` if that is not negative.
pid_t Respawn(const std::vector<std::string>& arguments, int output) {
    std::vector<std::string> words{"vantry-bench"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0) {
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output);
    }
    pid_t child = 0;
    const int failure = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error(fmt::format("could not start '{}'", fmt::join(arguments, " ")));
    return child;
}

/// Waits for a child, and throws unless it succeeded.
void Reap(pid_t child, const std::vector<std::string>& arguments) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("lost a child process");
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("'{}' failed", fmt::join(arguments, " ")));
}

/// In a process of its own, so that neither the heap nor the caches that one leaves change the next one's figures.
void RunAlone(const std::string& name) {
    std::fflush(stdout);
    const std::vector<std::string> arguments{std::string(kBenchmarkFlag), name};
    Reap(Respawn(arguments, -1), arguments);
}

int Run(std::vector<std::string> names) {
    if (names.size() >= 2 && names[0] == kPartFlag) {
        const auto part = Parts().find(names[1]);
        if (part == Parts().end()) throw std::runtime_error("there is no part " + names[1]);
        Guarded(names[1], [&] { part->second({names.begin() + 2, names.end()}); });
        return EscapedExceptionCount() == 0 ? 0 : 1;
    }
    if (names.size() == 2 && names[0] == kBenchmarkFlag && Benchmarks().contains(names[1])) {
        Guarded(names[1], Benchmarks()[names[1]]);
        return EscapedExceptionCount() == 0 ? 0 : 1;
    }

    std::vector<std::string> known;
    for (const auto& [name, run] : Benchmarks()) known.push_back(name);
    if (names.empty()) names = known;

    for (const std::string& name : names) {
        if (name == "--help") {
            fmt::print(
                "Measures Vantry and prints one \"name value\" a line. Each benchmark runs in a process of its "
                "own.\n");
            fmt::print("Usage: vantry-bench [{}]...\n", fmt::join(known, "|"));
            return 0;
        }
        if (name == "--version") {
            fmt::print("vantry-bench {}\n", VANTRY_VERSION);
            return 0;
        }
        if (!Benchmarks().contains(name)) {
            fmt::print(stderr, "vantry-bench: there is no benchmark '{}'; see --help\n", name);
            return 2;
        }
    }
    int failures = 0;
    for (const std::string& name : names) failures += !Guarded(name, [&] { RunAlone(name); });
    return failures == 0 ? 0 : 1;
}

}  // namespace

Benchmark::Benchmark(const char* name, void (*run)()) {
    Benchmarks()[name] = run;
}

Part::Part(const char* name, void (*run)(const std::vector<std::string>&)) {
    Parts()[name] = run;
}

void Report(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
    std::fflush(stdout);
}

Figures RunPart(const std::string& name, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{std::string(kPartFlag), name};
    words.insert(words.end(), arguments.begin(), arguments.end());
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("could not make a pipe");
    std::fflush(stdout);
    const pid_t child = Respawn(words, pipeEnds[1]);
    close(pipeEnds[1]);

    std::string printed;
    char buffer[4096];
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            printed.append(buffer, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
    }
    close(pipeEnds[0]);
    Reap(child, words);

    Figures figures;
    std::istringstream lines(printed);
    for (std::string figure; lines >> figure;) {
        double value = 0;
        if (!(lines >> value)) throw std::runtime_error(fmt::format("part {} printed '{}'", name, figure));
        figures.emplace_back(figure, value);
    }
    return figures;
}

double FigureOf(const Figures& figures, std::string_view name) {
    const auto found = std::ranges::find(figures, name, &Figures::value_type::first);
    if (found == figures.end()) throw std::runtime_error(fmt::format("no figure {}", name));
    return found->second;
}

double WorkedMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::duration<double, std::milli>(std::chrono::seconds(now.tv_sec) +
                                                     std::chrono::nanoseconds(now.tv_nsec))
        .count();
}

double Percentile(std::vector<double>& values, double share) {
    if (values.empty()) throw std::runtime_error("no values to take a percentile of");
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[std::min(index, values.size() - 1)];
}

}  // namespace vantry::bench

int main(int argc, char** argv) {
    try {
        return vantry::bench::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantry-bench: {}\n", error.what());
        return 1;
    }
}
