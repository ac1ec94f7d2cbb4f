#pragma once
// Texts that must be read whole, whatever face the machine has: columns
// sized by measuring the widest text they take, and tooltips that give a
// text cut short by its field or cell in full.
#include <QFont>
#include <QStringList>
#include <vector>

class QFontMetrics;
class QLineEdit;
class QTableView;

namespace quorvel {

// The text with each digit replaced by the widest digit of the face, so that
// a sample measures as wide as any value of its shape.
QString WidestDigits(const QString& text, const QFontMetrics& metrics);

// Room a cell or header takes beside its text in this view.
int CellPadding(const QTableView& view);

struct ColumnFit {
    QFont font;
    std::vector<int> widths;
};
// Widths that hold each column's widest sample (digits measured at their
// widest) with padding, never narrower than designed, in the given font if
// they fit in `available` pixels together, else in the largest smaller size
// (down to smallestPoints) in which they do.
ColumnFit FitColumns(const QFont& font, const std::vector<QStringList>& samples,
                     const std::vector<int>& designed, int padding, int available,
                     qreal smallestPoints = 6.0);

// Applies FitColumns to a table's font and columns.
void FitTableColumns(QTableView& view, const std::vector<QStringList>& samples,
                     const std::vector<int>& designed, int available);

// Hovering a cell whose text the view cuts short shows the whole text.
void TipCutCells(QTableView& view);
// Hovering a field whose text does not fit shows the whole text above the
// field's own hint.
void TipCutText(QLineEdit& edit);

}  // namespace quorvel
