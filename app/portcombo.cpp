#include "app/portcombo.h"

#include <QLineEdit>
#include <QSerialPortInfo>
#include <QSignalBlocker>

namespace quorvel {

PortCombo::PortCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    RefreshPorts();
    connect(this, &QComboBox::textActivated, this, [this] {
        applied_ = currentText();
        emit PortChosen();
    });
    // A typed path counts once the operator is done with it, not per key.
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (currentText() == applied_) return;
        applied_ = currentText();
        emit PortChosen();
    });
}

void PortCombo::RefreshPorts() {
    const QSignalBlocker blocker(this);
    const QString text = currentText();
    clear();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        addItem(info.systemLocation());
    }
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
