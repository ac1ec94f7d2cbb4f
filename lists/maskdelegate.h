#pragma once
// The cell editor of the list grids: a line edit, with an input mask on the
// columns that have one. Every keystroke reaches the list at once, so the
// lookups see what the operator is typing.
#include <QStyledItemDelegate>
#include <QValidator>
#include <functional>
#include <vector>

class QKeyEvent;
class QLineEdit;

namespace quorvel {

// How one column is edited.
struct CellEditing {
    QString inputMask;  // Qt input mask; empty for free text
    // The cell keeps the editor's displayed text, blanks and the mask's
    // literals included ("    /  /  "); otherwise only what was typed.
    bool keepsBlanks = false;
};

// Keeps a tab or a line break (typed, pasted or dropped) out of a cell: in
// the list file they would split the field or the row. Each becomes a blank.
class CellTextCleaner final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
    static QString Clean(QString text);
};

class MaskedCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    MaskedCellDelegate(std::vector<CellEditing> columns, QObject* parent = nullptr);

    // Keys the editor passes on to the grid and the dialog before it sees
    // them itself (Up, Down, Escape); true when the key was dealt with.
    std::function<bool(QKeyEvent*)> editorKeys;

    // What a cell holds when its editor shows this text.
    QString CellText(const QLineEdit& editor, int column) const;
    QString InputMask(int column) const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

signals:
    // The editor's text of the cell (column, row): once when the editor is
    // filled on entering the cell, then after every change the operator makes.
    void EditText(int column, int row, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const CellEditing* Column(int column) const;

    std::vector<CellEditing> columns_;
};

}  // namespace quorvel
