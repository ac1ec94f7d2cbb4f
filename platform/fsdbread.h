#pragma once
// Reading the competition program's file (*.fsdb) with Qt's XML reader,
// which knows the file's declared encoding, its character references and
// what is not well-formed; the core gets plain UTF-8 values.
#include <filesystem>
#include <optional>
#include <string>

#include "export/fsdb.h"

namespace quorvel {

// The competition's participants and tasks; nothing, with error saying why
// (the system's cause, or the XML reader's and the line), when the file
// cannot be read or is not such a file.
std::optional<FsdbCompetition> ReadFsdb(const std::filesystem::path& file, std::string& error);
// The same from the file's bytes.
std::optional<FsdbCompetition> ParseFsdb(const std::string& bytes, std::string& error);

}  // namespace quorvel
