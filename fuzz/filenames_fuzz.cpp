// File names built from what the logger and the operator supply: whatever
// they hold, the result is one plain name inside the data folder.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "flightlog/filenames.h"
#include "fuzz/check.h"

namespace {

void CheckPlain(const std::string& name) {
    FUZZ_CHECK(!name.empty());
    FUZZ_CHECK(name != "." && name != "..");
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        FUZZ_CHECK(u >= 0x20 && u != 0x7F);
        FUZZ_CHECK(std::string_view("/\\:*?\"<>|").find(c) == std::string_view::npos);
    }
}

// Splits the input at 0x00 bytes into up to n parts; missing parts are empty.
std::string_view Part(std::string_view text, int index) {
    for (int i = 0; i < index; ++i) {
        const std::size_t zero = text.find('\0');
        if (zero == std::string_view::npos) return {};
        text.remove_prefix(zero + 1);
    }
    return text.substr(0, text.find('\0'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (const bool blanks : {false, true}) {
        const std::string plain = quorvel::PlainFileName(text, blanks);
        CheckPlain(plain);
        if (blanks) FUZZ_CHECK(plain.find(' ') == std::string::npos);
        // Only replaced, never shortened or lengthened, except the empty name.
        FUZZ_CHECK(plain.size() == (text.empty() ? 1 : text.size()));
    }

    // Any 64-bit time, from the first eight bytes.
    std::int64_t now = 0;
    std::memcpy(&now, data, size < sizeof now ? size : sizeof now);
    if (const std::optional<std::string> copy = quorvel::DownloadCopyFileName(Part(text, 1), now)) {
        CheckPlain(*copy);
        FUZZ_CHECK(copy->starts_with("MLR-") && copy->ends_with(".igc"));
    }

    const std::string_view versions = quorvel::saveVersions;
    const char version = versions[size % versions.size()];
    for (const auto encoding : {quorvel::TextEncoding::Utf8, quorvel::TextEncoding::EightBit}) {
        const std::string save = quorvel::SaveRangeFileName(Part(text, 0), Part(text, 1), version,
                                                            Part(text, 2), {encoding, encoding});
        CheckPlain(save);
        FUZZ_CHECK(save.ends_with(".igc"));
        FUZZ_CHECK(save.find(' ') == std::string::npos);
        // Whatever the bytes, a name is text every file system takes.
        FUZZ_CHECK(quorvel::IsValidUtf8(save));
    }
    return 0;
}
