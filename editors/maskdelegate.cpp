#include "editors/maskdelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>

#include "editors/listtext.h"

namespace quorvel {

namespace {
// Set on an editor once the operator has changed its text: an editor only
// passed through leaves the cell exactly as it was, so a text from the file
// that does not fit the mask is never rewritten by visiting it.
constexpr const char* operatorEdited = "quorvelOperatorEdited";
constexpr const char* filled = "quorvelFilled";
constexpr const char* editedColumn = "quorvelColumn";
}  // namespace

CellTextCleaner::CellTextCleaner(QObject* parent, std::function<TextEncoding()> encoding)
    : QValidator(parent), encoding_(std::move(encoding)) {}

QValidator::State CellTextCleaner::validate(QString& input, int& pos) const {
    const QString cleaned = Clean(input);
    if (cleaned != input) {
        // A CR LF pair became one blank: keep the cursor after the same text.
        pos = std::min<int>(pos - static_cast<int>(input.size() - cleaned.size()),
                            static_cast<int>(cleaned.size()));
        pos = std::max(pos, 0);
        input = cleaned;
    }
    if (encoding_) KeepEncodable(input, pos, encoding_());
    return Acceptable;
}

QString CellTextCleaner::Clean(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\r' || c == u'\n' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = u' ';
        }
    }
    return text;
}

MaskedCellDelegate::MaskedCellDelegate(std::vector<CellEditing> columns, QObject* parent)
    : QStyledItemDelegate(parent), columns_(std::move(columns)) {}

const CellEditing* MaskedCellDelegate::Column(int column) const {
    if (column < 0 || static_cast<std::size_t>(column) >= columns_.size()) return nullptr;
    return &columns_[static_cast<std::size_t>(column)];
}

QString MaskedCellDelegate::InputMask(int column) const {
    const CellEditing* editing = Column(column);
    return editing != nullptr ? editing->inputMask : QString();
}

QString MaskedCellDelegate::IncompleteText(int column) const {
    const CellEditing* editing = Column(column);
    return editing != nullptr ? editing->incomplete : QString();
}

bool MaskedCellDelegate::HoldsIncompleteEntry(const QLineEdit& editor, int column) const {
    const QString mask = InputMask(column);
    if (mask.isEmpty() || !editor.property(operatorEdited).toBool()) return false;
    if (editor.hasAcceptableInput()) return false;
    auto untouched = untouched_.find(column);
    if (untouched == untouched_.end()) {
        QLineEdit probe;
        probe.setInputMask(mask);
        untouched = untouched_.emplace(column, probe.text()).first;
    }
    return editor.text() != untouched->second;
}

QString MaskedCellDelegate::Unencodable(const QLineEdit& editor) const {
    if (!encoding) return {};
    const TextEncoding list = encoding();
    const QString text = editor.text();
    QString found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        const QString character = text.mid(i, pair ? 2 : 1);
        if (!CanEncode(code, list) && !found.contains(character)) found += character;
        if (pair) ++i;
    }
    return found;
}

void MaskedCellDelegate::Commit(QLineEdit& editor) { emit commitData(&editor); }

QString MaskedCellDelegate::CellText(const QLineEdit& editor, int column) const {
    const CellEditing* editing = Column(column);
    if (editing != nullptr && editing->keepsBlanks) return editor.displayText();
    return editor.text();
}

QWidget* MaskedCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setProperty(editedColumn, index.column());
    const QString mask = InputMask(index.column());
    if (mask.isEmpty()) {
        editor->setValidator(new CellTextCleaner(editor));
    } else {
        editor->setInputMask(mask);
    }

    auto* self = const_cast<MaskedCellDelegate*>(this);
    const QPersistentModelIndex cell(index);
    connect(editor, &QLineEdit::textEdited, self, [self, editor, cell] {
        editor->setProperty(operatorEdited, true);
        emit self->commitData(editor);
        if (cell.isValid()) {
            emit self->EditText(cell.column(), cell.row(), self->CellText(*editor, cell.column()));
        }
    });
    return editor;
}

void MaskedCellDelegate::setEditorData(QWidget* widget, const QModelIndex& index) const {
    auto* editor = qobject_cast<QLineEdit*>(widget);
    if (editor == nullptr) return;
    const QString cell = index.data(Qt::EditRole).toString();
    if (!editor->property(filled).toBool()) {
        editor->setProperty(filled, true);
        editor->setText(cell);
        auto* self = const_cast<MaskedCellDelegate*>(this);
        emit self->EditText(index.column(), index.row(), CellText(*editor, index.column()));
        return;
    }
    // The model tells every change back, the editor's own ones included:
    // rewriting the editor then would throw its cursor to the end.
    if (CellText(*editor, index.column()) != cell) editor->setText(cell);
}

void MaskedCellDelegate::setModelData(QWidget* widget, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    auto* editor = qobject_cast<QLineEdit*>(widget);
    if (editor == nullptr || !editor->property(operatorEdited).toBool()) return;
    // Stored, the characters the list cannot hold would turn into '?'.
    if (!Unencodable(*editor).isEmpty()) return;
    model->setData(index, CellText(*editor, index.column()), Qt::EditRole);
}

bool MaskedCellDelegate::LeavingKey(QLineEdit& editor, const QKeyEvent& key) {
    // Qt would keep any masked cell whose mask is not filled, an empty one
    // too, and say nothing: here an empty cell may be left, and a half
    // typed one is refused with a word to the operator. Free text leaves
    // through Qt's own handling, unless it holds what the list cannot.
    QAbstractItemDelegate::EndEditHint hint = QAbstractItemDelegate::SubmitModelCache;
    switch (key.key()) {
    case Qt::Key_Tab:
        hint = QAbstractItemDelegate::EditNextItem;
        break;
    case Qt::Key_Backtab:
        hint = QAbstractItemDelegate::EditPreviousItem;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        break;
    default:
        return false;
    }
    if (leavingRefused && leavingRefused()) return true;
    if (editor.inputMask().isEmpty()) return false;
    emit commitData(&editor);
    emit closeEditor(&editor, hint);
    return true;
}

bool MaskedCellDelegate::RefusedByMask(const QLineEdit& editor, const QKeyEvent& key) {
    const QString mask = editor.inputMask();
    if (mask.isEmpty() || key.text().isEmpty()) return false;
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString shape = mask.section(QLatin1Char(';'), 0, 0);
    // The blank, typed to leave an optional position empty (" 9:30:00").
    const QString blankSpec = mask.section(QLatin1Char(';'), 1, 1);
    const QChar blank = blankSpec.isEmpty() ? QChar(u' ') : blankSpec[0];
    for (const QChar c : key.text()) {
        if (c.category() == QChar::Other_Control) return false;
        // A key the mask does not take would still replace the selected
        // text: "042" with a letter typed over it would become "???".
        const bool digit = c >= u'0' && c <= u'9';
        const bool literal = c != u'9' && c != u'0' && shape.contains(c);
        if (!digit && !literal && c != blank) return true;
    }
    return false;
}

bool MaskedCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (editorKeys && editorKeys(key)) return true;
        if (editor != nullptr && RefusedByMask(*editor, *key)) {
            QApplication::beep();
            return true;
        }
        if (editor != nullptr && LeavingKey(*editor, *key)) return true;
    } else if (event->type() == QEvent::FocusOut && editor != nullptr) {
        // A half typed entry keeps its editor when the focus goes (to a
        // button, a message, another window): the cell is only left through
        // the grid, which asks first.
        if (Holds(*editor, editor->property(editedColumn).toInt())) return false;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

}  // namespace quorvel
