#pragma once
// The two ways an IGC file comes into being in the data folder: the copy of
// every download and the operator's saves. Each writes its file whole under a
// temporary name first (fileio's StagedFile) and only then gives it its name.
#include <filesystem>
#include <string>
#include <system_error>

#include "flightlog/filenames.h"
#include "flightlog/igc.h"
#include "flightlog/logdata.h"

namespace quorvel {

// What a save did: the bare name written (or tried last), and why it failed.
// An empty name with no error: there was nothing to write (no track point,
// or a transfer time the C library cannot break down).
struct IgcSaveResult {
    std::string fileName;
    std::error_code error;
    // Nothing was written: an earlier file, fileName, holds exactly the
    // fixes this save would have written.
    bool earlier = false;
    bool Saved() const noexcept { return !fileName.empty() && !error; }
};

// The whole track, under "MLR-<serial>-<UTC date>-<UTC time>.igc" of `now`,
// replacing a file of that name, with the logger's identity the log holds,
// `now` as the transfer time and no competitor, task or pilot. Not saved when
// the track is empty, the file cannot be created, or a write or the closing
// fails (the file stays out of place).
IgcSaveResult SaveDownloadCopy(const TMlrLogData& log, CalTime now,
                               const std::filesystem::path& folder = ".");
// What an incomplete transfer brought, the same way under
// "MLR-<serial>-<UTC date>-<UTC time>-partial.igc", so that it is never
// taken for a whole track.
IgcSaveResult SavePartialCopy(const TMlrLogData& log, CalTime now, const std::filesystem::path& folder = ".");

// The range under the first free competitor/task/version/pilot name of the
// header (versions 1-9, A-Z); never overwrites. Not saved when all are taken
// (the error says the name exists) or as above; the result names the bare
// name tried last. encodings says how the competitor's and the task's bytes
// read as characters in the name.
IgcSaveResult SaveRange(const TMlrLogData& log, const IgcHeader& header, IgcRange range,
                        const std::filesystem::path& folder = ".", const NameEncodings& encodings = {});

}  // namespace quorvel
