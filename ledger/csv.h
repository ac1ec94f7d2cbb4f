#pragma once
// The ledger's lines as RFC 4180 comma-separated values: a field is quoted
// when it holds a comma, a quote or a line end (a quote inside doubled), and
// left bare otherwise. The ledger's fields never hold a line end, so one
// record is one line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The fields joined by commas, each quoted where needed; no line end.
std::string CsvLine(const std::vector<std::string_view>& fields);
void AppendCsvField(std::string& line, std::string_view field);

// The fields of one line (no line end). Nothing when the line is not
// well-formed: a quote inside a bare field, text after a closing quote, an
// unclosed quote, or a line end anywhere.
std::optional<std::vector<std::string>> ParseCsvLine(std::string_view line);

}  // namespace quorvel
