// A download reopened from its copy saves what the live download saved: the
// same bytes, by task window and by rows, when the live save is made at the
// copy's moment of transfer.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../flightlog/sample_flight.h"
#include "fileio/fileio.h"
#include "flightlog/igcread.h"
#include "lists/lists.h"
#include "selection/selection.h"
#include "support/files.h"
#include "support/five_segment_flight.h"
#include "support/line_diff.h"
#include "support/zone_guard.h"
#include "task03.h"

namespace quorvel::test {
namespace {

struct Flight {
    const char* name;
    TMlrLogData (*log)();
    CalTime transfer;
    // Task windows as the task list holds them (the zone is UTC), and
    // manual selections of table rows.
    std::vector<std::array<const char*, 3>> windows;
    std::vector<std::pair<int, int>> rows;
};

// The sample flight: across midnight, an altitude over 99,999 m, events
// before, inside and after the track, a one-point segment, a START within
// 5 s. Segments 23:58:50-23:59:58, 00:00:04-00:00:10, 00:00:20, 00:00:30-00:10:40.
// The five-segment flight: long runs, blind gaps, events inside.
const Flight flights[] = {
    {"sample",
     [] { return SampleFlight(); },
     transferTime,
     {{"2026/03/14", "23:00:00", "23:59:59"},   // the first segment, up to midnight
      {"2026/03/14", "23:59:30", "23:59:59"},   // the segment of the START within 5 s
      {"2026/03/15", "00:00:00", "00:00:05"},   // the first after midnight
      {"2026/03/15", "00:00:15", "00:00:25"},   // the one-point segment
      {"2026/03/15", "00:00:11", "00:00:30"},   // the one-point segment and the next
      {"2026/03/15", "00:10:40", "00:30:00"},   // the last, by its last point
      {"2026/03/15", "00:00:00", "23:00:00"},   // everything after midnight
      {"2026/03/15", "01:00:00", "02:00:00"}},  // nothing
     {{1, 1}, {1, 4}, {2, 2}, {3, 3}, {2, 3}, {4, 4}, {1, 2}}},
    {"five segments",
     [] { return FiveSegmentLog(); },
     flightStart + 3 * 3600,
     {{"2026/07/15", "10:05:00", "10:25:00"},
      {"2026/07/15", "11:01:00", "11:02:00"},
      {"2026/07/15", "09:00:00", "13:00:00"},
      {"2026/07/15", "10:11:00", "10:18:00"}},
     {{1, 5}, {2, 4}, {5, 5}}},
};

// The one file a save left in folder.
std::string SavedFile(const IgcSaveResult& saved, const std::filesystem::path& folder) {
    EXPECT_TRUE(saved.Saved()) << saved.fileName << ": " << saved.error.message();
    return ReadFile(folder / Utf8Path(saved.fileName));
}

void ExpectSame(const std::string& live, const std::string& reopened) {
    EXPECT_FALSE(live.empty());
    if (live != reopened) ADD_FAILURE() << "the reopened save differs\n" << UnifiedLineDiff(live, reopened);
}

class ReopenedSaves : public ::testing::TestWithParam<bool> {
protected:
    // The live download, its copy (whole, or partial when the parameter
    // says so) and the download read back from the copy.
    void Reopen(const Flight& flight) {
        live_ = flight.log();
        const IgcSaveResult copy = GetParam() ? SavePartialCopy(live_, flight.transfer, copies_.Path())
                                              : SaveDownloadCopy(live_, flight.transfer, copies_.Path());
        ASSERT_TRUE(copy.Saved());
        CopyReading reading = ReadDownloadCopyFile(copies_.Path() / Utf8Path(copy.fileName));
        ASSERT_TRUE(reading) << reading.refusal.Text();
        reopened_ = std::move(*reading.copy);
        ASSERT_EQ(reopened_.header.transferTime, flight.transfer);
        ASSERT_EQ(reopened_.partial, GetParam());
    }

    ZoneGuard zone_{"UTC"};
    TempFolder copies_;
    TMlrLogData live_;
    ReopenedCopy reopened_;
};

TEST_P(ReopenedSaves, ATaskWindowSavesTheSameBytes) {
    for (const Flight& flight : flights) {
        SCOPED_TRACE(flight.name);
        ASSERT_NO_FATAL_FAILURE(Reopen(flight));
        for (const auto& [date, start, finish] : flight.windows) {
            SCOPED_TRACE(std::string(date) + " " + start + "-" + finish);
            TaskList tasks;
            tasks.rows = {{"03", date, start, finish}};
            SelectionState state = ForTask03();
            state.pilotNames = "Pilot One";
            state.SetTaskWindow(tasks, false);
            ASSERT_TRUE(state.WindowSet());
            EXPECT_EQ(state.TaskRange(reopened_.log), state.TaskRange(live_));
            TempFolder liveFolder;
            TempFolder reopenedFolder;
            const std::string live =
                SavedFile(state.SaveTask(live_, flight.transfer, liveFolder.Path()), liveFolder.Path());
            const std::string reopened =
                SavedFile(state.SaveTask(reopened_.log, reopened_.header.transferTime, reopenedFolder.Path()),
                          reopenedFolder.Path());
            ExpectSame(live, reopened);
        }
    }
}

TEST_P(ReopenedSaves, TableRowsSaveTheSameBytes) {
    for (const Flight& flight : flights) {
        SCOPED_TRACE(flight.name);
        ASSERT_NO_FATAL_FAILURE(Reopen(flight));
        ASSERT_EQ(reopened_.log.segments.size(), live_.segments.size());
        for (const auto& [top, bottom] : flight.rows) {
            SCOPED_TRACE("rows " + std::to_string(top) + "-" + std::to_string(bottom));
            SelectionState live = ForTask03();
            SelectionState reopened = ForTask03();
            ASSERT_TRUE(live.UpdateManual(live_, top, bottom, false));
            ASSERT_TRUE(reopened.UpdateManual(reopened_.log, top, bottom, false));
            EXPECT_EQ(reopened.ManualRange(), live.ManualRange());
            EXPECT_EQ(reopened.man.pointsText, live.man.pointsText);
            TempFolder liveFolder;
            TempFolder reopenedFolder;
            ExpectSame(
                SavedFile(live.SaveManual(live_, flight.transfer, liveFolder.Path()), liveFolder.Path()),
                SavedFile(
                    reopened.SaveManual(reopened_.log, reopened_.header.transferTime, reopenedFolder.Path()),
                    reopenedFolder.Path()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Copies, ReopenedSaves, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "partial" : "whole");
                         });

}  // namespace
}  // namespace quorvel::test
