#include "engine/prefs/preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>

#include "support/engine_test.h"

namespace vantry {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Stands between SQLite and the disk, and from the Nth write on fails or kills the process.
class FaultyDisk {
public:
    enum class Fault { Fail, Kill };

    FaultyDisk(int goodWrites, Fault fault) {
        goodWrites_ = goodWrites;
        fault_ = fault;
        Vfs()->xSetSystemCall(Vfs(), "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&Write));
    }
    ~FaultyDisk() { Vfs()->xSetSystemCall(Vfs(), "pwrite64", nullptr); }

private:
    static sqlite3_vfs* Vfs() { return sqlite3_vfs_find(nullptr); }

    static ssize_t Write(int file, const void* bytes, size_t count, off64_t offset) {
        if (goodWrites_-- > 0) return pwrite64(file, bytes, count, offset);
        if (fault_ == Fault::Kill && pwrite64(file, bytes, count / 2, offset) >= 0) raise(SIGKILL);
        errno = ENOSPC;
        return -1;
    }

    static inline int goodWrites_;
    static inline Fault fault_;
};

/// What one frame saves: enough to span several pages, all of it telling which frame it was.
std::string ListOf(int frame) {
    return std::string(9000, static_cast<char>('a' + frame));
}

void WriteFrame(Preferences& prefs, int frame) {
    prefs.Set("first", frame);
    prefs.Set("list", ListOf(frame));
    prefs.Set("zlast", frame);
}

int WholeFrameIn(const fs::path& folder) {
    const Preferences prefs(folder);
    const int frame = prefs.GetInt("first");
    EXPECT_TRUE(prefs.GetString("list") == ListOf(frame));
    EXPECT_EQ(prefs.GetInt("zlast"), frame);
    return frame;
}

void SaveFrame(const fs::path& folder, int frame) {
    Preferences prefs(folder);
    WriteFrame(prefs, frame);
    ASSERT_TRUE(prefs.Commit());
}

TEST(Preferences, OnlyWhatWasCommittedComesBack) {
    const TempFolder folder;
    const std::string text("d'\0\xC3\xA9", 5);
    {
        Preferences prefs(folder.Path() / "new");
        prefs.Set("int", -7);
        prefs.Set("float", 0.1f);
        prefs.Set("text", text);
        prefs.Set("digits", "12");
        prefs.Commit();
        prefs.Set("int", 8);
        EXPECT_EQ(prefs.GetInt("int"), 8);
    }
    const Preferences prefs(folder.Path() / "new");
    EXPECT_EQ(prefs.GetInt("int"), -7);
    EXPECT_EQ(prefs.GetFloat("float"), 0.1f);
    EXPECT_EQ(prefs.GetString("text"), text);
    EXPECT_EQ(prefs.GetString("digits"), "12");
}

TEST(Preferences, AWrongValueReadsAsTheDefaultAndIsLoggedOnce) {
    const LogCapture log;
    Preferences prefs;
    prefs.Set("level", "seven");
    prefs.Set("world", 12);
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(prefs.GetInt("level", 3), 3);
        EXPECT_EQ(prefs.GetInt("world", 0, 0, 11), 0);
        EXPECT_EQ(prefs.GetInt("absent", 5), 5);
    }
    EXPECT_THAT(log.Lines(), testing::ElementsAre(HasSubstr("level"), HasSubstr("world")));
}

TEST(Preferences, EachUnreadableFileIsKeptAside) {
    const TempFolder folder;
    const LogCapture log;
    const fs::path file = folder.Path() / "prefs.db";
    std::ofstream(file) << "not a database";
    SaveFrame(folder.Path(), 1);
    constexpr std::uintmax_t kCutShort = 5000;
    fs::resize_file(file, kCutShort);
    SaveFrame(folder.Path(), 2);

    EXPECT_EQ(WholeFrameIn(folder.Path()), 2);
    EXPECT_EQ(fs::file_size(folder.Path() / "prefs.db.unreadable-1"), 14u);
    EXPECT_EQ(fs::file_size(folder.Path() / "prefs.db.unreadable-2"), kCutShort);
    EXPECT_THAT(log.Lines(), testing::ElementsAre(HasSubstr("starts fresh"), HasSubstr("starts fresh")));
}

TEST(Preferences, AFullDiskAtOpeningDoesNotCostTheSave) {
    const TempFolder folder;
    SaveFrame(folder.Path(), 1);
    {
        const FaultyDisk disk(0, FaultyDisk::Fault::Fail);
        EXPECT_THROW(Preferences{folder.Path()}, std::runtime_error);
    }
    EXPECT_EQ(WholeFrameIn(folder.Path()), 1);
}

TEST(Preferences, ASecondGameOnTheFolderIsRefused) {
    const TempFolder folder;
    const Preferences first(folder.Path());
    EXPECT_THAT([&] { Preferences second(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another game is already using")));
}

TEST(Preferences, FailingAnyWriteKeepsTheLastFrameAndIsTriedAgain) {
    for (int goodWrites = 0;; ++goodWrites) {
        const TempFolder folder, snapshot;
        const LogCapture log;
        SaveFrame(folder.Path(), 1);
        {
            Preferences prefs(folder.Path());
            WriteFrame(prefs, 2);
            {
                const FaultyDisk disk(goodWrites, FaultyDisk::Fault::Fail);
                if (prefs.Commit()) {
                    EXPECT_GT(goodWrites, 3);
                    return;
                }
                EXPECT_FALSE(prefs.Commit());
            }
            EXPECT_THAT(log.Lines(), testing::ElementsAre(HasSubstr(
                                         fmt::format("saving {} failed", (folder.Path() / "prefs.db").string()))));
            fs::copy(folder.Path(), snapshot.Path());
            EXPECT_EQ(WholeFrameIn(snapshot.Path()), 1);
            EXPECT_TRUE(prefs.Commit());
        }
        EXPECT_EQ(WholeFrameIn(folder.Path()), 2);
    }
}

TEST(Preferences, AGameKilledDuringAnyWriteReopensToAWholeFrame) {
    constexpr int kLastFrame = 3;
    int reached = 1;
    for (int goodWrites = 0;; ++goodWrites) {
        const TempFolder folder;
        SaveFrame(folder.Path(), 1);
        const pid_t game = fork();
        if (game == 0) {
            const FaultyDisk disk(goodWrites, FaultyDisk::Fault::Kill);
            {
                Preferences prefs(folder.Path());
                for (int frame = 2; frame <= kLastFrame; ++frame) {
                    WriteFrame(prefs, frame);
                    prefs.Commit();
                }
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, 0), game);

        const int frame = WholeFrameIn(folder.Path());
        ASSERT_GE(frame, reached) << "killed at write " << goodWrites;
        reached = frame;
        if (WIFEXITED(status)) {
            EXPECT_EQ(frame, kLastFrame);
            EXPECT_GT(goodWrites, 3);
            return;
        }
    }
}

}  // namespace
}  // namespace vantry
