/*
 * Turns the player's saved state into a few text entries, and back again. The table built by
 * Entries describes each field once, with a way to write it and a way to read it, so Write and
 * Restore follow the same order. Restore works in two passes: it first checks the texts and
 * collects a step for each, and runs the steps only when none was refused, so a damaged backup
 * changes nothing. Summarise reads a few positions directly, for a preview that leaves the saved
 * state alone.
 */
#include "services/backend/backup_record.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "state/catalogue/hero_data.h"
#include "state/data/data.h"
#include "state/data/limits.h"
#include "state/data/utils.h"
#include "state/save/save_keys.h"

namespace vantry::BackupRecord {
namespace {

using Json = nlohmann::json;

constexpr char kSeparator = '_';
constexpr const char* kProgressKey = "data_part1";
constexpr const char* kListsKey = "data_part3";
// A progress entry with this version counts as no backup at all.
constexpr int kNoBackupVersion = -1;
// Added to the stored version on restoring, so a backup of version 7 leaves the player at version
// 9.
constexpr int kVersionStepOnRestore = 2;

/// Where the summary finds its values, in the progress entry and in the lists entry.
enum Position { kVersion = 0, kLevel = 1, kCoins = 2, kHeroList = 0, kPrincessList = 2 };

/// One field of an entry. `read` checks a text and gives the step that would restore it, or nothing if it is damaged.
struct Field {
    std::function<std::string()> write;
    // Must not change any state itself: Restore may still refuse the whole record after this field
    // has passed.
    std::function<Action(const std::string&)> read;
};

struct Entry {
    const char* key;
    /// Older records end after this many fields.
    std::size_t leastFields;
    // In the order of the stored texts: the first field matches the first text.
    std::vector<Field> fields;
};

// A step that does nothing. It differs from an empty Action, which marks the text as damaged and
// makes Restore refuse the record.
void KeepAsItIs() {}

template <class Value, class Set>
Action Setting(const std::optional<Value>& value, Set set) {
    // The value is copied into the step, which runs later, when the parsed text is gone. No value
    // gives an empty Action.
    return value ? Action([value = *value, set] { set(value); }) : nullptr;
}

Field Integer(std::function<int()> get, std::function<void(int)> set, int most = kMaxCount) {
    return {[get] { return std::to_string(get()); },
            [set, most](const std::string& text) {
                const auto value = ParseNumber<int>(text);
                // The range is 0 to most, both included. A text that is no number gives an empty
                // optional, which fails the first comparison, as an empty optional is less than
                // any value.
                return value >= 0 && value <= most ? Setting(value, set) : nullptr;
            }};
}

/// An integer that lives in memory and is also kept in the preferences.
Field Variable(int& variable, Action store, int most = kMaxCount) {
    // The variable is held by reference, so it must outlive the step. It is assigned before store
    // runs, because store takes no value and the overload below saves what the variable then
    // holds.
    const auto set = [&variable, store](int value) {
        variable = value;
        store();
    };
    return Integer([&variable] { return variable; }, set, most);
}

// For variables saved under a plain integer key. The key is held as a view, so it must be a
// constant or otherwise outlive the field.
Field Variable(int& variable, std::string_view key, int most) {
    return Variable(
        variable, [&variable, key] { Data::SetInt(key, variable); }, most);
}

Field Boolean(bool (*get)(), void (*set)(bool)) {
    return {[get] { return get() ? "True" : "False"; },
            [set](const std::string& text) {
                // Writing gives "True" or "False", while reading accepts either word in any mix of
                // cases. Other words, and numbers such as "1", count as damage.
                const std::string word = ToLower(text);
                return word == "true" || word == "false" ? Setting(std::optional(word == "true"), set) : nullptr;
            }};
}

Field Text(std::string (*get)(), void (*set)(std::string_view)) {
    // No text counts as damage here, not even an empty one.
    return {get, [set](const std::string& text) { return Setting(std::optional(text), set); }};
}

/// Written with a point. A comma is read too, as devices in other number formats have written it.
Field Fraction(float (*get)(), void (*set)(float)) {
    return {[get] { return fmt::format("{:.7G}", get()); },
            [set](std::string text) {
                // The text is taken by value so that it can be edited: "0,35" becomes "0.35"
                // before parsing.
                std::ranges::replace(text, ',', '.');
                const auto value = ParseNumber<float>(text);
                // The first comparison refuses a missing value, a negative one and NaN, so the
                // dereference after it is sound. Infinity passes it and is caught by isfinite.
                return value >= 0.0f && std::isfinite(*value) ? Setting(value, set) : nullptr;
            }};
}

Field Reserved(const char* text) {
    // Holds a place in the format: a fixed text is written, and whatever is read there is ignored.
    // Taking one out would shift the fields after it and misread stored backups.
    return {[text] { return text; }, [](const std::string&) { return KeepAsItIs; }};
}

/// A field whose damage costs only itself.
Field Dispensable(Field field) {
    // Wraps the field's own check and turns its refusal into the step that does nothing, so
    // Restore carries on.
    field.read = [read = field.read](const std::string& text) {
        const Action restore = read(text);
        return restore ? restore : KeepAsItIs;
    };
    return field;
}

bool IsRecord(const Json& record) {
    // A null is a valid record, standing for a place in the list with nothing stored.
    if (record.is_null()) return true;
    // On a value that is not an object, find gives end, so these lookups may come before the test
    // for an object.
    const auto unlock = record.find("unlock");
    const auto star = record.find("star");
    return record.is_object() && (unlock == record.end() || unlock->is_boolean()) &&
           (star == record.end() || (star->is_number_unsigned() && *star <= kMaxCastleStars));
}

/// A saved list's records; none for the empty text of a list that was never saved.
std::optional<Json> ParseList(const std::string& text) {
    // With exceptions switched off, a malformed text gives a discarded value, which is not an
    // array and so is refused below.
    Json list = text.empty() ? Json::array() : Json::parse(text, nullptr, false);
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), IsRecord)) return std::nullopt;
    return list;
}

Field SavedList(std::string_view key) {
    return {[key] { return Data::GetString(key); },
            [key](const std::string& text) {
                // The list is parsed only as a check. The step stores the original text, so parts
                // of a record that are not checked here survive unchanged.
                return ParseList(text) ? Action([key, text] { Data::SetString(key, text); }) : nullptr;
            }};
}

/// The record's format. Stored backups depend on the order.
std::vector<Entry> Entries() {
    const Field reservedFlag = Reserved("False");
    const Field reservedNumber = Reserved("0");
    // Summarise reads the first three by position: version, level and coins. Coins alone may go up
    // to the largest int, while the other counts stop at kMaxCount or at a limit of their own.
    const std::vector<Field> progress{
        Integer(Data::DataVersion, [](int version) { Data::SetDataVersion(version + kVersionStepOnRestore); }),
        Integer(Utils::CurrentLevel, Utils::SetCurrentLevel),
        Variable(Utils::currentCoin, SaveKeys::kCoins, std::numeric_limits<int>::max()),
        Integer(Utils::CurrentHardLevel, Utils::SetCurrentHardLevel, kHardLevelCount - 1),
        Integer(Utils::MaxLevel, Utils::SetMaxLevel),
        Integer(Data::CurrentWorld, Data::SetCurrentWorld, kWorldCount - 1),
        Integer(Data::CurrentMenuWorld, Data::SetCurrentMenuWorld, kWorldCount - 1),
        Integer(Utils::MaxHardLevel, Utils::SetMaxHardLevel, kHardLevelCount - 1),
        Variable(Utils::curDailyGift, Utils::SaveDailyGift),
        Boolean(Data::UserSound, Data::SetUserSound),
        Boolean(Data::UserMusic, Data::SetUserMusic),
        Boolean(Data::UserVibrate, Data::SetUserVibrate),
        Boolean(Data::UserRated, Data::SetUserRated),
        Integer(Data::CountShowRate, Data::SetCountShowRate),
        Integer(Data::LastLevelShowRate, Data::SetLastLevelShowRate),
        reservedFlag,
        reservedFlag,
        Variable(Utils::curEventDailyGift, Utils::SaveEventDailyGift),
    };
    const std::vector<Field> account{
        Boolean(Data::DontShowUpdateAgain, Data::SetDontShowUpdateAgain),
        Integer(Data::CastleCurrentMap, Data::SetCastleCurrentMap, kCastleMapCount - 1),
        Integer(Data::WeekNumber, Data::SetWeekNumber),
        Text(Data::UserName, Data::SetUserName),
        Text(Data::UserCountryCode, Data::SetUserCountryCode),
        Boolean(Data::NotiHardMode, Data::SetNotiHardMode),
        reservedFlag,
        Text(Data::CustomId, Data::SetCustomId),
        Text(Data::PlayerId, Data::SetPlayerId),
        Boolean(Data::AllHeroUnlocked, Data::SetAllHeroUnlocked),
        Boolean(Data::AllCastleBuilded, Data::SetAllCastleBuilded),
        Fraction(Data::WinProgress, Data::SetWinProgress),
    };
    // Summarise counts the heroes at position 0 and the princesses at position 2.
    const std::vector<Field> lists{
        SavedList(SaveKeys::kHeroes),
        SavedList(SaveKeys::kItems),
        SavedList(SaveKeys::kPrincesses),
        SavedList(SaveKeys::kCastles),
    };
    // The limits come from the catalogue's present length, so a restored selection cannot point
    // past its end.
    std::vector<Field> selections{
        Variable(Data::currentHero, SaveKeys::kCurrentHero, HeroData::Length() - 1),
        Variable(Data::currentPrincess, SaveKeys::kCurrentPrincess, HeroData::LengthPrincess() - 1),
    };
    constexpr int kReservedSelections = 8;
    // Eight reserved places lie between the two selections and the play count, which makes eleven
    // fields in all.
    selections.insert(selections.end(), kReservedSelections, reservedNumber);
    // Added last and allowed to be missing or damaged, as losing the count should not cost the
    // player the rest of the backup.
    selections.push_back(Dispensable(Integer(Data::CountPlayLevel, Data::SetCountPlayLevel)));

    // Entries whose last field may be absent ask for one fewer. Progress has 18 fields and needs
    // 17, so a record without the event gift still restores and leaves that gift as it is.
    return {{kProgressKey, progress.size() - 1, progress},
            {"data_part2", account.size(), account},
            {kListsKey, lists.size(), lists},
            {"data_part4", selections.size() - 1, selections}};
}

/// The text of one field; empty when the entry or the field is missing.
std::string FieldText(const PlayerData& data, const char* key, std::size_t position) {
    const auto entry = data.find(key);
    const auto texts = Split(entry == data.end() ? "" : entry->second, kSeparator);
    // A position past the end gives an empty text, which parses as no number but as an empty list.
    return position < texts.size() ? texts[position] : "";
}

int CountUnlocked(const Json& list, int catalogueLength) {
    // A list longer than the catalogue is counted only up to the catalogue's length: of 12 records
    // with 10 in the catalogue, the first 10 count.
    const auto end = list.begin() + std::min<std::ptrdiff_t>(std::ssize(list), catalogueLength);
    // Null records have to be ruled out first, because value throws on anything but an object. A
    // record without "unlock" counts as locked.
    const auto isUnlocked = [](const Json& record) { return record.is_object() && record.value("unlock", false); };
    return static_cast<int>(std::count_if(list.begin(), end, isUnlocked));
}

}  // namespace

PlayerData Write() {
    PlayerData data;
    for (const Entry& entry : Entries()) {
        std::vector<std::string> texts;
        for (const Field& field : entry.fields) texts.push_back(field.write());
        // The separator is a single char with no terminator, so its length is passed along with
        // its address.
        data[entry.key] = fmt::to_string(fmt::join(texts, {&kSeparator, 1}));
    }
    return data;
}

bool Exists(const PlayerData& data) {
    // A version that is not a number still counts as a backup. Restore then refuses it as damaged,
    // which keeps a broken backup distinct from none.
    return data.contains(kProgressKey) && ParseNumber<int>(FieldText(data, kProgressKey, kVersion)) != kNoBackupVersion;
}

std::optional<Summary> Summarise(const PlayerData& data) {
    const auto version = ParseNumber<int>(FieldText(data, kProgressKey, kVersion));
    const auto level = ParseNumber<int>(FieldText(data, kProgressKey, kLevel));
    const auto coins = ParseNumber<int>(FieldText(data, kProgressKey, kCoins));
    const auto heroes = ParseList(FieldText(data, kListsKey, kHeroList));
    const auto princesses = ParseList(FieldText(data, kListsKey, kPrincessList));
    // A missing lists entry is no obstacle, since its empty texts give empty lists and a count of
    // zero. A malformed list or a missing number leaves no summary.
    if (!version || !level || *level > kMaxCount || !coins || !heroes || !princesses) return std::nullopt;
    return Summary{*level, *coins,
                   CountUnlocked(*heroes, HeroData::Length()) + CountUnlocked(*princesses, HeroData::LengthPrincess())};
}

bool Restore(const PlayerData& data) {
    if (!Exists(data)) return false;
    // The steps carry their own copies of the values, as the table and the split texts are gone by
    // the time they run.
    std::vector<Action> steps;
    for (const Entry& entry : Entries()) {
        // An absent entry is skipped and its part of the state stays as it is. Only the progress
        // entry is required, by Exists above.
        if (!data.contains(entry.key)) continue;
        const auto texts = Split(data.at(entry.key), kSeparator);
        if (texts.size() < entry.leastFields) return false;
        // The shorter length rules both ways: texts beyond the known fields are ignored, and
        // fields beyond the texts are left alone.
        for (std::size_t i = 0; i < std::min(texts.size(), entry.fields.size()); ++i) {
            steps.push_back(entry.fields[i].read(texts[i]));
            if (!steps.back()) return false;
        }
    }
    // All in one frame, so the preferences commit them together.
    for (const Action& step : steps) step();
    return true;
}

}  // namespace vantry::BackupRecord
