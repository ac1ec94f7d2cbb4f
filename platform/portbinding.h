#pragma once
// A cable is a USB socket, not a ttyUSB number: those are handed out in the
// order adapters appear, so a replugged hub or a restart shuffles them. On
// Linux udev keeps a link per socket in /dev/serial/by-path; a port bound to
// that link follows the socket. A Windows COM number already stays with its
// socket, so nothing is bound there.
#include <QString>

namespace quorvel {

// Where the system keeps a link per USB socket: /dev/serial/by-path on
// Linux, none (empty) on Windows.
QString SocketFolder();

// The link in socketFolder that leads to the same device as port (a device
// path, a system name such as "ttyUSB0", or a link itself), compared as
// canonical paths; port as given when none does, when the port is not there
// now (a name cannot be bound to a socket it is not plugged into), or when
// socketFolder is empty. Links are tried in name order, so the answer does
// not depend on the order of the folder.
QString BindPort(const QString& port, const QString& socketFolder = SocketFolder());

// Whether port is a link of socketFolder, that is, bound to a socket.
bool IsSocketLink(const QString& port, const QString& socketFolder = SocketFolder());

// What a port stands for now: for a socket's link, the device it leads to
// ("/dev/ttyUSB3"), empty while nothing is plugged in there; for any other
// port, the port itself. present: the device is there to be opened.
struct PortDevice {
    QString device;
    bool present = false;
};
PortDevice CurrentDevice(const QString& port, const QString& socketFolder = SocketFolder());

// A socket's link as a short text for an operator: "USB 1.3" for the link
// "pci-0000:00:14.0-usb-0:1.3:1.0-port0" (the chain of hub ports from the
// computer), with the adapter's interface and port added when they are not
// its first ("USB 1.3:1.1", "USB 1.3 port1"); a link of another kind by its
// file name. Empty for a port that is no socket's link.
QString SocketLabel(const QString& port, const QString& socketFolder = SocketFolder());

}  // namespace quorvel
