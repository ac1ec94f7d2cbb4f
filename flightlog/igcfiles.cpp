// The two ways an IGC file comes into being: the copy of every download and
// the operator's saves.
#include <optional>

#include "fileio/fileio.h"
#include "flightlog/filenames.h"
#include "flightlog/logdata.h"

namespace quorvel {

namespace {

// Writes the range into a new temporary file next to finalName, on the disk
// and closed; the cause of any failure (the temporary file then goes with
// file).
std::error_code Stage(const TMlrLogData& log, StagedFile& file, const std::filesystem::path& finalName,
                      CalTime from, CalTime to, CalTime now) {
    if (const std::error_code error = file.Create(finalName)) return error;
    const bool written = log.WriteIgc(file.Stream(), from, to, now);
    // A failed write is kept by the file and returned by Finish.
    if (const std::error_code error = file.Finish()) return error;
    return written ? std::error_code{} : std::make_error_code(std::errc::io_error);
}

}  // namespace

bool TMlrLogData::SaveDownloadCopy(CalTime now, const std::filesystem::path& folder, bool incomplete) {
    saveError.clear();
    // No point, no range: the logger ended the track without sending one.
    if (trackPoints.empty()) return false;
    const std::optional<std::string> name =
        incomplete ? PartialCopyFileName(serialNumber, now) : DownloadCopyFileName(serialNumber, now);
    if (!name) return false;
    // Written under a temporary name and renamed when complete and on the
    // disk, so that a full disk or a crash never leaves a cut-off track under
    // a complete copy's name. The name carries the second of transfer, so
    // replacing a file of the same name only replaces a copy of the same
    // download.
    const std::filesystem::path final = folder / Utf8Path(*name);
    StagedFile file;
    saveError = Stage(*this, file, final, trackPoints.front().time, trackPoints.back().time, now);
    if (!saveError) saveError = file.Place(final, Placement::Replace);
    return !saveError;
}

bool TMlrLogData::SaveRange(CalTime from, CalTime to, CalTime now, const std::filesystem::path& folder,
                            const NameEncodings& encodings) {
    // The file is whole on the disk before it takes a name, and taking the
    // name is the test of whether it is free: a file that appears between a
    // check and the rename, another station's save included, is never
    // overwritten, and the next version is tried instead.
    StagedFile file;
    fileName = SaveRangeFileName(competitorId, taskNumber, saveVersions[0], pilotNames, encodings);
    saveError = Stage(*this, file, folder / Utf8Path(fileName), from, to, now);
    if (saveError) return false;
    for (const char version : saveVersions) {
        fileName = SaveRangeFileName(competitorId, taskNumber, version, pilotNames, encodings);
        saveError = file.Place(folder / Utf8Path(fileName), Placement::Exclusive);
        if (!saveError) return true;
        if (saveError != std::errc::file_exists) return false;
    }
    return false;  // every version up to "Z" is taken: saveError says the name exists
}

}  // namespace quorvel
