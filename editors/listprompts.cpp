#include "editors/listprompts.h"

#include <QApplication>
#include <QMessageBox>

namespace quorvel {

void QtListPrompts::Error(const QString& text) {
    QMessageBox::critical(parent_, QApplication::applicationDisplayName(), text);
}

bool QtListPrompts::Confirm(const QString& text) {
    return QMessageBox::warning(parent_, QApplication::applicationDisplayName(), text,
                                QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void QtListPrompts::Information(const QString& title, const QString& text) {
    QMessageBox::information(parent_, title, text);
}

}  // namespace quorvel
