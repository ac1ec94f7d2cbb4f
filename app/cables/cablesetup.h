#pragma once
// A cable of the desk as the window is asked to serve it.
#include <QString>

namespace quorvel {

struct CableSetup {
    // What to open: the USB socket's stable link where the port has one
    // (so that the row follows the socket, not the ttyUSB number), else the
    // port's own name (a COM port on Windows, a typed device path).
    QString port;
    // The operator's name for the cable ("Cable 3", "left"); empty: the
    // port's own label is shown.
    QString label;

    friend bool operator==(const CableSetup&, const CableSetup&) = default;
};

}  // namespace quorvel
