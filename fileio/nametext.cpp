/*
 * Validates UTF-8 and turns names of either encoding into UTF-8 text. One strict sequence check
 * serves both the whole-text test that picks an encoding and the conversion, so the two agree on
 * what is valid. Conversion copies valid sequences and sends other bytes through the Windows-1252
 * table, which also serves the reverse lookup. Cutting to a byte limit is separate and relies on
 * its input being UTF-8 already.
 */
#include "fileio/nametext.h"

#include <array>

namespace quorvel {

namespace {

// Bytes 0x80 to 0x9F of Windows-1252; the five it leaves undefined keep the
// control character of their own value.
constexpr std::array<char16_t, 32> westernHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The length of the valid UTF-8 sequence at the start of bytes, or 0.
std::size_t Utf8SequenceLength(std::string_view bytes) noexcept {
    // Reads the first byte unchecked, so bytes must not be empty; both callers loop only while
    // something is left.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // The second byte's range rules out overlong forms, surrogates and code
    // points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only encode values below 0x80, which are overlong, so two-byte leads start
    // at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid; this must precede the reads of
    // the later bytes.
    if (bytes.size() < length) return 0;
    const auto second = static_cast<unsigned char>(bytes[1]);
    if (second < low || second > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[k]);
        if (next < 0x80 || next > 0xBF) return 0;
    }
    return length;
}

// Three bytes are the longest form needed, as the table's characters all lie below U+10000. Byte
// 0x80 maps to U+20AC and comes out as E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c >= 0x80 && c <= 0x9F) {
        out += '_';
    } else if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char16_t WesternCharacter(unsigned char byte) noexcept {
    if (byte >= 0x80 && byte <= 0x9F) return westernHigh[byte - 0x80];
    return byte;
}

int WesternByte(char32_t character) noexcept {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<int>(character);
    }
    // U+0081 is found at index 1 and returns 0x81, but U+0080 is not in the table and gives -1.
    for (std::size_t i = 0; i < westernHigh.size(); ++i) {
        if (westernHigh[i] == character) return static_cast<int>(0x80 + i);
    }
    return -1;
}

bool IsValidUtf8(std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const std::size_t length = Utf8SequenceLength(bytes);
        if (length == 0) return false;
        bytes.remove_prefix(length);
    }
    return true;
}

TextEncoding DetectEncoding(std::string_view bytes) noexcept {
    return IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::EightBit;
}

std::string NameText(std::string_view bytes, TextEncoding encoding) {
    std::string out;
    out.reserve(bytes.size() * 2);
    while (!bytes.empty()) {
        const std::size_t length = encoding == TextEncoding::Utf8 ? Utf8SequenceLength(bytes) : 0;
        if (length == 2 && static_cast<unsigned char>(bytes[0]) == 0xC2 &&
            static_cast<unsigned char>(bytes[1]) < 0xA0) {
            out += '_';  // U+0080 to U+009F
        } else if (length > 0) {
            out.append(bytes.substr(0, length));
        } else {
            // Only one byte is consumed, so the next is tried afresh as a lead: E9 41 in a UTF-8
            // text gives U+00E9, then 'A'.
            AppendUtf8(out, WesternCharacter(static_cast<unsigned char>(bytes[0])));
            bytes.remove_prefix(1);
            continue;
        }
        bytes.remove_prefix(length);
    }
    return out;
}

std::string_view WholeCharacters(std::string_view utf8, std::size_t bytes) noexcept {
    if (utf8.size() <= bytes) return utf8;
    // The text is longer than bytes here, so utf8[end] exists. With 61 C3 A9 and a limit of 2, end
    // steps back from A9 to C3 and only 61 is kept.
    std::size_t end = bytes;
    // Back over continuation bytes (10xxxxxx) to the start of the character
    // that does not fit.
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    return utf8.substr(0, end);
}

}  // namespace quorvel
