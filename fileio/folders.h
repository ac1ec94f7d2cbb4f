#pragma once
// The data folder as a program finds it at start: there and readable, and
// able to take a new file. Each answer is the system's cause, so that a
// refusal names it ("Read-only file system").
#include <filesystem>
#include <system_error>

namespace quorvel {

// Makes an existing folder the current directory, never creating it: a
// missing folder, a file in its place or a folder that cannot be listed is
// refused with its cause.
std::error_code EnterExistingFolder(const std::filesystem::path& folder) noexcept;

// Whether a new file can be written in folder: a temporary file of this
// program's own is created there and removed at once. Nothing is left.
std::error_code FolderWritable(const std::filesystem::path& folder) noexcept;

}  // namespace quorvel
