#include "app/portcombo.h"

#include <QCollator>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/portnames.h"

namespace quorvel {

PortCombo::PortCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    RefreshPorts();
    connect(this, &QComboBox::textActivated, this, [this] {
        applied_ = currentText();
        emit PortChosen(applied_);
    });
    // Return comes before the end of editing: on a new name that end reports
    // the choice; on the name already chosen it asks for another try.
    connect(lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (currentText() == applied_) emit RetryRequested();
    });
    // A typed path counts once the operator is done with it, not per key.
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (currentText() == applied_) return;
        applied_ = currentText();
        emit PortChosen(applied_);
    });
}

void PortCombo::RefreshPorts() {
    const QSignalBlocker blocker(this);
    const QString text = currentText();
    clear();
    // COM2 before COM10, as a person counts, whatever order the system keeps.
    QStringList names = AvailablePortNames();
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(names.begin(), names.end(), collator);
    addItems(names);
    setEditText(text);
}

void PortCombo::SetPortText(const QString& name) {
    const QSignalBlocker blocker(this);
    setEditText(name);
    applied_ = name;
}

void PortCombo::showPopup() {
    RefreshPorts();
    QComboBox::showPopup();
}

}  // namespace quorvel
