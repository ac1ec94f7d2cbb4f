/*
 * Answers a table view from two parallel vectors, the rows' words and their ports' open states,
 * both indexed by the row number. Update is the one place that changes them; the window makes the
 * words and hands over the full set in the order of its cables. Painting therefore reads finished
 * words and does not ask a cable for anything.
 */
#include "app/cables/deskmodel.h"

#include <QColor>
#include <QPixmap>
#include <utility>

namespace quorvel {

namespace {

// The size a table's decoration has in the usual styles.
constexpr int ledSize = 16;

// Update leaves a row undrawn when this says the words are equal, so a field added to
// CableRowWords has to be compared here too, or its changes stay unseen.
bool SameWords(const CableRowWords& a, const CableRowWords& b) {
    return a.label == b.label && a.logger == b.logger && a.competitorId == b.competitorId &&
           a.pilot == b.pilot && a.points == b.points && a.verdict == b.verdict &&
           a.needsOperator == b.needsOperator && a.toolTip == b.toolTip;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

QIcon LedFace(const QColor& colour) {
    QPixmap face(ledSize, ledSize);
    face.fill(colour);
    return QIcon(face);
}

}  // namespace

DeskListModel::DeskListModel(QFont rowFont, QObject* parent)
    : QAbstractTableModel(parent),
      rowFont_(std::move(rowFont)),
      ledOn_(LedFace(QColor(Qt::green))),
      ledOff_(LedFace(QColor(Qt::darkGray))) {}

int DeskListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DeskListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant DeskListModel::data(const QModelIndex& index, int role) const {
    // This bound covers portsOpen_ as well, as long as Update is given two vectors of the same
    // length.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const std::size_t row = static_cast<std::size_t>(index.row());
    const CableRowWords& words = rows_[row];
    switch (role) {
    case Qt::ToolTipRole:
        return Text(words.toolTip);
    case Qt::DisplayRole:
        switch (index.column()) {
        case Led:
            return portsOpen_[row] ? tr("on") : tr("off");
        case Label:
            return Text(words.label);
        case Logger:
            return Text(words.logger);
        case CompetitorId:
            return Text(words.competitorId);
        case Pilot:
            return Text(words.pilot);
        case Points:
            return Text(words.points);
        case Verdict:
            return Text(words.verdict);
        default:
            return {};
        }
    case Qt::DecorationRole:
        if (index.column() == Led) return portsOpen_[row] ? ledOn_ : ledOff_;
        return {};
    case Qt::FontRole: {
        QFont font = rowFont_;
        font.setBold(words.needsOperator);
        return font;
    }
    case Qt::BackgroundRole:
        if (words.needsOperator) return QColor(255, 200, 120);
        return {};
    case Qt::ForegroundRole:
        // Black goes with the fixed light ground above: the light text of a dark palette would be
        // hard to read on it.
        if (words.needsOperator) return QColor(Qt::black);
        return {};
    default:
        return {};
    }
}

QVariant DeskListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // In the order of the Column enum, which is also the order in which data answers.
    static const char* const titles[ColumnCount] = {
        QT_TR_NOOP("Open"),  QT_TR_NOOP("Cable / port"), QT_TR_NOOP("Logger"), QT_TR_NOOP("Id"),
        QT_TR_NOOP("Pilot"), QT_TR_NOOP("Points"),       QT_TR_NOOP("Verdict")};
    if (section < 0 || section >= ColumnCount) return {};
    return tr(titles[section]);
}

void DeskListModel::Update(std::vector<CableRowWords> rows, std::vector<bool> portsOpen) {
    // Another number of rows resets the model, and a reset clears the view's selection;
    // ShowDeskRows selects the shown cable's row again afterwards.
    if (rows.size() != rows_.size()) {
        beginResetModel();
        rows_ = std::move(rows);
        portsOpen_ = std::move(portsOpen);
        endResetModel();
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // When only row 1 of three has new points, rows 0 and 2 are passed over and a single
        // dataChanged goes out, for columns 0 to 6 of row 1.
        if (SameWords(rows[i], rows_[i]) && portsOpen[i] == portsOpen_[i]) continue;
        rows_[i] = std::move(rows[i]);
        portsOpen_[i] = portsOpen[i];
        const int r = static_cast<int>(i);
        emit dataChanged(index(r, 0), index(r, ColumnCount - 1));
    }
}

}  // namespace quorvel
