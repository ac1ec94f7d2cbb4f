#pragma once
// The serial ports this machine has, and the one to use when none was named.
#include <QString>
#include <QStringList>

namespace quorvel {

// The system's serial ports, by the names the port field takes, in the
// system's order.
QStringList AvailablePortNames();

// The port to open when none was named: lastUsed when it is not empty, else
// the first USB serial adapter present, else the first port the system lists,
// else the system's usual first port.
QString DefaultPortName(const QString& lastUsed);

// The system's usual first port: /dev/ttyUSB0, or COM3 on Windows.
QString UsualFirstPort();

}  // namespace quorvel
