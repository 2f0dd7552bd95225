/*
 * Checks what Preferences keeps on disk by making SQLite's file access fail, or killing the
 * process, and then opening the same folder again. Three helpers each replace one system call in
 * SQLite's default VFS and put the original back when destroyed, so two that replace the same call
 * must not overlap. Saves are written as numbered frames whose three values all tell the frame,
 * and WholeFrameIn reads them back to catch a mix of two frames. A folder can be open in one
 * Preferences at a time, so tests close theirs with an inner block, or copy the folder, before
 * checking it.
 */
#include "engine/prefs/preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/prefs/preference_file.h"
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
        // SQLite keeps one table of system calls for the whole process, so this also reaches a
        // database that is already open. The cast drops all type checking: Write must keep exactly
        // the signature SQLite calls.
        Vfs()->xSetSystemCall(Vfs(), "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&Write));
    }
    // A null pointer tells SQLite to restore its own default for this call.
    ~FaultyDisk() { Vfs()->xSetSystemCall(Vfs(), "pwrite64", nullptr); }

private:
    static sqlite3_vfs* Vfs() { return sqlite3_vfs_find(nullptr); }

    static ssize_t Write(int file, const void* bytes, size_t count, off64_t offset) {
        // With goodWrites_ at 2, the first two writes pass (2 > 0, 1 > 0) and the third does not
        // (0 > 0). The count goes on falling below zero, so every later write fails too.
        if (goodWrites_-- > 0) return pwrite64(file, bytes, count, offset);
        // Half the bytes reach the file before the process dies, which leaves a torn write for the
        // next opening to cope with.
        if (fault_ == Fault::Kill && pwrite64(file, bytes, count / 2, offset) >= 0) raise(SIGKILL);
        // SQLite reads errno to tell a full disk from other write errors, and the tests expect the
        // problem to be named as kDiskFull.
        errno = ENOSPC;
        return -1;
    }

    // Static because SQLite calls a plain function pointer, which carries no object; each new
    // FaultyDisk starts the count afresh.
    static inline int goodWrites_;
    static inline Fault fault_;
};

/// A disk that is full until the reserve beside `folder`'s save is given up, as a real one would be.
class FullDisk {
public:
    explicit FullDisk(const fs::path& folder) {
        reserve_ = folder / "prefs.reserve";
        Vfs()->xSetSystemCall(Vfs(), "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&Write));
    }
    ~FullDisk() { Vfs()->xSetSystemCall(Vfs(), "pwrite64", nullptr); }

private:
    static sqlite3_vfs* Vfs() { return sqlite3_vfs_find(nullptr); }

    static ssize_t Write(int file, const void* bytes, size_t count, off64_t offset) {
        // Looked up at every write, so a commit that deletes the reserve midway finds room for its
        // very next write.
        if (!fs::exists(reserve_)) return pwrite64(file, bytes, count, offset);
        errno = ENOSPC;
        return -1;
    }

    static inline fs::path reserve_;
};

/// Makes every `prefs.db` read-only while it lives, as a file whose write permission was taken away.
class ReadOnlySave {
public:
    ReadOnlySave() { Vfs()->xSetSystemCall(Vfs(), "open", reinterpret_cast<sqlite3_syscall_ptr>(&Open)); }
    ~ReadOnlySave() { Vfs()->xSetSystemCall(Vfs(), "open", nullptr); }

private:
    static sqlite3_vfs* Vfs() { return sqlite3_vfs_find(nullptr); }

    static int Open(const char* path, int flags, int mode) {
        // O_ACCMODE picks the access mode out of flags that may also hold O_CREAT and others. Only
        // the save itself is refused: prefs.db-wal and its other neighbours can still be written.
        // SQLite answers the refusal by opening the file read-only, so the save stays readable.
        if (std::string_view(path).ends_with("/prefs.db") && (flags & O_ACCMODE) != O_RDONLY) {
            errno = EACCES;
            return -1;
        }
        return open(path, flags, mode);
    }
};

/// What one frame saves: enough to span several pages, all of it telling which frame it was.
std::string ListOf(int frame) {
    // Frame 1 gives 9000 times 'b'. With SQLite's default pages of 4096 bytes that takes at least
    // three.
    return std::string(9000, static_cast<char>('a' + frame));
}

// Leaves the commit to the caller. The outer two names sort on either side of "list", so a save
// cut off between them shows two different frames.
void WriteFrame(Preferences& prefs, int frame) {
    prefs.Set("first", frame);
    prefs.Set("list", ListOf(frame));
    prefs.Set("zlast", frame);
}

// Opens the folder itself, so no other Preferences may hold it during the call. The caller still
// has to check which frame comes back.
int WholeFrameIn(const fs::path& folder) {
    const Preferences prefs(folder);
    const int frame = prefs.GetInt("first");
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of 9000 characters.
    EXPECT_TRUE(prefs.GetString("list") == ListOf(frame));
    EXPECT_EQ(prefs.GetInt("zlast"), frame);
    return frame;
}

// A failed ASSERT leaves only this function, not the test that called it.
void SaveFrame(const fs::path& folder, int frame) {
    Preferences prefs(folder);
    WriteFrame(prefs, frame);
    ASSERT_TRUE(prefs.Commit());
}

TEST(Preferences, OnlyWhatWasCommittedComesBack) {
    const TempFolder folder;
    // The explicit length keeps what follows the zero byte; without it the string would end after
    // the quote.
    const std::string text("d'\0\xC3\xA9", 5);
    {
        Preferences prefs(folder.Path() / "new");
        prefs.Set("int", -7);
        prefs.Set("float", 0.1f);
        prefs.Set("text", text);
        prefs.Set("digits", "12");
        prefs.Commit();
        // Set after the last commit: this object sees 8, but closing it does not commit, so the
        // next one reads -7.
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
    // The second round must add nothing to the log. A missing key is no mistake and is not logged
    // at all.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(prefs.GetInt("level", 3), 3);
        // 12 is a number but lies above the highest allowed value, 11, so the default 0 is
        // returned.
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
    // Less than the 9000 bytes of the list alone, so the cut file cannot hold a whole frame.
    constexpr std::uintmax_t kCutShort = 5000;
    fs::resize_file(file, kCutShort);
    SaveFrame(folder.Path(), 2);

    EXPECT_EQ(WholeFrameIn(folder.Path()), 2);
    // The sizes tell the two files apart: 14 is the length of "not a database". The second one set
    // aside must take a new number instead of replacing the first.
    EXPECT_EQ(fs::file_size(folder.Path() / "prefs.db.unreadable-1"), 14u);
    EXPECT_EQ(fs::file_size(folder.Path() / "prefs.db.unreadable-2"), kCutShort);
    EXPECT_THAT(log.Lines(), testing::ElementsAre(HasSubstr("starts fresh"), HasSubstr("starts fresh")));
}

TEST(Preferences, AFullDiskAtOpeningIsNamedAndDoesNotCostTheSave) {
    const TempFolder folder;
    SaveFrame(folder.Path(), 1);
    {
        const FaultyDisk disk(0, FaultyDisk::Fault::Fail);
        EXPECT_THAT([&] { Preferences prefs(folder.Path()); },
                    testing::ThrowsMessage<SaveError>(HasSubstr(std::string("prefs.db: ") + kDiskFull)));
    }
    // Had the failed write been taken for damage, the save would have been set aside and frame 1
    // lost.
    EXPECT_EQ(WholeFrameIn(folder.Path()), 1);
}

TEST(Preferences, ASecondGameOnTheFolderIsRefused) {
    const TempFolder folder;
    const Preferences first(folder.Path());
    EXPECT_THAT([&] { Preferences second(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another game is already using")));
}

TEST(Preferences, FailingAnyWriteKeepsTheLastFrameAndIsTriedAgain) {
    // Each round lets one more write through before the disk fails, until a commit gets by without
    // reaching the failure. The check for more than 3 makes sure that failures after 0, 1, 2 and 3
    // good writes were all tried.
    for (int goodWrites = 0;; ++goodWrites) {
        const TempFolder folder, snapshot;
        const LogCapture log;
        SaveFrame(folder.Path(), 1);
        {
            Preferences prefs(folder.Path());
            WriteFrame(prefs, 2);
            {
                // Installed after opening, so that the count covers the writes of the commit
                // alone.
                const FaultyDisk disk(goodWrites, FaultyDisk::Fault::Fail);
                if (prefs.Commit()) {
                    EXPECT_GT(goodWrites, 3);
                    return;
                }
                EXPECT_FALSE(prefs.Commit());
            }
            // Two commits failed, yet each message stands here once: repeating the same failure is
            // not logged again.
            EXPECT_THAT(log.Lines(),
                        testing::ElementsAre(HasSubstr("the room kept for saving is given up"),
                                             HasSubstr(fmt::format("saving {} failed and will be tried again: {}",
                                                                   (folder.Path() / "prefs.db").string(), kDiskFull))));
            EXPECT_EQ(prefs.SaveProblem(), kDiskFull);
            // The folder is still held by prefs, so what a crash at this moment would leave behind
            // is read from a copy.
            fs::copy(folder.Path(), snapshot.Path());
            EXPECT_EQ(WholeFrameIn(snapshot.Path()), 1);
            // Nothing is set again before this call, so the failed commits must have kept their
            // changes waiting.
            EXPECT_TRUE(prefs.Commit());
        }
        EXPECT_EQ(WholeFrameIn(folder.Path()), 2);
    }
}

TEST(Preferences, AGameKilledDuringAnyWriteReopensToAWholeFrame) {
    constexpr int kLastFrame = 3;
    // Letting more writes through must never bring back an older frame than the round before did.
    int reached = 1;
    for (int goodWrites = 0;; ++goodWrites) {
        const TempFolder folder;
        SaveFrame(folder.Path(), 1);
        const pid_t game = fork();
        if (game == 0) {
            // Created before the save is opened, so the process can also be killed during the
            // writes of opening.
            const FaultyDisk disk(goodWrites, FaultyDisk::Fault::Kill);
            {
                // The block closes the save before _exit, so any write made on closing is counted
                // as well.
                Preferences prefs(folder.Path());
                for (int frame = 2; frame <= kLastFrame; ++frame) {
                    WriteFrame(prefs, frame);
                    prefs.Commit();
                }
            }
            // Skips the destructors and exit handlers copied from the parent, which still uses the
            // folder and the test run.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, 0), game);

        const int frame = WholeFrameIn(folder.Path());
        ASSERT_GE(frame, reached) << "killed at write " << goodWrites;
        reached = frame;
        // A normal exit means the child ran out of writes before the count did, so every write has
        // had its turn and the last frame must be there.
        if (WIFEXITED(status)) {
            EXPECT_EQ(frame, kLastFrame);
            EXPECT_GT(goodWrites, 3);
            return;
        }
    }
}

TEST(Preferences, ADamagedSaveIsKeptAsideWithItsLogAndSaid) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> damage;
    };
    const Case cases[] = {
        {"an empty file", [](const fs::path& file) { fs::resize_file(file, 0); }},
        {"a file without its table",
         [](const fs::path& file) {
             fs::remove(file);
             SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
                 .exec("PRAGMA journal_mode = WAL; CREATE TABLE other (a);");
         }},
        {"random bytes", [](const fs::path& file) { std::ofstream(file) << std::string(5000, '\x9c'); }},
        {"a log without its file",
         [](const fs::path& file) {
             // Leaves a log with no save beside it. Only the log can then be set aside, which is
             // why the check below also accepts unreadable-1-wal alone.
             std::ofstream(file.string() + "-wal") << "log";
             fs::remove(file);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const TempFolder folder;
        const fs::path file = folder.Path() / "prefs.db";
        SaveFrame(folder.Path(), 1);
        test.damage(file);
        {
            const LogCapture log;
            Preferences prefs(folder.Path());
            EXPECT_EQ(prefs.DamagedSave(), folder.Path() / "prefs.db.unreadable-1");
            // The default is a value that no frame uses, so it shows that nothing was read from
            // the damaged save.
            EXPECT_EQ(prefs.GetInt("first", -1), -1);
            EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("is damaged")));
            WriteFrame(prefs, 2);
            EXPECT_TRUE(prefs.Commit());
        }
        EXPECT_TRUE(fs::exists(folder.Path() / "prefs.db.unreadable-1") ||
                    fs::exists(folder.Path() / "prefs.db.unreadable-1-wal"));
        EXPECT_EQ(WholeFrameIn(folder.Path()), 2);
        EXPECT_TRUE(Preferences(folder.Path()).DamagedSave().empty());
    }
}

TEST(Preferences, AfterAKillTheFileAloneHoldsAllButTheLastFewCommits) {
    const TempFolder folder;
    constexpr int kRuns = 3;
    constexpr int kCommits = 25;
    for (int run = 1; run <= kRuns; ++run) {
        const pid_t game = fork();
        if (game == 0) {
            Preferences prefs(folder.Path());
            for (int commit = 1; commit <= kCommits; ++commit) {
                prefs.Set("progress", run * 100 + commit);
                prefs.Commit();
            }
            // No destructor runs, so the log is not folded into the file by an orderly close.
            raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, 0), game);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    // Throws away whatever was only in the log, leaving what checkpoints had moved into prefs.db.
    fs::remove(folder.Path() / "prefs.db-wal");
    // The last commit wrote 3 * 100 + 25 = 325. If kCommitsPerCheckpoint were 10, the value would
    // have to exceed 314, so at most ten commits may be missing.
    EXPECT_GT(Preferences(folder.Path()).GetInt("progress"),
              kRuns * 100 + kCommits - Preferences::kCommitsPerCheckpoint - 1);
}

TEST(Preferences, AFullDiskIsSaidAndTheRoomKeptForItLetsTheSaveThrough) {
    const TempFolder folder;
    SaveFrame(folder.Path(), 1);
    {
        Preferences prefs(folder.Path());
        WriteFrame(prefs, 2);
        {
            const LogCapture log;
            const FullDisk disk(folder.Path());
            EXPECT_TRUE(prefs.Commit());
            // The commit went through, but the problem stays reported because the reserve is gone.
            EXPECT_EQ(prefs.SaveProblem(), kDiskFull);
            EXPECT_THAT(log.Lines(), testing::ElementsAre(HasSubstr("given up")));
        }
        // The disk has room again: the next fold of the log takes the reserve back.
        prefs.RequestCheckpoint();
        prefs.Set("more", 1);
        EXPECT_TRUE(prefs.Commit());
        EXPECT_EQ(prefs.SaveProblem(), "");
        EXPECT_TRUE(fs::exists(folder.Path() / "prefs.reserve"));
    }
    EXPECT_EQ(WholeFrameIn(folder.Path()), 2);
}

TEST(Preferences, AReadOnlySaveIsSaidAndLosesNothingOnceItCanBeWrittenAgain) {
    const TempFolder folder;
    SaveFrame(folder.Path(), 1);
    {
        // Held in an optional so that the file can become writable again while prefs stays open.
        std::optional<ReadOnlySave> readOnly(std::in_place);
        Preferences prefs(folder.Path());
        EXPECT_EQ(prefs.GetInt("first"), 1);
        WriteFrame(prefs, 2);
        EXPECT_FALSE(prefs.Commit());
        EXPECT_EQ(prefs.SaveProblem(), "the save file is read-only");
        readOnly.reset();
        // The save could only be opened read-only so far, so this commit has to open it again, and
        // it must still hold the changes of the failed one.
        EXPECT_TRUE(prefs.Commit());
        EXPECT_EQ(prefs.SaveProblem(), "");
    }
    EXPECT_EQ(WholeFrameIn(folder.Path()), 2);
}

TEST(Preferences, WhatAReadOnlySaveKeptFromAClosedGameIsSavedByTheNextOneOnce) {
    const TempFolder folder;
    SaveFrame(folder.Path(), 1);
    {
        // Declared before prefs and so destroyed after it: the file is still read-only while prefs
        // closes.
        const ReadOnlySave readOnly;
        const LogCapture log;
        Preferences prefs(folder.Path());
        WriteFrame(prefs, 2);
        EXPECT_FALSE(prefs.Commit());
    }  // Closed while the file is read-only.
    {
        const ReadOnlySave readOnly;  // Still read-only: what was kept stays kept, and is read again.
        const LogCapture log;
        EXPECT_EQ(WholeFrameIn(folder.Path()), 2);
    }
    {
        Preferences prefs(folder.Path());
        EXPECT_EQ(prefs.GetInt("first"), 2);
        EXPECT_FALSE(fs::exists(folder.Path() / "prefs.unsaved"));
        WriteFrame(prefs, 3);
        EXPECT_TRUE(prefs.Commit());
    }
    // Frame 2 coming back here would mean that the kept changes were applied a second time, over
    // newer ones.
    EXPECT_EQ(WholeFrameIn(folder.Path()), 3);
}

}  // namespace
}  // namespace vantry
