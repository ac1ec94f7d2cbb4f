// The two ways an IGC file comes into being: the copy of every download and
// the operator's saves.
#include <optional>

#include "flightlog/filenames.h"
#include "flightlog/logdata.h"
#include "flightlog/outfile.h"

namespace quorvel {

namespace {

// Writes the range into a new temporary file next to finalName, on the disk
// and closed; false on any failure (the temporary file then goes with file).
bool Stage(const TMlrLogData& log, StagedFile& file, const std::filesystem::path& finalName,
           CalTime from, CalTime to, CalTime now) {
    if (file.Create(finalName)) return false;
    const bool written = log.WriteIgc(file.Stream(), from, to, now);
    return !file.Finish() && written;
}

}  // namespace

bool TMlrLogData::SaveDownloadCopy(CalTime now, const std::filesystem::path& folder,
                                   bool incomplete) {
    // No point, no range: the logger ended the track without sending one.
    if (trackPoints.empty()) return false;
    const std::optional<std::string> name = incomplete ? PartialCopyFileName(serialNumber, now)
                                                    : DownloadCopyFileName(serialNumber, now);
    if (!name) return false;
    // Written under a temporary name and renamed when complete and on the
    // disk, so that a full disk or a crash never leaves a cut-off track under
    // a complete copy's name. The name carries the second of transfer, so
    // replacing a file of the same name only replaces a copy of the same
    // download.
    const std::filesystem::path final = folder / *name;
    StagedFile file;
    return Stage(*this, file, final, trackPoints.front().time, trackPoints.back().time, now) &&
           !file.Place(final, Placement::Replace);
}

bool TMlrLogData::SaveRange(CalTime from, CalTime to, CalTime now,
                            const std::filesystem::path& folder) {
    // The file is whole on the disk before it takes a name, and taking the
    // name is the test of whether it is free: a file that appears between a
    // check and the rename, another station's save included, is never
    // overwritten, and the next version is tried instead.
    StagedFile file;
    fileName = SaveRangeFileName(competitorId, taskNumber, saveVersions[0], pilotNames);
    if (!Stage(*this, file, folder / fileName, from, to, now)) return false;
    for (const char version : saveVersions) {
        fileName = SaveRangeFileName(competitorId, taskNumber, version, pilotNames);
        const std::error_code error = file.Place(folder / fileName, Placement::Exclusive);
        if (!error) return true;
        if (error != std::errc::file_exists) return false;
    }
    return false;  // every version up to "Z" is taken
}

}  // namespace quorvel
