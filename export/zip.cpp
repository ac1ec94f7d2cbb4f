#include "export/zip.h"

#include <ctime>
#include <limits>

#include "link/zone.h"

namespace quorvel {

namespace {

void Le16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void Le32(std::string& out, std::uint32_t v) {
    Le16(out, v & 0xFFFF);
    Le16(out, v >> 16);
}

// The MS-DOS time and date of t, in UTC: the archive says no zone.
std::pair<std::uint32_t, std::uint32_t> DosTime(CalTime t) {
    std::tm f{};
    if (!BreakDownUtcTm(t, f) || f.tm_year < 80 || f.tm_year > 207) return {0, (0u << 9) | (1u << 5) | 1u};
    const auto time = static_cast<std::uint32_t>((f.tm_hour << 11) | (f.tm_min << 5) | (f.tm_sec / 2));
    const auto date = static_cast<std::uint32_t>(((f.tm_year - 80) << 9) | ((f.tm_mon + 1) << 5) | f.tm_mday);
    return {time, date};
}

// The fields a local header and a central directory entry share, from
// "version needed" to the name's length.
void Common(std::string& out, const ZipEntry& e, std::uint32_t crc) {
    const auto [time, date] = DosTime(e.modified);
    Le16(out, 10);  // version needed: 1.0, stored
    Le16(out, 0);   // flags: none (the name is ASCII)
    Le16(out, 0);   // method: stored
    Le16(out, time);
    Le16(out, date);
    Le32(out, crc);
    Le32(out, static_cast<std::uint32_t>(e.bytes.size()));  // compressed
    Le32(out, static_cast<std::uint32_t>(e.bytes.size()));  // uncompressed
    Le16(out, static_cast<std::uint32_t>(e.name.size()));
}

}  // namespace

std::string ZipArchive(const std::vector<ZipEntry>& entries) {
    constexpr std::uint64_t limit = std::numeric_limits<std::uint32_t>::max();
    if (entries.size() > 0xFFFF) return {};
    std::uint64_t total = 0;
    for (const ZipEntry& e : entries) {
        if (e.name.empty() || e.name.size() > 0xFFFF) return {};
        total += 30 + 46 + 2 * e.name.size() + e.bytes.size();
    }
    if (total + 22 > limit) return {};

    std::string out;
    out.reserve(static_cast<std::size_t>(total + 22));
    std::vector<std::uint32_t> offsets, crcs;
    for (const ZipEntry& e : entries) {
        offsets.push_back(static_cast<std::uint32_t>(out.size()));
        crcs.push_back(Crc32(e.bytes));
        Le32(out, 0x04034B50);
        Common(out, e, crcs.back());
        Le16(out, 0);  // extra field length
        out += e.name;
        out += e.bytes;
    }
    const auto directory = static_cast<std::uint32_t>(out.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Le32(out, 0x02014B50);
        Le16(out, 20);  // made by: MS-DOS, 2.0
        Common(out, entries[i], crcs[i]);
        Le16(out, 0);  // extra field length
        Le16(out, 0);  // comment length
        Le16(out, 0);  // disk number
        Le16(out, 0);  // internal attributes
        Le32(out, 0);  // external attributes
        Le32(out, offsets[i]);
        out += entries[i].name;
    }
    const auto size = static_cast<std::uint32_t>(out.size() - directory);
    Le32(out, 0x06054B50);
    Le16(out, 0);  // this disk
    Le16(out, 0);  // the directory's disk
    Le16(out, static_cast<std::uint32_t>(entries.size()));
    Le16(out, static_cast<std::uint32_t>(entries.size()));
    Le32(out, size);
    Le32(out, directory);
    Le16(out, 0);  // comment length
    return out;
}

}  // namespace quorvel
