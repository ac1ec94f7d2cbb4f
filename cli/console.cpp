/*
 * Measures a console, cuts a line to its width and writes UTF-8 text to it, with separate code for
 * Windows. The functions are made to follow one another in a redraw: a width of 0, given for a
 * file or a pipe, makes FitToColumns leave the line whole, and WriteText then sends plain bytes.
 */
#include "cli/console.h"

#include <limits>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace quorvel {

std::size_t ConsoleColumns(std::FILE* stream) {
    if (stream == nullptr) return 0;
#ifdef _WIN32
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (handle == INVALID_HANDLE_VALUE || !::GetConsoleScreenBufferInfo(handle, &info)) return 0;
    // Both edges are inclusive, so 0 and 79 make 80 columns. The visible window counts here, not
    // the buffer, which can be wider.
    const int columns = info.srWindow.Right - info.srWindow.Left + 1;
    return columns > 0 ? static_cast<std::size_t>(columns) : 0;
#else
    winsize size{};
    if (::ioctl(::fileno(stream), TIOCGWINSZ, &size) != 0) return 0;
    // A terminal that doesn't know its size reports 0, which already means unknown here.
    return size.ws_col;
#endif
}

std::string FitToColumns(std::string line, std::size_t columns) {
    if (columns == 0) return line;
    const std::size_t room = columns - 1;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A UTF-8 continuation byte belongs to the character before it.
        if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;
        // Reached only at the first byte of a character, so the cut falls between characters. With
        // 4 columns the room is 3, and "abcde" is cut at i = 3 to "abc".
        if (characters == room) {
            line.resize(i);
            break;
        }
        ++characters;
    }
    return line;
}

void WriteText(std::FILE* stream, std::string_view utf8) {
    if (stream == nullptr || utf8.empty()) return;
#ifdef _WIN32
    // A console shows bytes in its own code page (437, 850, 1252...), never
    // UTF-8 unless told: it is given characters instead.
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, which then gets the bytes below. The size test
    // keeps the cast to int in range.
    if (handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) &&
        utf8.size() < static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        const int size = static_cast<int>(utf8.size());
        // Without a buffer the call only returns the length needed; 0 means failure and leads to
        // the bytes below.
        const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
        if (length > 0) {
            std::wstring wide(static_cast<std::size_t>(length), L'\0');
            ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
            // What went through the C stream before must come first.
            std::fflush(stream);
            DWORD written = 0;
            if (::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr))
                return;
        }
    }
#endif
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
}

}  // namespace quorvel
