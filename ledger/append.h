#pragma once
// Appending whole lines to a journal that one station writes and every
// station reads.
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace quorvel {

// Appends lines (each ending in LF) in order, one write each, and flushes
// them to the disk; written receives how many went in whole. A file that
// ends inside a line (a writer killed mid-write) gets a line end first, so
// that the torn line stays one damaged line and the next is whole.
std::error_code AppendLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                            std::size_t& written) noexcept;

}  // namespace quorvel
