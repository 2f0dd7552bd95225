/*
 * Runs the store's SQL over one libpq connection. Run goes through Prepared, which numbers the
 * placeholders and prepares a text once per session, then executes it and copies the rows out.
 * Results pass through Check, which turns a failure into an exception; a deadlock or serialization
 * failure becomes a Conflict, on which Write runs its work again. When the connection is lost,
 * Check or Prepared resets it and empties the cache of prepared names.
 */
#include <fmt/format.h>
#include <libpq-fe.h>

#include <map>
#include <stdexcept>

#include "server/store_connection.h"

namespace vantry {
namespace {

constexpr int kWriteAttempts = 8;

/// A failure after which the same transaction may succeed when run again: a deadlock, or a conflict that the
/// database resolved by choosing this transaction to lose.
struct Conflict : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

/// The statement with `?` replaced by `$1`, `$2`… outside quoted texts.
std::string Numbered(std::string_view sql) {
    std::string numbered;
    int next = 0;
    bool quoted = false;
    for (const char c : sql) {
        // A doubled quote inside a text flips this twice, so the state stays right. For example,
        // `a = ? AND b = '?' AND c = ?` becomes `a = $1 AND b = '?' AND c = $2`.
        if (c == '\'') quoted = !quoted;
        if (c == '?' && !quoted) {
            numbered += fmt::format("${}", ++next);
        } else {
            numbered += c;
        }
    }
    return numbered;
}

class PostgresConnection final : public StoreConnection {
public:
    explicit PostgresConnection(const std::string& address) : connection_(PQconnectdb(address.c_str())) {
        if (PQstatus(connection_) != CONNECTION_OK) {
            const std::string message = PQerrorMessage(connection_);
            // The message is copied first because libpq owns it. The destructor does not run when
            // the constructor throws, so the connection is closed here.
            PQfinish(connection_);
            throw std::runtime_error(fmt::format("cannot open the PostgreSQL database: {}", Trimmed(message)));
        }
        Check(Result(PQexec(connection_, "SET client_min_messages = warning")), "SET");
    }
    ~PostgresConnection() override { PQfinish(connection_); }

    SqlRows Run(std::string_view sql, std::initializer_list<SqlParameter> parameters) override {
        const std::string& name = Prepared(sql);
        std::vector<std::string> texts;
        texts.reserve(parameters.size());
        for (const SqlParameter& parameter : parameters) {
            if (const auto* number = std::get_if<std::int64_t>(&parameter)) {
                texts.push_back(std::to_string(*number));
            } else {
                texts.push_back(std::get<std::string>(parameter));
            }
        }
        std::vector<const char*> values;
        // The pointers lead into the strings of texts, so they are taken only once it has stopped
        // growing.
        for (const std::string& text : texts) values.push_back(text.c_str());
        const Result result(PQexecPrepared(connection_, name.c_str(), static_cast<int>(values.size()), values.data(),
                                           nullptr, nullptr, 0));
        Check(result, sql);
        SqlRows rows;
        const int columns = PQnfields(result.get());
        for (int row = 0; row < PQntuples(result.get()); ++row) {
            auto& cells = rows.rows.emplace_back();
            // PQgetvalue gives empty text for NULL, so the two look alike here.
            for (int column = 0; column < columns; ++column) cells.emplace_back(PQgetvalue(result.get(), row, column));
        }
        return rows;
    }

    void RunScript(const std::string& script) override { Check(Result(PQexec(connection_, script.c_str())), script); }

    // The work may run up to eight times, so whatever it changes outside the database must bear
    // repeating. Other exceptions leave at once, as does the eighth Conflict.
    void Write(const std::function<void()>& work) override {
        for (int attempt = 1;; ++attempt) {
            try {
                Transact("BEGIN", work);
                return;
            } catch (const Conflict&) {
                if (attempt == kWriteAttempts) throw;
            }
        }
    }

    // The statements of the work share one snapshot, so their results agree with each other while
    // others write.
    void Read(const std::function<void()>& work) override {
        Transact("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", work);
    }

private:
    static std::string Trimmed(std::string message) {
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
        return message;
    }

    void Check(const Result& result, std::string_view what) {
        const ExecStatusType status = PQresultStatus(result.get());
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
        const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
        // Built before PQreset, which replaces the error text. The search starts at 1 so that a
        // statement opening with a line break still shows its first line.
        const std::string message = fmt::format("the database failed: {} ({})", Trimmed(PQerrorMessage(connection_)),
                                                what.substr(0, what.find('\n', 1)));
        if (PQstatus(connection_) != CONNECTION_OK) {
            // Prepared statements end with their session, so the cached names go too. The failed
            // statement is not repeated here; the caller still gets the exception.
            PQreset(connection_);
            prepared_.clear();
        }
        const std::string_view code = state ? state : "";
        if (code == "40001" || code == "40P01") throw Conflict(message);
        throw std::runtime_error(message);
    }

    const std::string& Prepared(std::string_view sql) {
        if (PQstatus(connection_) != CONNECTION_OK) {
            PQreset(connection_);
            prepared_.clear();
        }
        auto found = prepared_.find(sql);
        if (found != prepared_.end()) return found->second;
        // Entries are added singly and cleared only together, so the size gives an unused name:
        // s0, then s1. A failed prepare throws before anything is stored.
        std::string name = fmt::format("s{}", prepared_.size());
        Check(Result(PQprepare(connection_, name.c_str(), Numbered(sql).c_str(), 0, nullptr)), sql);
        return prepared_.emplace(std::string(sql), std::move(name)).first->second;
    }

    PGconn* connection_;
    std::map<std::string, std::string, std::less<>> prepared_;
};

}  // namespace

std::unique_ptr<StoreConnection> OpenPostgres(const std::string& address) {
    return std::make_unique<PostgresConnection>(address);
}

}  // namespace vantry
