// The two ways an IGC file comes into being: the copy of every download and
// the operator's saves.
#include "flightlog/igcfiles.h"

#include <optional>

#include "fileio/fileio.h"

namespace quorvel {

namespace {

// Writes the range into a new temporary file next to finalName, on the disk
// and closed; the cause of any failure (the temporary file then goes with
// file).
std::error_code Stage(const IgcWriter& writer, const TMlrLogData& log, IgcRange range, StagedFile& file,
                      const std::filesystem::path& finalName) {
    if (const std::error_code error = file.Create(finalName)) return error;
    const bool written = writer.Write(file.Stream(), log, range);
    // A failed write is kept by the file and returned by Finish.
    if (const std::error_code error = file.Finish()) return error;
    return written ? std::error_code{} : std::make_error_code(std::errc::io_error);
}

IgcSaveResult SaveCopy(const TMlrLogData& log, CalTime now, const std::filesystem::path& folder,
                       const std::optional<std::string>& name) {
    IgcSaveResult result;
    // No point, no range: the logger ended the track without sending one.
    const std::optional<IgcRange> whole = WholeTrack(log);
    if (!whole || !name) return result;
    result.fileName = *name;
    // Written under a temporary name and renamed when complete and on the
    // disk, so that a full disk or a crash never leaves a cut-off track under
    // a complete copy's name. The name carries the second of transfer, so
    // replacing a file of the same name only replaces a copy of the same
    // download.
    const std::filesystem::path final = folder / Utf8Path(*name);
    IgcHeader header;
    header.logger = LoggerOf(log);
    header.transferTime = now;
    StagedFile file;
    result.error = Stage(IgcWriter(std::move(header)), log, *whole, file, final);
    if (!result.error) result.error = file.Place(final, Placement::Replace);
    return result;
}

}  // namespace

IgcSaveResult SaveDownloadCopy(const TMlrLogData& log, CalTime now, const std::filesystem::path& folder) {
    return SaveCopy(log, now, folder, DownloadCopyFileName(log.serialNumber, now));
}

IgcSaveResult SavePartialCopy(const TMlrLogData& log, CalTime now, const std::filesystem::path& folder) {
    return SaveCopy(log, now, folder, PartialCopyFileName(log.serialNumber, now));
}

IgcSaveResult SaveRange(const TMlrLogData& log, const IgcHeader& header, IgcRange range,
                        const std::filesystem::path& folder, const NameEncodings& encodings) {
    // The file is whole on the disk before it takes a name, and taking the
    // name is the test of whether it is free: a file that appears between a
    // check and the rename, another station's save included, is never
    // overwritten, and the next version is tried instead.
    IgcSaveResult result;
    const auto name = [&](char version) {
        return SaveRangeFileName(header.competitorId, header.taskNumber, version, header.pilotNames,
                                 encodings);
    };
    const IgcWriter writer(header);
    StagedFile file;
    result.fileName = name(saveVersions[0]);
    result.error = Stage(writer, log, range, file, folder / Utf8Path(result.fileName));
    if (result.error) return result;
    for (const char version : saveVersions) {
        result.fileName = name(version);
        result.error = file.Place(folder / Utf8Path(result.fileName), Placement::Exclusive);
        if (result.error != std::errc::file_exists) return result;
    }
    return result;  // every version up to "Z" is taken: the error says the name exists
}

}  // namespace quorvel
