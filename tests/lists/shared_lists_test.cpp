// Lists that several stations share: a change on disk is noticed, a list
// without edits follows it, and a save merges the other station's rows in
// rather than dropping them; rows both changed are settled by a choice.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "fileio/sharedlock.h"
#include "lists/lists.h"
#include "support/files.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;
using Rows = std::vector<std::array<std::string, 3>>;

// Builds three-cell rows from a short form, "key:cell". "a:1" gives {"a", "1", ""}, "a" gives
// {"a", "", ""}, ":m" gives a row with an empty key, and "" gives a blank row.
Rows R(std::initializer_list<const char*> serials) {
    Rows rows;
    for (const char* s : serials) {
        const std::string text = s;
        const std::size_t colon = text.find(':');
        // Without a colon the first substr takes the whole text. The second needs the test for
        // npos, since npos + 1 wraps to 0 and would copy the key into the second cell.
        rows.push_back({text.substr(0, colon), colon == std::string::npos ? "" : text.substr(colon + 1), ""});
    }
    return rows;
}

// Changes that do not touch the same row merge without a question. Each side is measured against
// base, the rows both started from.
TEST(MergeRows, EachSidesChangesAreKept) {
    const struct {
        const char* what;
        // The rows last read in common, this station's rows, the rows now on disk, and the result
        // expected from the three.
        Rows base, mine, theirs, merged;
    } cases[] = {
        {"nothing changed", R({"a", "b"}), R({"a", "b"}), R({"a", "b"}), R({"a", "b"})},
        {"only theirs", R({"a", "b"}), R({"a", "b"}), R({"a", "b", "c"}), R({"a", "b", "c"})},
        {"only mine", R({"a", "b"}), R({"a:1", "b"}), R({"a", "b"}), R({"a:1", "b"})},
        {"both appended: theirs first, as on disk", R({"a"}), R({"a", "m"}), R({"a", "t"}),
         R({"a", "t", "m"})},
        {"both appended the same row once", R({"a"}), R({"a", "x"}), R({"a", "x"}), R({"a", "x"})},
        {"mine changed the last row, theirs appended", R({"a", "b"}), R({"a", "b:7"}), R({"a", "b", "c"}),
         R({"a", "b:7", "c"})},
        {"neighbour rows changed apart", R({"a", "b", "c"}), R({"a:1", "b", "c"}), R({"a", "b:2", "c"}),
         R({"a:1", "b:2", "c"})},
        {"theirs removed, mine added", R({"a", "b"}), R({"a", "b", "m"}), R({"b"}), R({"b", "m"})},
        {"both made the same change", R({"a"}), R({"a:9"}), R({"a:9"}), R({"a:9"})},
        {"inserted in the middle and at the start", R({"a", "b"}), R({"a", "m", "b"}), R({"t", "a", "b"}),
         R({"t", "a", "m", "b"})},
        // The one blank row of a new list, filled in at two stations.
        {"a blank row filled on both sides is two rows", R({""}), R({"m"}), R({"t"}), R({"t", "m"})},
        {"a blank row filled on one side and removed on the other", R({"a", ""}), R({"a", "m"}), R({"a"}),
         R({"a", "m"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Ask is the strictest mode to test with: it would report a conflict instead of settling
        // it, so an empty conflict list shows that nothing had to be chosen.
        const MergedRows<3> merged = MergeRows<3>(c.base, c.mine, c.theirs, KeepRows::Ask);
        EXPECT_TRUE(merged.conflicts.empty());
        // Order counts too. With base a, mine a m and theirs a t, the result is a t m, so rows
        // already on disk keep their places and mine follow.
        EXPECT_EQ(merged.rows, c.merged);
    }
}

// Three rows with three fates: a is changed by mine only, b by theirs only, and c is changed by
// mine but removed by theirs. Only c needs a choice.
TEST(MergeRows, RowsBothChangedAreTheChoice) {
    const Rows base = R({"a", "b", "c"});
    const Rows mine = R({"a:1", "b", "c:mine"});
    const Rows theirs = R({"a", "b:2"});  // c removed
    const MergedRows<3> ask = MergeRows<3>(base, mine, theirs, KeepRows::Ask);
    ASSERT_EQ(ask.conflicts.size(), 1u);
    EXPECT_EQ(ask.conflicts[0].base, R({"c"})[0]);
    EXPECT_EQ(ask.conflicts[0].mine, R({"c:mine"})[0]);
    // No value on one side of a conflict means that side removed the row.
    EXPECT_FALSE(ask.conflicts[0].theirs.has_value());
    // The choice settles the disputed row alone: a:1 and b:2 are in both results, while c:mine
    // stays or goes with the choice.
    EXPECT_EQ(MergeRows<3>(base, mine, theirs, KeepRows::Mine).rows, R({"a:1", "b:2", "c:mine"}));
    EXPECT_EQ(MergeRows<3>(base, mine, theirs, KeepRows::Theirs).rows, R({"a:1", "b:2"}));
    // Once a choice is given the merge reports no conflicts, so a caller can take its rows as
    // final.
    EXPECT_TRUE(MergeRows<3>(base, mine, theirs, KeepRows::Theirs).conflicts.empty());
}

// Rows that both sides put in under one key (a logger's serial number, a
// task's number) are one row changed on both sides; keys repeated before,
// or by one side alone, are the operator's to see and stay.
TEST(MergeRows, OneKeyPutInOnBothSidesIsOneRow) {
    const struct {
        const char* what;
        Rows base, mine, theirs;
        std::size_t conflicts;
        // Asking already yields the rows with mine in the disputed places, so one expected list
        // serves both Ask and Mine.
        Rows askOrMine, keepTheirs;
    } cases[] = {
        {"same key appended with other cells", R({"a"}), R({"a", "k:m"}), R({"a", "k:t"}), 1, R({"a", "k:m"}),
         R({"a", "k:t"})},
        {"identical rows appended at other places", R({"a", "b"}), R({"k:1", "a", "b"}), R({"a", "b", "k:1"}),
         0, R({"a", "b", "k:1"}), R({"a", "b", "k:1"})},
        {"a blank row filled with one key on both sides", R({""}), R({"k:m"}), R({"k:t"}), 1, R({"k:m"}),
         R({"k:t"})},
        {"a blank row filled with the same row on both sides", R({"a", ""}), R({"a", "k:1"}), R({"a", "k:1"}),
         0, R({"a", "k:1"}), R({"a", "k:1"})},
        {"theirs renamed a row to the key mine added", R({"a", "b"}), R({"a", "b", "k:m"}), R({"a", "k:t"}),
         1, R({"a", "k:m"}), R({"a", "k:t"})},
        {"a key twice in the file stays twice", R({"k:1", "k:2"}), R({"k:1", "k:2", "m"}),
         R({"k:1", "k:2", "t"}), 0, R({"k:1", "k:2", "t", "m"}), R({"k:1", "k:2", "t", "m"})},
        {"one side repeats a key the list held", R({"k:1"}), R({"k:1", "k:2"}), R({"k:1", "t"}), 0,
         R({"k:1", "t", "k:2"}), R({"k:1", "t", "k:2"})},
        {"blank keys are no keys", R({"a"}), R({"a", ":m"}), R({"a", ":t"}), 0, R({"a", ":t", ":m"}),
         R({"a", ":t", ":m"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MergedRows<3> ask = MergeRows<3>(c.base, c.mine, c.theirs, KeepRows::Ask);
        // Fatal, because the first conflict is read below.
        ASSERT_EQ(ask.conflicts.size(), c.conflicts);
        if (c.conflicts > 0) {
            // An added row: nothing was there before.
            EXPECT_FALSE(ask.conflicts[0].base.has_value());
            // In each case with a conflict the disputed row is the last one of both expected
            // lists, so back() is mine's version here and theirs' version in the next check. A new
            // conflict case must keep to that order.
            EXPECT_EQ(ask.conflicts[0].mine, c.askOrMine.back());
            EXPECT_EQ(ask.conflicts[0].theirs, c.keepTheirs.back());
        }
        EXPECT_EQ(ask.rows, c.askOrMine);
        EXPECT_EQ(MergeRows<3>(c.base, c.mine, c.theirs, KeepRows::Mine).rows, c.askOrMine);
        // Run for the cases without conflicts too, where the choice must make no difference to the
        // rows.
        const MergedRows<3> theirs = MergeRows<3>(c.base, c.mine, c.theirs, KeepRows::Theirs);
        EXPECT_EQ(theirs.rows, c.keepTheirs);
        EXPECT_TRUE(theirs.conflicts.empty());
    }
}

// One temporary folder per test with the loggers list in it. Each station is a LoggerList of its
// own, so two of them on the same file act like two programs that share it.
class SharedList : public ::testing::Test {
protected:
    fs::path File() const { return folder.Path() / loggersFileName; }
    // Loads the list as a station does at its start. What it reads becomes the base that its later
    // changes are measured against.
    LoggerList Station() const {
        LoggerList list;
        // A false result means no error. The check is not fatal because ASSERT macros cannot be
        // used in a function that returns a value.
        EXPECT_FALSE(LoadLoggers(list, folder.Path()));
        return list;
    }
    // Saves and checks that no error occurred. A conflict is an outcome and not an error, so it
    // passes this check and is left to the test to judge.
    SharedSaveOutcome Save(LoggerList& list, KeepRows keep = KeepRows::Ask) {
        SharedSave<3> saved = list.SaveShared(File(), keep);
        EXPECT_FALSE(saved.error) << saved.error.message();
        // Replaced by every save, so a test must look at the conflicts before it saves again.
        conflicts = std::move(saved.conflicts);
        return saved.outcome;
    }
    TempFolder folder;
    std::vector<RowConflict<3>> conflicts;
};

TEST_F(SharedList, AChangeOnDiskIsSeenBySizeTimeOrContent) {
    WriteFile(File(), "4711\t001\tAnn\r\n");
    LoggerList list = Station();
    EXPECT_FALSE(list.ChangedOnDisk(File()));
    // Same size, and the time put back as it was: only the bytes tell.
    const auto time = fs::last_write_time(File());
    // "001" and "002" are equally long, so the size does not give the change away.
    WriteFile(File(), "4711\t002\tAnn\r\n");
    fs::last_write_time(File(), time);
    EXPECT_TRUE(list.ChangedOnDisk(File()));
    // Refresh returns true when it has taken over new rows. Afterwards the list matches the file
    // again, so both calls below return false.
    EXPECT_TRUE(list.Refresh(File()));
    EXPECT_EQ(list.FindCompetitorId("4711"), "002");
    EXPECT_FALSE(list.ChangedOnDisk(File()));
    EXPECT_FALSE(list.Refresh(File()));
    // Touched only: changed by time, read again, the same rows.
    fs::last_write_time(File(), time - std::chrono::hours(1));
    EXPECT_TRUE(list.ChangedOnDisk(File()));
    fs::remove(File());
    EXPECT_TRUE(list.ChangedOnDisk(File()));
    // A file gone (or unreadable) leaves the rows as they are.
    EXPECT_FALSE(list.Refresh(File()));
    EXPECT_EQ(list.FindCompetitorId("4711"), "002");
}

TEST_F(SharedList, UnsavedEditsAreNotReadOver) {
    WriteFile(File(), "4711\t001\tAnn\r\n");
    LoggerList list = Station();
    // Typed but not saved: from here on the rows differ from what was read.
    list.rows[0][2] = "Ann Typed";
    WriteFile(File(), "4711\t001\tAnn\r\n0815\t002\tBob\r\n");
    EXPECT_TRUE(list.ChangedOnDisk(File()));
    // Reading the file now would lose "Ann Typed". The list keeps its rows and leaves the new row
    // on disk to be merged by a save.
    EXPECT_FALSE(list.Refresh(File()));
    EXPECT_EQ(list.rows[0][2], "Ann Typed");
}

TEST_F(SharedList, SavesMergeTheOtherStationsRows) {
    WriteFile(File(), "4711\t001\tAnn\r\n0815\t002\tBob\r\n");
    LoggerList a = Station();
    // Both stations read before either saves, so b still works from the two original rows when a
    // has already written a third.
    LoggerList b = Station();
    a.rows.push_back({"1234", "003", "Cy"});
    ASSERT_EQ(Save(a), SharedSaveOutcome::Saved);
    // An edit and an addition together: the edited row must replace Bob's in place, and Di must
    // come after Cy, whom a has put on disk in the meantime.
    b.rows[1][2] = "Bob Smith";
    b.rows.push_back({"5678", "004", "Di"});
    ASSERT_EQ(Save(b), SharedSaveOutcome::Saved);
    const std::string both = "4711\t001\tAnn\r\n0815\t002\tBob Smith\r\n1234\t003\tCy\r\n5678\t004\tDi\r\n";
    EXPECT_EQ(ReadFile(File()), both);
    // The saving station holds what it wrote; the other follows the file.
    EXPECT_EQ(FormatListText(b.rows), both);
    // The written rows are the new base, so a later save by b does not count Cy or Di as changes
    // of its own.
    EXPECT_FALSE(b.UnsavedEdits());
    // The earlier save left a without edits, which is why it may follow the file.
    EXPECT_TRUE(a.Refresh(File()));
    EXPECT_EQ(FormatListText(a.rows), both);
    // The list is the only entry, so neither a lock nor a temporary file stays behind after the
    // saves.
    EXPECT_EQ(test::Entries(folder.Path()), std::vector<std::string>{loggersFileName});
}

TEST_F(SharedList, RowsBothChangedAreNotWrittenUntilChosen) {
    const std::string original = "4711\t001\tAnn\r\n0815\t002\tBob\r\n";
    for (const KeepRows keep : {KeepRows::Mine, KeepRows::Theirs}) {
        SCOPED_TRACE(keep == KeepRows::Mine ? "mine" : "theirs");
        // Written anew for each choice, so both rounds begin with the same two rows and meet the
        // same conflict.
        WriteFile(File(), original);
        LoggerList a = Station();
        LoggerList b = Station();
        a.rows[0][1] = "011";
        ASSERT_EQ(Save(a), SharedSaveOutcome::Saved);
        const std::string afterA = ReadFile(File());
        // The first row collides with a's "011"; the second was changed by b alone and is there to
        // show what happens to an undisputed edit.
        b.rows[0][1] = "021";
        b.rows[1][1] = "022";
        ASSERT_EQ(Save(b), SharedSaveOutcome::Conflict);
        ASSERT_EQ(conflicts.size(), 1u);
        EXPECT_EQ(conflicts[0].mine->at(1), "021");
        EXPECT_EQ(conflicts[0].theirs->at(1), "011");
        // One open conflict holds back the whole save: even the undisputed "022" is not on disk
        // yet.
        EXPECT_EQ(ReadFile(File()), afterA);
        // The edits are still in the list, so the same save can be repeated with a choice.
        EXPECT_TRUE(b.UnsavedEdits());
        ASSERT_EQ(Save(b, keep), SharedSaveOutcome::Saved);
        // "022" arrives under either choice; only the first row's id depends on it.
        EXPECT_EQ(ReadFile(File()), std::string(keep == KeepRows::Mine ? "4711\t021" : "4711\t011") +
                                        "\tAnn\r\n0815\t022\tBob\r\n");
    }
}

TEST_F(SharedList, AFileRemovedSinceReadingIsWrittenWhole) {
    WriteFile(File(), "4711\t001\tAnn\r\n");
    LoggerList a = Station();
    // A missing file is not the same as a file whose rows were all removed: then 4711, unchanged
    // here, would be dropped by the merge. Instead the whole list is written.
    fs::remove(File());
    a.rows.push_back({"0815", "002", "Bob"});
    ASSERT_EQ(Save(a), SharedSaveOutcome::Saved);
    EXPECT_EQ(ReadFile(File()), "4711\t001\tAnn\r\n0815\t002\tBob\r\n");
}

#ifndef _WIN32
// The writers are forked processes, so this runs where fork does.
// Processes adding a row each at once, on the same list: every row arrives,
// the list is whole, and the lock is gone afterwards.
TEST_F(SharedList, SimultaneousSavesLoseNoRow) {
    WriteFile(File(), "0000\t000\tFirst\r\n");
    constexpr int writers = 6;
    constexpr int rowsEach = 5;
    std::vector<pid_t> children;
    // All the children are started before the first is waited for, so that their saves can
    // overlap.
    for (int w = 0; w < writers; ++w) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int r = 0; r < rowsEach; ++r) {
                // Read afresh for each row, yet another process may still write between this read
                // and the save below; the merge has to keep that row.
                LoggerList list;
                (void)LoadLoggers(list, folder.Path());
                // Writer and round make the serial, such as "3-2", so no two rows share a key and
                // no save can end in a conflict.
                list.rows.push_back({std::to_string(w) + "-" + std::to_string(r), "001", "x"});
                // _exit ends the child at once, without running the copied test fixture's
                // destructors, which belong to the parent. The exit status is the way a failure
                // gets back to it.
                if (list.SaveShared(File(), KeepRows::Ask).outcome != SharedSaveOutcome::Saved) ::_exit(1);
            }
            ::_exit(0);
        }
        // Only the parent comes here, as the child leaves through _exit.
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // The exit status means something only after a normal exit, so WIFEXITED is asked first; a
        // child killed by a signal fails too.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    LoggerList list = Station();
    std::set<std::string> serials;
    // insert reports false for a serial already in the set, which catches a row written twice.
    for (const auto& row : list.rows) EXPECT_TRUE(serials.insert(row[0]).second) << row[0] << " twice";
    // Six writers with five rows each, and the row that was there first: 31.
    EXPECT_EQ(serials.size(), static_cast<std::size_t>(writers * rowsEach + 1));
    EXPECT_EQ(test::Entries(folder.Path()), std::vector<std::string>{loggersFileName});
}
#endif

TEST(SharedLockFile, AnAbandonedLockIsTakenOverAndAHeldOneWaitedFor) {
    TempFolder folder;
    const fs::path lockFile = LockFileFor(folder.Path() / "tasks.tsv");
    // The lock's name is the list's own file name with a dot before it and a suffix after it, so
    // each list in a folder has its own lock.
    EXPECT_EQ(lockFile.filename(), ".tasks.tsv.quorvel-lock");
    SharedLock held;
    ASSERT_FALSE(held.Acquire(lockFile));
    // The two times are the patience and the age at which an unmoved lock counts as abandoned.
    // With 200 ms against 10 s the patience ends first and the lock stays; with 5 s against 200 ms
    // the lock is taken over.
    SharedLock other;
    // Held and alive: the other waits and gives up when its patience ends.
    EXPECT_EQ(other.Acquire(lockFile, std::chrono::milliseconds(200), std::chrono::seconds(10)),
              std::errc::device_or_resource_busy);
    // Left by a station that died: taken over once it has not moved.
    EXPECT_FALSE(other.Acquire(lockFile, std::chrono::seconds(5), std::chrono::milliseconds(200)));
    // The first holder no longer owns it and leaves it alone.
    held.Release();
    // Release must remove only a lock that is still its own. Deleting this one would let a third
    // station in while the other holds it.
    EXPECT_TRUE(fs::exists(lockFile));
    other.Release();
    EXPECT_FALSE(fs::exists(lockFile));
}

}  // namespace
}  // namespace quorvel
