#pragma once
// The console the progress line is redrawn on: a line longer than the
// console wraps, and every redraw then adds a line instead of replacing one.
#include <cstddef>
#include <cstdio>
#include <string>

namespace quorvel {

// The width in columns of the console stream writes to; 0 when it is not a
// console or its width is not known.
std::size_t ConsoleColumns(std::FILE* stream);

// line cut to at most columns - 1 characters (Windows' console wraps a line
// that fills its last column), never inside a UTF-8 character. columns 0:
// unchanged.
std::string FitToColumns(std::string line, std::size_t columns);

}  // namespace quorvel
