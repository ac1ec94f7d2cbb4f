#pragma once
// What the task windows editor and the logger list editor share: a grid
// over the list's own rows, the change tracking, the keys that add and
// remove the last row, and the OK / Cancel / Help buttons.
#include <QItemSelectionModel>
#include <QSize>
#include <QStringList>
#include <QTableView>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "editors/listmodel.h"
#include "editors/listprompts.h"
#include "editors/maskdelegate.h"
#include "editors/okbottomdlg.h"
#include "editors/sharedsave.h"

class QLineEdit;
class QPushButton;

namespace quorvel {

// The grid. Its keys go to the dialog first, also when they were pressed
// in the open cell editor, so that Down and Up on the last row are the
// dialog's before the grid moves its cursor.
class ListGrid final : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;
    std::function<bool(QKeyEvent*)> keyDown;
    void KeyFromEditor(QKeyEvent* event) { keyPressEvent(event); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The grid's cursor, which stays where it is while the cell it is on holds
// an entry that may not be left: every move, by key, mouse or program, goes
// through here.
class GuardedCursor final : public QItemSelectionModel {
public:
    // held(complain): whether the cursor must stay; with complain, the
    // operator is told why.
    GuardedCursor(QAbstractItemModel* model, QObject* parent, std::function<bool(bool)> held);
    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override;
    void select(const QItemSelection& selection, SelectionFlags command) override;
    using QItemSelectionModel::select;
    void Release() { held_ = nullptr; }

private:
    std::function<bool(bool complain)> held_;
};

// A cell is blank when nothing but blanks and control characters is left
// after trimming them from both ends.
bool BlankAfterTrim(const std::string& text) noexcept;

struct ListGridLayout {
    QString gridName;
    QString fileName;  // the list's file, as the operator is told of it
    QString caption;
    QStringList headers;
    std::vector<int> columnWidths;
    std::vector<CellEditing> editing;
    RepeatedKeyTexts repeated;
    int clientWidth = TOKBottomDlg::defaultClientWidth;
    int clientHeight = TOKBottomDlg::defaultClientHeight;
    int frameWidth = 0;
    // Where the operator's size of the editor is kept (empty: the editor
    // keeps its designed size), and the size it opens at before that.
    QString sizeKey;
    QSize openingSize;
};

class TListEditorDlg : public TOKBottomDlg {
    Q_OBJECT
public:
    static constexpr int rowHeight = 16;

    ~TListEditorDlg() override;

    QPushButton* HelpBtn = nullptr;

    ListGrid* Grid() const { return grid_; }
    ListTableModel* Model() const { return model_; }
    // The Qt input mask of a column; empty for free text.
    QString EditMask(int column) const { return delegate_->InputMask(column); }

    // Edits not yet in the file: made since the editor was last shown, or
    // rows that differ from the file as read or saved (a save that failed,
    // an editor closed through its frame and shown again).
    bool UnsavedEdits() const { return modified_ || RowsUnsaved(); }

    // Reads the list's file again when another station changed it and this
    // editor holds no unsaved edit of it; true when the rows were replaced.
    virtual bool FollowFile() = 0;

    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();
    void FormShow();

protected:
    TListEditorDlg(std::unique_ptr<ListRowsAccess> rows, const ListGridLayout& layout,
                   std::filesystem::path folder, ListPrompts* prompts, QWidget* parent);

    // The list's own part: reading and writing its file (with the message on
    // failure), what counts as a blank row, and the help text.
    virtual void LoadList() = 0;
    // Whether the save wrote the file, failed (told), or the operator went
    // back to the editor.
    virtual ListSave SaveList() = 0;
    virtual bool RowsUnsaved() const = 0;
    virtual bool IsRowBlank(int row) const = 0;
    virtual QString HelpText() const = 0;

    // The editor's report of the text of cell (column, row).
    void GridSetEditText(int column, int row, const QString& text);
    // Down on the last row appends a row, Up on a blank last row removes it;
    // true when the key was used here.
    bool GridKeyDown(QKeyEvent* event);
    // Runs load, which replaces every row of the list, with the grid told.
    void ReplaceRows(const std::function<void()>& load);
    // The same for rows read again or merged: the cursor stays in its cell
    // when the cell is still there.
    void FollowRows(const std::function<void()>& change);

    bool modified_ = false;
    const std::filesystem::path folder_;
    ListPrompts& Prompts() { return *prompts_; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool EditorKey(QKeyEvent* event);
    // Tab from the last cell, or Backtab from the first, goes on to the
    // buttons; true when the key was used here.
    bool TabOutOfGrid(QKeyEvent* event);
    // The open cell editor holds a half typed masked entry: the operator
    // must complete or clear it before the cursor or the dialog may go. True
    // then, with the complaint on its way.
    bool RefuseLeaving();
    // The open cell editor when it holds such an entry, else nullptr.
    QLineEdit* HeldEditor() const;
    void Complain(int column);
    // Names the characters that the list cannot hold and offers to turn it
    // into UTF-8; true when the operator chose to and it was done.
    bool OfferUtf8(const QString& characters);

    std::unique_ptr<QtListPrompts> ownPrompts_;
    ListPrompts* prompts_ = nullptr;
    ListTableModel* model_ = nullptr;
    ListGrid* grid_ = nullptr;
    MaskedCellDelegate* delegate_ = nullptr;
    GuardedCursor* cursor_ = nullptr;
    // The cell and text of the last edit report.
    int editColumn_ = -1;
    int editRow_ = -1;
    QString editText_;
    bool complaintDue_ = false;
    const QString fileName_;
    const QString sizeKey_;
    const QSize openingSize_;
    // The designed width of the last column, which takes what the operator
    // adds to the editor's width.
    int lastColumnWidth_ = 0;
    bool sized_ = false;
    bool resized_ = false;  // by the window system, on the operator's hand
};

}  // namespace quorvel
