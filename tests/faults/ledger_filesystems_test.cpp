// The day's ledger written by several stations at once into one folder on
// real file systems (the local disk, an exFAT stick, an SFTP share mounted
// on two PCs): every file gets one whole line with its right hashes, the
// merged downloads.csv holds every line once, and nothing is left behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../ledger/station.h"
#include "fileio/fileio.h"
#include "fileio/freshread.h"
#include "fileio/sharedlock.h"
#include "ledger/ledger.h"
#include "ledger/sha256.h"
#include "shared_folder.h"
#include "support/child_process.h"
#include "support/files.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr CalTime noon = 1781524800;  // 2026-06-15 12:00:00 UTC
constexpr int filesEach = 8;

class LedgerOn : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("quorvel-ledger-" + KindName(GetParam()) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        folder_ = std::make_unique<SharedFolder>(GetParam(), dir_);
        if (folder_->pcA.empty()) GTEST_SKIP() << KindName(GetParam()) << " skipped: " << folder_->skipReason;
    }
    void TearDown() override {
        folder_.reset();
        if (!HasFailure()) {
            std::error_code ignored;
            fs::remove_all(dir_, ignored);
        }
    }

    fs::path dir_;
    std::unique_ptr<SharedFolder> folder_;
};

std::string Igc(int writer, int n) {
    std::string text = "AXXXMLR Q20 B,1000" + std::to_string(writer) + "\r\nHFDTE150626\r\n";
    for (int i = 0; i <= n; ++i) {
        char fix[64];
        std::snprintf(fix, sizeof fix, "B12%02d%02d4630000N00800000EA0%04d0%04d\r\n", i / 60, i % 60,
                      1000 + writer, 1000 + writer);
        text += fix;
    }
    return text + "G\r\n";
}

// A station writing files and recording each, then catching up until its
// export is in place.
[[noreturn]] void Station(const fs::path& folder, const std::string& station, int writer) {
    Ledger ledger(folder, station, programDownloader);
    for (int n = 0; n < filesEach; ++n) {
        const std::string name =
            "MLR-1000" + std::to_string(writer) + "-20260615-12" + std::to_string(10 + n) + "00.igc";
        if (ReplaceAtomically(folder / name, Igc(writer, n))) ::_exit(2);
        ledger.RecordFile(
            LedgerKind::Copy, name,
            {"/dev/ttyUSB" + std::to_string(writer), "1000" + std::to_string(writer), "MLR Q20 B", "2.14"},
            {}, "", "", noon + n);
    }
    for (int attempt = 0; attempt < 20 && !ledger.CatchUp().Complete(); ++attempt) ::usleep(200000);
    ::_exit(ledger.CatchUp().Complete() ? 0 : 1);
}

// Two PCs, three writers: two programs of one station name on the first PC
// share a journal, the second PC has its own.
TEST_P(LedgerOn, EveryFileGetsOneWholeLine) {
    const struct {
        fs::path folder;
        std::string station;
    } writers[] = {{folder_->pcA, "pc-a"}, {folder_->pcA, "pc-a"}, {folder_->pcB, "pc-b"}};
    std::vector<pid_t> children;
    for (int w = 0; w < 3; ++w) {
        const pid_t pid = ::fork();
        if (pid == 0) Station(writers[w].folder, writers[w].station, w);
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer exit " << status;
    }
    for (const fs::path& pc : {folder_->pcA, folder_->pcB}) {
        SCOPED_TRACE(pc.string());
        // The other PC's lines reach this one once its share's caches let go
        // of what they held of the folder and the journals.
        JournalsRead read = ReadJournals(pc);
        for (const auto until = std::chrono::steady_clock::now() + 40s;
             read.records.size() < static_cast<std::size_t>(3 * filesEach) &&
             std::chrono::steady_clock::now() < until;
             read = ReadJournals(pc))
            std::this_thread::sleep_for(200ms);
        EXPECT_EQ(read.damaged, 0u);
        EXPECT_TRUE(read.unreadable.empty());
        ASSERT_EQ(read.records.size(), static_cast<std::size_t>(3 * filesEach));
        std::map<std::string, int> lines;
        for (const LedgerRecord& r : read.records) {
            ++lines[r.file];
            const std::string bytes = ReadFile(pc / r.file);
            EXPECT_EQ(r.sha256, Sha256Hex(bytes)) << r.file;
            EXPECT_EQ(r.bytes, std::to_string(bytes.size()));
            EXPECT_EQ(r.firstFixUtc, "2026-06-15T12:00:00Z");
        }
        for (const auto& [file, count] : lines) EXPECT_EQ(count, 1) << file;
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(3 * filesEach));
        // downloads.csv: the header and every line, as Python's csv module
        // reads it.
        const fs::path out = dir_ / "rows.txt";
        const std::string expected =
            std::to_string(3 * filesEach + 1) + " [22] " + std::to_string(3 * filesEach);
        const auto rows = [&] {
            Child python(
                {"/usr/bin/python3", "-c",
                 "import csv,sys\n"
                 "rows=list(csv.reader(open(sys.argv[1],newline='',encoding='utf-8')))\n"
                 "open(sys.argv[2],'w').write('%d %s %s' % (len(rows), sorted(set(len(r) for r in rows)),"
                 " len(set(r[12] for r in rows[1:]))))\n",
                 (pc / exportFileName).string(), out.string()},
                dir_ / "py.out", dir_ / "py.err");
            return python.Wait(30s) == 0 ? ReadFile(out) : "python: " + ReadFile(dir_ / "py.err");
        };
        // As the journals: the export another PC replaced shows once the
        // cache lets go of the old one.
        std::string shown = rows();
        for (const auto until = std::chrono::steady_clock::now() + 40s;
             shown != expected && std::chrono::steady_clock::now() < until; shown = rows())
            std::this_thread::sleep_for(200ms);
        EXPECT_EQ(shown, expected);
        for (const auto& entry : fs::directory_iterator(pc)) {
            const std::string name = entry.path().filename().string();
            EXPECT_FALSE(IsTemporaryFileName(name) || name.ends_with(".quorvel-lock")) << name;
        }
    }
}

LedgerRecord Mark(CalTime t, const std::string& id) {
    LedgerRecord r;
    r.timeUtc = IsoUtc(t);
    r.kind = LedgerKind::Mark;
    r.competitorId = id;
    r.task = "03";
    r.note = "absent";
    return r;
}

std::vector<std::string> Ids(const std::vector<LedgerRecord>& records) {
    std::vector<std::string> ids;
    for (const LedgerRecord& r : records) ids.push_back(r.competitorId);
    return ids;
}

// The other PC holds the journal's lock, then the export's, for longer than
// a record waits: no line is lost, both catch up, and the other PC reads
// them all.
TEST_P(LedgerOn, ALockedJournalOrExportCatchesUp) {
    Ledger ledger(folder_->pcA, "pc-a", programWindow);
    ASSERT_TRUE(ledger.Record(Mark(noon, "001")).Complete());
    LiveLock other;
    other.Hold(LockFileFor(folder_->pcB / JournalFileName("pc-a", programWindow)));
    LedgerWrite held = ledger.Record(Mark(noon + 1, "002"));
    EXPECT_TRUE(held.journal);
    EXPECT_EQ(held.pending, 1u);
    other.Release();
    other.Hold(LockFileFor(folder_->pcB / exportFileName));
    held = ledger.Record(Mark(noon + 2, "003"));
    EXPECT_FALSE(held.journal);
    EXPECT_TRUE(held.exported);
    EXPECT_EQ(held.pending, 0u);
    other.Release();
    EXPECT_TRUE(ledger.CatchUp().Complete());
    EXPECT_EQ(Ids(ReadJournals(folder_->pcB).records), (std::vector<std::string>{"001", "002", "003"}));
    std::string exported;
    ASSERT_FALSE(ReadFreshFile(folder_->pcB / exportFileName, exported, 1 << 20));
    EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'), 4);
}

// Writers killed while they write, their locks left behind: whatever they
// left, the next writer on the same journal goes on, and the other PC reads
// whole lines only.
TEST_P(LedgerOn, AKilledWriterLeavesNoHalfLineAReaderTakes) {
    for (int round = 0; round < 3; ++round) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            Ledger ledger(folder_->pcA, "pc-a", programDownloader);
            for (int i = 0;; ++i) ledger.Record(Mark(noon + i, "r" + std::to_string(round)));
        }
        ::usleep(static_cast<useconds_t>(300000 + 150000 * round));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    Ledger next(folder_->pcA, "pc-a", programDownloader);
    EXPECT_TRUE(next.Record(Mark(noon + 100000, "last")).Complete());
    std::string bytes;
    ASSERT_FALSE(ReadFreshFile(folder_->pcB / JournalFileName("pc-a", programDownloader), bytes, 1 << 26));
    const JournalText text = ReadJournalText(bytes);
    EXPECT_LE(text.damaged, 3u);
    EXPECT_FALSE(text.unfinished);
    ASSERT_FALSE(text.records.empty());
    EXPECT_EQ(text.records.back().competitorId, "last");
}

INSTANTIATE_TEST_SUITE_P(On, LedgerOn, ::testing::Values(Kind::LocalDisk, Kind::ExfatStick, Kind::SftpShare),
                         [](const auto& info) { return KindName(info.param); });

}  // namespace
}  // namespace quorvel::test
