#include "export/asciiname.h"

#include <array>
#include <cstdint>
#include <optional>

namespace quorvel {

namespace {

// U+00C0 to U+00FF and U+0100 to U+017F, a base letter each; '?' where the
// letter stands for two (looked up in Pairs), '_' where it is no letter
// (the multiplication and division signs).
constexpr std::string_view latin1 =
    "AAAAAA?CEEEEIIIIDNOOOOO_OUUUUY??"
    "aaaaaa?ceeeeiiiidnooooo_ouuuuy?y";
constexpr std::string_view extendedA =
    "AaAaAaCcCcCcCcDd"
    "DdEeEeEeEeEeGgGg"
    "GgGgHhHhIiIiIiIi"
    "Ii??JjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOo"
    "Oo??RrRrRrSsSsSs"
    "SsTtTtTtUuUuUuUu"
    "UuUuWwYyYZzZzZzs";
static_assert(latin1.size() == 0x40 && extendedA.size() == 0x80);
static_assert(latin1[0x0A] == 'E' && latin1[0x21] == 'a' && extendedA[0x60] == 'S' && extendedA[0x7D] == 'Z');

std::string_view Pair(char32_t c) noexcept {
    switch (c) {
    case 0xC6:
        return "AE";
    case 0xDE:
        return "Th";
    case 0xDF:
        return "ss";
    case 0xE6:
        return "ae";
    case 0xFE:
        return "th";
    case 0x132:
        return "IJ";
    case 0x133:
        return "ij";
    case 0x152:
        return "OE";
    case 0x153:
        return "oe";
    }
    return "_";
}

// The ASCII of one character: its letters, "" for a mark that goes with
// the letter before it.
std::string_view Transliterated(char32_t c, char& one) noexcept {
    if (c < 0x80) {
        const bool keep =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        one = keep ? static_cast<char>(c) : '_';
        return {&one, 1};
    }
    // Combining diacritical marks: a name typed as letter plus mark.
    if (c >= 0x300 && c <= 0x36F) return {};
    char base = '_';
    if (c >= 0xC0 && c <= 0xFF)
        base = latin1[c - 0xC0];
    else if (c >= 0x100 && c <= 0x17F)
        base = extendedA[c - 0x100];
    else if (c == 0x218 || c == 0x21A)  // Romanian S and T with comma below
        base = c == 0x218 ? 'S' : 'T';
    else if (c == 0x219 || c == 0x21B)
        base = c == 0x219 ? 's' : 't';
    if (base == '?') return Pair(c);
    one = base;
    return {&one, 1};
}

// The next character of text from at (moved past it); a byte that starts
// no valid sequence is a character of its own that no table holds.
char32_t Next(std::string_view text, std::size_t& at) noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 1) return text[at++];
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return c;
}

}  // namespace

std::string AsciiName(std::string_view utf8) {
    while (!utf8.empty() && (utf8.front() == ' ' || utf8.front() == '\t')) utf8.remove_prefix(1);
    while (!utf8.empty() && (utf8.back() == ' ' || utf8.back() == '\t')) utf8.remove_suffix(1);
    std::string name;
    for (std::size_t at = 0; at < utf8.size();) {
        char one = 0;
        name += Transliterated(Next(utf8, at), one);
    }
    const std::size_t first = name.find_first_not_of("_-");
    return first == std::string::npos ? std::string() : name.substr(first);
}

}  // namespace quorvel
