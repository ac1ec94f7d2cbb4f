// The ledger in a data folder: each station's journal, downloads.csv merged
// from all of them, the facts of the files read back, and no line lost when
// a journal or the export cannot be written for a while.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../flightlog/sample_flight.h"
#include "fileio/fileio.h"
#include "fileio/sharedlock.h"
#include "ledger/igcfacts.h"
#include "ledger/ledger.h"
#include "ledger/sha256.h"
#include "station.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/igc_write.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr CalTime noon = 1781524800;  // 2026-06-15 12:00:00 UTC

// Leaves station and program empty; Ledger::Record fills them in, as the rows expected from the
// Python script show.
LedgerRecord Mark(CalTime t, const std::string& id, const std::string& note = "absent") {
    LedgerRecord r;
    r.timeUtc = IsoUtc(t);
    r.kind = LedgerKind::Mark;
    r.competitorId = id;
    r.task = "03";
    r.note = note;
    return r;
}

std::vector<std::string> Ids(const std::vector<LedgerRecord>& records) {
    std::vector<std::string> ids;
    for (const LedgerRecord& r : records) ids.push_back(r.competitorId);
    return ids;
}

// The ids of the rows of downloads.csv, read as a reader reads it.
std::vector<std::string> ExportedIds(const fs::path& folder) {
    const std::string text = ReadFile(folder / exportFileName);
    std::vector<std::string> ids;
    // Starting at the first line end skips the header. Each turn then takes the text between two
    // line ends, and the loop stops when nothing follows the last one.
    std::size_t at = text.find("\r\n");
    while (at != std::string::npos && at + 2 < text.size()) {
        const std::size_t end = text.find("\r\n", at + 2);
        const std::string line = text.substr(at + 2, end - at - 2);
        std::size_t comma = 0;
        // Steps past seven commas to reach competitor_id, the eighth column. Quoting is not
        // understood, so the helper fits only rows whose first eight fields contain no comma.
        for (int i = 0; i < 7; ++i) comma = line.find(',', comma) + 1;
        ids.push_back(line.substr(comma, line.find(',', comma) - comma));
        at = end;
    }
    return ids;
}

// The other station holding a lock, in the station process of a test.
LiveLock live;

std::size_t Count(const std::string& text, char c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

TEST(Ledger, JournalNamesEveryFileSystemTakes) {
    EXPECT_EQ(JournalFileName("DESK-1", programWindow), "downloads-DESK-1-quorvel.journal");
    // Each byte that is not allowed becomes one underscore, so the two UTF-8 bytes of the u-umlaut
    // give two, and the space, slash and colon give one each.
    EXPECT_EQ(JournalFileName("B\xC3\xBCro 2/a:b", programDownloader),
              "downloads-B__ro_2_a_b-quorvel-download.journal");
    EXPECT_EQ(JournalFileName("", ""), "downloads-station-program.journal");
    // Dots are replaced too, which keeps a station named ".." from putting a path step into the
    // name.
    EXPECT_EQ(JournalFileName("..", "x"), "downloads-__-x.journal");
    // A station of 100 characters is cut to 64, which bounds the length of the file name.
    EXPECT_EQ(JournalFileName(std::string(100, 'a'), "x").size(),
              std::string("downloads--x.journal").size() + 64);
    for (const char* name : {"downloads-DESK-1-quorvel.journal", "downloads-a-b.journal"})
        EXPECT_TRUE(IsJournalFileName(name)) << name;
    // Near misses that a folder scan must pass over: the export itself, a name with only one part,
    // a space, a temporary file beside a journal, and an editor's backup.
    for (const char* name : {"downloads.csv", "downloads-ab.journal", "downloads-a b-c.journal",
                             ".downloads-a-b.journal.quorvel-1-00000000.tmp", "downloads-a-b.journal~"})
        EXPECT_FALSE(IsJournalFileName(name)) << name;
}

TEST(Ledger, MarksSayWhatAndWho) {
    EXPECT_EQ(MarkNote(MarkKind::Absent, "Ann"), "absent by Ann");
    EXPECT_EQ(MarkNote(MarkKind::DidNotFly, ""), "did not fly");
    for (const MarkKind mark : {MarkKind::Absent, MarkKind::DidNotFly, MarkKind::TakenBack}) {
        // Parsing undoes MarkNote for each kind, with or without a name after it; the name itself
        // does not affect the kind.
        EXPECT_EQ(ParseMarkNote(MarkNote(mark, "")), mark);
        EXPECT_EQ(ParseMarkNote(MarkNote(mark, "Bob Smith")), mark);
    }
    // "absent" has to be a whole word. A note that fits no mark reads as TakenBack, so unknown
    // text never makes anyone absent.
    EXPECT_EQ(ParseMarkNote("absently"), MarkKind::TakenBack);
}

// A download copy and a save of the same range: the facts are the files'
// own, and their fixes are recognised as the same track.
TEST(Ledger, RecordsOfFilesAreReadBackFromTheFiles) {
    TempFolder folder;
    const TMlrLogData log = SampleFlight();
    const IgcSaveResult copy = SaveDownloadCopy(log, transferTime, folder.Path());
    // The save covers the first to the last track point, the same range as the whole download
    // copy, so that the two files can be compared fix by fix further down.
    const IgcSaveResult save = test::SaveRangeAt(log, {"007", "03", "Ann"}, log.trackPoints.front().time,
                                                 log.trackPoints.back().time, transferTime, folder.Path());
    ASSERT_TRUE(copy.Saved() && save.Saved());
    Ledger ledger(folder.Path(), "desk-1", programWindow);
    const LoggerFacts logger{"/dev/ttyUSB0", log.serialNumber, log.loggerType, log.firmwareVersion};
    // Both files are already on the disk here, since RecordFile takes their facts by reading them.
    EXPECT_TRUE(
        ledger.RecordFile(LedgerKind::Copy, copy.fileName, logger, {}, "", "", transferTime).Complete());
    EXPECT_TRUE(ledger
                    .RecordFile(LedgerKind::Save, save.fileName, logger, {"007", "Ann", "03", "1"},
                                copy.fileName, "only 9 fixes", transferTime + 1)
                    .Complete());
    const JournalsRead read = ReadJournals(folder.Path());
    ASSERT_EQ(read.records.size(), 2u);
    for (const LedgerRecord& r : read.records) {
        SCOPED_TRACE(r.file);
        const std::string bytes = ReadFile(folder.Path() / r.file);
        EXPECT_EQ(r.bytes, std::to_string(bytes.size()));
        EXPECT_EQ(r.sha256, Sha256Hex(bytes));
        std::size_t fixes = 0;
        // Counts fixes independently of the ledger as lines starting with B; at moves on by three
        // to get past the match just found.
        for (std::size_t at = 0; (at = bytes.find("\r\nB", at)) != std::string::npos; at += 3) ++fixes;
        EXPECT_EQ(r.fixes, std::to_string(fixes));
        EXPECT_EQ(r.firstFixUtc, "2026-03-14T23:58:50Z");
        EXPECT_EQ(r.lastFixUtc, IsoUtc(log.trackPoints.back().time));
        EXPECT_EQ(r.station, "desk-1");
        EXPECT_EQ(r.program, "quorvel");
        EXPECT_EQ(r.loggerSerial, "012345");
    }
    EXPECT_EQ(read.records[0].kind, LedgerKind::Copy);
    EXPECT_EQ(read.records[1].source, copy.fileName);
    EXPECT_EQ(read.records[1].checks, "only 9 fixes");
    // The files differ as a whole, so sha256 differs, but fixesSha256 depends on the track alone.
    // That is what lets a save be recognised as the same track as its copy.
    EXPECT_NE(read.records[0].sha256, read.records[1].sha256);
    EXPECT_EQ(read.records[0].fixesSha256, read.records[1].fixesSha256);
    // A file that is gone is still recorded, and says why its facts are not.
    EXPECT_TRUE(
        ledger.RecordFile(LedgerKind::Save, "gone.igc", logger, {}, "", "", transferTime + 2).Complete());
    // A file that cannot be read does not make the write fail. The line goes in with its facts
    // empty, and the note carries the system's error text.
    const LedgerRecord gone = ReadJournals(folder.Path()).records.back();
    EXPECT_EQ(gone.bytes, "");
    EXPECT_EQ(gone.note, "not read back: No such file or directory");
}

TEST(Ledger, FixTimesCrossMidnightWithOrWithoutTrackDates) {
    const std::string withDates =
        "HFDTE140326\r\nB2359580000000N00000000EA0000000000\r\nLVSKFDTETRACKDATE:150326\r\n"
        "B0000040000000N00000000EA0000000000\r\n";
    // Here no second date line marks the new day. The clock going back from 23:59:58 to 00:00:04
    // must itself move the date on, making the fixes 6 seconds apart instead of almost a day
    // backwards. The longer HFDTEDATE form of the date has to be understood as well.
    const std::string without =
        "HFDTEDATE:140326,01\r\nB2359580000000N00000000EA0000000000\r\n"
        "B0000040000000N00000000EA0000000000\r\n";
    for (const std::string& text : {withDates, without}) {
        const IgcFacts facts = ReadIgcFacts(text);
        EXPECT_EQ(facts.fixes, 2u);
        EXPECT_EQ(facts.firstFix, On14(23, 59, 58));
        EXPECT_EQ(facts.lastFix, On15(0, 0, 4));
    }
    // The date lines differ in form and number, so equal digests show that they take no part in
    // the digest of the fixes.
    EXPECT_EQ(ReadIgcFacts(withDates).fixesSha256, ReadIgcFacts(without).fixesSha256);
}

// Two stations, each its own journal; the export holds both, sorted by time.
TEST(Ledger, TheExportMergesEveryStationSortedByTime) {
    TempFolder folder;
    Ledger a(folder.Path(), "desk-1", programWindow);
    Ledger b(folder.Path(), "desk-2", programDownloader);
    // Recorded in the order 003, 002, 001, 004, and out of time order even within the first
    // station's own journal. Joining the journals end to end could not give the sorted result; the
    // rows have to be sorted by their time.
    EXPECT_TRUE(a.Record(Mark(noon + 20, "003")).Complete());
    EXPECT_TRUE(b.Record(Mark(noon + 10, "002")).Complete());
    EXPECT_TRUE(a.Record(Mark(noon, "001")).Complete());
    EXPECT_TRUE(b.Record(Mark(noon + 30, "004")).Complete());
    EXPECT_EQ(ExportedIds(folder.Path()), (std::vector<std::string>{"001", "002", "003", "004"}));
    EXPECT_EQ(Entries(folder.Path()),
              (std::vector<std::string>{"downloads-desk-1-quorvel.journal",
                                        "downloads-desk-2-quorvel-download.journal", exportFileName}));
    const std::string text = ReadFile(folder.Path() / exportFileName);
    EXPECT_TRUE(
        text.starts_with("time_utc,station,program,port,logger_serial,logger_type,firmware,competitor_id,"
                         "pilot,kind,task,version,file,bytes,sha256,fixes,first_fix_utc,last_fix_utc,"
                         "fixes_sha256,source,checks,note\r\n"));
    // One header and four rows make five line ends, the last row's included, and as many carriage
    // returns as line feeds.
    EXPECT_EQ(Count(text, '\n'), 5u);
    EXPECT_EQ(Count(text, '\r'), 5u);
}

// Python's csv module, as a scorer's import script reads the file.
TEST(Ledger, PythonsCsvModuleReadsTheExport) {
    TempFolder folder;
    Ledger ledger(folder.Path(), "desk-1", programWindow);
    // Quotes and commas inside the note and the pilot name force the export to quote these fields
    // and double the inner quotes. The serial's leading zeros must survive as well.
    LedgerRecord r = Mark(noon, "007", "absent by Ann \"the judge\", desk 2");
    r.pilot =
        "Jos\xC3\xA9 M\xC3\xBC"
        "ller, \"Pepe\"";
    r.loggerSerial = "000123";
    ASSERT_TRUE(ledger.Record(r).Complete());
    ASSERT_TRUE(ledger.Record(Mark(noon + 1, "008", "did not fly")).Complete());
    const fs::path script = folder.Path() / "read.py";
    // The script refuses a byte order mark, reads with newline='' so that the csv module handles
    // the line ends itself, and writes each row as its number of fields followed by the fields. A
    // failed assert gives a nonzero exit code, and its message goes to py.err.
    WriteFile(script,
              "import csv, sys\n"
              "raw = open(sys.argv[1], 'rb').read()\n"
              "assert not raw.startswith(b'\\xef\\xbb\\xbf'), 'BOM'\n"
              "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
              "out = open(sys.argv[2], 'w', encoding='utf-8', newline='\\n')\n"
              "for row in rows:\n"
              "    out.write(str(len(row)) + '|' + '|'.join(row) + '\\n')\n");
    const fs::path out = folder.Path() / "rows.txt";
    Child python(
        {"/usr/bin/python3", script.string(), (folder.Path() / exportFileName).string(), out.string()},
        folder.Path() / "py.out", folder.Path() / "py.err");
    ASSERT_EQ(python.Wait(30s), 0) << ReadFile(folder.Path() / "py.err");
    // 22 is the number of columns. Finding it in front of each row too shows that no comma inside
    // a quoted field split a column.
    std::string header = "22";
    for (const auto name : ledgerColumnNames) header += "|" + std::string(name);
    EXPECT_EQ(ReadFile(out),
              header + "\n" +
                  "22|2026-06-15T12:00:00Z|desk-1|quorvel||000123|||007|Jos\xC3\xA9 M\xC3\xBCller, "
                  "\"Pepe\"|mark|03|||||||||||absent by Ann \"the judge\", desk 2\n"
                  "22|2026-06-15T12:00:01Z|desk-1|quorvel|||||008||mark|03|||||||||||did not fly\n");
}

// Whatever stops a write for a while, no line is lost: it is held, shown in
// the export meanwhile, and written in its place at the next chance.
TEST(Ledger, AJournalThatCannotBeWrittenCatchesUp) {
    // Each case stops the journal from growing in its own way and then lifts the obstacle. The
    // "full" case leaves room for only 20 more bytes, too few for the next line, so a write may
    // break off in the middle.
    const struct {
        const char* what;
        std::function<void(const fs::path&folder, const fs::path&journal)> block, unblock;
    } cases[] = {
        {"read-only", [](const fs::path&, const fs::path& j) { fs::permissions(j, fs::perms::owner_read); },
         [](const fs::path&, const fs::path& j) {
             fs::permissions(j, fs::perms::owner_read | fs::perms::owner_write);
         }},
        {"locked by another writer", [](const fs::path&, const fs::path& j) { live.Hold(LockFileFor(j)); },
         [](const fs::path&, const fs::path&) { live.Release(); }},
        {"full", [](const fs::path&, const fs::path& j) { LimitFileSize(fs::file_size(j) + 20); },
         [](const fs::path&, const fs::path&) { LimitFileSize(RLIM_INFINITY); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        // The steps run inside InStation and report through a string: the first step that failed,
        // or empty when all went well. Only that string is asserted outside.
        const std::string report = InStation(folder.Path(), [&]() -> std::string {
            Ledger ledger(folder.Path(), "desk-1", programWindow);
            if (!ledger.Record(Mark(noon, "001")).Complete()) return "first record";
            c.block(folder.Path(), ledger.JournalPath());
            const LedgerWrite held = ledger.Record(Mark(noon + 1, "002"));
            // journal is an error code, so !held.journal means that the write went through, which
            // would be wrong here. The blocked line has to be counted as pending.
            if (!held.journal || held.pending != 1) return "the second line was not held";
            // The size limit holds for the whole process and can stop the export as well, so the
            // case whose name starts with 'f' is left out of this check.
            if (c.what[0] != 'f' && ExportedIds(folder.Path()) != std::vector<std::string>{"001", "002"})
                return "the held line is not in the export";
            c.unblock(folder.Path(), ledger.JournalPath());
            // The next Record is the chance to catch up: it must write the held 002 before its own
            // 003, or the order checked below would not hold.
            const LedgerWrite caught = ledger.Record(Mark(noon + 2, "003"));
            // Complete must mean that both the journal and the export are written and nothing is
            // still held back.
            if (!caught.Complete())
                return "not caught up: " + caught.journal.message() + caught.exported.message();
            const JournalsRead read = ReadJournals(folder.Path());
            if (Ids(read.records) != std::vector<std::string>{"001", "002", "003"})
                return "journal lost a line";
            if (ExportedIds(folder.Path()) != std::vector<std::string>{"001", "002", "003"}) return "export";
            return {};
        });
        EXPECT_EQ(report, "");
    }
}

TEST(Ledger, AnExportThatCannotBeReplacedIsRebuiltLater) {
    // The obstacle is now on downloads.csv alone. The journal stays writable, so no line has to be
    // held and only the rebuilding of the export is put off.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> block, unblock;
    } cases[] = {
        // What a spreadsheet's open copy does on Windows: the name cannot be
        // replaced.
        {"read-only", [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read); },
         [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write); }},
        {"locked", [](const fs::path& f) { live.Hold(LockFileFor(f)); },
         [](const fs::path&) { live.Release(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string report = InStation(folder.Path(), [&]() -> std::string {
            Ledger ledger(folder.Path(), "desk-1", programWindow);
            const fs::path file = folder.Path() / exportFileName;
            if (!ledger.Record(Mark(noon, "001")).Complete()) return "first record";
            c.block(file);
            const LedgerWrite held = ledger.Record(Mark(noon + 1, "002"));
            // The export must report an error while the journal reports none, and the ledger has
            // to remember that a rebuild is due.
            if (!held.exported || held.journal || !ledger.ExportOwed()) return "the export was not owed";
            // A failed replacement leaves the earlier export in place with its old row, neither
            // emptied nor half written.
            if (ExportedIds(folder.Path()) != std::vector<std::string>{"001"}) return "the export changed";
            c.unblock(file);
            // No new record is needed: CatchUp rebuilds the export from the journals and clears
            // the debt.
            if (!ledger.CatchUp().Complete() || ledger.ExportOwed()) return "not caught up";
            if (ExportedIds(folder.Path()) != std::vector<std::string>{"001", "002"}) return "export";
            return {};
        });
        EXPECT_EQ(report, "");
    }
}

// Writers killed at any moment, their lock files left behind: every line a
// reader takes is whole, and the next writer of the same journal goes on.
TEST(Ledger, AKilledWriterLeavesNoHalfLineAReaderTakes) {
    TempFolder folder;
    for (int round = 0; round < 4; ++round) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            Ledger ledger(folder.Path(), "desk-1", programDownloader);
            // The child never leaves this loop, so it cannot run on into the parent's part of the
            // test; it ends only by the kill.
            for (int i = 0;; ++i) {
                LedgerRecord r = Mark(noon + i, std::to_string(round));
                // Note lengths run from 200 to 3199 characters, so that the lines differ in size
                // and a kill can fall at different points of a write.
                r.note = std::string(static_cast<std::size_t>(200 + i % 3000), 'n');
                ledger.Record(r);
            }
        }
        // Waits 50, 87, 124 and 161 ms in the four rounds, so that the writers are not stopped at
        // the same moment each time.
        std::this_thread::sleep_for(std::chrono::milliseconds(50 + 37 * round));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    // Same station and program as the killed writers, so this ledger appends to their journal and
    // has to cope with what they left behind.
    Ledger next(folder.Path(), "desk-1", programDownloader);
    const LedgerWrite last = next.Record(Mark(noon + 100000, "last"));
    EXPECT_TRUE(last.Complete()) << last.journal.message() << " " << last.exported.message();
    const std::string bytes = ReadFile(next.JournalPath());
    const JournalText text = ReadJournalText(bytes);
    // One kill can cut off at most the line being written, so four rounds allow at most 4 damaged
    // lines.
    EXPECT_LE(text.damaged, 4u);
    // The last writer finished normally, so the journal must end in a complete line, even if it
    // followed a torn one.
    EXPECT_FALSE(text.unfinished);
    ASSERT_FALSE(text.records.empty());
    EXPECT_EQ(text.records.back().competitorId, "last");
    // The killed writers put only the letter n into their notes. Any other character would mean
    // that a torn line had run into the next one and still been accepted as a record.
    for (const LedgerRecord& r : text.records) {
        if (r.competitorId != "last") {
            EXPECT_EQ(r.note.find_first_not_of('n'), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace quorvel::test
