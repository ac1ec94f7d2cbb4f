// What both systems' port lists have in common: the names alone, and a port
// as an operator reads it.
#include "platform/portnames.h"

namespace quorvel {

QStringList AvailablePortNames() {
    QStringList names;
    for (const PortChoice& port : AvailablePorts()) names.append(port.name);
    return names;
}

QString PortLabel(const PortChoice& port) {
    const QString description = port.description.trimmed();
    if (description.isEmpty() || description == port.name) return port.name;
    // Windows's friendly names carry the port already: "USB Serial Port (COM5)".
    if (description.contains(QLatin1Char('(') + port.name + QLatin1Char(')'), Qt::CaseInsensitive))
        return description;
    return description + QLatin1String(" (") + port.name + QLatin1Char(')');
}

}  // namespace quorvel
