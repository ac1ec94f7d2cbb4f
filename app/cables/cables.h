#pragma once
// The cables a window starts with, and how a row names its cable.
#include <QString>
#include <string>
#include <vector>

#include "app/cables/cablesetup.h"
#include "app/startup/startup.h"
#include "platform/portbinding.h"

namespace quorvel {

// The desk a window starts with:
// - the command line's ports when --port was given, each bound to its USB
//   socket, in the order given; a port given twice under two names (its
//   ttyUSB name and its socket's link) is one cable; a cable of the
//   remembered desk on the same socket lends its label;
// - else the remembered desk, when it holds a cable;
// - else one cable: the port of options.portName (ParseCommandLine fills it
//   with the port used last or the platform's default), bound to its socket.
std::vector<CableSetup> StartCables(const StartOptions& options, const std::vector<CableSetup>& remembered,
                                    const QString& socketFolder = SocketFolder());

// Whether two names are the same port: equal, or (Windows) equal but for
// the case of the letters, as "com5" and "COM5".
bool SamePort(const QString& a, const QString& b);

// What a row calls its cable: the operator's label, else the socket's
// short label ("USB 1.3"), else the port's name without "/dev/" ("ttyS0",
// "pts/7", "COM5").
QString CableLabel(const CableSetup& cable, const QString& socketFolder = SocketFolder());

// The row's tooltip: the port in full and, for a socket's link, the device
// behind it now ("Now /dev/ttyUSB3") or that nothing is plugged in there.
QString CableToolTip(const CableSetup& cable, const QString& socketFolder = SocketFolder());

// The task the task page starts with for --task: the list's own spelling of
// that number (a list may write " 3" or "3" where the command line gave
// "03"), "--" when the list has no such task or none was asked for.
std::string StartTask(const std::vector<std::string>& taskNumbers, const QString& task);

}  // namespace quorvel
