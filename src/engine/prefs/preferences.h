#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/preference_value.h"

namespace vantry {

class PreferenceFile;

/// The key-value store of everything the player keeps between runs.
///
/// Reads and writes touch memory only. `Commit`, which the frame loop calls last, puts everything
/// written since the previous commit on disk whole or not at all.
class Preferences {
public:
    /// Opens the store of a data folder; with an empty path it lives in memory only.
    /// Throws, with a message for the player, when the folder is in use or cannot be written.
    explicit Preferences(const std::filesystem::path& folder = {});
    ~Preferences();

    /// A read gives `fallback` when the key is absent or (logged) holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    /// As above, but a stored value outside `min`..`max` also gives `fallback` and is logged.
    int GetInt(std::string_view key, int fallback, int min, int max) const;
    float GetFloat(std::string_view key, float fallback, float min, float max) const;

    /// The value under `key`, or null.
    const PreferenceValue* Find(std::string_view key) const;

    void Set(std::string_view key, PreferenceValue value);

    /// Writes the pending changes, and now and then folds the log into the file (see `RequestCheckpoint`). On failure
    /// it logs, returns false and keeps them for the next call.
    bool Commit();

    /// Has the next commit fold the log into the file, so that the file alone holds everything: for the moments that
    /// matter, such as a pause or the end of a level. Commits also do it every `kCommitsPerCheckpoint`.
    void RequestCheckpoint() { checkpointWanted_ = true; }
    static constexpr int kCommitsPerCheckpoint = 10;

    /// Where a damaged save found at opening was kept aside; empty when the save was sound.
    std::filesystem::path DamagedSave() const;

    /// Why saving fails, in words for the player ("the disk is full"); empty while it works. It also holds while the
    /// disk is so full that saves go through only on the room kept for them.
    const std::string& SaveProblem() const { return problem_; }

private:
    template <class T>
    const T* FindAs(std::string_view key) const;
    template <class T>
    T InRange(std::string_view key, T value, T fallback, T min, T max) const;
    void ReportOnce(std::string_view key, std::string_view problem) const;

    std::unique_ptr<PreferenceFile> file_;
    PreferenceMap values_;
    PreferenceMap pending_;
    bool checkpointWanted_ = false;
    bool unsavedKept_ = false;
    int commitsSinceCheckpoint_ = 0;
    std::string problem_;
    mutable std::set<std::string, std::less<>> reported_;
};

/// The store of this run.
Preferences& Prefs();

/// For the engine: opens the run's store and has it committed at the end of every frame.
void OpenPreferences(const std::filesystem::path& folder);

}  // namespace vantry
