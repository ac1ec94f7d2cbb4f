/*
 * Presents a log's segments to a Qt view as table rows, making each cell's text from the log when
 * the view asks for it. The model keeps no copy of the segments: SegmentsChanged and SegmentsReset
 * tell it how far the log has grown or that it was emptied, and ShowLog points it at another log.
 * Beside the row count it remembers for each row whether times are shown as local, so that a
 * change of zone can leave rows already written alone.
 */
#include "app/window/segmentmodel.h"

#include <QCoreApplication>
#include <algorithm>

#include "app/preview/previewplacement.h"
#include "app/preview/trackpreview.h"
#include "selection/segmenttable.h"

namespace quorvel {

// Only the log's address is kept, so the log must outlive the model or be replaced through ShowLog
// first.
SegmentTableModel::SegmentTableModel(const TMlrLogData& log, bool local, QColor numberBackground,
                                     QObject* parent)
    : QAbstractTableModel(parent), log_(&log), local_(local), numberBackground_(numberBackground) {}

int SegmentTableModel::rowCount(const QModelIndex& parent) const {
    // At least one row is shown: with segmentRows_ at 0 the view still gets one empty row. A valid
    // parent has no children, as the table is flat.
    return parent.isValid() ? 0 : std::max(segmentRows_, 1);
}

int SegmentTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : segmentColumnCount;
}

QVariant SegmentTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row();
    const int column = index.column();
    // A row past the log (emptied, its notice still to come) shows nothing.
    const TLogSegment* segment = SegmentOfRow(*log_, row, segmentRows_);
    switch (role) {
    case Qt::DisplayRole: {
        if (!segment) return QString();
        // A row without a flag of its own yet takes the current zone.
        const bool local = static_cast<std::size_t>(row) < rowLocal_.size()
                               ? static_cast<bool>(rowLocal_[static_cast<std::size_t>(row)])
                               : local_;
        return QString::fromStdString(SegmentCellText(*segment, row, column, local));
    }
    case Qt::BackgroundRole:
        // The number column keeps its default background until the first notice of a change or
        // reset, or until a log with segments is shown.
        if (column == 0 && written_) return numberBackground_;
        return {};
    case segmentColourRole:
        if (column == 0 && segment) return TrackPreview::StrongColour(SegmentNumber(row));
        return {};
    default:
        return {};
    }
}

// The column must lie within segmentColumnCount, as both arrays are indexed unchecked; headerData
// tests it before calling.
QString SegmentColumnTitle(int column) {
    // The core's titles (segmentColumnTitles), for the catalogues.
    static constexpr const char* words[segmentColumnCount] = {
        QT_TRANSLATE_NOOP("SegmentTable", "Sgm"),      QT_TRANSLATE_NOOP("SegmentTable", "Start"),
        QT_TRANSLATE_NOOP("SegmentTable", "Finish"),   QT_TRANSLATE_NOOP("SegmentTable", "Blind"),
        QT_TRANSLATE_NOOP("SegmentTable", "Recorded"), QT_TRANSLATE_NOOP("SegmentTable", "Points"),
        QT_TRANSLATE_NOOP("SegmentTable", "Events")};
    const std::string_view title = segmentColumnTitles[static_cast<std::size_t>(column)];
    const QString english = QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size()));
    // A title that differs from the word listed here has no matching catalogue entry, so it is
    // shown as it stands.
    if (english != QLatin1String(words[column])) return english;
    return QCoreApplication::translate("SegmentTable", words[column]);
}

QVariant SegmentTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= segmentColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return SegmentColumnTitle(section);
}

void SegmentTableModel::SegmentsChanged(int first, int last) {
    if (first < 0 || last < first) return;
    written_ = true;
    // Taken before any insertion, to tell rows the view already had from new ones.
    const int shownBefore = rowCount();
    if (last + 1 > segmentRows_) {
        // The empty row of a table without track becomes the first segment's.
        const int from = std::max(segmentRows_, 1);
        // On an empty table a notice for 0 to 2 inserts rows 1 and 2 and reuses row 0, while one
        // for 0 to 0 inserts nothing and just raises the count.
        if (last + 1 > from) {
            beginInsertRows({}, from, last);
            segmentRows_ = last + 1;
            endInsertRows();
        } else {
            segmentRows_ = last + 1;
        }
    }
    // A view reading new rows during endInsertRows finds no flags yet, but the fallback in data
    // gives the same zone.
    if (rowLocal_.size() < static_cast<std::size_t>(segmentRows_))
        rowLocal_.resize(static_cast<std::size_t>(segmentRows_), local_);
    for (int row = first; row <= last; ++row) rowLocal_[static_cast<std::size_t>(row)] = local_;
    // The rows just inserted are read afresh anyway; the others changed.
    const int changedLast = std::min(last, shownBefore - 1);
    // In the example of 0 to 2 on an empty table, shownBefore is 1, so just row 0 is reported as
    // changed.
    if (first <= changedLast) emit dataChanged(index(first, 0), index(changedLast, segmentColumnCount - 1));
}

void SegmentTableModel::SegmentsReset() {
    written_ = true;
    // Rows go rather than the whole model, so that a selection of the first
    // row stays as the view had it.
    if (segmentRows_ > 1) {
        // With five segments, rows 1 to 4 are removed and row 0 stays.
        beginRemoveRows({}, 1, segmentRows_ - 1);
        segmentRows_ = 1;
        endRemoveRows();
    }
    // Going from 1 to 0 needs no removal notice, because rowCount answers 1 for both; the
    // remaining row is reported as changed instead.
    segmentRows_ = 0;
    rowLocal_.clear();
    emit dataChanged(index(0, 0), index(0, segmentColumnCount - 1));
}

// An empty log is not complete, since rowCount is at least 1.
bool SegmentTableModel::Complete() const noexcept {
    return static_cast<std::size_t>(rowCount()) == log_->segments.size();
}

// A full model reset, so attached views drop their selection and current cell, unlike after
// SegmentsReset. All rows take the given zone.
void SegmentTableModel::ShowLog(const TMlrLogData& log, bool local) {
    beginResetModel();
    log_ = &log;
    local_ = local;
    segmentRows_ = static_cast<int>(log.segments.size());
    rowLocal_.assign(log.segments.size(), local);
    written_ = segmentRows_ > 0;
    endResetModel();
}

void SegmentTableModel::SetLocalTime(bool local) {
    local_ = local;
    // While the table grows (or holds no track) its rows stay as they were
    // written; only what is written from now on takes the new zone.
    if (!Complete()) return;
    std::fill(rowLocal_.begin(), rowLocal_.end(), local);
    // Only the texts from the start to the finish column are announced as changed.
    emit dataChanged(index(0, segmentStartColumn), index(rowCount() - 1, segmentFinishColumn),
                     {Qt::DisplayRole});
}

}  // namespace quorvel
