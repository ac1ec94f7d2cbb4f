#include "platform/portnames.h"

#include <vector>

#include "platform/win32ports.h"

namespace quorvel {

QStringList AvailablePortNames() {
    QStringList names;
    for (const win32::SerialPortEntry& port : win32::SystemSerialPorts()) {
        names.append(QString::fromStdWString(port.name));
    }
    return names;
}

QString DefaultPortName(const QString& lastUsed) {
    return QString::fromStdWString(
        win32::DefaultSerialPort(lastUsed.toStdWString(), win32::SystemSerialPorts()));
}

QString UsualFirstPort() { return QString::fromStdWString(win32::DefaultSerialPort({}, {})); }

}  // namespace quorvel
