// The window's ledger writes on a thread of its own: a record the window
// hands over is held until it is on disk, and closing the window writes
// what is still held, so that the export ends as a rebuild from the
// journals makes it.
#include <gtest/gtest.h>

#include <QLabel>

#include "app/day/windowday.h"
#include "fileio/sharedlock.h"
#include "ledger/append.h"
#include "ledger/journal.h"
#include "ledger/ledger.h"
#include "selection_fixture.h"
#include "support/line_diff.h"

namespace quorvel::test {
namespace {

class LedgerClose : public SelectionWindow {};

TEST_F(LedgerClose, ClosedWithRecordsPendingTheExportIsTheRebuild) {
    const std::filesystem::path folder = Folder().toStdString();
    // Another station's lines, one older than anything the window records.
    LedgerRecord other;
    other.timeUtc = "2000-01-01T00:00:00Z";
    other.station = "desk-9";
    other.program = programDownloader;
    other.kind = LedgerKind::Mark;
    other.competitorId = "007";
    other.task = "01";
    other.note = "absent";
    std::size_t written = 0;
    ASSERT_FALSE(AppendLines(folder / JournalFileName("desk-9", programDownloader),
                             {FormatJournalLine(other)}, written));
    Ledger& ledger = window->Day()->Recorder().Book();
    ledger.Flush();
    // The journal busy for a moment: the copy's record waits, held.
    SharedLock busy;
    ASSERT_FALSE(busy.Acquire(LockFileFor(ledger.JournalPath())));
    Download();
    EXPECT_GE(ledger.Pending(), 1u);
    EXPECT_FALSE(window->Driver().CopyFileName().empty());
    const std::string copy = window->Driver().CopyFileName();
    busy.Release();
    window.reset();

    const JournalsRead read = ReadJournals(folder);
    bool recorded = false;
    for (const LedgerRecord& r : read.records) recorded = recorded || r.file == copy;
    EXPECT_TRUE(recorded) << copy;
    EXPECT_TRUE(SameBytes(FormatExport(read.records), ReadFile(folder / exportFileName)));
}

}  // namespace
}  // namespace quorvel::test
