#pragma once
// A list's rows seen as a Qt table model. The model holds no copy: every
// read and every edit goes straight to the rows the window's lookups use,
// so an edit not yet saved is already what the program sees.
#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "lists/lists.h"

namespace quorvel {

// The rows of one list, whatever its number of columns.
class ListRowsAccess {
public:
    virtual ~ListRowsAccess() = default;
    virtual int RowCount() const = 0;
    virtual int ColumnCount() const = 0;
    virtual const std::string& Cell(int row, int column) const = 0;
    virtual void SetCell(int row, int column, std::string text) = 0;
    virtual void AppendRow() = 0;
    virtual void RemoveLastRow() = 0;
    // How the cells' bytes read as characters.
    virtual TextEncoding Encoding() const = 0;
};

template <std::size_t Columns>
class ListRowsAccessOf final : public ListRowsAccess {
public:
    explicit ListRowsAccessOf(ListRows<Columns>& list) : list_(list) {}
    int RowCount() const override { return static_cast<int>(list_.rows.size()); }
    int ColumnCount() const override { return static_cast<int>(Columns); }
    const std::string& Cell(int row, int column) const override {
        return list_.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    void SetCell(int row, int column, std::string text) override {
        list_.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
    }
    void AppendRow() override { list_.rows.emplace_back(); }
    void RemoveLastRow() override { list_.rows.pop_back(); }
    TextEncoding Encoding() const override { return list_.encoding; }

private:
    ListRows<Columns>& list_;
};

class ListTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    ListTableModel(std::unique_ptr<ListRowsAccess> rows, QStringList headers, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const std::string& Cell(int row, int column) const { return rows_->Cell(row, column); }
    TextEncoding Encoding() const { return rows_->Encoding(); }
    void AppendRow();
    // Keeps at least one row: the list is never without one.
    bool RemoveLastRow();
    // Runs change, which replaces the rows wholesale (a load), and tells the
    // views to start over.
    void Replace(const std::function<void()>& change);

private:
    bool InRange(const QModelIndex& index) const;

    std::unique_ptr<ListRowsAccess> rows_;
    QStringList headers_;
};

}  // namespace quorvel
