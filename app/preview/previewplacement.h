#pragma once
// Where the track preview sits and how the segment table shows its colours.
#include <QStyledItemDelegate>

class QTableView;
class QWidget;

namespace quorvel {

// Keeps `preview` over the empty part of the table's viewport under its last
// row, the table itself unchanged; it shrinks with that part (the serial
// dialogue dragged open) and hides only when too low to show anything.
void FollowFreeSpace(QWidget* preview, QTableView* table);
inline constexpr int previewMinimumHeight = 48;

// Column 0 of the segment table: the cell as usual, and a stripe at its left
// edge in the colour held under segmentColourRole, the segment's colour in
// the preview.
inline constexpr int segmentColourRole = Qt::UserRole + 1;
class SegmentMarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace quorvel
