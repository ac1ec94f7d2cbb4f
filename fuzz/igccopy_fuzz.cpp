// Download copies read back from a shared folder: whatever a file holds, the
// reader refuses it or rebuilds a log that writes back the same fixes (and,
// as the reader promises, the very same file).
// Input: the file's name, a LF, then the file's bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "flightlog/igc.h"
#include "flightlog/igcread.h"
#include "fuzz/check.h"

namespace {

// The B lines of a text, each with its line end, as a file holds them.
std::string FixLinesOf(std::string_view text) {
    std::string fixes;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        end = end == std::string_view::npos ? text.size() : end + 1;
        if (text[pos] == 'B') fixes.append(text.substr(pos, end - pos));
        pos = end;
    }
    return fixes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view name = input.substr(0, newline);
    const std::string_view text =
        newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);

    const quorvel::CopyReading reading = quorvel::ReadDownloadCopy(name, text);
    if (!reading) {
        // A refusal names a line of the file, or the file as a whole.
        const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        FUZZ_CHECK(reading.refusal.line <= lines + 2);
        FUZZ_CHECK(!reading.refusal.reason.empty());
        return 0;
    }
    const quorvel::ReopenedCopy& copy = *reading.copy;
    const std::optional<quorvel::IgcRange> whole = quorvel::WholeTrack(copy.log);
    FUZZ_CHECK(whole.has_value());
    FUZZ_CHECK(copy.log.trackComplete == !copy.partial);

    std::string fixes;
    quorvel::ForEachFix(copy.log, *whole, [&](std::string_view line) { fixes.append(line); });
    FUZZ_CHECK(fixes == FixLinesOf(text));

    std::ostringstream again;
    FUZZ_CHECK(quorvel::IgcWriter(copy.header).Write(again, copy.log, *whole));
    FUZZ_CHECK(again.str() == text);
    return 0;
}
