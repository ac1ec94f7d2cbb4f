// The two ways an IGC file comes into being: the copy of every download and
// the operator's saves.
#include <optional>

#include "flightlog/filenames.h"
#include "flightlog/logdata.h"
#include "flightlog/outfile.h"

namespace quorvel {

namespace {

bool WriteAndClose(const TMlrLogData& log, OutFile& file, CalTime from, CalTime to,
                   CalTime now) {
    const bool written = log.WriteIgc(file.Stream(), from, to, now);
    const bool closed = file.Close();
    return written && closed;
}

}  // namespace

bool TMlrLogData::SaveDownloadCopy(CalTime now, const std::filesystem::path& folder,
                                   bool incomplete) {
    // No point, no range: the logger ended the track without sending one.
    if (trackPoints.empty()) return false;
    const std::optional<std::string> name = incomplete ? PartialCopyFileName(serialNumber, now)
                                                    : DownloadCopyFileName(serialNumber, now);
    if (!name) return false;
    // Written under a temporary name and renamed when complete, so that a
    // full disk never leaves a cut-off track under a complete copy's name.
    // The name carries the second of transfer, so replacing a file of the
    // same name only replaces a copy of the same download.
    const std::filesystem::path final = folder / *name;
    std::filesystem::path partial = final;
    partial += ".part";
    OutFile file;
    if (file.Create(partial, CreateMode::Replace) != CreateResult::Created) return false;
    std::error_code ec;
    if (WriteAndClose(*this, file, trackPoints.front().time, trackPoints.back().time, now)) {
        std::filesystem::rename(partial, final, ec);
        if (!ec) return true;
    }
    std::filesystem::remove(partial, ec);
    return false;
}

bool TMlrLogData::SaveRange(CalTime from, CalTime to, CalTime now,
                            const std::filesystem::path& folder) {
    // Creating the file is the test of whether the name is free, so a file
    // that appears between a check and the write cannot be overwritten.
    for (const char version : saveVersions) {
        fileName = SaveRangeFileName(competitionId, taskNumber, version, pilotNames);
        OutFile file;
        switch (file.Create(folder / fileName, CreateMode::Exclusive)) {
        case CreateResult::Exists:
            continue;
        case CreateResult::Failed:
            return false;
        case CreateResult::Created:
            return WriteAndClose(*this, file, from, to, now);
        }
    }
    return false;  // every version up to "Z" is taken
}

}  // namespace quorvel
