// Routing of received bytes, and what each ended sentence or packet report
// means to the download.
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "download/driver.h"
#include "link/identity.h"

namespace quorvel {

using enum DlEvent;
using enum NmeaState;
using enum PacketKind;

void DownloadDriver::ComPortRxChar(std::span<const std::uint8_t> bytes, DiskWork& disk) {
    DiskWork* const was = std::exchange(disk_, &disk);
    ComPortRxChar(bytes);
    disk_ = was;
}

void DownloadDriver::ComPortRxChar(std::span<const std::uint8_t> bytes) {
    if (!bytes.empty()) idleSeconds_ = 0;
    // What arrives while a completing event waits for its copy comes after it.
    if (suspended_) {
        held_.insert(held_.end(), bytes.begin(), bytes.end());
        return;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t byte = bytes[i];
        // The state and the receiver are read for every byte: a handler
        // below may have switched to packets (or back) in mid-block.
        if (DlPacketMode(dlState_)) {
            if (mlrPacket_ && MlrPutChar(*mlrPacket_, byte)) HandlePacket();
        } else if (NmeaPutChar(nmea_, byte)) {
            HandleSentence();
        }
        if (suspended_) {
            held_.insert(held_.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i) + 1, bytes.end());
            return;
        }
    }
}

void DownloadDriver::HandleSentence() {
    view_.AppendLine(nmea_.text);
    if (nmea_.state == nsERROR) {
        view_.AppendLine(nmea_.text + "NMEA ERROR");
        return;
    }
    if (nmea_.address == "GPZDA") {
        PostEvent(evTIME, true);
    } else if (const std::optional<LoggerIdentity> identity = ParseLoggerIdentity(nmea_)) {
        Identify(*identity);
    }
}

void DownloadDriver::Identify(const LoggerIdentity& identity) {
    // The serial number is compared and kept exactly as received: a blank
    // more or less makes another logger. A logger that was away and sends
    // again brings what it recorded since: another flight to download, not
    // the one shown.
    const bool cameBack = std::exchange(away_, false);
    // After "Force download" any logger counts as new.
    if (const std::string* settled = SettledLogger();
        settled != nullptr && identity.serial == *settled && !cameBack && !forced_) {
        PostEvent(evIDNT, true);
        return;
    }
    ResetDownload();
    log_.serialNumber = identity.serial;
    log_.loggerType = "MLR " + identity.type + ' ' + identity.typeSuffix;
    log_.firmwareVersion = identity.firmware;
    view_.FollowListFiles();
    view_.ShowLoggerIdentity(log_.serialNumber, log_.loggerType);
    PostEvent(evID, true);
}

void DownloadDriver::HandlePacket() {
    if (!mlrPacket_) return;
    // A marker or a record shows the transfer moving; bytes that make no
    // packet (noise, or the logger back at its time sentences after a lost
    // end marker) do not.
    if (mlrPacket_->kind != pkERROR) {
        silentSeconds_ = 0;
        transferHeard_ = true;
    }
    // Only the kind is read, and before posting: the action may discard the
    // receiver.
    switch (mlrPacket_->kind) {
    case pkTRKSTART:
        view_.AppendLine("TRACK START");
        break;
    case pkTRK:
        PostEvent(evTRK, false);
        break;
    case pkTRKEND:
        PostEvent(evTND, true);
        break;
    case pkWPTSTART:
        view_.AppendLine("WAYPOINTS START");
        break;
    case pkWPT:
        PostEvent(evWPT, false);
        break;
    case pkWPTEND:
        PostEvent(evWND, true);
        break;
    case pkERROR: {
        // The message is zero-terminated, but never read past the buffer.
        const auto& buffer = mlrPacket_->buffer;
        std::string line = "evERR ";
        line.append(mlrPacket_->Message(), strnlen(mlrPacket_->Message(), buffer.size()));
        view_.AppendLine(line);
        break;
    }
    default:
        break;
    }
}

}  // namespace quorvel
