#include "platform/portnames.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace quorvel {

namespace {

// USB serial adapters and USB modems: what a logger's cable shows up as. The
// built-in ttyS ports "open" on most PCs with nothing behind them.
bool UsbAdapter(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.startsWith(QLatin1String("ttyUSB")) || name.startsWith(QLatin1String("ttyACM"));
}

}  // namespace

QList<PortChoice> AvailablePorts() {
    QList<PortChoice> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.append({info.systemLocation(), info.description()});
    return ports;
}

QString DefaultPortName(const QString& lastUsed) {
    if (!lastUsed.isEmpty()) return lastUsed;
    const QStringList present = AvailablePortNames();
    for (const QString& name : present) {
        if (UsbAdapter(name)) return name;
    }
    if (!present.isEmpty()) return present.first();
    return UsualFirstPort();
}

QString UsualFirstPort() { return QStringLiteral("/dev/ttyUSB0"); }

}  // namespace quorvel
