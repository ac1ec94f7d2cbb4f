/*
 * Keeps a preview widget over the free area below a table's last row, and paints a colour stripe
 * on table cells. The follower listens to the table's model, header, scroll bar and viewport,
 * gathers their reports into one deferred Place, and there moves, shows or hides the preview.
 */
#include "app/preview/previewplacement.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

namespace quorvel {

namespace {

constexpr int gap = 4;  // between the last row and the preview

class FreeSpaceFollower : public QObject {
public:
    // The preview is the parent and so deletes the follower. The table must already have its
    // model, because the signals are connected to that very object.
    FreeSpaceFollower(QWidget* preview, QTableView* table)
        : QObject(preview), preview_(preview), table_(table) {
        table->viewport()->installEventFilter(this);
        // Deferred: the table also reports while it is being taken apart.
        const auto place = [this] { Schedule(); };
        connect(table->model(), &QAbstractItemModel::rowsInserted, this, place);
        connect(table->model(), &QAbstractItemModel::rowsRemoved, this, place);
        connect(table->model(), &QAbstractItemModel::modelReset, this, place);
        connect(table->verticalHeader(), &QHeaderView::sectionResized, this, place);
        connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, place);
        Place();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
            event->type() == QEvent::Move) {
            Schedule();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Schedule() {
        // A burst of reports, such as many rows resized at once, leads to one placement when the
        // event loop next runs.
        if (scheduled_) return;
        scheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            scheduled_ = false;
            Place();
        });
    }
    void Place() {
        // The table may have been destroyed between the scheduling and this call.
        if (table_.isNull()) return;
        QWidget* viewport = table_->viewport();
        const int rows = table_->model()->rowCount();
        int top = 0;
        if (rows > 0) {
            top = table_->rowViewportPosition(rows - 1) + table_->rowHeight(rows - 1);
        }
        top += gap;
        const int height = viewport->height() - top;
        // With a viewport 300 high and the last row ending at 220, top is 224 and 76 pixels
        // remain, enough for the minimum of 48. The second test catches a last row scrolled out
        // above the viewport.
        if (height < previewMinimumHeight || top < gap) {
            preview_->hide();
            return;
        }
        // The preview's parent must be an ancestor of the viewport, as mapTo requires.
        const QPoint origin = viewport->mapTo(preview_->parentWidget(), QPoint(0, top));
        preview_->setGeometry(QRect(origin, QSize(viewport->width(), height)));
        preview_->raise();
        preview_->show();
    }

    QWidget* preview_;
    QPointer<QTableView> table_;
    bool scheduled_ = false;
};

}  // namespace

void FollowFreeSpace(QWidget* preview, QTableView* table) { new FreeSpaceFollower(preview, table); }

void SegmentMarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant colour = index.data(segmentColourRole);
    if (!colour.isValid()) return;
    // Painted after the cell, so its background cannot cover the stripe; a row 20 high gets 18
    // pixels of it.
    painter->fillRect(QRect(option.rect.left(), option.rect.top() + 1, 3, option.rect.height() - 2),
                      colour.value<QColor>());
}

}  // namespace quorvel
