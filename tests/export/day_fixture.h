#pragma once
// The day's folder the export tests hand over: the logger list of
// tests/data/export, the fixture's saves under their save names with their
// ledger lines (one without), and a competitor marked absent.
#include <filesystem>
#include <string>

#include "fileio/fileio.h"
#include "flightlog/filenames.h"
#include "ledger/ledger.h"
#include "lists/lists.h"

namespace quorvel::test {

constexpr CalTime evening = 1781550000;  // 2026-06-15 19:00:00 UTC
inline const std::filesystem::path data = std::filesystem::path(QUORVEL_TEST_DATA) / "export";

// A summary with the test's folder written "<folder>", as the golden files
// hold it. The rest of such a path is in the system's own form, which on
// Windows separates with '\\': the golden files have '/'.
inline std::string FolderMarked(std::string text, const std::filesystem::path& folder) {
    const std::string root = PathText(folder);
    for (std::size_t at; (at = text.find(root)) != std::string::npos;) {
        text.replace(at, root.size(), "<folder>");
        if constexpr (std::filesystem::path::preferred_separator != '/')
            for (std::size_t c = at; c < text.size() && text[c] != '\n'; ++c)
                if (text[c] == '\\') text[c] = '/';
    }
    return text;
}

// A save of the day: the fixture's file under the save's name, with or
// without its ledger line.
struct SaveCase {
    const char* fixture;
    const char* id;
    char version;
    const char* names;
    const char* serial;  // the logger it was saved from
    const char* source;
    const char* checks;
    bool recorded;
};

inline const SaveCase saves[] = {
    {"david-v1.igc", "007", '1', "David \xC5\xA0iljeg", "1001", "MLR-1001-20260615-120000.igc", "", true},
    {"david-v2.igc", "007", '2', "David \xC5\xA0iljeg", "1001", "MLR-1001-20260615-120000.igc", "", true},
    {"zoe-primary.igc", "012", '1', "Zo\xC3\xAB Bront\xC3\xAB", "1002", "MLR-1002-20260615-120100.igc",
     "gap of 4 min at 10:30:10 in segment 1;only 2 fixes", true},
    {"zoe-second.igc", "012", '2', "Zo\xC3\xAB Bront\xC3\xAB", "2012", "MLR-2012-20260615-120200.igc", "",
     true},
    // A station whose ledger line was lost: its logger from the file.
    {"orjan.igc", "023", '1',
     "\xC3\x98rjan \xC3\x98"
     "deg\xC3\xA5rd",
     "", "", "", false},
    {"bo-partial.igc", "044", '1', "Bo Partial", "1005", "MLR-1005-20260615-120300-partial.igc", "", true},
    {"cy-second.igc", "052", '1', "Cy Backup", "2052", "MLR-2052-20260615-120400.igc", "", true},
};

inline void MakeDay(const std::filesystem::path& day) {
    namespace fs = std::filesystem;
    fs::create_directories(day);
    fs::copy_file(data / "loggers.tsv", day / loggersFileName);
    Ledger ledger(day, "desk1", programDownloader);
    for (const SaveCase& s : saves) {
        const std::string name = SaveRangeFileName(s.id, "03", s.version, s.names);
        fs::copy_file(data / "saves" / s.fixture, day / Utf8Path(name));
        if (s.recorded)
            ledger.RecordFile(LedgerKind::Save, name, {"/dev/ttyUSB0", s.serial, "MLR", "1"},
                              {s.id, s.names, "03", std::string(1, s.version)}, s.source, s.checks, evening);
    }
    ledger.Mark({"031", "Ann Absent", "03", ""}, MarkKind::Absent, "Judge", evening);
}

}  // namespace quorvel::test
