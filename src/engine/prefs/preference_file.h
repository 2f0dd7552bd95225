#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/prefs/preference_value.h"

namespace SQLite {
class Database;
}

namespace vantry {

/// The reason of a save that failed because the disk is full.
inline constexpr const char* kDiskFull = "the disk is full";

/// A save that failed. The message names the file; `Reason` is the cause alone, in words for the player.
class SaveError : public std::runtime_error {
public:
    SaveError(const std::string& message, std::string reason)
        : std::runtime_error(message), reason_(std::move(reason)) {}
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

/// The `prefs.db` of one data folder, held by one game at a time.
///
/// Commits go to the write-ahead log, which `Checkpoint` folds into the file. Beside the file lies `prefs.reserve`, a
/// little room kept for the day the disk fills: it is given up to let a save through, and taken back once there is
/// room again.
class PreferenceFile {
public:
    /// Claims the folder, creating it if need be. Throws when another game holds it.
    explicit PreferenceFile(const std::filesystem::path& folder);
    ~PreferenceFile();

    /// Opens the file, reads all of it and folds in the log that an ended run left. A damaged save (an empty file, one
    /// without its table, one that cannot be read, or a log without its file) is moved aside with its log, and an empty
    /// one begun: `SetAside` then says where it went. Trouble that may pass, such as a full disk, throws a `SaveError`
    /// and leaves the file where it is.
    PreferenceMap Load();

    /// Stores all the changes or, throwing a `SaveError`, none of them. Call `Load` first.
    void Write(const PreferenceMap& changes);

    const std::filesystem::path& Path() const { return path_; }

    /// Folds the log into the file, so that the file alone holds every commit; throws a `SaveError` on failure.
    void Checkpoint();

    /// Keeps changes that could not be saved in `prefs.unsaved` beside the file, for a later run to save; a game
    /// closing on a read-only file does. Throws when even that fails.
    void KeepUnsaved(const PreferenceMap& changes);
    /// What an earlier run kept so; none when it kept nothing, or when what it kept cannot be read (which is logged).
    PreferenceMap Unsaved();
    /// Forgets what an earlier run kept, once it is saved.
    void ForgetUnsaved();

    /// Where `Load` moved a damaged save; empty when the save was sound.
    const std::filesystem::path& SetAside() const { return setAside_; }

    /// Whether the reserve was given up to a full disk and could not be taken back yet.
    bool RoomIsShort() const { return roomIsShort_; }

private:
    class FolderLock;

    PreferenceMap OpenAndRead();
    void Create();
    void ReopenIfReadOnly();
    std::filesystem::path MoveAside();
    /// Runs `operation`, and once more after giving up the reserve if the disk was full. Failures become a
    /// `SaveError`, except that an opening passes on those that show the file to be damaged.
    template <class Operation>
    void WithRoom(const char* doing, Operation operation, bool opening = false);
    void TakeReserve();
    bool GiveUpReserve();
    std::string ReasonOf(int code) const;

    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<SQLite::Database> database_;
    std::filesystem::path setAside_;
    bool reserveHeld_ = false;
    bool roomIsShort_ = false;
    bool readOnly_ = false;
};

}  // namespace vantry
