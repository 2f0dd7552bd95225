#pragma once

#include <string>

namespace vantry {

/// A new, empty PostgreSQL database on the cluster that scripts/with-postgres starts for the tests, whose address
/// it gives in VANTRY_TEST_POSTGRES. Dropped at the end.
class PostgresDatabase {
public:
    /// Whether a cluster was given. Without one, a test of PostgreSQL skips, but fails where the variable CI is set,
    /// since a run there must test both stores.
    static bool Available();
    /// Why the tests of PostgreSQL cannot run.
    static const char* Missing();

    PostgresDatabase();
    PostgresDatabase(const PostgresDatabase&) = delete;
    ~PostgresDatabase();

    const std::string& Address() const { return address_; }

    /// Every row of every table of the database, as text.
    std::string Everything() const;

private:
    std::string name_;
    std::string address_;
};

}  // namespace vantry
