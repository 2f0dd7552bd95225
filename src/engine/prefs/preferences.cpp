#include "engine/prefs/preferences.h"

#include <exception>
#include <utility>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/prefs/preference_file.h"

namespace vantry {

Preferences::Preferences(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    file_ = std::make_unique<PreferenceFile>(folder);
    values_ = file_->Load();
    // What an earlier run could not save, it kept aside: it is saved now, on top of the rest.
    for (auto& [key, value] : file_->Unsaved()) Set(key, std::move(value));
    unsavedKept_ = !pending_.empty();
    // A run that was killed left its last commits in the log alone: they go into the file before anything can be lost.
    RequestCheckpoint();
    Commit();
}

Preferences::~Preferences() {
    // Changes that were merely not committed are dropped, as a killed game's would be.
    if (pending_.empty() || problem_.empty()) return;
    try {
        file_->KeepUnsaved(pending_);
        Log::Warning("{} changes that could not be saved are kept for the next run", pending_.size());
    } catch (const std::exception& error) {
        Log::Error("{} changes are lost, as they could not be saved ({}) nor kept ({})", pending_.size(), problem_,
                   error.what());
    }
}

std::filesystem::path Preferences::DamagedSave() const {
    return file_ ? file_->SetAside() : std::filesystem::path();
}

const PreferenceValue* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

template <class T>
const T* Preferences::FindAs(std::string_view key) const {
    const PreferenceValue* value = Find(key);
    const T* held = std::get_if<T>(value);
    if (value && !held) ReportOnce(key, "has the wrong type");
    return held;
}

template <class T>
T Preferences::InRange(std::string_view key, T value, T fallback, T min, T max) const {
    if (value == fallback || (value >= min && value <= max)) return value;
    ReportOnce(key, "is out of range");
    return fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* held = FindAs<int>(key);
    return held ? *held : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    if (const int* whole = std::get_if<int>(Find(key))) return static_cast<float>(*whole);
    const float* held = FindAs<float>(key);
    return held ? *held : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* held = FindAs<std::string>(key);
    return held ? *held : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback, int min, int max) const {
    return InRange(key, GetInt(key, fallback), fallback, min, max);
}

float Preferences::GetFloat(std::string_view key, float fallback, float min, float max) const {
    return InRange(key, GetFloat(key, fallback), fallback, min, max);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    if (const PreferenceValue* current = Find(key); current && *current == value) return;
    if (file_) pending_.insert_or_assign(std::string(key), value);
    values_.insert_or_assign(std::string(key), std::move(value));
}

bool Preferences::Commit() {
    if (!file_ || (pending_.empty() && !checkpointWanted_)) return true;
    try {
        if (!pending_.empty()) {
            file_->Write(pending_);
            pending_.clear();
            // Once saved, what an earlier run kept aside must not come back over what this one saves later.
            if (std::exchange(unsavedKept_, false)) file_->ForgetUnsaved();
            if (++commitsSinceCheckpoint_ >= kCommitsPerCheckpoint) checkpointWanted_ = true;
        }
        if (checkpointWanted_) {
            file_->Checkpoint();
            checkpointWanted_ = false;
            commitsSinceCheckpoint_ = 0;
        }
    } catch (const SaveError& error) {
        // This is tried every frame, so only the first failure in a row is worth a line.
        if (problem_.empty()) {
            Log::Error("saving {} failed and will be tried again: {}", file_->Path().string(), error.Reason());
        }
        problem_ = error.Reason();
        return false;
    }
    if (file_->RoomIsShort()) {
        problem_ = kDiskFull;  // The file logged it as it gave up the reserve.
    } else if (!problem_.empty()) {
        Log::Info("saving works again");
        problem_.clear();
    }
    return true;
}

void Preferences::ReportOnce(std::string_view key, std::string_view problem) const {
    if (reported_.emplace(key).second) Log::Warning("preference \"{}\" {}: its default is used", key, problem);
}

Preferences& Prefs() {
    return Service<Preferences>();
}

void OpenPreferences(const std::filesystem::path& folder) {
    Provide<Preferences>(folder);
    OnFrame(Phase::Commit, [] { Prefs().Commit(); });
}

}  // namespace vantry
