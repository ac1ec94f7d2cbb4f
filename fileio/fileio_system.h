#pragma once
// What fileio.cpp needs from the system side it is built with
// (fileio.cpp itself on Linux, fileio_win.cpp on Windows).
#include <cstdint>

namespace quorvel {

// This process's id, for the temporary names.
std::uint32_t ProcessId() noexcept;

}  // namespace quorvel
