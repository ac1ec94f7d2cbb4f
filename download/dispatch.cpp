// Routing of received bytes, and what each ended sentence or packet report
// means to the download.
#include <cstring>
#include <string>
#include <string_view>

#include "download/driver.h"
#include "link/identity.h"
#include "lists/lists.h"

namespace quorvel {

using enum DlEvent;
using enum NmeaState;
using enum PacketKind;

void DownloadDriver::ComPortRxChar(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) {
        // The state and the receiver are read for every byte: a handler
        // below may have switched to packets (or back) in mid-block.
        if (DlPacketMode(dlState)) {
            if (mlrPacket && MlrPutChar(*mlrPacket, byte)) HandlePacket();
        } else if (NmeaPutChar(nmea, byte)) {
            HandleSentence();
        }
    }
}

void DownloadDriver::HandleSentence() {
    view_.AppendLine(nmea.text);
    if (nmea.state == nsERROR) {
        view_.AppendLine(nmea.text + "NMEA ERROR");
        return;
    }
    if (nmea.address == "GPZDA") {
        PostEvent(evTIME, true);
    } else if (const std::optional<LoggerIdentity> identity = ParseLoggerIdentity(nmea)) {
        Identify(*identity);
    }
}

void DownloadDriver::Identify(const LoggerIdentity& identity) {
    // The serial number is compared and kept exactly as received: a blank
    // more or less makes another logger. The logger identified last counts
    // as known only when its track is whole, or when the operator cancelled
    // its download; after anything else it is downloaded again from the start.
    const bool settled = log.trackComplete || interruption == Interruption::Cancelled;
    if (identity.serial == log.serialNumber && settled) {
        PostEvent(evIDNT, true);
        return;
    }
    ResetDownload();
    log.serialNumber = identity.serial;
    log.loggerType = "MLR " + identity.type + ' ' + identity.typeSuffix;
    log.firmwareVersion = identity.firmware;
    view_.FollowListFiles();
    view_.ShowLoggerIdentity(log.serialNumber, log.loggerType, loggers_.FindCompetitorId(log.serialNumber),
                             loggers_.FindCompetitorNames(log.serialNumber));
    PostEvent(evID, true);
}

void DownloadDriver::HandlePacket() {
    if (!mlrPacket) return;
    // A marker or a record shows the transfer moving; bytes that make no
    // packet (noise, or the logger back at its time sentences after a lost
    // end marker) do not.
    if (mlrPacket->kind != pkERROR) silentSeconds_ = 0;
    // Only the kind is read, and before posting: the action may discard the
    // receiver.
    switch (mlrPacket->kind) {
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
        const auto& buffer = mlrPacket->buffer;
        std::string line = "evERR ";
        line.append(mlrPacket->Message(), strnlen(mlrPacket->Message(), buffer.size()));
        view_.AppendLine(line);
        break;
    }
    default:
        break;
    }
}

}  // namespace quorvel
