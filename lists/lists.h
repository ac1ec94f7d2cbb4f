#pragma once
// The two tab-separated list files: task windows and logger-to-competitor.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "fileio/nametext.h"

namespace quorvel {

inline constexpr const char* tasksFileName = "tasks.tsv";
inline constexpr const char* loggersFileName = "loggers.tsv";
// A list holds a line per task or logger, a few kilobytes; a file far
// larger is no list of ours, and reading it whole could exhaust memory.
inline constexpr std::size_t maxListFileBytes = 16 * 1024 * 1024;

// How a list's bytes read as characters (TextEncoding). The rows keep the
// file's bytes whatever the answer; it only decides how a cell is shown, how
// what the operator types is stored, and how a cell becomes part of a file
// name, so that a name written on another machine comes back to the files
// exactly as it was read.

// A list file as it was when its rows were read or last saved, to notice
// another station's change: size, time and content, since a network file
// system passes on no change notices and a coarse clock can hide a change.
struct ListFileStamp {
    bool present = false;
    std::uintmax_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since 1970
    std::string bytes;
};

// What saving a list that others share came to.
enum class SharedSaveOutcome {
    Saved,     // written: this station's rows with the other stations' changes
    Conflict,  // another station changed the same rows: nothing written
    Failed,    // nothing written, the error says why
};

// How rows that both this station and another changed are settled.
enum class KeepRows { Ask, Mine, Theirs };

// Rows from the start of a list in an edit that crosses another station's:
// the row as it was (none for a row added), and each side's version (none
// where that side removed it).
template <std::size_t Columns>
struct RowConflict {
    using Row = std::array<std::string, Columns>;
    std::optional<Row> base;
    std::optional<Row> mine;
    std::optional<Row> theirs;
};

// What a save of a shared list did: on Failed the cause, on Conflict the
// rows both stations changed.
template <std::size_t Columns>
struct SharedSave {
    SharedSaveOutcome outcome = SharedSaveOutcome::Saved;
    std::error_code error;
    std::vector<RowConflict<Columns>> conflicts;
};

// Three lists merged row by row: the rows read (base), this station's rows
// (mine) and the file's rows now (theirs). A row only one side changed or
// removed takes that side's change; rows added on both sides are all kept
// (theirs first, as the file already holds them), an identical row once. A
// row both sides changed differently, and rows both sides put in under the
// same key (column 0) with other cells, are settled by keep: with
// KeepRows::Ask they are listed in conflicts (an added row without a base)
// and take mine. Keys repeated before the edit, or by one side alone, stay.
template <std::size_t Columns>
struct MergedRows {
    std::vector<std::array<std::string, Columns>> rows;
    std::vector<RowConflict<Columns>> conflicts;
};
template <std::size_t Columns>
MergedRows<Columns> MergeRows(const std::vector<std::array<std::string, Columns>>& base,
                              const std::vector<std::array<std::string, Columns>>& mine,
                              const std::vector<std::array<std::string, Columns>>& theirs, KeepRows keep);

// Rows of a list with a fixed number of columns. There is always at least
// one row (an empty list is one blank row), as the editors show it.
template <std::size_t Columns>
struct ListRows {
    using Row = std::array<std::string, Columns>;
    std::vector<Row> rows{Row{}};
    // Decided from the whole file when it is read; a list that could not be
    // read (or has no bytes) takes UTF-8.
    TextEncoding encoding = TextEncoding::Utf8;

    // Replaces all rows from the file, one row per line whatever its length,
    // and decides the encoding. On failure one blank row is left and the
    // error names the cause: the system's, or std::errc::file_too_large for
    // a file larger than maxListFileBytes.
    [[nodiscard]] std::error_code Load(const std::filesystem::path& file);
    // Writes every row, blank ones included, "\t"-separated with CR LF,
    // through a temporary file of its own renamed over the list. On failure
    // the old file stays as it was and the error names the cause.
    [[nodiscard]] std::error_code Save(const std::filesystem::path& file) const;
    // The first row whose column 0 equals key exactly, or nullptr.
    const Row* Find(std::string_view key) const noexcept;

    // Several stations share a list: the rows as the file held them when
    // read or last saved, and the file then.
    std::vector<Row> baseRows{Row{}};
    ListFileStamp disk;

    // The rows differ from what was read or saved last, or the list was
    // turned into UTF-8 and not yet saved so.
    bool UnsavedEdits() const { return rows != baseRows || toUtf8; }
    // Turns an 8-bit list into UTF-8: every cell's bytes become the UTF-8 of
    // the characters they read as (Windows-1252), so that the list can hold
    // any character. The file follows at the next save; until then another
    // station's 8-bit rows are read the same way when merged.
    void ConvertToUtf8();
    // The file is not what it was when the rows were read or saved (by
    // size, time or content).
    bool ChangedOnDisk(const std::filesystem::path& file) const;
    // Reads the file again when it changed on disk and the rows hold no
    // unsaved edit; true when the rows were read again. A file that cannot
    // be read now leaves the rows as they are.
    bool Refresh(const std::filesystem::path& file);
    // Saves the rows into a file that other stations may have changed
    // since it was read: their changes are merged in (MergeRows), under a
    // lock that keeps two stations' saves from crossing. On Saved the rows
    // are what was written. On Conflict (keep Ask) the result lists the rows
    // both changed and nothing is written; save again with Mine or Theirs.
    [[nodiscard]] SharedSave<Columns> SaveShared(const std::filesystem::path& file, KeepRows keep);

private:
    void Remember(std::string bytes, const std::filesystem::path& file);
    // Rows of the file as this list reads them now.
    std::vector<Row> RowsOf(std::string_view bytes) const;

    bool toUtf8 = false;
};

// Task # / Date / Start / Finish, all local time.
struct TaskList : ListRows<4> {
    std::optional<std::string> FindTaskDate(std::string_view task) const;
    std::optional<std::string> FindTaskStart(std::string_view task) const;
    std::optional<std::string> FindTaskFinish(std::string_view task) const;
};

// Serial Number / Comp # / Comp Name(s).
struct LoggerList : ListRows<3> {
    std::optional<std::string> FindCompetitorId(std::string_view serial) const;
    std::optional<std::string> FindCompetitorNames(std::string_view serial) const;
};

// The list file operations under the names the program uses, on the list's
// file in folder; each returns the cause of a failure, empty on success.
[[nodiscard]] std::error_code LoadTasks(TaskList& list, const std::filesystem::path& folder = ".");
[[nodiscard]] std::error_code SaveTasks(const TaskList& list, const std::filesystem::path& folder = ".");
[[nodiscard]] std::error_code LoadLoggers(LoggerList& list, const std::filesystem::path& folder = ".");
[[nodiscard]] std::error_code SaveLoggers(const LoggerList& list, const std::filesystem::path& folder = ".");

// Parses one list file's bytes into rows (exposed for tests and fuzzing): a
// line ends at LF (a CR before it dropped), fields go by position between
// tabs, missing ones are empty, text after the last column's tab is ignored.
// No bytes give one blank row.
template <std::size_t Columns>
std::vector<std::array<std::string, Columns>> ParseListText(std::string_view text);
// Formats rows as the file holds them; a tab, CR or LF inside a cell is
// written as a blank so that fields and rows stay where they are.
template <std::size_t Columns>
std::string FormatListText(const std::vector<std::array<std::string, Columns>>& rows);

}  // namespace quorvel
