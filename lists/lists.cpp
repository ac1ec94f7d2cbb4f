// Reading, writing and looking up the two tab-separated list files.
#include "lists/lists.h"

#include <chrono>
#include <fstream>
#include <system_error>
#include <utility>

#include "fileio/fileio.h"
#include "fileio/freshread.h"
#include "fileio/sharedlock.h"

namespace quorvel {

namespace {

// One line of the file (its line end already removed) spread over the
// columns by position. Text after the last column's tab is not ours to keep.
template <std::size_t Columns>
std::array<std::string, Columns> SplitFields(std::string_view line) {
    std::array<std::string, Columns> row{};
    for (std::size_t column = 0; column < Columns; ++column) {
        const std::size_t tab = line.find('\t');
        row[column] = std::string(line.substr(0, tab));
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
    }
    return row;
}

// A tab, CR or LF inside a cell would shift the fields or split the row when
// the file is read back, so each is written as a blank.
void AppendCell(std::string& out, const std::string& cell) {
    for (const char c : cell) {
        out.push_back(c == '\t' || c == '\r' || c == '\n' ? ' ' : c);
    }
}

// Size and modification time (nanoseconds since 1970) of a regular file.
std::optional<std::pair<std::uintmax_t, std::int64_t>> StatOf(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    const auto time = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    const auto since = std::chrono::file_clock::to_sys(time).time_since_epoch();
    return std::pair{
        size, static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count())};
}

// The file as it is now, also on a share whose caches still hold another
// station's earlier version. A folder in the list's place, an I/O error or
// a file past maxListFileBytes (std::errc::file_too_large) is no list.
std::error_code ReadWholeFile(const std::filesystem::path& file, std::string& bytes) {
    return ReadFreshFile(file, bytes, maxListFileBytes);
}

// The UTF-8 of 8-bit text, byte by byte through Windows-1252, every byte
// kept as a character of its own.
std::string EightBitAsUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const char16_t c = WesternCharacter(static_cast<unsigned char>(byte));
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

template <typename Row>
void RowsAsUtf8(std::vector<Row>& rows) {
    for (Row& row : rows) {
        for (std::string& cell : row) cell = EightBitAsUtf8(cell);
    }
}

std::optional<std::string> Cell(const auto* row, std::size_t column) {
    if (row == nullptr) return std::nullopt;
    return (*row)[column];
}

}  // namespace

template <std::size_t Columns>
std::vector<std::array<std::string, Columns>> ParseListText(std::string_view text) {
    std::vector<std::array<std::string, Columns>> rows;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
        // A CR before the LF belongs to the line end; so does a CR ending
        // the file, the rest of a CR LF that was cut off.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        rows.push_back(SplitFields<Columns>(line));
    }
    if (rows.empty()) rows.emplace_back();
    return rows;
}

template <std::size_t Columns>
std::string FormatListText(const std::vector<std::array<std::string, Columns>>& rows) {
    std::string out;
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < Columns; ++column) {
            if (column > 0) out.push_back('\t');
            AppendCell(out, row[column]);
        }
        out += "\r\n";
    }
    return out;
}

template <std::size_t Columns>
std::error_code ListRows<Columns>::Load(const std::filesystem::path& file) {
    std::string bytes;
    if (const std::error_code error = ReadWholeFile(file, bytes)) {
        rows.assign(1, Row{});
        encoding = TextEncoding::Utf8;
        toUtf8 = false;
        baseRows = rows;
        disk = ListFileStamp{};
        return error;
    }
    rows = ParseListText<Columns>(bytes);
    encoding = DetectEncoding(bytes);
    Remember(std::move(bytes), file);
    return {};
}

template <std::size_t Columns>
void ListRows<Columns>::ConvertToUtf8() {
    if (encoding == TextEncoding::Utf8) return;
    RowsAsUtf8(rows);
    RowsAsUtf8(baseRows);
    encoding = TextEncoding::Utf8;
    toUtf8 = true;
}

template <std::size_t Columns>
auto ListRows<Columns>::RowsOf(std::string_view bytes) const -> std::vector<Row> {
    std::vector<Row> parsed = ParseListText<Columns>(bytes);
    if (toUtf8 && DetectEncoding(bytes) == TextEncoding::EightBit) RowsAsUtf8(parsed);
    return parsed;
}

template <std::size_t Columns>
void ListRows<Columns>::Remember(std::string bytes, const std::filesystem::path& file) {
    toUtf8 = false;
    baseRows = ParseListText<Columns>(bytes);
    disk = ListFileStamp{};
    if (const auto stat = StatOf(file)) {
        disk.present = true;
        disk.size = stat->first;
        disk.modified = stat->second;
    }
    disk.bytes = std::move(bytes);
}

template <std::size_t Columns>
bool ListRows<Columns>::ChangedOnDisk(const std::filesystem::path& file) const {
    const auto stat = StatOf(file);
    if (!stat || !disk.present) return stat.has_value() != disk.present;
    if (stat->first != disk.size || stat->second != disk.modified) return true;
    // Same size and time: a clock too coarse, or a change within its tick.
    std::string bytes;
    if (ReadWholeFile(file, bytes)) return false;
    return bytes != disk.bytes;
}

template <std::size_t Columns>
bool ListRows<Columns>::Refresh(const std::filesystem::path& file) {
    if (UnsavedEdits() || !ChangedOnDisk(file)) return false;
    std::string bytes;
    if (ReadWholeFile(file, bytes)) return false;
    rows = ParseListText<Columns>(bytes);
    encoding = DetectEncoding(bytes);
    Remember(std::move(bytes), file);
    return true;
}

template <std::size_t Columns>
SharedSave<Columns> ListRows<Columns>::SaveShared(const std::filesystem::path& file, KeepRows keep) {
    SharedSave<Columns> result;
    SharedLock lock;
    if ((result.error = lock.Acquire(LockFileFor(file)))) {
        result.outcome = SharedSaveOutcome::Failed;
        return result;
    }
    std::vector<Row> merged = rows;
    std::string now;
    const bool present = !ReadWholeFile(file, now);
    // Changed since read: another station saved it. A file that is gone
    // or unreadable now has no rows to merge; this station's are written.
    if (present && (!disk.present || now != disk.bytes)) {
        MergedRows<Columns> three = MergeRows<Columns>(baseRows, rows, RowsOf(now), keep);
        if (!three.conflicts.empty() && keep == KeepRows::Ask) {
            result.outcome = SharedSaveOutcome::Conflict;
            result.conflicts = std::move(three.conflicts);
            return result;
        }
        merged = std::move(three.rows);
    }
    std::string bytes = FormatListText<Columns>(merged);
    if ((result.error = ReplaceAtomically(file, bytes))) {
        result.outcome = SharedSaveOutcome::Failed;
        return result;
    }
    Remember(std::move(bytes), file);
    // As the file now reads back: a tab or line end inside a cell went as a
    // blank.
    rows = baseRows;
    return result;
}

template <std::size_t Columns>
std::error_code ListRows<Columns>::Save(const std::filesystem::path& file) const {
    return ReplaceAtomically(file, FormatListText<Columns>(rows));
}

template <std::size_t Columns>
auto ListRows<Columns>::Find(std::string_view key) const noexcept -> const Row* {
    for (const Row& row : rows) {
        if (row[0] == key) return &row;
    }
    return nullptr;
}

template struct ListRows<3>;
template struct ListRows<4>;
template std::vector<std::array<std::string, 3>> ParseListText<3>(std::string_view);
template std::vector<std::array<std::string, 4>> ParseListText<4>(std::string_view);
template std::string FormatListText<3>(const std::vector<std::array<std::string, 3>>&);
template std::string FormatListText<4>(const std::vector<std::array<std::string, 4>>&);

std::optional<std::string> TaskList::FindTaskDate(std::string_view task) const { return Cell(Find(task), 1); }
std::optional<std::string> TaskList::FindTaskStart(std::string_view task) const {
    return Cell(Find(task), 2);
}
std::optional<std::string> TaskList::FindTaskFinish(std::string_view task) const {
    return Cell(Find(task), 3);
}

std::optional<std::string> LoggerList::FindCompetitorId(std::string_view serial) const {
    return Cell(Find(serial), 1);
}
std::optional<std::string> LoggerList::FindCompetitorNames(std::string_view serial) const {
    return Cell(Find(serial), 2);
}

std::error_code LoadTasks(TaskList& list, const std::filesystem::path& folder) {
    return list.Load(folder / tasksFileName);
}
std::error_code SaveTasks(const TaskList& list, const std::filesystem::path& folder) {
    return list.Save(folder / tasksFileName);
}
std::error_code LoadLoggers(LoggerList& list, const std::filesystem::path& folder) {
    return list.Load(folder / loggersFileName);
}
std::error_code SaveLoggers(const LoggerList& list, const std::filesystem::path& folder) {
    return list.Save(folder / loggersFileName);
}

}  // namespace quorvel
