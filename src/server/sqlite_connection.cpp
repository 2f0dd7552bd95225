/*
 * Runs the store's SQL on one SQLite file. `Run` fetches a prepared statement, binds the
 * parameters, and copies all rows out as text before it returns. `Write` and `Read` share
 * `Transact` of the base class and differ only in how the transaction begins. Errors of the
 * library leave as `std::runtime_error`, so callers need not know SQLiteCpp.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "server/store_connection.h"

namespace vantry {
namespace {

// How long a statement waits for a lock held by another connection before it fails.
constexpr int kBusyTimeoutMs = 5000;

class SqliteConnection final : public StoreConnection {
public:
    // The try covers the initialiser list as well, so a file that cannot be opened is also
    // reported with its name.
    explicit SqliteConnection(const std::string& file) try
        : database_(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {
        // A write is on disk before it is acknowledged.
        database_.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;");
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }

    SqlRows Run(std::string_view sql, std::initializer_list<SqlParameter> parameters) override {
        try {
            SQLite::Statement& statement = Prepared(sql);
            // An earlier run that threw may have left the statement half-way. Resetting keeps the
            // old bindings, so they are cleared separately.
            statement.reset();
            statement.clearBindings();
            int index = 0;
            for (const SqlParameter& parameter : parameters) {
                // SQLite numbers parameters from 1.
                ++index;
                if (const auto* number = std::get_if<std::int64_t>(&parameter)) {
                    statement.bind(index, static_cast<std::int64_t>(*number));
                } else {
                    // Only a pointer is bound. The text belongs to the caller's list, which
                    // outlives the stepping below.
                    statement.bindNoCopy(index, std::get<std::string>(parameter));
                }
            }
            SqlRows result;
            while (statement.executeStep()) {
                auto& row = result.rows.emplace_back();
                for (int column = 0; column < statement.getColumnCount(); ++column) {
                    row.push_back(statement.getColumn(column).getString());
                }
            }
            statement.reset();
            return result;
        } catch (const SQLite::Exception& error) {
            throw std::runtime_error(fmt::format("the database failed: {}", error.what()));
        }
    }

    void RunScript(const std::string& script) override {
        try {
            database_.exec(script);
        } catch (const SQLite::Exception& error) {
            throw std::runtime_error(fmt::format("the database failed: {}", error.what()));
        }
    }

    void Write(const std::function<void()>& work) override {
        // Taking the write lock first means a writer waits for another instead of failing half-way.
        Transact("BEGIN IMMEDIATE", work);
    }

    // A plain BEGIN takes no lock; the snapshot starts with the first read.
    void Read(const std::function<void()>& work) override { Transact("BEGIN", work); }

private:
    SQLite::Statement& Prepared(std::string_view sql) {
        auto found = statements_.find(sql);
        // Each distinct text is compiled once and kept as long as the connection, so values belong
        // in parameters, not in the SQL.
        if (found == statements_.end()) {
            found =
                statements_.emplace(std::string(sql), std::make_unique<SQLite::Statement>(database_, std::string(sql)))
                    .first;
        }
        return *found->second;
    }

    // Declared before the statements, so that it is destroyed after them.
    SQLite::Database database_;
    std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> statements_;
};

}  // namespace

std::unique_ptr<StoreConnection> OpenSqlite(const std::string& file) {
    return std::make_unique<SqliteConnection>(file);
}

}  // namespace vantry
