// Reading, writing and looking up the two tab-separated list files.
#include "lists/lists.h"

#include <fstream>
#include <system_error>

#include "fileio/fileio.h"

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

bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return false;
    bytes.clear();
    char buffer[8192];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > maxListFileBytes) return false;
    }
    // A read error (a folder in the list's place, an I/O error) sets badbit;
    // a plain end of file only sets eof and fail.
    return !in.bad();
}

std::optional<std::string> Cell(const auto* row, std::size_t column) {
    if (row == nullptr) return std::nullopt;
    return (*row)[column];
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) noexcept {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // The second byte's range rules out overlong forms, surrogates and
        // code points past U+10FFFF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (bytes.size() - i < length) return false;
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < 0x80 || next > 0xBF) return false;
        }
        i += length;
    }
    return true;
}

TextEncoding DetectEncoding(std::string_view bytes) noexcept {
    return IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::EightBit;
}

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
bool ListRows<Columns>::Load(const std::filesystem::path& file) {
    std::string bytes;
    if (!ReadWholeFile(file, bytes)) {
        rows.assign(1, Row{});
        encoding = TextEncoding::Utf8;
        return false;
    }
    rows = ParseListText<Columns>(bytes);
    encoding = DetectEncoding(bytes);
    return true;
}

template <std::size_t Columns>
bool ListRows<Columns>::Save(const std::filesystem::path& file, std::error_code& error) const {
    error = ReplaceAtomically(file, FormatListText<Columns>(rows));
    return !error;
}

template <std::size_t Columns>
bool ListRows<Columns>::Save(const std::filesystem::path& file) const {
    std::error_code error;
    return Save(file, error);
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

bool LoadTasks(TaskList& list, const std::filesystem::path& folder) {
    return list.Load(folder / tasksFileName);
}
bool SaveTasks(const TaskList& list, const std::filesystem::path& folder) {
    return list.Save(folder / tasksFileName);
}
bool SaveTasks(const TaskList& list, const std::filesystem::path& folder, std::error_code& error) {
    return list.Save(folder / tasksFileName, error);
}
bool LoadLoggers(LoggerList& list, const std::filesystem::path& folder) {
    return list.Load(folder / loggersFileName);
}
bool SaveLoggers(const LoggerList& list, const std::filesystem::path& folder) {
    return list.Save(folder / loggersFileName);
}
bool SaveLoggers(const LoggerList& list, const std::filesystem::path& folder, std::error_code& error) {
    return list.Save(folder / loggersFileName, error);
}

}  // namespace quorvel
