#pragma once
// A zip archive of whole files stored as they are (no compression), for a
// program that takes a task's tracks as one upload. Stored entries keep each
// track's bytes exactly as saved, and a reader checks each entry's CRC-32.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "link/records.h"

namespace quorvel {

// The CRC-32 of zip (and of PNG, gzip, Ethernet): polynomial 0xEDB88320
// reflected, starting from and finished with all ones. Written here because
// the core must build where no zlib is at hand (the Windows build); the
// standard check value pins it below, and the tests read the archives with
// an independent reader.
constexpr std::array<std::uint32_t, 256> Crc32Table() noexcept {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
inline constexpr std::array<std::uint32_t, 256> crc32Table = Crc32Table();

constexpr std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0) noexcept {
    crc = ~crc;
    for (const char b : bytes) crc = crc32Table[(crc ^ static_cast<unsigned char>(b)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}
static_assert(Crc32("123456789") == 0xCBF43926u);
static_assert(Crc32("") == 0);

struct ZipEntry {
    std::string name;  // ASCII, '/' between folders
    std::string bytes;
    CalTime modified = 0;  // UTC; before 1980 it is written as 1980-01-01
};

// An archive written as it goes, an entry at a time, so that a task's
// tracks need not all be held at once: a local header and the entry's bytes
// each, then the central directory.
class ZipStream {
public:
    // The local header of the entry, then its bytes; false (nothing given)
    // when the archive could not hold it: more than 65535 entries, an empty
    // name or one past 65535 bytes, or the archive past 4 GiB. The tracks of
    // a task are far less.
    bool Add(std::string_view name, std::string_view bytes, CalTime modified, std::string& out);
    // The central directory and its end record.
    std::string Finish() const;
    std::size_t Entries() const noexcept { return central_.size(); }

private:
    std::vector<std::string> central_;  // each entry's central directory record
    std::uint64_t offset_ = 0;          // of the next local header
    std::uint64_t directory_ = 0;       // the central directory's bytes so far
};

// A whole archive's bytes; empty when it cannot be one (as Add).
std::string ZipArchive(const std::vector<ZipEntry>& entries);

}  // namespace quorvel
