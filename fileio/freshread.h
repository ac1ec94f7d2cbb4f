#pragma once
// Reading a small file that other stations replace on a shared folder. A
// network file system keeps what it learnt of a file for a while: a plain
// read right after another station's replacement can give the old bytes,
// or the new file cut off at the old size. Where the file system takes it,
// the read bypasses those caches and asks the server.
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace quorvel {

// The whole file into bytes; std::errc::file_too_large past limit bytes.
std::error_code ReadFreshFile(const std::filesystem::path& file, std::string& bytes, std::size_t limit);

}  // namespace quorvel
