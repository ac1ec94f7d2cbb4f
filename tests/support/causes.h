#pragma once
// Causes of failures as each system words them.

namespace quorvel::test {

// A file in a folder that is not there.
#ifdef _WIN32
inline constexpr const char* missingFolderCause = "Path not found";
#else
inline constexpr const char* missingFolderCause = "No such file or directory";
#endif

// A folder asked for below a file.
#ifdef _WIN32
inline constexpr const char* fileInPathCause = "Path not found";
#else
inline constexpr const char* fileInPathCause = "Not a directory";
#endif

}  // namespace quorvel::test
