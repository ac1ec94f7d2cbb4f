#include "editors/listeditordlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "editors/textfit.h"

namespace quorvel {

void ListGrid::keyPressEvent(QKeyEvent* event) {
    if (keyDown && keyDown(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

namespace {

// The column widths were chosen for a narrow dialog font; with a wider one
// the headers would be cut off, so their font shrinks until each fits.
void FitHeaderFont(QHeaderView& header, const ListGridLayout& layout) {
    const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) + 2;
    QFont font = header.font();
    const qreal largest = font.pointSizeF();
    if (largest <= 0) return;
    for (qreal size = largest; size >= 6.0; size -= 0.5) {
        font.setPointSizeF(size);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (qsizetype column = 0; column < layout.headers.size(); ++column) {
            const auto width = static_cast<std::size_t>(column) < layout.columnWidths.size()
                                   ? layout.columnWidths[static_cast<std::size_t>(column)]
                                   : header.sectionSize(static_cast<int>(column));
            if (metrics.horizontalAdvance(layout.headers[column]) + margins > width) fits = false;
        }
        if (fits) break;
    }
    header.setFont(font);
}

}  // namespace

GuardedCursor::GuardedCursor(QAbstractItemModel* model, QObject* parent, std::function<bool(bool)> held)
    : QItemSelectionModel(model, parent), held_(std::move(held)) {}

void GuardedCursor::setCurrentIndex(const QModelIndex& index, SelectionFlags command) {
    if (index != currentIndex() && held_ && held_(true)) return;
    QItemSelectionModel::setCurrentIndex(index, command);
}

void GuardedCursor::select(const QItemSelection& selection, SelectionFlags command) {
    // A click elsewhere would highlight the cell the cursor could not reach.
    if (!selection.contains(currentIndex()) && held_ && held_(false)) return;
    QItemSelectionModel::select(selection, command);
}

bool BlankAfterTrim(const std::string& text) noexcept {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) > ' ') return false;
    }
    return true;
}

TListEditorDlg::TListEditorDlg(std::unique_ptr<ListRowsAccess> rows, const ListGridLayout& layout,
                               std::filesystem::path folder, ListPrompts* prompts, QWidget* parent)
    : TOKBottomDlg(parent),
      folder_(std::move(folder)),
      fileName_(layout.fileName),
      sizeKey_(layout.sizeKey),
      openingSize_(layout.openingSize) {
    if (prompts == nullptr) ownPrompts_ = std::make_unique<QtListPrompts>(this);
    prompts_ = prompts != nullptr ? prompts : ownPrompts_.get();

    setWindowTitle(layout.caption);
    HelpBtn = new QPushButton(tr("&Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    ArrangeButtons(layout.clientWidth, layout.clientHeight, layout.frameWidth, {HelpBtn});

    model_ = new ListTableModel(std::move(rows), layout.headers, layout.repeated, this);
    delegate_ = new MaskedCellDelegate(layout.editing, this);
    grid_ = new ListGrid(this);
    grid_->setObjectName(layout.gridName);
    grid_->setModel(model_);
    QItemSelectionModel* plain = grid_->selectionModel();
    cursor_ = new GuardedCursor(model_, grid_, [this](bool complain) {
        return complain ? RefuseLeaving() : HeldEditor() != nullptr;
    });
    grid_->setSelectionModel(cursor_);
    delete plain;
    grid_->setItemDelegate(delegate_);
    // The grid sits inside the frame, clear of its border.
    grid_->setGeometry(Bevel1->geometry().adjusted(2, 2, -2, -2));

    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setMinimumSectionSize(rowHeight);
    grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = grid_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    for (std::size_t column = 0; column < layout.columnWidths.size(); ++column) {
        header->resizeSection(static_cast<int>(column), layout.columnWidths[column]);
    }
    if (!layout.columnWidths.empty()) lastColumnWidth_ = layout.columnWidths.back();
    FitHeaderFont(*header, layout);
    // A name longer than its column is whole on hover.
    TipCutCells(*grid_);
    grid_->setShowGrid(true);
    grid_->setWordWrap(false);
    grid_->setTabKeyNavigation(true);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The cell editor follows the cursor, as in a spreadsheet.
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);

    grid_->keyDown = [this](QKeyEvent* event) { return GridKeyDown(event); };
    delegate_->editorKeys = [this](QKeyEvent* event) { return EditorKey(event); };
    delegate_->encoding = [this] { return model_->Encoding(); };
    delegate_->leavingRefused = [this] { return RefuseLeaving(); };
    connect(delegate_, &MaskedCellDelegate::EditText, this, &TListEditorDlg::GridSetEditText);
    connect(OKBtn, &QPushButton::clicked, this, &TListEditorDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TListEditorDlg::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TListEditorDlg::HelpBtnClick);
    grid_->setCurrentIndex(model_->index(0, 0));
}

TListEditorDlg::~TListEditorDlg() {
    // The grid and its open cell editor go while the dialog is still whole:
    // the focus moves on the way out, and the editor's checks ask the dialog
    // for the list's encoding and keys.
    cursor_->Release();
    delete grid_;
    grid_ = nullptr;
}

QLineEdit* TListEditorDlg::HeldEditor() const {
    const QModelIndex current = grid_->currentIndex();
    auto* editor = qobject_cast<QLineEdit*>(grid_->indexWidget(current));
    if (editor == nullptr || !delegate_->Holds(*editor, current.column())) return nullptr;
    return editor;
}

bool TListEditorDlg::RefuseLeaving() {
    QLineEdit* editor = HeldEditor();
    if (editor == nullptr) return false;
    if (!complaintDue_) {
        complaintDue_ = true;
        // Told once control is back in the event loop, not from inside the
        // grid's handling of the click or key that tried to leave.
        const int column = grid_->currentIndex().column();
        QTimer::singleShot(0, this, [this, column] { Complain(column); });
    }
    return true;
}

void TListEditorDlg::Complain(int column) {
    complaintDue_ = false;
    QLineEdit* editor = HeldEditor();
    const QString characters = editor != nullptr ? delegate_->Unencodable(*editor) : QString();
    if (characters.isEmpty()) {
        Prompts().Error(delegate_->IncompleteText(column));
    } else if (OfferUtf8(characters)) {
        // The list can hold the entry now: it goes into its cell.
        delegate_->Commit(*editor);
        modified_ = true;
        return;
    }
    // Back to the entry that wants finishing.
    if ((editor = HeldEditor()) != nullptr) editor->setFocus(Qt::OtherFocusReason);
}

bool TListEditorDlg::OfferUtf8(const QString& characters) {
    QStringList named;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const qsizetype length = characters[i].isHighSurrogate() ? 2 : 1;
        named.append(characters.mid(i, length));
        i += length - 1;
    }
    const QString question =
        tr("%1 is 8-bit text (Windows-1252), which cannot hold %2.\n\n"
           "Change the entry, or convert the list to UTF-8. Once converted, every other program that reads "
           "%1 must read it as UTF-8, or its names will read wrongly there; IGC files saved from then on "
           "carry the names' UTF-8 bytes.\n\nConvert %1 to UTF-8?")
            .arg(fileName_, named.join(QStringLiteral(" ")));
    if (!Prompts().ChooseUtf8(question)) return false;
    model_->ConvertToUtf8();
    return true;
}

void TListEditorDlg::closeEvent(QCloseEvent* event) {
    if (RefuseLeaving()) {
        event->ignore();
        return;
    }
    TOKBottomDlg::closeEvent(event);
}

void TListEditorDlg::OKBtnClick() {
    // A half typed entry is not saved, nor left behind in the list.
    if (RefuseLeaving()) return;
    switch (SaveList()) {
    case ListSave::Back:
        return;
    case ListSave::Saved:
        modified_ = false;
        break;
    case ListSave::Failed:
        // Told; the edits stay edits not saved, for the next OK or the
        // question when the program closes.
        break;
    }
    hide();
}

void TListEditorDlg::CancelBtnClick() {
    if (modified_) {
        if (!Prompts().Confirm(tr("Discard changes?"))) return;
        LoadList();
        modified_ = false;
    }
    hide();
}

void TListEditorDlg::HelpBtnClick() { Prompts().Information(windowTitle(), HelpText()); }

void TListEditorDlg::FormShow() { modified_ = false; }

namespace {
// The settings the operator's editor size is kept in: the program's own.
QSettings EditorSettings() {
    const QString name = QCoreApplication::applicationName();
    return QSettings(name, name);
}
}  // namespace

void TListEditorDlg::showEvent(QShowEvent* event) {
    // The first time it opens: at the operator's size of last time, else at
    // a size that shows a day's rows, within the screen; never smaller than
    // designed.
    if (!sized_ && !sizeKey_.isEmpty()) {
        sized_ = true;
        const QSize designed = size();
        AllowResizing(designed);
        QSize wanted = EditorSettings().value(sizeKey_).toSize();
        if (!wanted.isValid()) wanted = openingSize_.expandedTo(designed);
        if (const QScreen* target = screen()) wanted = wanted.boundedTo(target->availableGeometry().size());
        resize(wanted.expandedTo(designed));
    }
    TOKBottomDlg::showEvent(event);
    // A window coming back from being minimised is not the editor opened.
    if (event->spontaneous()) return;
    FormShow();
    grid_->setFocus();
    QModelIndex current = grid_->currentIndex();
    if (!current.isValid()) {
        current = model_->index(0, 0);
        grid_->setCurrentIndex(current);
    }
    grid_->edit(current);
}

void TListEditorDlg::hideEvent(QHideEvent* event) {
    TOKBottomDlg::hideEvent(event);
    // Kept only once the operator sized it: a dialog merely opened and
    // closed writes nothing.
    if (resized_ && !event->spontaneous()) {
        QSettings settings = EditorSettings();
        if (settings.value(sizeKey_).toSize() != size()) settings.setValue(sizeKey_, size());
    }
}

void TListEditorDlg::resizeEvent(QResizeEvent* event) {
    TOKBottomDlg::resizeEvent(event);
    if (sized_ && isVisible() && event->spontaneous() && event->oldSize().isValid()) resized_ = true;
    if (grid_ == nullptr) return;
    grid_->setGeometry(Bevel1->geometry().adjusted(2, 2, -2, -2));
    const int columns = model_->columnCount();
    if (!sized_ || columns == 0) return;
    int others = 0;
    for (int column = 0; column + 1 < columns; ++column) others += grid_->columnWidth(column);
    const int room = grid_->viewport()->width() - others;
    grid_->setColumnWidth(columns - 1, std::max(lastColumnWidth_, room));
}

void TListEditorDlg::GridSetEditText(int column, int row, const QString& text) {
    if (column != editColumn_ || row != editRow_) {
        editColumn_ = column;
        editRow_ = row;
    } else if (text != editText_) {
        modified_ = true;
    }
    editText_ = text;
}

bool TListEditorDlg::TabOutOfGrid(QKeyEvent* event) {
    const bool back = event->key() == Qt::Key_Backtab ||
                      (event->key() == Qt::Key_Tab && event->modifiers().testFlag(Qt::ShiftModifier));
    if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) return false;
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid()) return false;
    // The grid would wrap round to the other end of the list, where the next
    // keystrokes would overwrite a row the operator is not looking at.
    const bool atEnd =
        back ? current.row() == 0 && current.column() == 0
             : current.row() == model_->rowCount() - 1 && current.column() == model_->columnCount() - 1;
    if (!atEnd) return false;
    if (RefuseLeaving()) return true;
    (back ? HelpBtn : OKBtn)->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

bool TListEditorDlg::GridKeyDown(QKeyEvent* event) {
    if (TabOutOfGrid(event)) return true;
    const int key = event->key();
    if (key != Qt::Key_Down && key != Qt::Key_Up) return false;
    const QModelIndex current = grid_->currentIndex();
    const int last = model_->rowCount() - 1;
    if (!current.isValid() || current.row() != last) return false;

    const int column = current.column();
    if (key == Qt::Key_Down) {
        if (RefuseLeaving()) return true;
        model_->AppendRow();
        // A new row is filled in from its first cell.
        grid_->setCurrentIndex(model_->index(last + 1, 0));
        return true;
    }
    if (last < 1 || !IsRowBlank(last)) return false;
    // The cursor leaves the row first, so that its editor closes before the
    // row goes.
    grid_->setCurrentIndex(model_->index(last - 1, column));
    if (grid_->currentIndex().row() != last - 1) return true;
    model_->RemoveLastRow();
    return true;
}

bool TListEditorDlg::EditorKey(QKeyEvent* event) {
    if (TabOutOfGrid(event)) return true;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        grid_->KeyFromEditor(event);
        return true;
    case Qt::Key_Escape:
        // The editor would only close itself; the dialog's Escape is Cancel.
        if (event->modifiers() != Qt::NoModifier) return false;
        CancelBtn->click();
        return true;
    default:
        return false;
    }
}

void TListEditorDlg::ReplaceRows(const std::function<void()>& load) {
    model_->Replace(load);
    // The remembered cell belonged to rows that are gone.
    editColumn_ = -1;
    editRow_ = -1;
    editText_.clear();
    grid_->setCurrentIndex(model_->index(0, 0));
}

void TListEditorDlg::FollowRows(const std::function<void()>& change) {
    const QModelIndex current = grid_->currentIndex();
    ReplaceRows(change);
    if (current.isValid() && current.row() < model_->rowCount()) {
        grid_->setCurrentIndex(model_->index(current.row(), current.column()));
    }
}

}  // namespace quorvel
