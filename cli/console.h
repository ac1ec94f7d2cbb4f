#pragma once
// The console the progress line is redrawn on: a line longer than the
// console wraps, and every redraw then adds a line instead of replacing one.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace quorvel {

// The width in columns of the console stream writes to; 0 when it is not a
// console or its width is not known.
std::size_t ConsoleColumns(std::FILE* stream);

// line cut to at most columns - 1 characters (Windows' console wraps a line
// that fills its last column), never inside a UTF-8 character. columns 0:
// unchanged.
std::string FitToColumns(std::string line, std::size_t columns);

// Writes UTF-8 text to stream so that its characters show as they are: a
// Windows console gets them as UTF-16 whatever its code page; files, pipes
// and every stream elsewhere get the UTF-8 bytes.
void WriteText(std::FILE* stream, std::string_view utf8);

}  // namespace quorvel
