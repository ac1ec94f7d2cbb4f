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

// The archive's bytes: a local header and the bytes of each entry in order,
// then the central directory. Empty when it cannot be one (more than 65535
// entries, an entry or the whole past 4 GiB, a name past 65535 bytes): the
// tracks of a task are far less.
std::string ZipArchive(const std::vector<ZipEntry>& entries);

}  // namespace quorvel
