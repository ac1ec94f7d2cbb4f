/*
 * Shows Qt's standard message, input and file dialogs over parent_ and turns what the operator did
 * into plain values. In the dialogs that return an optional, backing out gives nullopt, so a
 * caller can tell it from an answer. Questions shared with the list windows go to a QtListPrompts
 * made for the one call on the same parent.
 */
#include "app/window/prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <algorithm>

namespace quorvel {

// Save is the default button, so Return saves. Escape or closing the box counts as Cancel, which
// the default branch returns.
Prompts::SaveAnswer QtPrompts::AskSave(const QString& text) {
    switch (QMessageBox::warning(parent_, QApplication::applicationDisplayName(), text,
                                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                 QMessageBox::Save)) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

void QtPrompts::Beep() { QApplication::beep(); }

void QtPrompts::Error(const QString& text) {
    QMessageBox::critical(parent_, QApplication::applicationDisplayName(), text);
}

// The list is editable, so the operator may type a name that ports lacks. The answer is trimmed,
// and a blank one counts as no choice.
std::optional<QString> QtPrompts::ChoosePort(const QString& caption, const QStringList& ports) {
    bool ok = false;
    const QString port = QInputDialog::getItem(
        parent_, caption, QCoreApplication::translate("Prompts", "Port of the new cable:"), ports, 0, true,
        &ok);
    if (!ok || port.trimmed().isEmpty()) return std::nullopt;
    return port.trimmed();
}

std::optional<int> QtPrompts::ChooseOne(const QString& caption, const QString& label,
                                        const QStringList& choices, int current) {
    bool ok = false;
    // A negative current, such as -1 for no present choice, preselects the first entry.
    const QString choice =
        QInputDialog::getItem(parent_, caption, label, choices, std::max(current, 0), false, &ok);
    if (!ok) return std::nullopt;
    // The dialog returns the text, not its position, so the choices must differ: with A, B, A,
    // picking the last gives 0.
    const auto index = choices.indexOf(choice);
    if (index < 0) return std::nullopt;
    return static_cast<int>(index);
}

std::optional<QString> QtPrompts::AskText(const QString& caption, const QString& label, const QString& text) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent_, caption, label, QLineEdit::Normal, text, &ok);
    // Only cancelling gives nullopt here; an accepted empty field comes back as an empty string.
    if (!ok) return std::nullopt;
    return answer.trimmed();
}

bool QtPrompts::Confirm(const QString& text) { return QtListPrompts(parent_).Confirm(text); }

void QtPrompts::Information(const QString& title, const QString& text) {
    QtListPrompts(parent_).Information(title, text);
}

KeepRows QtPrompts::ChooseRows(const QString& text) { return QtListPrompts(parent_).ChooseRows(text); }

bool QtPrompts::ChooseUtf8(const QString& text) { return QtListPrompts(parent_).ChooseUtf8(text); }

std::optional<QString> QtPrompts::BrowseFolder(const QString& instruction, const QString& previous) {
    const QString folder = QFileDialog::getExistingDirectory(parent_, instruction, previous);
    // Qt reports a cancelled dialog as an empty path.
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

std::optional<QString> QtPrompts::OpenFile(const QString& caption, const QString& folder,
                                           const QString& filter) {
    const QString file = QFileDialog::getOpenFileName(parent_, caption, folder, filter);
    if (file.isEmpty()) return std::nullopt;
    return file;
}

}  // namespace quorvel
