#pragma once
// The serial ports this machine has, and the one to use when none was named.
#include <QString>
#include <QStringList>

namespace quorvel {

struct PortChoice {
    QString name;         // what the port field takes: "/dev/ttyUSB0", "COM5"
    QString description;  // the device as the system describes it; may be empty
};

// The system's serial ports, in the system's order.
QList<PortChoice> AvailablePorts();
// Their names alone.
QStringList AvailablePortNames();

// A port as a list shows it to an operator: the device's description with
// the port's name ("USB Serial Port (COM5)", "FT232R USB UART
// (/dev/ttyUSB0)"), the bare name when the system describes none.
QString PortLabel(const PortChoice& port);

// The port to open when none was named: lastUsed when it is not empty, else
// the first USB serial adapter present, else the first port the system lists,
// else the system's usual first port.
QString DefaultPortName(const QString& lastUsed);

// The system's usual first port: /dev/ttyUSB0, or COM3 on Windows.
QString UsualFirstPort();

}  // namespace quorvel
