#pragma once
// What an export takes from the competition program's file (*.fsdb, XML):
// its participants and its tasks, as plain text read by the front end's XML
// reader. The file comes from outside: a task's tracklog_folder is resolved
// so that it never leads out of the file's own folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// FsCompetition/FsParticipants/FsParticipant.
struct FsdbParticipant {
    std::string id;      // the competitor id
    std::string name;    // UTF-8
    std::string civlId;  // "CIVLID"; may be empty or not a number

    bool operator==(const FsdbParticipant&) const = default;
};

// FsCompetition/FsTasks/FsTask.
struct FsdbTask {
    std::string id;  // empty when the element has none
    std::string name;
    std::string tracklogFolder;  // relative to the .fsdb, '\' or '/' between folders

    bool operator==(const FsdbTask&) const = default;
};

struct FsdbCompetition {
    std::vector<FsdbParticipant> participants;
    std::vector<FsdbTask> tasks;
};

// The participant whose id is the same number as id ("007" and "7"), or
// nullptr.
const FsdbParticipant* FindParticipant(const FsdbCompetition& competition, std::string_view id) noexcept;
// The task whose id is the same number as task; a task without an id
// attribute is found by its place (the first is 1). nullptr when none is.
const FsdbTask* FindTask(const FsdbCompetition& competition, std::string_view task) noexcept;

// The folder that tracklog_folder names, under the .fsdb's folder: its
// parts between '\' and '/' each a folder inside the last; "." and empty
// parts skipped. Nothing for a folder that would lead elsewhere: an
// absolute path, a drive ("C:"), a ".." part, or a part that no file system
// we share takes (a control character, one of : * ? " < > |, or a Windows
// device name such as CON or com1.txt); nothing
// too for a text without any folder in it.
std::optional<std::filesystem::path> TracklogFolder(const std::filesystem::path& fsdbFolder,
                                                    std::string_view tracklogFolder);

}  // namespace quorvel
