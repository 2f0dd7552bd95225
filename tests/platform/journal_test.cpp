/*
 * Fills a journal far past its size limit and checks that the newest records remain, unbroken and
 * in order, with a folder and with an empty path.
 */
#include "platform/journal.h"

#include "support/engine_test.h"

namespace vantry {
namespace {

TEST(Journal, KeepsTheNewestRecordsWithinItsLimit) {
    constexpr std::size_t kLimit = 100;
    const TempFolder folder;
    for (const auto& place : {folder.Path(), std::filesystem::path()}) {
        Journal journal(place, "log", kLimit);
        for (int number = 1000; number < 1200; ++number) journal.Append(std::to_string(number));

        const std::vector<std::string> records = journal.Read();
        // At four characters a record, 100 bytes hold 25 at most.
        ASSERT_THAT(records.size(), testing::AllOf(testing::Ge(10u), testing::Le(25u)));
        // With 20 records left, the first must be 1180: nothing is missing in between.
        EXPECT_EQ(records.front(), std::to_string(1200 - records.size()));
        EXPECT_EQ(records.back(), "1199");
    }
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) bytes += file.file_size();
    EXPECT_LE(bytes, kLimit);
}

}  // namespace
}  // namespace vantry
