#include "app/window/portcombo.h"

#include <QCollator>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/portnames.h"

namespace quorvel {

namespace {

constexpr int kLabelRole = Qt::UserRole + 1;

// The open list shows each port as the operator knows the device; the item's
// text, which the field takes, stays the port's name.
class PortLabelDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString label = index.data(kLabelRole).toString();
        if (!label.isEmpty()) option->text = label;
    }
};

}  // namespace

PortCombo::PortCombo(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new PortLabelDelegate(this));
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
    QList<PortChoice> ports = AvailablePorts();
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(ports.begin(), ports.end(),
              [&](const PortChoice& a, const PortChoice& b) { return collator.compare(a.name, b.name) < 0; });
    for (const PortChoice& port : ports) {
        addItem(port.name);
        setItemData(count() - 1, PortLabel(port), kLabelRole);
        setItemData(count() - 1, PortLabel(port), Qt::ToolTipRole);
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
