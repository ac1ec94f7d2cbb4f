/*
 * Writes an ExportIndex as lines of text and reads it back. FormatExportIndex puts down a heading,
 * an export line, an optional end line with its run lines, a line for each journal mark and a
 * closing "done"; ParseExportIndex picks the branch by a line's first word and splits the rest
 * into the same fields. The two must change together, field for field. Text that breaks the layout
 * gives nullopt, not a half-filled index.
 */
#include "ledger/exportindex.h"

#include <charconv>
#include <vector>

#include "ledger/journal.h"

namespace quorvel {

namespace {

// Compared whole when parsing, so text under another heading is refused. Change it whenever the
// line layout changes, or old text would be read by new rules.
constexpr std::string_view heading = "quorvel ledger index 2";

std::string Hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Without the cast a negative char would index outside the digits. Byte 0xE9 is 233: 233
        // >> 4 is 14 and 233 & 15 is 9, giving "e9".
        const auto b = static_cast<unsigned char>(c);
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

int Nibble(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> Unhex(std::string_view text) {
    // The mark for an empty tail; its odd length keeps it apart from real hex.
    if (text == "-") return std::string();
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = Nibble(text[i]), low = Nibble(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

template <typename T>
bool Number(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole word: "12x", an empty word and a value too large for T all
    // fail.
    return error == std::errc{} && end == text.data() + text.size();
}

// A file's device and number, "0 0" where the system has none.
std::string Identity(const FileIdentity& identity) {
    return std::to_string(identity.device) + " " + std::to_string(identity.number);
}

// The words of a line, split at single blanks; the last takes the rest.
std::vector<std::string_view> Words(std::string_view line, std::size_t count) {
    // "7 a b c" with a count of 3 gives "7", "a" and "b c", so a last field may hold blanks. Too
    // few blanks give fewer words, which is why callers check the size.
    std::vector<std::string_view> words;
    while (words.size() + 1 < count) {
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) break;
        words.push_back(line.substr(0, blank));
        line.remove_prefix(blank + 1);
    }
    words.push_back(line);
    return words;
}

}  // namespace

std::string FormatExportIndex(const ExportIndex& index) {
    std::string text(heading);
    text += "\nexport " + std::to_string(index.bytes) + " " + std::to_string(index.lastRowBytes) + " " +
            Identity(index.identity) + " " + index.lastRowSha256 + "\n";
    // The end line goes before its runs, since the parser refuses a run with no end to add it to.
    if (index.end) {
        text += "end " + std::to_string(index.end->offset) + " " + index.end->timeUtc + " " +
                index.end->journal + "\n";
        for (const LedgerRecord& record : index.end->run) {
            std::string line = FormatJournalLine(record);
            // Cuts the journal line's two closing characters; the "\n" added below is what the
            // parser splits at.
            line.resize(line.size() - 2);
            text += "run " + line + "\n";
        }
    }
    for (const JournalSet::Mark& mark : index.marks)
        text += "journal " + std::to_string(mark.offset) + " " + Identity(mark.identity) + " " +
                (mark.tail.empty() ? "-" : Hex(mark.tail)) + " " + mark.name + "\n";
    // Shows that the text was written to its end; without it the parser refuses the whole.
    text += "done\n";
    return text;
}

std::optional<ExportIndex> ParseExportIndex(std::string_view text) {
    ExportIndex index;
    bool exported = false, done = false;
    std::size_t lineNumber = 0;
    while (!text.empty() && !done) {
        const std::size_t end = text.find('\n');
        // A last line without its newline was cut short, so nothing is taken.
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (lineNumber++ == 0) {
            if (line != heading) return std::nullopt;
            continue;
        }
        const std::string_view kind = line.substr(0, line.find(' '));
        // For a bare "done" the kind is 4 long and the rest would start at 5, past the end, where
        // substr throws; min holds it at 4 and the rest is empty.
        const std::string_view rest = line.substr(std::min(line.size(), kind.size() + 1));
        if (kind == "export") {
            const auto words = Words(rest, 5);
            if (words.size() != 5 || !Number(words[0], index.bytes) ||
                !Number(words[1], index.lastRowBytes) || !Number(words[2], index.identity.device) ||
                !Number(words[3], index.identity.number))
                return std::nullopt;
            index.lastRowSha256 = words[4];
            exported = true;
        } else if (kind == "end") {
            const auto words = Words(rest, 3);
            JournalSet::End last;
            if (words.size() != 3 || !Number(words[0], last.offset)) return std::nullopt;
            last.timeUtc = words[1];
            last.journal = words[2];
            index.end = std::move(last);
        } else if (kind == "run") {
            std::optional<LedgerRecord> record = ParseJournalLine(rest);
            if (!record || !index.end) return std::nullopt;
            index.end->run.push_back(std::move(*record));
        } else if (kind == "journal") {
            const auto words = Words(rest, 5);
            JournalSet::Mark mark;
            std::optional<std::string> tail;
            if (words.size() != 5 || !Number(words[0], mark.offset) ||
                !Number(words[1], mark.identity.device) || !Number(words[2], mark.identity.number) ||
                !(tail = Unhex(words[3])) || words[4].empty())
                return std::nullopt;
            mark.tail = std::move(*tail);
            mark.name = words[4];
            index.marks.push_back(std::move(mark));
        } else if (kind == "done") {
            done = true;
        } else {
            return std::nullopt;
        }
    }
    if (!exported || !done) return std::nullopt;
    return index;
}

}  // namespace quorvel
