/*
 * Creates a randomly named database on the cluster named by the environment, and drops it in the
 * destructor. Each statement goes through Run, which opens a connection of its own, so no session
 * is kept between calls. Creating and dropping use the cluster's address, since PostgreSQL cannot
 * drop the database a session is connected to; reading uses the new database's address.
 */
#include "support/postgres_database.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

namespace vantry {
namespace {

const char* Cluster() {
    return std::getenv("VANTRY_TEST_POSTGRES");
}

/// The cluster's address with another database in it: postgresql://AUTHORITY/NAME?OPTIONS.
std::string WithDatabase(const std::string& address, const std::string& name) {
    const std::size_t path = address.find('/', address.find("://") + 3);
    const std::size_t options = address.find('?');
    return address.substr(0, path) + "/" + name + (options == std::string::npos ? "" : address.substr(options));
}

// Returns each value on a line of its own, a null as an empty line. A failure is kept as text and
// thrown only after the result and connection are released.
std::string Run(const std::string& address, const std::string& sql) {
    PGconn* connection = PQconnectdb(address.c_str());
    std::string text;
    std::string failure;
    if (PQstatus(connection) != CONNECTION_OK) {
        failure = PQerrorMessage(connection);
    } else {
        PGresult* result = PQexec(connection, sql.c_str());
        const auto status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) failure = PQerrorMessage(connection);
        for (int row = 0; status == PGRES_TUPLES_OK && row < PQntuples(result); ++row) {
            for (int column = 0; column < PQnfields(result); ++column) {
                text += PQgetvalue(result, row, column);
                text += '\n';
            }
        }
        PQclear(result);
    }
    PQfinish(connection);
    if (!failure.empty()) throw std::runtime_error(fmt::format("{}: {}", sql, failure));
    return text;
}

}  // namespace

bool PostgresDatabase::Available() {
    return Cluster() != nullptr;
}

const char* PostgresDatabase::Missing() {
    return "no PostgreSQL cluster: run the tests through ./test, which starts one";
}

PostgresDatabase::PostgresDatabase() {
    if (!Available()) throw std::runtime_error(Missing());
    std::random_device random;
    name_ = fmt::format("test_{:08x}{:08x}", random(), random());
    Run(Cluster(), "CREATE DATABASE " + name_);
    address_ = WithDatabase(Cluster(), name_);
}

PostgresDatabase::~PostgresDatabase() {
    try {
        // FORCE ends sessions that are still open, which would otherwise make the drop fail.
        Run(Cluster(), fmt::format("DROP DATABASE IF EXISTS {} WITH (FORCE)", name_));
    } catch (const std::exception&) {
        // A database left behind goes with the cluster.
    }
}

std::string PostgresDatabase::Everything() const {
    std::string text;
    // The tables are listed by hand, so a new one must be added here to be included. The cast
    // turns a whole row into one text value.
    for (const char* table : {"players", "statistics", "player_data", "accounts", "tokens"}) {
        text += Run(address_, fmt::format("SELECT t::text FROM {} t", table));
    }
    return text;
}

}  // namespace vantry
