/*
 * Adapts the win32 port functions to Qt's types, converting between std::wstring and QString and
 * leaving the choice of a default to DefaultSerialPort.
 */
#include "platform/portnames.h"

#include <vector>

#include "platform/win32ports.h"

namespace quorvel {

QList<PortChoice> AvailablePorts() {
    QList<PortChoice> ports;
    for (const win32::SerialPortEntry& port : win32::SystemSerialPorts()) {
        ports.append({QString::fromStdWString(port.name), QString::fromStdWString(port.description)});
    }
    return ports;
}

QString DefaultPortName(const QString& lastUsed) {
    return QString::fromStdWString(
        win32::DefaultSerialPort(lastUsed.toStdWString(), win32::SystemSerialPorts()));
}

// With no port last used and none listed, only the fallback name remains.
QString UsualFirstPort() { return QString::fromStdWString(win32::DefaultSerialPort({}, {})); }

}  // namespace quorvel
