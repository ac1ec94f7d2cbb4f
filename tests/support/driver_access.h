#pragma once
// Puts a download driver into a state of the test's choosing, for the unit
// tests of single actions and of the transition table's corners. Tests that
// follow a download go through the driver's events instead.
#include <memory>

#include "download/driver.h"

namespace quorvel {

struct DriverTestAccess {
    static DlState& State(DownloadDriver& driver) { return driver.dlState_; }
    static std::unique_ptr<TMlrPacket>& Receiver(DownloadDriver& driver) { return driver.mlrPacket_; }
    static TMlrLogData& Log(DownloadDriver& driver) { return driver.log_; }
    static DownloadDriver::Interruption& Interruption(DownloadDriver& driver) { return driver.interruption_; }
    static DownloadStatus& Status(DownloadDriver& driver) { return driver.status_; }
};

}  // namespace quorvel
