#pragma once
// Names of the IGC files. Parts of a name come from outside: the logger's
// serial number and the operator's competitor id, task number and pilot
// names. Whatever they hold, the result is one plain name inside the data
// folder, in UTF-8, valid on Windows, Linux, USB sticks and network shares
// alike. A part is taken as the characters its list holds, not as its bytes:
// the same bytes inside the IGC file stay as they were read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fileio/nametext.h"
#include "link/records.h"

namespace quorvel {

// Replaces each character that a file name on Windows or Linux forbids or
// treats specially (/ \ : * ? " < > | and the control characters 0x00-0x1F
// and 0x7F) by '_', and blanks too when blanksToo is set. A name that would
// be empty, "." or ".." becomes underscores, so the result never names the
// folder itself or its parent. A name never ends in a dot or a blank, which
// Windows would drop: such a last character becomes '_' too.
std::string PlainFileName(std::string_view name, bool blanksToo);

// "MLR-<serial>-YYYYMMDD-HHMMSS.igc" with `now` broken down in UTC; nothing
// when the C library cannot break the time down. The serial number is read
// as UTF-8 when it is valid UTF-8, else in the Western code page.
std::optional<std::string> DownloadCopyFileName(std::string_view serialNumber, CalTime now);
// The same name with "-partial" before ".igc": what an incomplete transfer
// brought, never under a whole track's name.
std::optional<std::string> PartialCopyFileName(std::string_view serialNumber, CalTime now);
// How such a name ends.
inline constexpr std::string_view partialCopySuffix = "-partial.igc";

// The version characters of a save, in order: "1" to "9", then "A" to "Z".
inline constexpr std::string_view saveVersions = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
static_assert(saveVersions.size() == 35);

// The encodings of the lists a save's texts belong with: the competitor id
// and pilot names with the logger list, the task number with the task list.
struct NameEncodings {
    TextEncoding competitor = TextEncoding::Utf8;
    TextEncoding task = TextEncoding::Utf8;
};

// competitorId "T" taskNumber "V" version, then "_" pilotNames when there
// are names, then ".igc"; blanks become '_' like the unsafe characters.
std::string SaveRangeFileName(std::string_view competitorId, std::string_view taskNumber, char version,
                              std::string_view pilotNames, const NameEncodings& encodings = {});

}  // namespace quorvel
