/*
 * Gives list tests a temporary folder that lives as long as its object, binary file reads and
 * writes, and a comparison of two byte strings that explains itself. On a mismatch SameBytes hands
 * both texts to LineDiff, which cuts them into lines with their ends kept and prints them through
 * Visible, so a missing CR or a stray tab shows in the failure message. The line views point into
 * the compared texts, which must outlive the diff.
 */
#pragma once
// Helpers of the list tests: a scratch folder and a readable byte diff.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace quorvel::test {

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp overwrites the six X in place, hence the writable string. If it fails, path_
        // stays empty and the destructor removes nothing.
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-lists-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // One object owns the folder: a destroyed copy would remove it while the other still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Line ends, tabs and 8-bit bytes made visible, so that a diff shows what
// really differs.
inline std::string Visible(std::string_view line) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : line) {
        // Where char is signed, 0xE9 would be negative and index outside hex; as unsigned it gives
        // 14 and 9, so \xE9.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c >= 0x7F) { out += "\\x"; out += hex[c >> 4]; out += hex[c & 15]; }
        else out.push_back(ch);
    }
    return out;
}

inline std::vector<std::string_view> LinesKeepingEnds(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        // Including the LF makes "a\nb" give "a\n" and "b", and takes at least one byte per pass,
        // so the loop ends.
        const std::size_t length = lf == std::string_view::npos ? text.size() : lf + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

// Line by line, "-" expected and "+" actual where they differ.
inline std::string LineDiff(std::string_view expected, std::string_view actual) {
    const auto want = LinesKeepingEnds(expected);
    const auto got = LinesKeepingEnds(actual);
    std::ostringstream out;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const bool haveWant = i < want.size();
        const bool haveGot = i < got.size();
        if (haveWant && haveGot && want[i] == got[i]) {
            out << "  " << i + 1 << ": " << Visible(want[i]) << '\n';
            continue;
        }
        if (haveWant) out << "- " << i + 1 << ": " << Visible(want[i]) << '\n';
        if (haveGot) out << "+ " << i + 1 << ": " << Visible(got[i]) << '\n';
    }
    return out.str();
}

inline ::testing::AssertionResult SameBytes(std::string_view expected, std::string_view actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "bytes differ (" << expected.size() << " expected, "
                                         << actual.size() << " actual):\n"
                                         << LineDiff(expected, actual);
}

}  // namespace quorvel::test
