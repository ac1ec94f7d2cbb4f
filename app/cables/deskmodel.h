#pragma once
// The desk list: a row per cable, with the words made beside it from the
// cables' facts. Only rows whose words changed are repainted.
#include <QAbstractTableModel>
#include <QFont>
#include <QIcon>
#include <vector>

#include "app/cables/deskrows.h"

namespace quorvel {

class DeskListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Led, Label, Logger, CompetitorId, Pilot, Points, Verdict, ColumnCount };

    // rowFont: the larger face that makes a row readable from a few steps.
    explicit DeskListModel(QFont rowFont, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The rows as they are now, and whether each cable's port is open.
    void Update(std::vector<CableRowWords> rows, std::vector<bool> portsOpen);
    const CableRowWords& Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

private:
    QFont rowFont_;
    // The LED, drawn once: a colour handed to the view is made into a new
    // icon at every paint, each cached anew, and the cache fills up.
    QIcon ledOn_;
    QIcon ledOff_;
    std::vector<CableRowWords> rows_;
    std::vector<bool> portsOpen_;
};

}  // namespace quorvel
