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
void Common(std::string& out, const ZipEntry& e, std::uint32_t crc, std::uint32_t size) {
    const auto [time, date] = DosTime(e.modified);
    Le16(out, 10);  // version needed: 1.0, stored
    Le16(out, 0);   // flags: none (the name is ASCII)
    Le16(out, 0);   // method: stored
    Le16(out, time);
    Le16(out, date);
    Le32(out, crc);
    Le32(out, size);  // compressed
    Le32(out, size);  // uncompressed
    Le16(out, static_cast<std::uint32_t>(e.name.size()));
}

}  // namespace

bool ZipStream::Add(std::string_view name, std::string_view bytes, CalTime modified, std::string& out) {
    constexpr std::uint64_t limit = std::numeric_limits<std::uint32_t>::max();
    const std::uint64_t local = 30 + name.size() + bytes.size();
    // Room is kept for the central directory of every entry and its end.
    const std::uint64_t directory = directory_ + 22 + 46 + name.size();
    if (central_.size() >= 0xFFFF || name.empty() || name.size() > 0xFFFF ||
        offset_ + local + directory > limit)
        return false;
    const ZipEntry e{std::string(name), {}, modified};
    const std::uint32_t crc = Crc32(bytes);
    const auto size = static_cast<std::uint32_t>(bytes.size());
    out.reserve(out.size() + static_cast<std::size_t>(local));
    Le32(out, 0x04034B50);
    Common(out, e, crc, size);
    Le16(out, 0);  // extra field length
    out += name;
    out += bytes;

    std::string& c = central_.emplace_back();
    Le32(c, 0x02014B50);
    Le16(c, 20);  // made by: MS-DOS, 2.0
    Common(c, e, crc, size);
    Le16(c, 0);  // extra field length
    Le16(c, 0);  // comment length
    Le16(c, 0);  // disk number
    Le16(c, 0);  // internal attributes
    Le32(c, 0);  // external attributes
    Le32(c, static_cast<std::uint32_t>(offset_));
    c += name;
    offset_ += local;
    directory_ += c.size();
    return true;
}

std::string ZipStream::Finish() const {
    std::string out;
    for (const std::string& c : central_) out += c;
    const auto size = static_cast<std::uint32_t>(out.size());
    Le32(out, 0x06054B50);
    Le16(out, 0);  // this disk
    Le16(out, 0);  // the directory's disk
    Le16(out, static_cast<std::uint32_t>(central_.size()));
    Le16(out, static_cast<std::uint32_t>(central_.size()));
    Le32(out, size);
    Le32(out, static_cast<std::uint32_t>(offset_));
    Le16(out, 0);  // comment length
    return out;
}

std::string ZipArchive(const std::vector<ZipEntry>& entries) {
    ZipStream zip;
    std::string out;
    for (const ZipEntry& e : entries) {
        if (!zip.Add(e.name, e.bytes, e.modified, out)) return {};
    }
    return out + zip.Finish();
}

}  // namespace quorvel
