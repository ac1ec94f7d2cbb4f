/*
 * Looks in a folder for a file whose B records equal a given list, line for line and in order.
 * FindSameFixes narrows the candidates in steps of rising cost: the name, the file type and size,
 * a hints filter if the folder has one, and last the text itself. The name tests come from
 * CopiesOf and SavesOf, the list to look for from FixLines or FixLinesOf. The hints sit in a
 * process-wide list under one mutex; a FolderFixesHints object adds its entry when made and
 * removes it when destroyed.
 */
#include "flightlog/samefixes.h"

#include <fstream>
#include <iterator>
#include <mutex>

#include "fileio/fileio.h"
#include "flightlog/filenames.h"
#include "flightlog/igc.h"
#include "flightlog/igcread.h"

namespace quorvel {

namespace {

constexpr std::string_view igcSuffix = ".igc";

// The length test comes first because the subtraction would wrap for a text shorter than the
// ending, and substr would then throw.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The folders' hints, by the folder's absolute path; the newest last.
struct HintsOfFolder {
    std::string folder;
    // Tells apart several entries for the same folder, so that each owner removes just its own.
    unsigned long long id;
    FixesHints hints;
};
// Guards both the list and the counter below.
std::mutex hintsMutex;
std::vector<HintsOfFolder> hintsOfFolders;
unsigned long long hintsMade = 0;

// Purely textual: symbolic links are not resolved, so two routes to one folder give different
// keys.
std::string FolderKey(const std::filesystem::path& folder) {
    std::error_code ignored;
    // "", "." and "./" are the current folder; "/data/" is "/data".
    std::filesystem::path key =
        std::filesystem::absolute(folder.empty() ? std::filesystem::path(".") : folder, ignored)
            .lexically_normal();
    if (key.has_relative_path() && key.filename().empty()) key = key.parent_path();
    return PathText(key);
}

FixesHints HintsFor(const std::filesystem::path& folder) {
    // The hints are handed back as a copy, so the lock is not held while they run or while files
    // are read.
    const std::lock_guard lock(hintsMutex);
    if (hintsOfFolders.empty()) return {};
    const std::string key = FolderKey(folder);
    // Newest first; once the newest entry is removed, the one made before it for the same folder
    // answers again.
    for (auto it = hintsOfFolders.rbegin(); it != hintsOfFolders.rend(); ++it) {
        if (it->folder == key) return it->hints;
    }
    return {};
}

}  // namespace

std::vector<std::string> FixLines(std::string_view igcText) {
    std::vector<std::string> fixes;
    std::size_t from = 0;
    while (from < igcText.size()) {
        std::size_t end = igcText.find('\n', from);
        // A last line without a line end still counts; from then passes the size and the loop
        // ends.
        if (end == std::string_view::npos) end = igcText.size();
        std::string_view line = igcText.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line.front() == 'B') fixes.emplace_back(line);
        from = end + 1;
    }
    return fixes;
}

std::vector<std::string> FixLinesOf(const TMlrLogData& log, IgcRange range) {
    std::vector<std::string> fixes;
    // Line ends are stripped so that these strings compare equal to what FixLines takes from a
    // file.
    ForEachFix(log, range, [&](std::string_view line) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        fixes.emplace_back(line);
    });
    return fixes;
}

std::optional<std::string> FindSameFixes(const std::filesystem::path& folder,
                                         const std::function<bool(std::string_view)>& matches,
                                         const std::vector<std::string>& fixes) {
    // An empty list would otherwise equal that of any file without B records.
    if (fixes.empty()) return std::nullopt;
    const FixesHints hints = HintsFor(folder);
    // Built once for these fixes, then asked about each file.
    const FixesFilter mayHold = hints ? hints(fixes) : FixesFilter{};
    // The folder may hold thousands of files: only the names are looked at.
    std::vector<std::string> named;
    if (ListNames(folder, [&](std::string_view name) {
            if (matches(name)) named.emplace_back(name);
        }))
        return std::nullopt;
    for (const std::string& name : named) {
        const std::filesystem::path path = folder / Utf8Path(name);
        std::error_code ec;
        // A folder (or anything else) under a track's name holds no fixes.
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        // No track a logger holds comes near this; larger is not ours.
        const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
        if (bytes > maxCopyBytes || ec) continue;
        if (mayHold && !mayHold(name, bytes)) continue;
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Only B records are compared, so files with different headers or events can still match;
        // one fix more or fewer is a mismatch.
        if (FixLines(text) == fixes) return name;
    }
    return std::nullopt;
}

FolderFixesHints::FolderFixesHints(const std::filesystem::path& folder, FixesHints hints)
    : folder_(FolderKey(folder)) {
    const std::lock_guard lock(hintsMutex);
    id_ = ++hintsMade;
    hintsOfFolders.push_back({folder_, id_, std::move(hints)});
}

FolderFixesHints::~FolderFixesHints() {
    const std::lock_guard lock(hintsMutex);
    std::erase_if(hintsOfFolders, [this](const HintsOfFolder& h) { return h.id == id_; });
}

std::function<bool(std::string_view)> CopiesOf(std::string_view serialNumber) {
    // The copy's name for the first second of 1970 gives the part before
    // the date: "MLR-<serial>-".
    const std::string sample = DownloadCopyFileName(serialNumber, 0).value_or("");
    // 8 + 1 + 6 + 4 = 19 characters.
    constexpr std::size_t stamp = std::string_view("19700101-000000.igc").size();
    // With no name for this serial number the sample is empty, and the test returned matches
    // nothing.
    if (sample.size() <= stamp) return [](std::string_view) { return false; };
    const std::string prefix = sample.substr(0, sample.size() - stamp);
    return [prefix](std::string_view name) {
        // The exact length is what keeps out "-partial" copies, which are 8 characters longer; the
        // date and time characters themselves are not checked.
        return name.size() == prefix.size() + stamp && name.substr(0, prefix.size()) == prefix &&
               EndsWith(name, igcSuffix);
    };
}

std::function<bool(std::string_view)> SavesOf(std::string_view competitorId, std::string_view taskNumber,
                                              const NameEncodings& encodings) {
    // "<id>T<task>V" then a version, then ".igc" or "_<names>.igc".
    const std::string sample = SaveRangeFileName(competitorId, taskNumber, '1', {}, encodings);
    // Cuts the one-character version and the suffix off the sample, leaving the part up to and
    // including the "V".
    const std::string prefix = sample.substr(0, sample.size() - 1 - igcSuffix.size());
    return [prefix](std::string_view name) {
        // This minimum length also makes the index and the front() below valid.
        if (name.size() < prefix.size() + 1 + igcSuffix.size() || name.substr(0, prefix.size()) != prefix)
            return false;
        if (saveVersions.find(name[prefix.size()]) == std::string_view::npos) return false;
        const std::string_view rest = name.substr(prefix.size() + 1);
        // After the version, ".igc" and "_x.igc" pass but "x.igc" does not.
        return EndsWith(rest, igcSuffix) && (rest == igcSuffix || rest.front() == '_');
    };
}

}  // namespace quorvel
