#pragma once
// A list's rows seen as a Qt table model. The model holds no copy: every
// read and every edit goes straight to the rows the window's lookups use,
// so an edit not yet saved is already what the program sees.
#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    virtual void ConvertToUtf8() = 0;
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
    void ConvertToUtf8() override { list_.ConvertToUtf8(); }

private:
    ListRows<Columns>& list_;
};

// What a row whose key (column 0) the list holds more than once says on
// hover: the first such row is the one the lookups use, the others are not.
struct RepeatedKeyTexts {
    QString used;
    QString unused;
};

class ListTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    ListTableModel(std::unique_ptr<ListRowsAccess> rows, QStringList headers, RepeatedKeyTexts repeated = {},
                   QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const std::string& Cell(int row, int column) const { return rows_->Cell(row, column); }
    TextEncoding Encoding() const { return rows_->Encoding(); }
    // The list turned into UTF-8: every cell reads as before, from other
    // bytes.
    void ConvertToUtf8();
    void AppendRow();
    // Keeps at least one row: the list is never without one.
    bool RemoveLastRow();
    // Runs change, which replaces the rows wholesale (a load), and tells the
    // views to start over.
    void Replace(const std::function<void()>& change);

    // How a row's key stands in the list.
    enum class KeyUse { Single, RepeatedUsed, RepeatedUnused };
    KeyUse KeyUseOf(int row) const;

private:
    bool InRange(const QModelIndex& index) const;
    QVariant Marking(int row, int role) const;
    // Rows were added, removed or rekeyed: the marks are worked out again.
    void KeysChanged();

    // Worked out when first asked for after a change.
    mutable std::vector<KeyUse> keyUse_;
    mutable bool keyUseKnown_ = false;

    std::unique_ptr<ListRowsAccess> rows_;
    QStringList headers_;
    RepeatedKeyTexts repeated_;
};

}  // namespace quorvel
