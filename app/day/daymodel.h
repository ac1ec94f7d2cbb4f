#pragma once
// The Day view's table: a row per logger of the list, as the day's model
// reconciles them from the ledger and the folder. Sorting is by what a
// column means (ids as numbers, states by how urgent they are), not by
// the text shown.
#include <QAbstractTableModel>

#include "ledger/day.h"

namespace quorvel {

class DayTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // The role that sorting reads.
    static constexpr int sortRole = Qt::UserRole;

    explicit DayTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void SetTable(DayTable table);
    const DayTable& Table() const noexcept { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    DayTable table_;
};

}  // namespace quorvel
