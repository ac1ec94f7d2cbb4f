#include "editors/listmodel.h"

#include <QBrush>
#include <QColor>
#include <string_view>
#include <unordered_map>

#include "editors/listtext.h"

namespace quorvel {

ListTableModel::ListTableModel(std::unique_ptr<ListRowsAccess> rows, QStringList headers,
                               RepeatedKeyTexts repeated, QObject* parent)
    : QAbstractTableModel(parent),
      rows_(std::move(rows)),
      headers_(std::move(headers)),
      repeated_(std::move(repeated)) {}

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
    if (!InRange(index)) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return DecodeText(rows_->Cell(index.row(), index.column()), rows_->Encoding());
    }
    return Marking(index.row(), role);
}

ListTableModel::KeyUse ListTableModel::KeyUseOf(int row) const {
    if (!keyUseKnown_) {
        const int count = rows_->RowCount();
        keyUse_.assign(static_cast<std::size_t>(count), KeyUse::Single);
        std::unordered_map<std::string_view, int> first;
        for (int r = 0; r < count; ++r) {
            const std::string& key = rows_->Cell(r, 0);
            // Blank rows are no entries: they may repeat.
            if (key.find_first_not_of(" \t") == std::string::npos) continue;
            const auto [at, fresh] = first.emplace(key, r);
            if (fresh) continue;
            keyUse_[static_cast<std::size_t>(at->second)] = KeyUse::RepeatedUsed;
            keyUse_[static_cast<std::size_t>(r)] = KeyUse::RepeatedUnused;
        }
        keyUseKnown_ = true;
    }
    if (row < 0 || static_cast<std::size_t>(row) >= keyUse_.size()) return KeyUse::Single;
    return keyUse_[static_cast<std::size_t>(row)];
}

QVariant ListTableModel::Marking(int row, int role) const {
    const KeyUse use = KeyUseOf(row);
    if (use == KeyUse::Single) return {};
    switch (role) {
    case Qt::BackgroundRole:
        // The row the lookups use in a light tint, the rows they pass over
        // in a stronger one.
        return QBrush(use == KeyUse::RepeatedUsed ? QColor(255, 236, 179) : QColor(255, 190, 190));
    case Qt::ForegroundRole:
        return QBrush(Qt::black);
    case Qt::ToolTipRole:
        return use == KeyUse::RepeatedUsed ? repeated_.used : repeated_.unused;
    default:
        return {};
    }
}

void ListTableModel::KeysChanged() {
    const std::vector<KeyUse> before = keyUse_;
    keyUseKnown_ = false;
    KeyUseOf(0);
    // Most keystrokes in a key change no mark: the open editor is left alone.
    if (keyUse_ == before) return;
    const int count = rows_->RowCount();
    if (count > 0) {
        emit dataChanged(index(0, 0), index(count - 1, rows_->ColumnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole, Qt::ToolTipRole});
    }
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
    const bool rekeyed = index.column() == 0;
    if (rekeyed) KeyUseOf(0);
    rows_->SetCell(index.row(), index.column(), std::move(text));
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    if (rekeyed) KeysChanged();
    return true;
}

void ListTableModel::ConvertToUtf8() {
    // Every cell reads as the same characters as before: nothing to show
    // anew, and an open cell editor keeps what is typed in it.
    rows_->ConvertToUtf8();
}

void ListTableModel::AppendRow() {
    const int row = rows_->RowCount();
    beginInsertRows({}, row, row);
    rows_->AppendRow();
    keyUseKnown_ = false;
    endInsertRows();
}

bool ListTableModel::RemoveLastRow() {
    const int count = rows_->RowCount();
    if (count < 2) return false;
    beginRemoveRows({}, count - 1, count - 1);
    rows_->RemoveLastRow();
    keyUseKnown_ = false;
    endRemoveRows();
    return true;
}

void ListTableModel::Replace(const std::function<void()>& change) {
    beginResetModel();
    change();
    keyUseKnown_ = false;
    endResetModel();
}

}  // namespace quorvel
