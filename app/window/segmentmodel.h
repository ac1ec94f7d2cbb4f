#pragma once
// The segment table as a Qt table model over the flight log. It keeps no
// texts: a cell is formatted from the log when the view asks for it. The
// driver's notices, brought by the refresh, say which rows changed.
#include <QAbstractTableModel>
#include <QColor>
#include <vector>

#include "flightlog/logdata.h"

namespace quorvel {

// A column's title in the operator's language.
QString SegmentColumnTitle(int column);

class SegmentTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // numberBackground: the colour of the "Sgm" cells of written rows.
    SegmentTableModel(const TMlrLogData& log, bool local, QColor numberBackground, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The log's segments first..last (from 0) changed or are new; the table
    // grows to show them.
    void SegmentsChanged(int first, int last);
    // The log was emptied: one empty row.
    void SegmentsReset();

    // Another log is shown (another cable's): the table holds its segments
    // as they are now, all in the zone given.
    void ShowLog(const TMlrLogData& log, bool local);

    // The display zone. Rows keep the zone they were written in while the
    // table still grows (or holds no track); a complete table shows every
    // row in the new zone.
    void SetLocalTime(bool local);
    // The table shows exactly the log's closed segments.
    bool Complete() const noexcept;

    // The segment number (from 1) a row shows, and the row of a segment.
    static int SegmentNumber(int row) noexcept { return row + 1; }
    static int RowOf(int segmentNumber) noexcept { return segmentNumber - 1; }

private:
    const TMlrLogData* log_;
    bool local_;
    QColor numberBackground_;
    // The zone of each row, as it was when the row was last written.
    std::vector<bool> rowLocal_;
    // Rows shown for segments; the table shows one empty row while 0.
    int segmentRows_ = 0;
    // No row is written before the first notice.
    bool written_ = false;
};

}  // namespace quorvel
