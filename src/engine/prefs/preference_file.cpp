#include "engine/prefs/preference_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace vantry {
namespace {

namespace fs = std::filesystem;

/// Whether the error lies in the file itself, so that trying again later would not help.
bool IsUnreadable(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR || code == SQLITE_CANTOPEN;
}

std::optional<PreferenceValue> ToValue(const SQLite::Column& column) {
    if (column.isInteger() && std::in_range<int>(column.getInt64())) return column.getInt();
    if (column.isFloat()) return static_cast<float>(column.getDouble());
    if (column.isText()) return column.getString();
    return std::nullopt;
}

void SetCheckpointOnClose(SQLite::Database& database, bool enabled) {
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

}  // namespace

/// An advisory lock, which the system releases however the process ends.
class PreferenceFile::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        std::error_code ignored;  // Opening the lock file reports a folder that could not be made.
        fs::create_directories(folder, ignored);
        descriptor_ = open((folder / "prefs.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor_ < 0) {
            throw std::system_error(errno, std::generic_category(), "cannot use the data folder " + folder.string());
        }
        if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            close(descriptor_);
            throw std::runtime_error("another game is already using the data folder " + folder.string());
        }
    }
    ~FolderLock() { close(descriptor_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

PreferenceFile::PreferenceFile(const fs::path& folder)
    : path_(folder / "prefs.db"), lock_(std::make_unique<FolderLock>(folder)) {}

PreferenceFile::~PreferenceFile() = default;

PreferenceMap PreferenceFile::Load() {
    try {
        return OpenAndRead();
    } catch (const SQLite::Exception& error) {
        database_.reset();
        if (!IsUnreadable(error) || !fs::exists(path_)) {
            throw std::runtime_error(fmt::format("cannot open {}: {}", path_.string(), error.what()));
        }
        Log::Warning("{} is unreadable ({}): it is kept as {} and the game starts fresh", path_.string(), error.what(),
                     MoveAside().string());
    }
    return OpenAndRead();
}

PreferenceMap PreferenceFile::OpenAndRead() {
    database_ = std::make_unique<SQLite::Database>(path_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Until the file has proved sound, closing it must not fold the log into it.
    SetCheckpointOnClose(*database_, false);
    database_->exec(
        "PRAGMA journal_mode = WAL;"
        "PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;");

    PreferenceMap values;
    SQLite::Statement rows(*database_, "SELECT key, value FROM prefs");
    while (rows.executeStep()) {
        const std::string key = rows.getColumn(0).getString();
        if (auto value = ToValue(rows.getColumn(1))) {
            values.emplace(key, std::move(*value));
        } else {
            Log::Warning("preference \"{}\" holds no usable value: its default is used", key);
        }
    }
    SetCheckpointOnClose(*database_, true);
    return values;
}

fs::path PreferenceFile::MoveAside() {
    std::string aside;
    int number = 0;
    do {
        aside = fmt::format("{}.unreadable-{}", path_.string(), ++number);
    } while (fs::exists(aside));

    // The log may hold the latest commits, so it stays with the file it belongs to.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const fs::path part = path_.string() + suffix;
        if (fs::exists(part)) fs::rename(part, aside + suffix);
    }
    return aside;
}

void PreferenceFile::Write(const PreferenceMap& changes) {
    SQLite::Transaction transaction(*database_);
    SQLite::Statement store(*database_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
    for (const auto& [key, value] : changes) {
        store.bind(1, key);
        std::visit([&](const auto& held) { store.bind(2, held); }, value);
        store.exec();
        store.reset();
    }
    transaction.commit();
}

}  // namespace vantry
