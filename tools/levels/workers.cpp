/*
 * Spreads numbered work over forked processes and gathers the results through one pipe. The
 * children draw indexes from a counter in shared memory, so a quick child simply takes more of
 * them. The parent alone calls `deliver`; whatever else `work` changes in ordinary memory stays in
 * the child.
 */
#include "workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#include <fmt/core.h>

namespace vantry {
namespace {

using Counter = std::atomic<std::size_t>;

// Reads errno, so the call that is tested must be the last one made.
void Require(bool succeeded, const char* what) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), what);
}

std::shared_ptr<Counter> CounterSharedWithChildren() {
    // A shared mapping stays common after fork, where ordinary memory would give each child its
    // own counter.
    void* memory = mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(memory != MAP_FAILED, "mmap");
    return {new (memory) Counter(0), [](Counter* counter) { munmap(counter, sizeof(Counter)); }};
}

}  // namespace

void RunInProcesses(std::size_t count, unsigned jobs, const std::function<std::string(std::size_t)>& work,
                    const std::function<void(std::size_t, const std::optional<std::string>&)>& deliver) {
    const auto next = CounterSharedWithChildren();
    std::array<int, 2> ends{};
    Require(pipe(ends.data()) == 0, "pipe");
    for (std::size_t job = 0; job < std::min<std::size_t>(jobs, count); ++job) {
        const pid_t child = fork();
        Require(child >= 0, "fork");
        if (child > 0) continue;
        // Each index goes to one child. If that child crashes, only this index is lost, and the
        // children that remain take the others.
        for (std::size_t index = (*next)++; index < count; index = (*next)++) {
            // A short write to a pipe is not mixed with another's.
            const std::string line = fmt::format("{} {}\n", index, work(index));
            if (write(ends[1], line.data(), line.size()) < 0) break;
        }
        // Skips the parent's copied destructors and unflushed output, which would otherwise be run
        // or printed twice.
        _exit(0);
    }
    // While the parent held this end open, its reading would never come to an end.
    close(ends[1]);

    std::vector<std::optional<std::string>> results(count);
    std::size_t delivered = 0;
    FILE* lines = fdopen(ends[0], "r");
    std::array<char, 4096> text{};
    for (std::size_t index = 0; std::fscanf(lines, "%zu %4095[^\n]", &index, text.data()) == 2;) {
        results.at(index) = text.data();
        // If 1 arrives before 0, it waits; the arrival of 0 then delivers both.
        for (; delivered < count && results[delivered]; ++delivered) deliver(delivered, results[delivered]);
    }
    std::fclose(lines);
    while (wait(nullptr) > 0) continue;
    // The first missing result holds back all later ones until here, where it is delivered as
    // empty.
    for (; delivered < count; ++delivered) deliver(delivered, results[delivered]);
}

}  // namespace vantry
