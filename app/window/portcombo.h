#pragma once
// The port choice: the serial ports present, listed afresh each time the list
// opens, and a typed device path for ports the system does not list
// (pseudo-terminals among them).
#include <QComboBox>

namespace quorvel {

class PortCombo : public QComboBox {
    Q_OBJECT
public:
    explicit PortCombo(QWidget* parent = nullptr);
    void RefreshPorts();
    // The program's own choice: shown, taken as applied, not reported.
    void SetPortText(const QString& name);
    void showPopup() override;

signals:
    // The operator chose a port from the list or typed a new name.
    void PortChosen(const QString& name);
    // The operator pressed Return on the name already chosen: try it again.
    void RetryRequested();

private:
    QString applied_;
};

}  // namespace quorvel
