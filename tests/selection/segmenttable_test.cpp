// The segment table's texts, and which segment each row shows.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "selection/segmenttable.h"
#include "support/five_segment_flight.h"
#include "support/zone_guard.h"

namespace quorvel {
namespace {

using test::FiveSegmentLog;
using test::ZoneGuard;

using Cells = std::array<std::string, segmentColumnCount>;

Cells RowTexts(const TLogSegment& segment, int row, bool local) {
    Cells cells;
    for (int column = 0; column < segmentColumnCount; ++column)
        cells[static_cast<std::size_t>(column)] = SegmentCellText(segment, row, column, local);
    return cells;
}

TEST(SegmentTable, CellTexts) {
    ZoneGuard zone("XXX-1");           // one hour east of UTC, no summer time
    constexpr CalTime t = 1181908800;  // 2007-06-15 12:00:00 UTC
    struct Case {
        int row;
        TLogSegment segment;
        bool local;
        Cells cells;
    };
    const Case cases[] = {
        {0,
         {t, t + 2, 0, 2, 3, 0},
         false,
         {"1", "2007/06/15  12:00:00", "2007/06/15  12:00:02", "", " 0:00:02", "3", ""}},
        {1,
         {t + 62, t + 3662, 60, 3600, 20, 2},
         false,
         {"2", "2007/06/15  12:01:02", "2007/06/15  13:01:02", " 0:01:00", " 1:00:00", "20", "2"}},
        {2,
         {t, t, 0, 0, 1, 1},
         true,
         {"3", "2007/06/15  13:00:00", "2007/06/15  13:00:00", "", " 0:00:00", "1", "1"}},
        // Durations are unsigned: a negative difference wraps.
        {3,
         {t, t, -1, 0, 1, 0},
         false,
         {"4", "2007/06/15  12:00:00", "2007/06/15  12:00:00", "1193046:28:15", " 0:00:00", "1", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(RowTexts(c.segment, c.row, c.local), c.cells);
    }
    EXPECT_EQ(segmentColumnTitles[0], "Sgm");
    EXPECT_EQ(segmentColumnTitles[6], "Events");
}

TEST(SegmentTable, RowsShowTheClosedSegmentsThenTheOpenOne) {
    const TMlrLogData complete = FiveSegmentLog();
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(SegmentOfRow(complete, row, 5), &complete.segments[static_cast<std::size_t>(row)]);
    }
    EXPECT_EQ(SegmentOfRow(complete, -1, 5), nullptr);
    EXPECT_EQ(SegmentOfRow(complete, 4, 4), nullptr);  // past the rows shown

    const TMlrLogData downloading = FiveSegmentLog(false, 3);  // two closed, the third open
    ASSERT_EQ(downloading.segments.size(), 2u);
    EXPECT_EQ(SegmentOfRow(downloading, 2, 3), &downloading.current);

    // An emptied log keeps its last open segment; the empty row does not show it.
    TMlrLogData emptied = FiveSegmentLog(false);
    emptied.Clear();
    EXPECT_EQ(SegmentOfRow(emptied, 0, 1), nullptr);
    EXPECT_EQ(SegmentOfRow(TMlrLogData{}, 0, 1), nullptr);
}

}  // namespace
}  // namespace quorvel
