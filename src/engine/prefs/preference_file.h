#pragma once

#include <filesystem>
#include <memory>

#include "engine/prefs/preference_value.h"

namespace SQLite {
class Database;
}

namespace vantry {

/// The `prefs.db` of one data folder, held by one game at a time.
class PreferenceFile {
public:
    /// Claims the folder, creating it if need be. Throws when another game holds it.
    explicit PreferenceFile(const std::filesystem::path& folder);
    ~PreferenceFile();

    /// Opens the file and reads all of it. An unreadable file is moved aside and an empty one begun;
    /// trouble that may pass, such as a full disk, throws and leaves the file where it is.
    PreferenceMap Load();

    /// Stores all the changes or, throwing, none of them. Call `Load` first.
    void Write(const PreferenceMap& changes);

    const std::filesystem::path& Path() const { return path_; }

private:
    class FolderLock;

    PreferenceMap OpenAndRead();
    std::filesystem::path MoveAside();

    std::filesystem::path path_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<SQLite::Database> database_;
};

}  // namespace vantry
