#pragma once
// Reading a small file that other stations replace on a shared folder. A
// network file system keeps what it learnt of a file for a while: a plain
// read right after another station's replacement can give the old bytes,
// or the new file cut off at the old size. Where the file system takes it,
// the read bypasses those caches and asks the server.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace quorvel {

// The whole file into bytes; std::errc::file_too_large past limit bytes.
std::error_code ReadFreshFile(const std::filesystem::path& file, std::string& bytes, std::size_t limit);

// What tells one file from another under the same name: the file system's
// number of it where it has one (0 where not, as on Windows).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The bytes of file from offset from to its end, read as ReadFreshFile reads
// (a file shorter than from gives none); std::errc::file_too_large when the
// file would pass limit bytes. identity receives the file's.
std::error_code ReadFreshFrom(const std::filesystem::path& file, std::uint64_t from, std::string& bytes,
                              std::size_t limit, FileIdentity& identity);

}  // namespace quorvel
