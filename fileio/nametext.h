#pragma once
// Text in names and in list files. The bytes inside a file stay as they were
// read; a file's name is text for the file system, which takes UTF-8 here
// (and UTF-16 on Windows, converted from the same UTF-8). A folder is shared
// between PCs, USB sticks and network shares, so a name is made of
// characters, never of the bytes of some machine's code page.
#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel {

// How a list's bytes read as characters.
enum class TextEncoding {
    Utf8,      // valid UTF-8 (plain ASCII included)
    EightBit,  // one byte a character, the Western code page (Windows-1252)
};

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view bytes) noexcept;
// A text that is valid UTF-8 as a whole is UTF-8; any other is 8-bit.
TextEncoding DetectEncoding(std::string_view bytes) noexcept;

// The character of a byte in the Western code page (Windows-1252). Its
// five undefined bytes stand for the control characters of the same value,
// so that every byte has a character and comes back as itself.
char16_t WesternCharacter(unsigned char byte) noexcept;
// The byte of a character in the Western code page, or -1.
int WesternByte(char32_t character) noexcept;

// The characters of bytes, read in encoding, as UTF-8. 8-bit text goes
// through Windows-1252 (its five undefined bytes stand for the control
// characters of the same value); a byte that is no part of a valid UTF-8
// sequence in a UTF-8 text is read the same way, so the result is always
// valid UTF-8. The C1 control characters (U+0080 to U+009F), which no name
// should hold, become '_'.
std::string NameText(std::string_view bytes, TextEncoding encoding);

// The longest file name every file system a folder is shared on takes: 255
// bytes of UTF-8 (ext4), 255 UTF-16 units (NTFS, exFAT), which are never
// more than the UTF-8 bytes.
inline constexpr std::size_t maxFileNameBytes = 255;

// The longest start of UTF-8 text that is at most bytes long and ends at a
// whole character.
std::string_view WholeCharacters(std::string_view utf8, std::size_t bytes) noexcept;

}  // namespace quorvel
