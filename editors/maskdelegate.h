#pragma once
// The cell editor of the list grids: a line edit, with an input mask on the
// columns that have one. Every keystroke reaches the list at once, so the
// lookups see what the operator is typing.
#include <QStyledItemDelegate>
#include <QValidator>
#include <functional>
#include <map>
#include <vector>

#include "lists/lists.h"

class QKeyEvent;
class QLineEdit;

namespace quorvel {

// How one column is edited.
struct CellEditing {
    QString inputMask;  // Qt input mask; empty for free text
    // The cell keeps the editor's displayed text, blanks and the mask's
    // literals included ("    /  /  "); otherwise only what was typed.
    bool keepsBlanks = false;
    // What the operator is told when he leaves a masked cell half typed.
    QString incomplete;
};

// Keeps a tab or a line break (typed, pasted or dropped) out of a cell: in
// the list file they would split the field or the row. Each becomes a blank.
// With an encoding, characters the list's file cannot hold are left out too.
class CellTextCleaner final : public QValidator {
public:
    explicit CellTextCleaner(QObject* parent = nullptr, std::function<TextEncoding()> encoding = {});
    State validate(QString& input, int& pos) const override;
    static QString Clean(QString text);

private:
    std::function<TextEncoding()> encoding_;
};

class MaskedCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    MaskedCellDelegate(std::vector<CellEditing> columns, QObject* parent = nullptr);

    // Keys the editor passes on to the grid and the dialog before it sees
    // them itself (Up, Down, Escape); true when the key was dealt with.
    std::function<bool(QKeyEvent*)> editorKeys;
    // The encoding of the list edited: free text keeps to what it can hold.
    std::function<TextEncoding()> encoding;
    // Asked before Tab, Backtab, Return or Enter take the operator out of a
    // cell; true when he must stay (and has been told why).
    std::function<bool()> leavingRefused;

    // What a cell holds when its editor shows this text.
    QString CellText(const QLineEdit& editor, int column) const;
    QString InputMask(int column) const;
    // The operator has typed into this masked cell, and some but not all of
    // the positions the mask requires are filled. A cell typed empty again
    // is no incomplete entry, and neither is one he has only passed through.
    bool HoldsIncompleteEntry(const QLineEdit& editor, int column) const;
    // The complaint about an incomplete entry in the column.
    QString IncompleteText(int column) const;
    // The characters of the editor's text that the list's encoding cannot
    // hold, each once, in the order typed; empty when it holds them all.
    // Such a text is not stored: the editor keeps it until the operator
    // changes it or the list can hold it.
    QString Unencodable(const QLineEdit& editor) const;
    // The editor holds an entry that may not leave it: incomplete, or with
    // characters the list cannot hold.
    bool Holds(const QLineEdit& editor, int column) const {
        return HoldsIncompleteEntry(editor, column) || !Unencodable(editor).isEmpty();
    }
    // Stores the editor's text in its cell now.
    void Commit(QLineEdit& editor);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    // The editor's text of the cell (column, row): once when the editor is
    // filled on entering the cell, then after every change the operator makes.
    void EditText(int column, int row, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const CellEditing* Column(int column) const;
    // Tab, Backtab, Return or Enter: refused while the entry may not
    // leave, else a masked cell is left here, free text by Qt.
    bool LeavingKey(QLineEdit& editor, const QKeyEvent& key);
    // A character key that the editor's mask does not take at all: refused
    // whole, the cell kept as it is.
    static bool RefusedByMask(const QLineEdit& editor, const QKeyEvent& key);

    std::vector<CellEditing> columns_;
    // What an untouched editor of each masked column gives as its text.
    mutable std::map<int, QString> untouched_;
};

}  // namespace quorvel
