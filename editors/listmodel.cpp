#include "editors/listmodel.h"

#include "editors/listtext.h"

namespace quorvel {

ListTableModel::ListTableModel(std::unique_ptr<ListRowsAccess> rows, QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::move(rows)), headers_(std::move(headers)) {}

int ListTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_->RowCount();
}

int ListTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_->ColumnCount();
}

bool ListTableModel::InRange(const QModelIndex& index) const {
    // The rows belong to the program, not to this model: a view asking
    // about a row that is no longer there gets nothing rather than a crash.
    return index.isValid() && index.row() < rows_->RowCount() && index.column() < rows_->ColumnCount();
}

QVariant ListTableModel::data(const QModelIndex& index, int role) const {
    if (!InRange(index) || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return DecodeText(rows_->Cell(index.row(), index.column()), rows_->Encoding());
}

QVariant ListTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < headers_.size()) {
        return headers_[section];
    }
    return {};
}

Qt::ItemFlags ListTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool ListTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!InRange(index) || role != Qt::EditRole) return false;
    // Stored in the list's own encoding; a cell that reads the same as
    // before keeps its bytes untouched.
    std::string text = EncodeText(value.toString(), rows_->Encoding());
    if (text == rows_->Cell(index.row(), index.column())) return true;
    rows_->SetCell(index.row(), index.column(), std::move(text));
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

void ListTableModel::AppendRow() {
    const int row = rows_->RowCount();
    beginInsertRows({}, row, row);
    rows_->AppendRow();
    endInsertRows();
}

bool ListTableModel::RemoveLastRow() {
    const int count = rows_->RowCount();
    if (count < 2) return false;
    beginRemoveRows({}, count - 1, count - 1);
    rows_->RemoveLastRow();
    endRemoveRows();
    return true;
}

void ListTableModel::Replace(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
}

}  // namespace quorvel
