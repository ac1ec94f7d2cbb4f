#include "platform/portbinding.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/portnames.h"

namespace quorvel {

namespace {

// The device a port names: QSerialPort takes "ttyUSB0" for /dev/ttyUSB0.
QString DevicePath(const QString& port) {
#ifdef _WIN32
    return port;
#else
    return port.startsWith(QLatin1Char('/')) ? port : QStringLiteral("/dev/") + port;
#endif
}

QString CleanFolder(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

}  // namespace

QString SocketFolder() {
#ifdef _WIN32
    return {};
#else
    return QStringLiteral("/dev/serial/by-path");
#endif
}

bool IsSocketLink(const QString& port, const QString& socketFolder) {
    if (port.isEmpty() || socketFolder.isEmpty()) return false;
    // Compared as written, not resolved: the folder goes away with the last
    // adapter unplugged, and the link must still read as bound then.
    return CleanFolder(QFileInfo(DevicePath(port)).absolutePath()) == CleanFolder(socketFolder);
}

QString BindPort(const QString& port, const QString& socketFolder) {
    if (port.isEmpty() || socketFolder.isEmpty() || IsSocketLink(port, socketFolder)) return port;
    const QString target = QFileInfo(DevicePath(port)).canonicalFilePath();
    if (target.isEmpty()) return port;
    const QDir folder(socketFolder);
    // Device nodes are "system" files to QDir; the links lead to them.
    const QFileInfoList links =
        folder.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& link : links) {
        if (link.canonicalFilePath() == target) return folder.filePath(link.fileName());
    }
    return port;
}

PortDevice CurrentDevice(const QString& port, const QString& socketFolder) {
    if (IsSocketLink(port, socketFolder)) {
        const QString device = QFileInfo(port).canonicalFilePath();
        return {device, !device.isEmpty()};
    }
#ifdef _WIN32
    return {port, AvailablePortNames().contains(port, Qt::CaseInsensitive)};
#else
    return {port, QFileInfo::exists(DevicePath(port))};
#endif
}

QString SocketLabel(const QString& port, const QString& socketFolder) {
    if (!IsSocketLink(port, socketFolder)) return {};
    const QString name = QFileInfo(port).fileName();
    // udev's own form: "usb-0:" (or "usbv2-0:"), the hub ports from the
    // computer, the configuration and interface, the port of a multi-port
    // interface.
    static const QRegularExpression usb(
        QStringLiteral(R"((?:^|-)usb[a-z0-9]*-\d+:([0-9.]+):(\d+)\.(\d+)(?:-port(\d+))?$)"));
    const QRegularExpressionMatch match = usb.match(name);
    if (!match.hasMatch()) return name;
    QString label = QStringLiteral("USB ") + match.captured(1);
    if (match.captured(2) != QLatin1String("1") || match.captured(3) != QLatin1String("0"))
        label += QLatin1Char(':') + match.captured(2) + QLatin1Char('.') + match.captured(3);
    if (const QString p = match.captured(4); !p.isEmpty() && p != QLatin1String("0"))
        label += QStringLiteral(" port") + p;
    return label;
}

}  // namespace quorvel
