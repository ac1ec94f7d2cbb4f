/*
 * Shows errors and asks for a folder through Qt's own modal dialogues.
 */
#include "app/prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace quorvel {

void QtPrompts::Beep() { QApplication::beep(); }

void QtPrompts::Error(const QString& text)
{
    QMessageBox::critical(parent_, QApplication::applicationDisplayName(), text);
}

std::optional<QString> QtPrompts::BrowseFolder(const QString& instruction, const QString& previous)
{
    const QString folder = QFileDialog::getExistingDirectory(parent_, instruction, previous);
    // Cancel comes back as an empty string; callers get nullopt instead.
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

}  // namespace quorvel
