/*
 * Counts and logs exceptions caught at the edge of a callback, as Guarded does through
 * ReportEscapedException.
 */
#include "engine/core/errors.h"

#include <atomic>

#include "engine/core/log.h"

namespace vantry {
namespace {

std::atomic<int> escapedExceptions = 0;

}  // namespace

std::string CurrentExceptionText() {
    try {
        // Rethrows the current exception to learn its type; with none in flight, this would
        // terminate the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

void ReportEscapedException(std::string_view where) {
    ++escapedExceptions;
    Log::Error("exception in {}: {}", where, CurrentExceptionText());
}

int EscapedExceptionCount() {
    return escapedExceptions;
}

}  // namespace vantry
