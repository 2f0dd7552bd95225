/*
 * Checks that a backup record, a map of four text entries, restores into the game's saved state
 * and can be written back from it. The fixture saves a fresh state, then the tests give Restore
 * the sample record or altered copies and compare what Write returns afterwards. Restore takes a
 * record whole or not at all, so after a refusal Write must return what it did before. A record
 * that merely lacks some later fields is accepted and leaves the matching state alone.
 */
#include "services/backend/backup_record.h"

#include "state/state_fixture.h"
#include "support/mutations.h"

namespace vantry {
namespace {

class BackupRecordTest : public StateTest {
protected:
    BackupRecordTest() {
        WakeSaveHolder().SaveData();
        Data::SetCustomId("this-device");
    }

    /// The record with the first `from` of one entry replaced.
    PlayerData Edited(const std::string& key, const std::string& from, const std::string& to) const {
        PlayerData edited = record;
        // If the text to replace does not occur, find gives npos and replace throws
        // std::out_of_range, so an edit that no longer fits the record cannot pass unnoticed.
        edited[key].replace(edited[key].find(from), from.size(), to);
        return edited;
    }

    // Underscores part the fields, so a text field cannot hold one. In data_part3 the parts are
    // JSON lists, and the double underscore leaves the second part empty.
    const PlayerData record{
        {"data_part1", "7_41_1500_3_44_1_2_4_5_False_True_True_False_6_30_False_False_2"},
        {"data_part2", "True_3_9_Ann_FR_False_False_login-id_player-id_True_False_0.625"},
        {"data_part3", R"([{"unlock":true},null,{"unlock":true}]__[{"unlock":true}]_[{"unlock":true,"star":2}])"},
        {"data_part4", "2_1_0_0_0_0_0_0_0_0_12"},
    };
};

TEST_F(BackupRecordTest, RestoresEveryFieldToItsPlaceAndWritesTheSameRecordBack) {
    ASSERT_TRUE(BackupRecord::Restore(record));
    // One restore and one write take the version from 7 to 9. Writing again without a restore does
    // not move it, which the comparisons in the damage test rely on.
    EXPECT_EQ(BackupRecord::Write(), Edited("data_part1", "7_", "9_"));

    // The first eleven values come from data_part1, then 3 and 9 from data_part2, and 2, 1 and 12
    // from data_part4. The extra parentheses keep the macro from splitting the braced list at its
    // commas.
    EXPECT_THAT((std::vector{Utils::CurrentLevel(), Data::GetInt("totalcoin"), Utils::CurrentHardLevel(),
                             Utils::MaxLevel(), Data::CurrentWorld(), Data::CurrentMenuWorld(), Utils::MaxHardLevel(),
                             Data::GetInt("ostrel.vantry.KEY_CURRENT_DAILY_GIFT"), Data::CountShowRate(),
                             Data::LastLevelShowRate(), Data::GetInt("ostrel.vantry.KEY_CURRENT_EVENT_DAILY_GIFT"),
                             Data::CastleCurrentMap(), Data::WeekNumber(), Data::GetInt("currenthero"),
                             Data::GetInt("currentprincess"), Data::CountPlayLevel()}),
                testing::ElementsAre(41, 1500, 3, 44, 1, 2, 4, 5, 6, 30, 2, 3, 9, 2, 1, 12));
    // Takes the place of the id that the constructor set.
    EXPECT_EQ(Data::CustomId(), "login-id");
    EXPECT_EQ(Data::GetString("save_princess"), R"([{"unlock":true}])");
    EXPECT_FALSE(Data::UserSound());

    const auto summary = BackupRecord::Summarise(record).value();
    EXPECT_EQ(std::tuple(summary.level, summary.coins, summary.skins), std::tuple(41, 1500, 3));
}

TEST_F(BackupRecordTest, OlderAndForeignRecordsLeaveWhatTheyLack) {
    Utils::curEventDailyGift = 6;
    Data::SetCountPlayLevel(77);
    // Booleans in another letter case and a decimal comma must still be read, the number as 0.25.
    PlayerData old = Edited("data_part2", "True_False_0.625", "TRUE_false_0,25");
    // Drops the final underscore and the 2 behind it, which is the event gift, so the 6 set above
    // has to survive.
    old["data_part1"].resize(old["data_part1"].rfind('_'));
    old.erase("data_part3");
    // The eleventh field is the play count. It is absent from the first string and no number in
    // the second, and both times 77 stays.
    for (const char* selections : {"2_1_0_0_0_0_0_0_0_0", "2_1_0_0_0_0_0_0_0_0_many"}) {
        old["data_part4"] = selections;
        ASSERT_TRUE(BackupRecord::Restore(old));
        EXPECT_EQ(Utils::curEventDailyGift, 6);
        EXPECT_EQ(Data::CountPlayLevel(), 77);
        EXPECT_EQ(Data::WinProgress(), 0.25f);
        EXPECT_NE(Data::GetString("savehero"), "");
    }
}

TEST_F(BackupRecordTest, ADamagedRecordChangesNothing) {
    const PlayerData before = BackupRecord::Write();
    // Each row spoils one thing, such as a negative level, coins too large for 32 bits, a world of
    // 12, a name that adds a field, or a list of the wrong shape. Losing three fields of
    // data_part1 is refused, although losing just the last one is not.
    const std::array<const char*, 3> damage[] = {
        {"data_part1", "_41_", "_-1_"},      {"data_part1", "_1500_", "_99999999999_"},
        {"data_part1", "_44_1_", "_44_12_"}, {"data_part1", "_False_False_2", ""},
        {"data_part2", "Ann", "Ann_Smith"},  {"data_part2", "0.625", "nan"},
        {"data_part3", "null", "nul"},       {"data_part3", "\"star\":2", "\"star\":\"2\""},
        {"data_part3", "__", "_"},           {"data_part4", "2_1", "2_999"},
    };
    for (const auto& [key, from, to] : damage) {
        EXPECT_FALSE(BackupRecord::Restore(Edited(key, from, to))) << key << ' ' << to;
        // The version is part of this comparison, so a refusal must not step it either.
        EXPECT_EQ(BackupRecord::Write(), before);
    }
    EXPECT_FALSE(BackupRecord::Summarise(Edited("data_part1", "1500", "lots")));
    EXPECT_FALSE(BackupRecord::Exists(Edited("data_part1", "7_", "-1_")));
}

TEST_F(BackupRecordTest, AnyDamageIsRefusedWholeOrRestoresARecordThatWritesBackAlike) {
    // A restore steps the version at the head of the first entry, so that is left out of the comparison.
    const auto unversioned = [](PlayerData data) {
        data["data_part1"].erase(0, data["data_part1"].find('_'));
        return data;
    };
    const PlayerData before = BackupRecord::Write();
    unsigned seed = 0;
    int refused = 0;
    for (const auto& [key, entry] : record) {
        // The range expression is evaluated once per entry, so the four entries get the seeds 1 to
        // 4.
        for (const std::string& mutant : Mutations(entry, 50, ++seed)) {
            PlayerData damaged = record;
            damaged[key] = mutant;
            // The result is not looked at; the call merely has to return for whatever the mutant
            // holds.
            BackupRecord::Summarise(damaged);
            if (!BackupRecord::Restore(damaged)) {
                ++refused;
                ASSERT_EQ(unversioned(BackupRecord::Write()), unversioned(before)) << key << ' ' << mutant;
                continue;
            }
            // The yardstick is what the mutant was read as, not its text, since a spelling such as
            // TRUE can be accepted and written back differently.
            const PlayerData restored = BackupRecord::Write();
            ASSERT_TRUE(BackupRecord::Restore(restored)) << key << ' ' << mutant;
            ASSERT_EQ(unversioned(BackupRecord::Write()), unversioned(restored)) << key << ' ' << mutant;
            // Puts the starting state back, or the next refusal would be compared with the wrong
            // record.
            ASSERT_TRUE(BackupRecord::Restore(before));
        }
    }
    // Without enough refusals the check in the branch above would prove little.
    EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace vantry
