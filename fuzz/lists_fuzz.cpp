// List files as anyone may have edited them. Reading takes any bytes for
// either list; writing rows and reading them back gives the same rows, with
// the characters a cell cannot hold (tab, CR, LF) written as blanks.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "lists/lists.h"

namespace {

template <std::size_t Columns>
using Rows = std::vector<std::array<std::string, Columns>>;

// Whether `back` is `cell` with each tab, CR and LF a blank. Compared in
// place: a copy of every cell would cost more than the code under test.
bool IsBlanked(std::string_view back, std::string_view cell) {
    if (back.size() != cell.size()) return false;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char c = cell[i];
        if (back[i] != (c == '\t' || c == '\r' || c == '\n' ? ' ' : c)) return false;
    }
    return true;
}

// Rows read back from what FormatListText made of `rows` are `rows`, cell by
// cell, with the characters a cell cannot hold as blanks.
template <std::size_t Columns>
void CheckReadBack(const Rows<Columns>& rows) {
    const Rows<Columns> back = quorvel::ParseListText<Columns>(quorvel::FormatListText<Columns>(rows));
    FUZZ_CHECK(back.size() == rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < Columns; ++c) FUZZ_CHECK(IsBlanked(back[r][c], rows[r][c]));
}

template <std::size_t Columns>
void CheckParse(std::string_view text) {
    const Rows<Columns> rows = quorvel::ParseListText<Columns>(text);
    FUZZ_CHECK(!rows.empty());
    // One row per line: the LFs, plus a last line without one.
    std::size_t lines = 0;
    for (const char c : text) lines += c == '\n';
    if (!text.empty() && text.back() != '\n') ++lines;
    FUZZ_CHECK(rows.size() == (lines == 0 ? 1 : lines));
    for (const auto& row : rows)
        for (const auto& cell : row)
            FUZZ_CHECK(cell.find('\t') == std::string::npos && cell.find('\n') == std::string::npos);
    // What was read, written again and read back, is what was read, each CR
    // left inside a cell now a blank.
    CheckReadBack<Columns>(rows);
}

// Rows built straight from the input: 0x00 ends a cell, 0x01 a row; every
// other byte, tabs and line ends included, is cell text.
template <std::size_t Columns>
void CheckRoundTrip(std::string_view text) {
    Rows<Columns> rows(1);
    std::size_t column = 0;
    for (const char c : text) {
        if (c == '\x00') {
            if (++column == Columns) column = 0, rows.emplace_back();
        } else if (c == '\x01') {
            column = 0;
            rows.emplace_back();
        } else {
            rows.back()[column].push_back(c);
        }
    }
    CheckReadBack<Columns>(rows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckParse<3>(text);
    CheckParse<4>(text);
    CheckRoundTrip<3>(text);
    CheckRoundTrip<4>(text);
    return 0;
}
