// The ledger read and exported by what changed since last time: whatever the
// other stations do to their journals meanwhile, downloads.csv ends byte for
// byte as a rebuild from every journal makes it, and the journals read bit by
// bit give what reading them whole gives.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../flightlog/sample_flight.h"
#include "fileio/fileio.h"
#include "fileio/sharedlock.h"
#include "flightlog/igcfiles.h"
#include "flightlog/samefixes.h"
#include "ledger/append.h"
#include "ledger/exportindex.h"
#include "ledger/journalset.h"
#include "ledger/ledger.h"
#include "support/files.h"
#include "support/line_diff.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

constexpr CalTime noon = 1781524800;  // 2026-06-15 12:00:00 UTC

LedgerRecord Mark(CalTime t, const std::string& id, const std::string& station = "desk-2") {
    LedgerRecord r;
    r.timeUtc = IsoUtc(t);
    r.station = station;
    r.program = programDownloader;
    r.kind = LedgerKind::Mark;
    r.competitorId = id;
    r.task = "03";
    r.note = "absent";
    return r;
}

// What a full rebuild from the journals writes.
std::string Rebuilt(const fs::path& folder) { return FormatExport(ReadJournals(folder).records); }

// Another station's journal, written behind this ledger's back.
class OtherStation {
public:
    OtherStation(const fs::path& folder, const std::string& station)
        : station_(station), path_(folder / JournalFileName(station, programDownloader)) {}

    void Append(CalTime t, const std::string& id) { AppendText(FormatJournalLine(Mark(t, id, station_))); }
    void AppendText(const std::string& text) {
        std::size_t written = 0;
        ASSERT_FALSE(AppendLines(path_, {text}, written));
    }
    // The journal replaced by one of these records only (a copy from a
    // stick, an older one put back).
    void Replace(const std::vector<std::pair<CalTime, std::string>>& records) {
        std::string text;
        for (const auto& [t, id] : records) text += FormatJournalLine(Mark(t, id, station_));
        ASSERT_FALSE(ReplaceAtomically(path_, text));
    }
    void Remove() { fs::remove(path_); }

private:
    std::string station_;
    fs::path path_;
};

void ExpectRebuilt(const fs::path& folder) {
    const std::string rebuilt = Rebuilt(folder);
    const std::string exported = ReadFile(folder / exportFileName);
    EXPECT_TRUE(SameBytes(rebuilt, exported));
}

TEST(GrowingLedger, ARecordAppendedByAnotherStation) {
    TempFolder folder;
    Ledger ledger(folder.Path(), "desk-1", programWindow);
    OtherStation other(folder.Path(), "desk-2");
    ASSERT_TRUE(ledger.Record(Mark(noon, "001")).Complete());
    other.Append(noon + 1, "002");
    ASSERT_TRUE(ledger.Record(Mark(noon + 2, "003")).Complete());
    ExpectRebuilt(folder.Path());
    // Only grown: the rows written before are where they were.
    const std::string before = ReadFile(folder.Path() / exportFileName);
    other.Append(noon + 3, "004");
    ASSERT_TRUE(ledger.Record(Mark(noon + 4, "005")).Complete());
    EXPECT_TRUE(ReadFile(folder.Path() / exportFileName).starts_with(before));
    ExpectRebuilt(folder.Path());
}

TEST(GrowingLedger, AJournalReplacedByAShorterOne) {
    TempFolder folder;
    Ledger ledger(folder.Path(), "desk-1", programWindow);
    OtherStation other(folder.Path(), "desk-2");
    other.Append(noon, "001");
    other.Append(noon + 2, "002");
    other.Append(noon + 4, "003");
    ASSERT_TRUE(ledger.Record(Mark(noon + 5, "004")).Complete());
    ExpectRebuilt(folder.Path());
    other.Replace({{noon + 1, "009"}});
    ASSERT_TRUE(ledger.Record(Mark(noon + 6, "005")).Complete());
    ExpectRebuilt(folder.Path());
    // As long again, other lines: known by what precedes the end read last.
    other.Replace({{noon + 1, "009"}, {noon + 3, "010"}, {noon + 3, "011"}, {noon + 3, "012"}});
    ASSERT_TRUE(ledger.Record(Mark(noon + 7, "006")).Complete());
    ExpectRebuilt(folder.Path());
    other.Remove();
    ASSERT_TRUE(ledger.Record(Mark(noon + 8, "007")).Complete());
    ExpectRebuilt(folder.Path());
}

TEST(GrowingLedger, ARowOutOfTimeOrder) {
    TempFolder folder;
    Ledger ledger(folder.Path(), "desk-1", programWindow);
    OtherStation other(folder.Path(), "desk-2");
    ASSERT_TRUE(ledger.Record(Mark(noon + 10, "001")).Complete());
    ASSERT_TRUE(ledger.Record(Mark(noon + 20, "002")).Complete());
    // A station catching up after a failed write: its line is older.
    other.Append(noon + 15, "003");
    ASSERT_TRUE(ledger.Record(Mark(noon + 30, "004")).Complete());
    ExpectRebuilt(folder.Path());
    // Of the same second as the last row, from a journal named before it.
    OtherStation early(folder.Path(), "a-desk");
    early.Append(noon + 30, "005");
    ASSERT_TRUE(ledger.CatchUp().Complete());
    ASSERT_TRUE(ledger.Record(Mark(noon + 30, "006")).Complete());
    ExpectRebuilt(folder.Path());
}

// The export changed behind the ledger's back (rebuilt by another station,
// saved by a scorer's spreadsheet): it is rewritten, not grown.
TEST(GrowingLedger, AnExportChangedByAnotherIsRewritten) {
    TempFolder folder;
    Ledger ledger(folder.Path(), "desk-1", programWindow);
    ASSERT_TRUE(ledger.Record(Mark(noon, "001")).Complete());
    for (const std::string& text :
         {std::string("time_utc\r\n"), ReadFile(folder.Path() / exportFileName) + "x,y\r\n"}) {
        SCOPED_TRACE(text);
        WriteFile(folder.Path() / exportFileName, text);
        ASSERT_TRUE(ledger.Record(Mark(noon + 1, "002")).Complete());
        ExpectRebuilt(folder.Path());
    }
}

// The ledger on a thread of its own: a record is handed over at once, shown
// as held until it is in the journal, and written in order.
TEST(GrowingLedger, OffThreadARecordIsHeldUntilWritten) {
    TempFolder folder;
    std::atomic<int> rounds = 0;
    Ledger ledger(folder.Path(), "desk-1", programWindow);
    ledger.WriteOffThread([&] { ++rounds; });
    ledger.Flush();
    EXPECT_EQ(ledger.Record(Mark(noon, "001")).queued, 1u);
    ledger.Flush();
    EXPECT_TRUE(ledger.LastWrite().Complete());
    SharedLock busy;
    ASSERT_FALSE(busy.Acquire(LockFileFor(ledger.JournalPath())));
    const LedgerWrite handed = ledger.Record(Mark(noon + 1, "002"));
    EXPECT_FALSE(handed.Complete());
    EXPECT_TRUE(!handed.journal && !handed.exported && handed.pending == 0 && handed.queued == 1);
    EXPECT_EQ(ledger.Pending(), 1u);
    const std::vector<LedgerRecord> held = ledger.HeldRecords();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held.front().competitorId, "002");
    EXPECT_EQ(held.front().station, "desk-1");
    busy.Release();
    ledger.Flush();
    EXPECT_TRUE(ledger.LastWrite().Complete());
    EXPECT_EQ(ledger.Pending(), 0u);
    EXPECT_GE(rounds.load(), 2);
    ExpectRebuilt(folder.Path());
}

// Closed with records still on their way, while another station writes:
// every record reaches the journal and the export is the rebuild.
TEST(GrowingLedger, OffThreadClosedWithRecordsPending) {
    TempFolder folder;
    OtherStation other(folder.Path(), "desk-2");
    {
        Ledger ledger(folder.Path(), "desk-1", programWindow);
        ledger.WriteOffThread({});
        for (int i = 0; i < 40; ++i) {
            (void)ledger.Record(Mark(noon + i, "a" + std::to_string(i), "desk-1"));
            if (i % 7 == 0) other.Append(noon + i - 3, "b" + std::to_string(i));
        }
        (void)ledger.CatchUp();
    }
    const JournalsRead read = ReadJournals(folder.Path());
    EXPECT_EQ(read.records.size(), 40u + 6u);
    ExpectRebuilt(folder.Path());
}

// The index comes back as it was written, tails of any bytes included; a
// text of another version or cut short is no index.
TEST(ExportIndex, ReadBackAsWrittenAndNothingElse) {
    ExportIndex index;
    index.bytes = 123456;
    index.lastRowBytes = 91;
    index.lastRowSha256 = std::string(64, 'a');
    index.identity = {2049, 987654321};
    index.marks = {{"downloads-desk-1-quorvel.journal", 4096, std::string("a b\r\n\0\xff", 7), {2049, 17}},
                   {"downloads-desk-2-quorvel-download.journal", 0, "", {}}};
    index.end = JournalSet::End{IsoUtc(noon),
                                "downloads-desk-1-quorvel.journal",
                                4000,
                                {Mark(noon, "1", "desk-1"), Mark(noon, "2", "desk-1")}};
    const std::string text = FormatExportIndex(index);
    const std::optional<ExportIndex> back = ParseExportIndex(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->bytes, index.bytes);
    EXPECT_EQ(back->lastRowBytes, index.lastRowBytes);
    EXPECT_EQ(back->lastRowSha256, index.lastRowSha256);
    EXPECT_EQ(back->identity, index.identity);
    ASSERT_EQ(back->marks.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back->marks[i].name, index.marks[i].name);
        EXPECT_EQ(back->marks[i].offset, index.marks[i].offset);
        EXPECT_EQ(back->marks[i].tail, index.marks[i].tail);
        EXPECT_EQ(back->marks[i].identity, index.marks[i].identity);
    }
    ASSERT_TRUE(back->end);
    EXPECT_EQ(back->end->timeUtc, index.end->timeUtc);
    EXPECT_EQ(back->end->journal, index.end->journal);
    EXPECT_EQ(back->end->offset, index.end->offset);
    EXPECT_EQ(back->end->run, index.end->run);

    std::string older = text;
    older.replace(older.find("index 2"), 7, "index 1");
    const std::size_t journalLine = text.find("\njournal ") + 1;
    const std::string noIdentity =
        text.substr(0, journalLine) + "journal 4096 - downloads-desk-1-quorvel.journal\ndone\n";
    for (const std::string& bad : {older, text.substr(0, text.size() - 5), noIdentity}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseExportIndex(bad));
    }
}

// A ledger of a program run once per download takes up from the index the
// last one kept: it appends to the export in place when the export and the
// journals are as the index says, and rebuilds it when anything else
// happened in between.
TEST(GrowingLedger, ANewLedgerTakesUpFromTheIndex) {
    const struct {
        const char* what;
        bool inPlace;
        std::function<void(const fs::path&, OtherStation&)> meddle;
    } cases[] = {
        {"nothing", true, [](const fs::path&, OtherStation&) {}},
        {"another station's newer line", true,
         [](const fs::path&, OtherStation& o) { o.Append(noon + 9, "b"); }},
        {"another station's older line", false,
         [](const fs::path&, OtherStation& o) { o.Append(noon, "b"); }},
        {"of the same second, the line twice", true,
         [](const fs::path& f, OtherStation&) {
             const std::string journal = ReadFile(f / JournalFileName("desk-1", programDownloader));
             const std::size_t last = journal.rfind('\n', journal.size() - 2);
             std::size_t written = 0;
             ASSERT_FALSE(AppendLines(f / JournalFileName("desk-1", programDownloader),
                                      {journal.substr(last + 1)}, written));
         }},
        {"the journal replaced", false,
         [](const fs::path& f, OtherStation&) {
             WriteFile(f / JournalFileName("desk-1", programDownloader),
                       FormatJournalLine(Mark(noon + 1, "x", "desk-1")));
         }},
#ifndef _WIN32
        // Windows gives no file numbers: there a journal is known by its bytes.
        {"the journal put back with an earlier line damaged", false,
         [](const fs::path& f, OtherStation&) {
             // Its last bytes as they were: only the file tells it apart.
             std::string journal = ReadFile(f / JournalFileName("desk-1", programDownloader));
             ASSERT_GT(journal.size(), 256u);
             journal[0] = '3';
             ASSERT_FALSE(ReplaceAtomically(f / JournalFileName("desk-1", programDownloader), journal));
         }},
#endif
        {"the export rebuilt by another station", false,
         [](const fs::path& f, OtherStation& o) {
             o.Append(noon + 9, "b");
             ASSERT_FALSE(ReplaceAtomically(f / exportFileName, Rebuilt(f)));
         }},
        {"the export cut short", false,
         [](const fs::path& f, OtherStation&) {
             const std::string text = ReadFile(f / exportFileName);
             WriteFile(f / exportFileName, text.substr(0, text.size() - 5));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder, cache;
        const fs::path& f = folder.Path();
        OtherStation other(f, "desk-2");
        other.Append(noon + 2, "o");
        {
            Ledger first(f, "desk-1", programDownloader);
            first.KeepExportIndexIn(cache.Path());
            for (int i = 3; i <= 5; ++i)
                ASSERT_TRUE(first.Record(Mark(noon + i, std::to_string(i), "desk-1")).Complete());
        }
        c.meddle(f, other);
        const fs::path before = cache.Path() / "before.csv";
        fs::create_hard_link(f / exportFileName, before);
        Ledger next(f, "desk-1", programDownloader);
        next.KeepExportIndexIn(cache.Path());
        ASSERT_TRUE(next.Record(Mark(noon + 10, "next", "desk-1")).Complete());
        ExpectRebuilt(f);
        EXPECT_EQ(ReadFile(before) == ReadFile(f / exportFileName), c.inPlace);
        // And the one after it again.
        Ledger third(f, "desk-1", programDownloader);
        third.KeepExportIndexIn(cache.Path());
        other.Append(noon + 11, "o2");
        ASSERT_TRUE(third.Record(Mark(noon + 12, "third", "desk-1")).Complete());
        ExpectRebuilt(f);
    }
}

// Two runs of the downloader at once on one folder, one journal between
// them: each takes up from the index, then the other grows the export
// before its next record. A run that took up holds only the records read
// since; the export it writes next must still hold every row.
// A run before: two lines recorded at noon, and its index left in cache.
void EarlierRun(const fs::path& f, const fs::path& cache, const char* first, const char* second) {
    Ledger earlier(f, "desk-1", programDownloader);
    earlier.KeepExportIndexIn(cache);
    ASSERT_TRUE(earlier.Record(Mark(noon, first, "desk-1")).Complete());
    ASSERT_TRUE(earlier.Record(Mark(noon + 1, second, "desk-1")).Complete());
}

TEST(GrowingLedger, TwoRunsTakingUpAtOnceKeepEveryRow) {
    const struct {
        const char* what;
        CalTime second;  // the time of the second run's record, after the first's noon + 3
    } cases[] = {
        {"the other's record newer", noon + 4},
        {"the other's record older (stamped first, written last)", noon + 2},
        {"the other's record of the same second", noon + 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder, cache;
        const fs::path& f = folder.Path();
        ASSERT_NO_FATAL_FAILURE(EarlierRun(f, cache.Path(), "copy-0", "save-0"));
        Ledger a(f, "desk-1", programDownloader), b(f, "desk-1", programDownloader);
        a.KeepExportIndexIn(cache.Path());
        b.KeepExportIndexIn(cache.Path());
        ASSERT_TRUE(a.Record(Mark(noon + 3, "copy-a", "desk-1")).Complete());
        ExpectRebuilt(f);
        ASSERT_TRUE(b.Record(Mark(c.second, "copy-b", "desk-1")).Complete());
        ExpectRebuilt(f);
        ASSERT_TRUE(a.Record(Mark(noon + 5, "save-a", "desk-1")).Complete());
        ExpectRebuilt(f);
        ASSERT_TRUE(b.Record(Mark(noon + 6, "save-b", "desk-1")).Complete());
        ExpectRebuilt(f);
        // And a run after them takes up from what the last one kept.
        Ledger next(f, "desk-1", programDownloader);
        next.KeepExportIndexIn(cache.Path());
        ASSERT_TRUE(next.Record(Mark(noon + 7, "next", "desk-1")).Complete());
        ExpectRebuilt(f);
    }
}

// A run that took up reads the journals the folder held at its start (and
// the index's, and its own) without listing the folder again: whatever
// happened to the journals since, the export ends as a rebuild.
TEST(GrowingLedger, ATakeUpReadsTheJournalsListedAtTheStart) {
    const auto listing = [](const fs::path& f) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(f)) {
            const std::string name = entry.path().filename().string();
            if (IsJournalFileName(name)) names.push_back(name);
        }
        return names;
    };
    const struct {
        const char* what;
        const char* station;  // of the run
        // What happens around the listing at the run's start.
        std::function<std::vector<std::string>(const fs::path&, const fs::path&)> start;
    } cases[] = {
        {"a station's first lines, never exported", "desk-1",
         [&](const fs::path& f, const fs::path&) {
             OtherStation(f, "desk-2").Append(noon + 5, "b");
             return listing(f);
         }},
        {"a journal listed and gone since", "desk-1",
         [&](const fs::path& f, const fs::path&) {
             OtherStation other(f, "desk-2");
             other.Append(noon + 5, "b");
             std::vector<std::string> names = listing(f);
             other.Remove();
             return names;
         }},
        {"a journal begun since by another run here", "desk-1",
         [&](const fs::path& f, const fs::path& cache) {
             std::vector<std::string> names = listing(f);
             Ledger other(f, "desk-3", programDownloader);
             other.KeepExportIndexIn(cache);
             EXPECT_TRUE(other.Record(Mark(noon + 6, "c", "desk-3")).Complete());
             return names;
         }},
        {"the run's own journal not yet begun", "desk-9",
         [&](const fs::path& f, const fs::path&) { return listing(f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder, cache;
        const fs::path& f = folder.Path();
        ASSERT_NO_FATAL_FAILURE(EarlierRun(f, cache.Path(), "a0", "a1"));
        std::vector<std::string> names = c.start(f, cache.Path());
        Ledger run(f, c.station, programDownloader);
        run.KeepExportIndexIn(cache.Path());
        run.ListedJournals(std::move(names));
        ASSERT_TRUE(run.Record(Mark(noon + 10, "run", c.station)).Complete());
        ExpectRebuilt(f);
        ASSERT_TRUE(run.Record(Mark(noon + 11, "run again", c.station)).Complete());
        ExpectRebuilt(f);
    }
}

// Runs of the downloader at once, in random turns: each run records a few
// times and ends, a new one takes up from the index; meanwhile a window
// without an index records too, and another station appends behind
// everyone's back, now and then with a line stamped before the last row.
TEST(GrowingLedger, RunsAtOnceInRandomTurnsEndAsARebuild) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempFolder folder, cache;
        const fs::path& f = folder.Path();
        std::mt19937 random(seed);
        const auto run = [&] {
            auto ledger = std::make_unique<Ledger>(f, "desk-1", programDownloader);
            ledger->KeepExportIndexIn(cache.Path());
            return ledger;
        };
        std::vector<std::unique_ptr<Ledger>> runs;
        for (int i = 0; i < 3; ++i) runs.push_back(run());
        Ledger window(f, "desk-1", programWindow);
        OtherStation other(f, "desk-2");
        CalTime clock = noon;
        for (int step = 0; step < 80; ++step) {
            clock += static_cast<CalTime>(random() % 2);
            const CalTime stamped = clock - static_cast<CalTime>(random() % 3);
            const std::string id = std::to_string(step);
            switch (random() % 8) {
            case 0:
                other.Append(stamped, id);
                break;
            case 1:
                ASSERT_TRUE(window.Record(Mark(stamped, id, "desk-1")).Complete());
                ExpectRebuilt(f);
                break;
            default: {
                std::unique_ptr<Ledger>& ledger = runs[random() % runs.size()];
                if (random() % 3 == 0) ledger = run();
                ASSERT_TRUE(ledger->Record(Mark(stamped, id, "desk-1")).Complete());
                ExpectRebuilt(f);
                break;
            }
            }
        }
    }
}

// The same-fixes check of a folder with a ledger reads only the files that
// the ledger does not rule out: one recorded with other fixes at the size it
// still has is not read; one changed since, or never recorded, is.
TEST(GrowingLedger, TheSameFixesCheckReadsWhatTheLedgerDoesNotRuleOut) {
    TempFolder folder;
    const fs::path& f = folder.Path();
    Ledger ledger(f, "desk-1", programWindow);
    const TMlrLogData log = SampleFlight();
    const IgcRange whole = *WholeTrack(log);
    const std::vector<std::string> fixes = FixLinesOf(log, whole);
    const auto record = [&](const std::string& file) {
        ASSERT_TRUE(ledger.RecordFile(LedgerKind::Save, file, {}, {"042", "Ada", "01", "1"}, {}, {}, noon)
                        .Complete());
    };
    const auto find = [&] { return FindSameFixes(f, SavesOf("042", "01", {}), fixes); };
    const std::string v1 = "042T01V1_Ada_Lovelace.igc", v2 = "042T01V2_Ada_Lovelace.igc",
                      v3 = "042T01V3_Ada_Lovelace.igc", v4 = "042T01V4_Ada_Lovelace.igc";
    ASSERT_TRUE(SaveRange(log, {"042", "01", "Ada Lovelace"}, whole, f).Saved());
    ASSERT_TRUE(SaveRange(log, {"042", "01", "Ada Lovelace"}, {whole.from, whole.to - 1}, f).Saved());
    record(v1);
    record(v2);
    EXPECT_EQ(find(), v1);

    // Recorded with one fix other than now, at the same size.
    const std::string bytes = ReadFile(f / v1);
    std::string other = bytes;
    const std::size_t fix = other.find("\r\nB");
    ASSERT_NE(fix, std::string::npos);
    other[fix + 8] = other[fix + 8] == '0' ? '1' : '0';
    WriteFile(f / v3, other);
    record(v3);
    WriteFile(f / v3, bytes);
    fs::remove(f / v1);
    EXPECT_EQ(find(), std::nullopt);
    WriteFile(f / v3, bytes + "\r\n");
    EXPECT_EQ(find(), v3);
    fs::remove(f / v3);
    WriteFile(f / v4, bytes);
    EXPECT_EQ(find(), v4);
}

// Random days: stations appending, catching up out of order, a torn line,
// a line written twice, a journal replaced or gone; after every record the
// export is the rebuild, and a set of journals read bit by bit says what
// reading them whole says.
TEST(GrowingLedger, RandomDaysEndAsARebuild) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempFolder folder, cache;
        std::mt19937 random(seed);
        // Now and then a new program takes up from the index.
        auto ledger = std::make_unique<Ledger>(folder.Path(), "desk-1", programWindow);
        ledger->KeepExportIndexIn(cache.Path());
        JournalSet journals(folder.Path());
        std::vector<OtherStation> others;
        for (const char* station : {"desk-0", "desk-2", "zz"}) others.emplace_back(folder.Path(), station);
        CalTime clock = noon;
        for (int step = 0; step < 60; ++step) {
            clock += static_cast<CalTime>(random() % 3);
            OtherStation& other = others[random() % others.size()];
            const std::string id = std::to_string(step);
            switch (random() % 9) {
            case 0:
                other.Append(clock - static_cast<CalTime>(random() % 20), id);
                break;
            case 1:
                other.AppendText("2026-06-15T12:00:00Z,torn");
                break;
            case 2: {
                const std::string line = FormatJournalLine(Mark(clock, id));
                other.AppendText(line);
                other.AppendText(line);
                break;
            }
            case 3:
                if (random() % 3 == 0) other.Replace({{clock, id}, {clock + 1, id + "b"}});
                break;
            case 4:
                if (random() % 4 == 0) other.Remove();
                break;
            default:
                other.Append(clock, id);
                break;
            }
            if (random() % 4 == 0) {
                ledger = std::make_unique<Ledger>(folder.Path(), "desk-1", programWindow);
                ledger->KeepExportIndexIn(cache.Path());
            }
            if (random() % 2 == 0) {
                ASSERT_TRUE(ledger->Record(Mark(clock, id + "a", "desk-1")).Complete());
                ExpectRebuilt(folder.Path());
            }
            journals.Update();
            const JournalsRead whole = ReadJournals(folder.Path());
            const JournalsRead grown = journals.Read();
            ASSERT_EQ(FormatExport(grown.records), FormatExport(whole.records));
            EXPECT_EQ(grown.damaged, whole.damaged);
        }
    }
}

}  // namespace
}  // namespace quorvel::test
