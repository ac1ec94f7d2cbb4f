/*
 * Works out which cables a window starts with, how their rows are named and which task is selected
 * at the start. StartCables compares ports by way of CableOn and SamePort, which keeps a port to
 * one row and finds the label remembered for it. The naming functions ask what the socket folder
 * says of a port and fall back on its plain name.
 */
#include "app/cables/cables.h"

#include <QCoreApplication>
#include <QStringLiteral>
#include <algorithm>

#include "platform/portnames.h"
#include "selection/selection.h"

namespace quorvel {

namespace {

// The cable of cables on port's socket, if any.
const CableSetup* CableOn(const std::vector<CableSetup>& cables, const QString& port) {
    const auto same = [&port](const CableSetup& cable) { return SamePort(cable.port, port); };
    const auto it = std::find_if(cables.begin(), cables.end(), same);
    // The pointer leads into the vector passed in and holds only until that vector changes.
    return it == cables.end() ? nullptr : &*it;
}

}  // namespace

bool SamePort(const QString& a, const QString& b) {
#ifdef _WIN32
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

std::vector<CableSetup> StartCables(const StartOptions& options, const std::vector<CableSetup>& remembered,
                                    const QString& socketFolder) {
    std::vector<CableSetup> cables;
    if (options.ports.isEmpty() && !remembered.empty()) {
        for (const CableSetup& cable : remembered) {
            // Entries without a port are left out, and of several on the same port the first one
            // stays, label and all.
            if (!cable.port.isEmpty() && CableOn(cables, cable.port) == nullptr) cables.push_back(cable);
        }
        // If no remembered entry had a port, the start goes on below with the single default one.
        if (!cables.empty()) return cables;
    }
    QStringList ports = options.ports;
    if (ports.isEmpty())
        ports.append(options.portName.isEmpty() ? DefaultPortName(LastUsedPort()) : options.portName);
    for (const QString& port : ports) {
        // Binding comes before the comparison, so that two names for one socket turn into the same
        // port and are caught as a repeat.
        const QString bound = BindPort(port, socketFolder);
        if (CableOn(cables, bound) != nullptr) continue;
        const CableSetup* known = CableOn(remembered, bound);
        cables.push_back({bound, known != nullptr ? known->label : QString()});
    }
    return cables;
}

QString CableLabel(const CableSetup& cable, const QString& socketFolder) {
    // A label of blanks alone counts as none.
    if (const QString label = cable.label.trimmed(); !label.isEmpty()) return label;
    if (const QString socket = SocketLabel(cable.port, socketFolder); !socket.isEmpty()) return socket;
    const QString dev = QStringLiteral("/dev/");
    // Only the leading "/dev/" is cut: "/dev/ttyS0" gives "ttyS0", while "COM5" stays whole.
    return cable.port.startsWith(dev) ? cable.port.mid(dev.size()) : cable.port;
}

QString CableToolTip(const CableSetup& cable, const QString& socketFolder) {
    QString text = cable.port;
    // A port that is not a socket's link has no changing device behind it, so its name is the
    // whole tooltip.
    if (!IsSocketLink(cable.port, socketFolder)) return text;
    const PortDevice now = CurrentDevice(cable.port, socketFolder);
    text += now.present ? QCoreApplication::translate("Cables", "\nNow ") + now.device
                        : QCoreApplication::translate("Cables", "\nNothing plugged in there now");
    return text;
}

std::string StartTask(const std::vector<std::string>& taskNumbers, const QString& task) {
    const std::string asked = task.toStdString();
    if (asked.empty()) return std::string(noTask);
    // An exact match wins over one by number, so a list with both "3" and "03" gives back the one
    // asked for.
    if (std::find(taskNumbers.begin(), taskNumbers.end(), asked) != taskNumbers.end()) return asked;
    const int n = ReadNumber(asked);
    for (const std::string& item : taskNumbers) {
        std::string_view text = item;
        // The list's cells may carry blanks either side ("3 " from a mask).
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        // The blanks are dropped only for the comparison: "03" asked for reads as 3, matches the
        // cell "3 ", and that cell is returned with its blank, as the list spells it. Empty cells
        // are passed over.
        if (!text.empty() && ReadNumber(text) == n) return item;
    }
    return std::string(noTask);
}

}  // namespace quorvel
