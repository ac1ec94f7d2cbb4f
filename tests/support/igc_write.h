#pragma once
// The IGC writer as the saves use it: the competitor, task and pilot of a
// header, the logger's identity the log holds, and `now` as the transfer
// time.
#include <filesystem>
#include <ostream>
#include <utility>

#include "flightlog/igc.h"
#include "flightlog/igcfiles.h"

namespace quorvel::test {

inline IgcHeader HeaderAt(const TMlrLogData& log, IgcHeader header, CalTime now) {
    header.logger = LoggerOf(log);
    header.transferTime = now;
    return header;
}

inline bool WriteIgcAt(std::ostream& out, const TMlrLogData& log, const IgcHeader& header, CalTime from,
                       CalTime to, CalTime now) {
    return IgcWriter(HeaderAt(log, header, now)).Write(out, log, {from, to});
}

inline IgcSaveResult SaveRangeAt(const TMlrLogData& log, const IgcHeader& header, CalTime from, CalTime to,
                                 CalTime now, const std::filesystem::path& folder = ".",
                                 const NameEncodings& encodings = {}) {
    return SaveRange(log, HeaderAt(log, header, now), {from, to}, folder, encodings);
}

}  // namespace quorvel::test
