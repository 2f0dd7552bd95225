/*
 * Holds what the database backends share: strict number reading, the transaction frame and the
 * connection pool. `Take` lends an idle connection or opens a new one, and the lease's destructor
 * hands it back through `Return`. `open_count_` covers idle and lent connections alike, and
 * `mutex_` guards it together with `idle_`.
 */
#include "server/store_connection.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace vantry {

std::int64_t SqlRows::Number(std::size_t row, std::size_t column) const {
    const std::string& text = Text(row, column);
    std::int64_t number = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12a" parses as 12 but stops early, and is refused.
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) {
        throw std::runtime_error(fmt::format("the database returned '{}' where a number belongs", text));
    }
    return number;
}

void StoreConnection::Transact(const char* begin, const std::function<void()>& work) {
    RunScript(begin);
    try {
        work();
        // Inside the try, so a failed commit is rolled back too.
        RunScript("COMMIT");
    } catch (...) {
        try {
            RunScript("ROLLBACK");
        } catch (const std::exception&) {
            // The database may have rolled back by itself, or the connection broke; it is reopened on its next use.
        }
        throw;
    }
}

ConnectionPool::ConnectionPool(Factory open, int limit) : open_(std::move(open)), limit_(limit) {}

ConnectionPool::Lease ConnectionPool::Take() {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [&] { return !idle_.empty() || open_count_ < limit_; });
    if (!idle_.empty()) {
        auto connection = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(connection));
    }
    // The place is claimed before unlocking, so others can use the pool during a slow open without
    // exceeding the limit.
    ++open_count_;
    lock.unlock();
    try {
        return Lease(*this, open_());
    } catch (...) {
        // Gives the place back and wakes a waiter, which may now open a connection itself.
        const std::lock_guard relock(mutex_);
        --open_count_;
        returned_.notify_one();
        throw;
    }
}

void ConnectionPool::Return(std::unique_ptr<StoreConnection> connection) {
    if (!connection) return;
    const std::lock_guard lock(mutex_);
    idle_.push_back(std::move(connection));
    returned_.notify_one();
}

bool IsPostgresAddress(std::string_view location) {
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

}  // namespace vantry
