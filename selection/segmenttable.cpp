#include "selection/segmenttable.h"

#include <cstdint>

#include "selection/timetext.h"

namespace quorvel {

const TLogSegment* SegmentOfRow(const TMlrLogData& log, int row, int rowCount) noexcept {
    if (row < 0 || row >= rowCount) return nullptr;
    const auto index = static_cast<std::size_t>(row);
    if (index < log.segments.size()) return &log.segments[index];
    // The open segment means something only once a point of this log arrived.
    if (index == log.segments.size() && !log.trackPoints.empty()) return &log.current;
    return nullptr;
}

std::string SegmentCellText(const TLogSegment& segment, int row, int column, bool local) {
    // Durations are shown as unsigned seconds: a negative difference (times
    // out of order) wraps, as the duration format expects.
    switch (column) {
    case 0:
        return std::to_string(row + 1);
    case segmentStartColumn:
        return FormatDateTime(segment.start, local);
    case segmentFinishColumn:
        return FormatDateTime(segment.finish, local);
    case 3:
        return segment.blind != 0 ? FormatDuration(static_cast<std::uint32_t>(segment.blind)) : std::string();
    case 4:
        return FormatDuration(static_cast<std::uint32_t>(segment.recorded));
    case 5:
        return std::to_string(segment.points);
    case 6:
        return segment.events != 0 ? std::to_string(segment.events) : std::string();
    default:
        return {};
    }
}

}  // namespace quorvel
