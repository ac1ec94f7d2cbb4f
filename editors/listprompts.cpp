#include "editors/listprompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace quorvel {

void QtListPrompts::Error(const QString& text) {
    QMessageBox::critical(parent_, QApplication::applicationDisplayName(), text);
}

bool QtListPrompts::Confirm(const QString& text) {
    return QMessageBox::warning(parent_, QApplication::applicationDisplayName(), text,
                                QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

KeepRows QtListPrompts::ChooseRows(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                    parent_);
    QPushButton* mine =
        box.addButton(QCoreApplication::translate("QtListPrompts", "Keep mine"), QMessageBox::AcceptRole);
    QPushButton* theirs = box.addButton(QCoreApplication::translate("QtListPrompts", "Keep theirs"),
                                        QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(mine);
    box.exec();
    if (box.clickedButton() == mine) return KeepRows::Mine;
    if (box.clickedButton() == theirs) return KeepRows::Theirs;
    return KeepRows::Ask;
}

bool QtListPrompts::ChooseUtf8(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                    parent_);
    QPushButton* convert = box.addButton(QCoreApplication::translate("QtListPrompts", "Convert to UTF-8"),
                                         QMessageBox::AcceptRole);
    QPushButton* back = box.addButton(QCoreApplication::translate("QtListPrompts", "Back to the cell"),
                                      QMessageBox::RejectRole);
    // Converting changes the file for every program that reads it: never
    // the answer of a stray Return.
    box.setDefaultButton(back);
    box.setEscapeButton(back);
    box.exec();
    return box.clickedButton() == convert;
}

void QtListPrompts::Information(const QString& title, const QString& text) {
    QMessageBox::information(parent_, title, text);
}

}  // namespace quorvel
