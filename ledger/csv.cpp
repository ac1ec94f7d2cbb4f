/*
 * Writes and reads one comma-separated line. CsvLine hands each field to AppendCsvField, which
 * adds quotes where needed, and ParseCsvLine undoes this with a single index that moves from field
 * to field. A field with a line end is quoted on writing but refused on reading, so callers must
 * keep line ends out.
 */
#include "ledger/csv.h"

namespace quorvel {

void AppendCsvField(std::string& line, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        line += field;
        return;
    }
    line += '"';
    // Each turn copies up to and including a quote and adds a second one: a"b goes out as "a""b".
    for (std::size_t quote; (quote = field.find('"')) != std::string_view::npos;) {
        line.append(field.substr(0, quote + 1));
        line += '"';
        field.remove_prefix(quote + 1);
    }
    line += field;
    line += '"';
}

std::string CsvLine(const std::vector<std::string_view>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        AppendCsvField(line, fields[i]);
    }
    return line;
}

std::optional<std::vector<std::string>> ParseCsvLine(std::string_view line) {
    if (line.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    std::vector<std::string> fields(1);
    std::size_t i = 0;
    while (i <= line.size()) {
        std::string& field = fields.back();
        if (i < line.size() && line[i] == '"') {
            // Quoted: up to the quote that is not doubled.
            ++i;
            for (;;) {
                const std::size_t quote = line.find('"', i);
                if (quote == std::string_view::npos) return std::nullopt;
                // The quote found is copied too. If it proves doubled it stays as the one kept; if
                // it closes the field, pop_back removes it.
                field.append(line.substr(i, quote + 1 - i));
                i = quote + 1;
                if (i < line.size() && line[i] == '"') {
                    ++i;  // a doubled quote: one is kept
                    continue;
                }
                field.pop_back();
                break;
            }
            if (i < line.size() && line[i] != ',') return std::nullopt;
        } else {
            const std::size_t end = line.find(',', i);
            const std::string_view bare =
                line.substr(i, end == std::string_view::npos ? line.size() - i : end - i);
            if (bare.find('"') != std::string_view::npos) return std::nullopt;
            field.assign(bare);
            i += bare.size();
        }
        if (i >= line.size()) break;
        ++i;  // the comma
        // Added before looking further, so "a," yields two fields, the second empty.
        fields.emplace_back();
    }
    return fields;
}

}  // namespace quorvel
