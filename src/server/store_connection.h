#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantry {

/// One value bound to a `?` of a statement.
using SqlParameter = std::variant<std::int64_t, std::string>;

/// The rows a statement returned, every column as text; NULL reads as "".
struct SqlRows {
    std::vector<std::vector<std::string>> rows;

    bool empty() const { return rows.empty(); }
    const std::string& Text(std::size_t row = 0, std::size_t column = 0) const { return rows.at(row).at(column); }
    std::int64_t Number(std::size_t row = 0, std::size_t column = 0) const;
};

/// One connection to the database. Statements are written in the SQL that both SQLite and PostgreSQL read, with `?`
/// for each parameter. Not safe to share between threads: a `ConnectionPool` lends each to one at a time.
class StoreConnection {
public:
    virtual ~StoreConnection() = default;

    /// Runs one statement; throws `std::runtime_error` when the database fails.
    virtual SqlRows Run(std::string_view sql, std::initializer_list<SqlParameter> parameters = {}) = 0;

    /// Runs statements without parameters, separated by semicolons.
    virtual void RunScript(const std::string& script) = 0;

    /// Runs `work` in a transaction that writes: committed when it returns, rolled back when it throws. It may run
    /// again from the start when the database chose it to lose a conflict with another writer.
    virtual void Write(const std::function<void()>& work) = 0;

    /// Runs `work` in a transaction that only reads and sees one moment of the database throughout.
    virtual void Read(const std::function<void()>& work) = 0;

protected:
    /// Runs `work` between `begin` and a commit, rolling back when it throws. The first failure is the one reported.
    void Transact(const char* begin, const std::function<void()>& work);
};

/// Connections to one database, each lent to one caller at a time, so that no reader waits behind another.
class ConnectionPool {
public:
    using Factory = std::function<std::unique_ptr<StoreConnection>()>;

    /// At most `limit` connections are open at once; a caller beyond them waits for one to come back.
    ConnectionPool(Factory open, int limit);

    /// A connection, returned to the pool when the lease ends.
    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<StoreConnection> connection)
            : pool_(pool), connection_(std::move(connection)) {}
        Lease(const Lease&) = delete;
        ~Lease() { pool_.Return(std::move(connection_)); }
        StoreConnection* operator->() const { return connection_.get(); }
        StoreConnection& operator*() const { return *connection_; }

    private:
        ConnectionPool& pool_;
        std::unique_ptr<StoreConnection> connection_;
    };

    Lease Take();

private:
    void Return(std::unique_ptr<StoreConnection> connection);

    Factory open_;
    int limit_;
    int open_count_ = 0;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<StoreConnection>> idle_;
};

/// A connection to an SQLite file, in write-ahead-log mode so that readers never wait for a writer.
std::unique_ptr<StoreConnection> OpenSqlite(const std::string& file);

/// A connection to PostgreSQL, from a `postgresql://` address or `key=value` connection text.
std::unique_ptr<StoreConnection> OpenPostgres(const std::string& address);

/// Whether a store location names a PostgreSQL database rather than a file.
bool IsPostgresAddress(std::string_view location);

}  // namespace vantry
