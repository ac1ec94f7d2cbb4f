/*
 * Finds participants and tasks in a competition already held in memory, and turns a task's folder
 * text into a path below the competition's own folder. The lookups hand back pointers into the
 * caller's object, so these last only while its vectors stay unchanged. The folder is worked out
 * from the text alone, part by part, and one unacceptable part refuses the whole text.
 */
#include "export/fsdb.h"

#include "fileio/fileio.h"
#include "ledger/day.h"

namespace quorvel {

namespace {

// CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any case and with any
// extension: Windows opens the device, not a folder of that name.
bool WindowsDeviceName(std::string_view part) noexcept {
    // "com1.tar.gz" is tested as "COM1"; "COM10" has five characters and passes.
    part = part.substr(0, part.find('.'));
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    std::string name;
    for (const char c : part) name += upper(c);
    if (name == "CON" || name == "PRN" || name == "AUX" || name == "NUL") return true;
    return name.size() == 4 && (name.starts_with("COM") || name.starts_with("LPT")) && name[3] >= '1' &&
           name[3] <= '9';
}

}  // namespace

const FsdbParticipant* FindParticipant(const FsdbCompetition& competition, std::string_view id) noexcept {
    for (const FsdbParticipant& p : competition.participants) {
        if (SameNumber(p.id, id)) return &p;
    }
    return nullptr;
}

const FsdbTask* FindTask(const FsdbCompetition& competition, std::string_view task) noexcept {
    for (std::size_t i = 0; i < competition.tasks.size(); ++i) {
        const FsdbTask& t = competition.tasks[i];
        // An id outranks the place: a second task with id "5" answers to "5" and not to "2".
        if (t.id.empty() ? SameNumber(std::to_string(i + 1), task) : SameNumber(t.id, task)) return &t;
    }
    return nullptr;
}

std::optional<std::filesystem::path> TracklogFolder(const std::filesystem::path& fsdbFolder,
                                                    std::string_view tracklogFolder) {
    const std::string_view text = tracklogFolder;
    if (text.empty() || text.front() == '\\' || text.front() == '/') return std::nullopt;
    std::filesystem::path folder = fsdbFolder;
    bool any = false;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        start = end + 1;
        // Windows drops blanks and dots at a folder name's end.
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (part.empty() || part == ".") continue;
        // Blanks went first, so ".. " is caught here as well.
        if (part.find_first_not_of('.') == std::string_view::npos) return std::nullopt;  // "..", "..."
        if (WindowsDeviceName(part)) return std::nullopt;
        for (const char c : part) {
            const auto byte = static_cast<unsigned char>(c);
            // The unsigned byte keeps UTF-8 bytes above 0x7F from comparing as negative and so as
            // control characters.
            if (byte < 0x20 || byte == 0x7F || std::string_view(":*?\"<>|").find(c) != std::string_view::npos)
                return std::nullopt;
        }
        folder /= Utf8Path(part);
        any = true;
    }
    // "./." gets here without naming a folder; without this test the .fsdb's own folder would be
    // returned.
    if (!any) return std::nullopt;
    return folder;
}

}  // namespace quorvel
