/*
 * Sizes table columns by measuring sample texts, shrinking the font in half-point steps until the
 * columns fit, and gives tooltips for texts that still don't fit. Column sizing and the cell
 * tooltips both take a cell's spare room from CellPadding, so they agree on when a text is cut.
 * The tooltip helpers are event filters owned by the widget they watch.
 */
#include "editors/textfit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QToolTip>
#include <algorithm>
#include <numeric>

namespace quorvel {

// In a face whose widest digit is 4, 2024/03/15 becomes 4444/44/44. On a tie the lower digit
// stays, which measures the same.
QString WidestDigits(const QString& text, const QFontMetrics& metrics) {
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest)) {
            widest = QLatin1Char(digit);
        }
    }
    QString out = text;
    for (QChar& c : out) {
        if (c.isDigit()) c = widest;
    }
    return out;
}

int CellPadding(const QTableView& view) {
    QStyle* style = view.style();
    // The item text sits inside the focus frame's margin plus one on each
    // side, and the grid line takes one more; the header has its own margins.
    const int cell = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1) + 1;
    const int header = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view.horizontalHeader()) + 2;
    // One width serves both header and cells, so the larger need wins. A focus margin of 2 gives a
    // cell 2 * 3 + 1 = 7, a header margin of 4 gives 10, and the result is 10.
    return std::max(cell, header);
}

// designed sets the number of columns; a column without samples keeps its designed width. With
// padding 10, a sample 70 pixels wide needs 80: a designed 60 grows to 80, a designed 89 stays. At
// the smallest size the widths may still exceed available.
ColumnFit FitColumns(const QFont& font, const std::vector<QStringList>& samples,
                     const std::vector<int>& designed, int padding, int available, qreal smallestPoints) {
    ColumnFit fit{font, designed};
    // A font set in pixels reports no point size. It is then measured once as it stands, and the
    // loop ends without resizing it.
    const qreal largest = font.pointSizeF() > 0 ? font.pointSizeF() : smallestPoints;
    for (qreal size = largest;; size -= 0.5) {
        if (font.pointSizeF() > 0) fit.font.setPointSizeF(size);
        const QFontMetrics metrics(fit.font);
        for (std::size_t column = 0; column < designed.size(); ++column) {
            int need = 0;
            if (column < samples.size()) {
                for (const QString& text : samples[column]) {
                    need = std::max(need, metrics.horizontalAdvance(WidestDigits(text, metrics)) + padding);
                }
            }
            fit.widths[column] = std::max(designed[column], need);
        }
        const int total = std::accumulate(fit.widths.begin(), fit.widths.end(), 0);
        // The next size is tested before it is tried, so the font never goes below the limit: from
        // 8 down to 6 the last pass is 6, since 5.5 is too small.
        if (total <= available || size - 0.5 < smallestPoints || font.pointSizeF() <= 0) break;
    }
    return fit;
}

void FitTableColumns(QTableView& view, const std::vector<QStringList>& samples,
                     const std::vector<int>& designed, int available) {
    // Measuring starts from the view's present font, so calling this again can shrink the text
    // further but never enlarge it.
    const ColumnFit fit = FitColumns(view.font(), samples, designed, CellPadding(view), available);
    view.setFont(fit.font);
    // The widths hold only for the font they were measured in, so the header must take it as well
    // as the cells.
    view.horizontalHeader()->setFont(fit.font);
    for (std::size_t column = 0; column < fit.widths.size(); ++column) {
        view.setColumnWidth(static_cast<int>(column), fit.widths[column]);
    }
}

namespace {

class CutCellTips final : public QObject {
public:
    // The filter sits on the viewport because that is where a table's tooltip events arrive, in
    // the coordinates indexAt expects.
    CutCellTips(QTableView& view) : QObject(&view), view_(view) { view.viewport()->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
        auto* help = static_cast<QHelpEvent*>(event);
        // Off the cells the index is invalid and its data empty, so no tip is built and an old one
        // is hidden.
        const QModelIndex index = view_.indexAt(help->pos());
        const QString text = index.data(Qt::DisplayRole).toString();
        const int room = view_.visualRect(index).width() - CellPadding(view_);
        const bool cut =
            index.isValid() && !text.isEmpty() && view_.fontMetrics().horizontalAdvance(text) > room;
        // What the model says about the cell comes after its whole text.
        const QString note = index.data(Qt::ToolTipRole).toString();
        QString tip = cut ? text : QString();
        if (!note.isEmpty()) tip += (tip.isEmpty() ? QString() : QStringLiteral("\n\n")) + note;
        if (!tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, view_.viewport(), view_.visualRect(index));
        } else {
            QToolTip::hideText();
        }
        // The event ends here; passed on, the view would show its own tooltip in place of this
        // one.
        return true;
    }

private:
    QTableView& view_;
};

class CutTextTip final : public QObject {
public:
    CutTextTip(QLineEdit& edit) : QObject(&edit), edit_(edit) { edit.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
        // Frame and text margins: the room the field has for its text.
        const int room = edit_.contentsRect().width() - 6;
        const QString text = edit_.text();
        if (text.isEmpty() || edit_.fontMetrics().horizontalAdvance(text) <= room) {
            // The text is empty or fits, so the field goes on to show its ordinary hint.
            return QObject::eventFilter(watched, event);
        }
        const QString hint = edit_.toolTip();
        auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), hint.isEmpty() ? text : text + QStringLiteral("\n\n") + hint,
                           &edit_);
        return true;
    }

private:
    QLineEdit& edit_;
};

}  // namespace

// The filter's parent is the view, which deletes it; nobody needs to keep the pointer.
void TipCutCells(QTableView& view) { new CutCellTips(view); }

void TipCutText(QLineEdit& edit) { new CutTextTip(edit); }

}  // namespace quorvel
