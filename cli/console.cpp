#include "cli/console.h"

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
    const int columns = info.srWindow.Right - info.srWindow.Left + 1;
    return columns > 0 ? static_cast<std::size_t>(columns) : 0;
#else
    winsize size{};
    if (::ioctl(::fileno(stream), TIOCGWINSZ, &size) != 0) return 0;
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
        if (characters == room) {
            line.resize(i);
            break;
        }
        ++characters;
    }
    return line;
}

}  // namespace quorvel
