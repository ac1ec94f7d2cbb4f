#pragma once
// The two tab-separated list files: task windows and logger-to-competitor.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace quorvel {

inline constexpr const char* tasksFileName = "tasks.tsv";
inline constexpr const char* loggersFileName = "loggers.tsv";
// A list holds a line per task or logger, a few kilobytes; a file far
// larger is no list of ours, and reading it whole could exhaust memory.
inline constexpr std::size_t maxListFileBytes = 16 * 1024 * 1024;

// How a list's bytes read as characters. The rows keep the file's bytes
// whatever the answer; it only decides how a cell is shown and how what the
// operator types is stored, so that a name written on another machine comes
// back to the files exactly as it was read.
enum class TextEncoding {
    Utf8,      // valid UTF-8 (plain ASCII included)
    EightBit,  // one byte a character, shown with the Western code page
};

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view bytes) noexcept;
// A text that is valid UTF-8 as a whole is UTF-8; any other is 8-bit.
TextEncoding DetectEncoding(std::string_view bytes) noexcept;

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
    // and decides the encoding; false (one blank row left) when it cannot be
    // read or is larger than maxListFileBytes.
    bool Load(const std::filesystem::path& file);
    // Writes every row, blank ones included, "\t"-separated with CR LF,
    // through a temporary file of its own renamed over the list. False on
    // any failure; the old file then stays as it was.
    bool Save(const std::filesystem::path& file) const;
    // The same, with the cause of a failure in error (cleared on success).
    bool Save(const std::filesystem::path& file, std::error_code& error) const;
    // The first row whose column 0 equals key exactly, or nullptr.
    const Row* Find(std::string_view key) const noexcept;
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

// The list file operations under the names the program uses.
bool LoadTasks(TaskList& list, const std::filesystem::path& folder = ".");
bool SaveTasks(const TaskList& list, const std::filesystem::path& folder = ".");
bool LoadLoggers(LoggerList& list, const std::filesystem::path& folder = ".");
bool SaveLoggers(const LoggerList& list, const std::filesystem::path& folder = ".");
// The saves with the cause of a failure in error.
bool SaveTasks(const TaskList& list, const std::filesystem::path& folder, std::error_code& error);
bool SaveLoggers(const LoggerList& list, const std::filesystem::path& folder, std::error_code& error);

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
