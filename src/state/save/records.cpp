/*
 * Turns lists of save records into JSON text in the preferences and back. Each record type has one
 * `Members` overload that names its stored members and their ranges, and both directions run
 * through it: saving passes a `MemberWriter`, loading a `MemberReader`, so the two cannot disagree
 * about a name. Damage stays local, as a bad member costs neither its record nor the rest of the
 * list.
 */
#include "state/save/records.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "state/data/data.h"
#include "state/data/limits.h"

namespace vantry {
namespace {

using Json = nlohmann::ordered_json;

// Each record's stored members, with the range of each number.

void Members(SaveHero& record, auto& member) {
    // The name is part of the saved format: after a rename, earlier saves would lack the member
    // and read as false.
    member("unlock", record.unlock);
}

void Members(SaveItem& record, auto& member) {
    member("unlock", record.unlock);
}

void Members(SaveCastle& record, auto& member) {
    member("unlock", record.unlock);
    member("star", record.star, 0, kMaxCastleStars);
}

void Members(UserEggShard& record, auto& member) {
    member("id", record.id, 0, kMaxCount);
    member("unlocked", record.unlocked);
    // A missing level reads as 0, which is below the minimum, so it counts as damaged and the
    // record keeps the level it had.
    member("level", record.level, 1, kMaxPetLevel);
    // Counts from 0: with 5 segments to a level, 0 to 4 would be valid.
    member("segment", record.segment, 0, kSegmentsPerPetLevel - 1);
    member("number", record.number, 0, kMaxCount);
}

struct MemberWriter {
    Json object = Json::object();

    // Takes the range and ignores it, so that one `Members` fits both visitors. A number outside
    // its range is written as it is and refused only on loading.
    void operator()(const char* name, auto value, auto... /*range*/) { object[name] = value; }
};

/// A missing member reads as false or 0. One that cannot be right keeps its value and clears `sound`.
struct MemberReader {
    const Json& object;
    bool sound = true;

    void operator()(const char* name, bool& value) {
        const auto stored = object.find(name);
        // The type is checked first, because `value` throws on a member of another type.
        if (stored == object.end() || stored->is_boolean()) {
            value = object.value(name, false);
        } else {
            sound = false;
        }
    }

    void operator()(const char* name, int& value, int min, int max) {
        const auto stored = object.find(name);
        // The parser takes a number with a decimal point, even 3.0, as no integer, so it is
        // refused.
        const bool whole = stored == object.end() || stored->is_number_integer();
        // As a double, so that a number too large for an integer cannot wrap into the range.
        const double number = whole ? object.value(name, 0.0) : 0.0;
        // For example, 4294967297 would wrap to 1 in 32 bits and pass a range of 0 to 5, but as a
        // double it fails here.
        if (whole && number >= min && number <= max) {
            value = static_cast<int>(number);
        } else {
            sound = false;
        }
    }
};

template <class Record>
bool ReadRecord(const Json& element, Record& record) {
    // A null element leaves the record as it was without a warning; a bare number, text or array
    // counts as damage.
    if (!element.is_object()) return element.is_null();
    MemberReader reader{element};
    Members(record, reader);
    return reader.sound;
}

}  // namespace

template <class Record>
void LoadRecords(std::string_view key, std::vector<Record>& records) {
    const std::string text = Data::GetString(key);
    if (text.empty()) return;
    // With exceptions off, text that cannot be parsed gives a discarded value, which is no array
    // and so ends in the branch below.
    const Json stored = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!stored.is_array()) {
        Log::Warning("the saved list \"{}\" is unreadable: its defaults are used", key);
        return;
    }
    // Stored entries beyond the list's length are ignored: of 7 entries for a list of 5, the last
    // two are dropped.
    for (std::size_t i = 0; i < std::min(stored.size(), records.size()); ++i) {
        if (!ReadRecord(stored[i], records[i])) Log::Warning("entry {} of the saved list \"{}\" is damaged", i, key);
    }
}

template <class Record>
void SaveRecords(std::string_view key, const std::vector<Record>& records) {
    Json list = Json::array();
    // Copies each record, since `Members` takes one that it may change and `records` is const.
    for (Record record : records) {
        MemberWriter writer;
        Members(record, writer);
        list.push_back(std::move(writer.object));
    }
    Data::SetString(key, list.dump());
}

// The template bodies are visible only here, so a new record type needs its own pair of lines, or
// its users will not link.
template void LoadRecords(std::string_view, std::vector<SaveHero>&);
template void LoadRecords(std::string_view, std::vector<SaveItem>&);
template void LoadRecords(std::string_view, std::vector<SaveCastle>&);
template void LoadRecords(std::string_view, std::vector<UserEggShard>&);
template void SaveRecords(std::string_view, const std::vector<SaveHero>&);
template void SaveRecords(std::string_view, const std::vector<SaveItem>&);
template void SaveRecords(std::string_view, const std::vector<SaveCastle>&);
template void SaveRecords(std::string_view, const std::vector<UserEggShard>&);

}  // namespace vantry
