#pragma once
// The segment table as the window and the downloader show it: one row per
// segment of the flight log, the open one last while the track arrives.
// Rows are counted from 0 here; the "Sgm" column numbers them from 1.
#include <array>
#include <string>
#include <string_view>

#include "flightlog/logdata.h"

namespace quorvel {

inline constexpr int segmentColumnCount = 7;
inline constexpr std::array<std::string_view, segmentColumnCount> segmentColumnTitles = {
    "Sgm", "Start", "Finish", "Blind", "Recorded", "Points", "Events"};
inline constexpr int segmentStartColumn = 1;
inline constexpr int segmentFinishColumn = 2;

// The segment a table of rowCount rows shows in row `row`: a closed one, the
// open one in the row after them, or none (the empty row of a table with no
// track yet, or a row past the log after it was emptied).
const TLogSegment* SegmentOfRow(const TMlrLogData& log, int row, int rowCount) noexcept;

// The text of one cell: the row number, start and finish in the display
// zone, blind (empty when 0) and recorded time, points, events (empty when 0).
std::string SegmentCellText(const TLogSegment& segment, int row, int column, bool local);

}  // namespace quorvel
