#include "engine/prefs/preference_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace vantry {
namespace {

namespace fs = std::filesystem;

/// The room kept for a full disk: enough for a few saves and for folding the log into the file.
constexpr off_t kReserveBytes = 1 << 20;
/// SQLite reports some writes that a full disk refused as mere I/O errors. The system's error tells, or else less free
/// room than this.
constexpr std::uintmax_t kNearlyFull = 64 * 1024;

/// Whether the error lies in the file itself, so that trying again later would not help.
bool IsUnreadable(const SQLite::Exception& error) {
    const int code = error.getErrorCode() & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR || code == SQLITE_CANTOPEN;
}

/// Thrown while opening a file that SQLite reads but that holds no save.
struct NotASave {
    std::string why;
};

std::optional<PreferenceValue> ToValue(const SQLite::Column& column) {
    if (column.isInteger() && std::in_range<int>(column.getInt64())) return column.getInt();
    if (column.isFloat()) return static_cast<float>(column.getDouble());
    if (column.isText()) return column.getString();
    return std::nullopt;
}

PreferenceMap ReadAll(SQLite::Database& database) {
    PreferenceMap values;
    SQLite::Statement rows(database, "SELECT key, value FROM prefs");
    while (rows.executeStep()) {
        const std::string key = rows.getColumn(0).getString();
        if (auto value = ToValue(rows.getColumn(1))) {
            values.emplace(key, std::move(*value));
        } else {
            Log::Warning("preference \"{}\" holds no usable value: its default is used", key);
        }
    }
    return values;
}

/// Stores all the changes in one transaction.
void Store(SQLite::Database& database, const PreferenceMap& changes) {
    SQLite::Transaction transaction(database);
    SQLite::Statement store(database, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
    for (const auto& [key, value] : changes) {
        store.bind(1, key);
        std::visit([&](const auto& held) { store.bind(2, held); }, value);
        store.exec();
        store.reset();
    }
    transaction.commit();
}

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";

void SetCheckpointOnClose(SQLite::Database& database, bool enabled) {
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

std::uintmax_t FreeRoom(const fs::path& folder) {
    struct statvfs room {};
    if (statvfs(folder.c_str(), &room) != 0) return std::numeric_limits<std::uintmax_t>::max();
    return static_cast<std::uintmax_t>(room.f_bavail) * room.f_frsize;
}

/// Makes a rename in the folder last through a power cut.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// What a look at the files, before opening them, shows to be no save.
std::string DamageSeenFromOutside(const fs::path& file) {
    std::error_code absent;
    const std::uintmax_t size = fs::file_size(file, absent);
    const bool hasFile = !absent;
    const std::uintmax_t logSize = fs::file_size(file.string() + "-wal", absent);
    const bool hasLog = !absent && logSize > 0;
    if (hasFile && size == 0 && !hasLog) return "it is empty";
    if (!hasFile && hasLog) return "its log was found without it";
    return "";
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
    : folder_(folder), path_(folder / "prefs.db"), lock_(std::make_unique<FolderLock>(folder)) {}

PreferenceFile::~PreferenceFile() = default;

PreferenceMap PreferenceFile::Load() {
    TakeReserve();
    PreferenceMap values;
    const auto read = [&] { values = OpenAndRead(); };
    std::string damage = DamageSeenFromOutside(path_);
    if (damage.empty()) {
        try {
            WithRoom("open", read, true);
            return values;
        } catch (const NotASave& found) {
            damage = found.why;
        } catch (const SaveError&) {
            database_.reset();
            throw;
        } catch (const SQLite::Exception& error) {
            database_.reset();
            if (!IsUnreadable(error) || !fs::exists(path_)) throw;
            damage = error.what();
        }
    }
    database_.reset();
    setAside_ = MoveAside();
    Log::Warning("{} is damaged ({}): it is kept as {} and the game starts fresh", path_.string(), damage,
                 setAside_.string());
    WithRoom("open", read, true);
    return values;
}

PreferenceMap PreferenceFile::OpenAndRead() {
    database_.reset();
    if (!fs::exists(path_)) Create();
    database_ = std::make_unique<SQLite::Database>(path_.string(), SQLite::OPEN_READWRITE);
    // Until the file has proved sound, closing it must not fold the log into it.
    SetCheckpointOnClose(*database_, false);
    database_->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
    if (!database_->tableExists("prefs")) throw NotASave{"it holds no preferences"};

    PreferenceMap values = ReadAll(*database_);
    SetCheckpointOnClose(*database_, true);
    return values;
}

void PreferenceFile::Create() {
    // Made whole under another name, so that a `prefs.db` without its table is always a damaged one.
    const std::string fresh = path_.string() + ".new";
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(fresh + suffix);
    {
        SQLite::Database database(fresh, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        database.exec("PRAGMA journal_mode = WAL;");
        database.exec(kCreateTable);
    }  // Closing folds the log into the file and removes it.
    fs::rename(fresh, path_);
    SyncFolder(folder_);
}

fs::path PreferenceFile::MoveAside() {
    std::string aside;
    int number = 0;
    do {
        aside = fmt::format("{}.unreadable-{}", path_.string(), ++number);
    } while (fs::exists(aside) || fs::exists(aside + "-wal"));

    // The log may hold the latest commits, so it stays with the file it belongs to.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const fs::path part = path_.string() + suffix;
        if (fs::exists(part)) fs::rename(part, aside + suffix);
    }
    return aside;
}

void PreferenceFile::ReopenIfReadOnly() {
    if (!std::exchange(readOnly_, false)) return;
    // The connection stays read-only for as long as it lives, even once the file can be written again.
    database_.reset();
    database_ = std::make_unique<SQLite::Database>(path_.string(), SQLite::OPEN_READWRITE);
    database_->exec("PRAGMA synchronous = NORMAL;");
}

void PreferenceFile::Write(const PreferenceMap& changes) {
    WithRoom("save in", [&] {
        ReopenIfReadOnly();
        Store(*database_, changes);
    });
}

void PreferenceFile::KeepUnsaved(const PreferenceMap& changes) {
    SQLite::Database unsaved((folder_ / "prefs.unsaved").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    unsaved.exec(kCreateTable);
    Store(unsaved, changes);
}

PreferenceMap PreferenceFile::Unsaved() {
    const fs::path file = folder_ / "prefs.unsaved";
    if (!fs::exists(file)) return {};
    try {
        SQLite::Database unsaved(file.string(), SQLite::OPEN_READONLY);
        return ReadAll(unsaved);
    } catch (const SQLite::Exception& error) {
        Log::Warning("{} cannot be read, and what it kept is lost: {}", file.string(), error.what());
        ForgetUnsaved();
        return {};
    }
}

void PreferenceFile::ForgetUnsaved() {
    std::error_code ignored;  // What cannot be removed now is saved again next time, which does no harm.
    fs::remove(folder_ / "prefs.unsaved", ignored);
}

void PreferenceFile::Checkpoint() {
    WithRoom("fold the log into", [&] {
        ReopenIfReadOnly();
        sqlite3* handle = database_->getHandle();
        // With nothing to fold in, a read-only file would pass unseen until the first save.
        if (sqlite3_db_readonly(handle, "main") == 1) throw SQLite::Exception("read-only", SQLITE_READONLY);
        const int code = sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if (code != SQLITE_OK) throw SQLite::Exception(handle, code);
    });
    if (!reserveHeld_) TakeReserve();
}

template <class Operation>
void PreferenceFile::WithRoom(const char* doing, Operation operation, bool opening) {
    const auto failure = [&](const SQLite::Exception& error) {
        readOnly_ = (error.getErrorCode() & 0xff) == SQLITE_READONLY;
        const std::string reason = ReasonOf(error.getErrorCode());
        return SaveError(fmt::format("cannot {} {}: {}", doing, path_.string(), reason), reason);
    };
    try {
        operation();
        return;
    } catch (const SQLite::Exception& error) {
        const bool full = ReasonOf(error.getErrorCode()) == kDiskFull;
        if (full && GiveUpReserve()) {
            Log::Warning("the disk of {} is full: the room kept for saving is given up", folder_.string());
        } else if (IsUnreadable(error) && opening) {
            throw;  // Load decides whether the file is damaged.
        } else {
            throw failure(error);
        }
    }
    try {
        operation();
    } catch (const SQLite::Exception& error) {
        throw failure(error);
    }
}

void PreferenceFile::TakeReserve() {
    const fs::path reserve = folder_ / "prefs.reserve";
    // Taken back only with room to spare, or the next save would find the disk full again at once. Until then the
    // room is short.
    if (!fs::exists(reserve) && FreeRoom(folder_) < 2 * kReserveBytes) {
        roomIsShort_ = true;
        return;
    }
    const int descriptor = open(reserve.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return;
    reserveHeld_ = posix_fallocate(descriptor, 0, kReserveBytes) == 0 && fsync(descriptor) == 0;
    close(descriptor);
    roomIsShort_ = !reserveHeld_ && FreeRoom(folder_) < 2 * kReserveBytes;
    if (!reserveHeld_) {
        std::error_code ignored;  // What part was taken is given back for the saves.
        fs::remove(reserve, ignored);
    }
}

bool PreferenceFile::GiveUpReserve() {
    if (!std::exchange(reserveHeld_, false)) return false;
    std::error_code ignored;
    fs::remove(folder_ / "prefs.reserve", ignored);
    roomIsShort_ = true;
    return true;
}

std::string PreferenceFile::ReasonOf(int code) const {
    switch (code & 0xff) {
        case SQLITE_FULL:
            return kDiskFull;
        case SQLITE_IOERR: {
            const bool refused = database_ && sqlite3_system_errno(database_->getHandle()) == ENOSPC;
            return refused || FreeRoom(folder_) < kNearlyFull ? kDiskFull : sqlite3_errstr(code);
        }
        case SQLITE_READONLY:
            return "the save file is read-only";
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return "the save file cannot be opened";
        default:
            return sqlite3_errstr(code);
    }
}

}  // namespace vantry
