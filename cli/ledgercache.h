#pragma once
// Where the downloader keeps what downloads.csv holds between two runs, so
// that the next run appends to it: this user's cache, never the data folder.
// And the data folder listed once at a run's start: a folder at the end of a
// day holds thousands of files, and listing it is what grows with the day.
#include <QStandardPaths>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fileio/fileio.h"
#include "ledger/ledger.h"

namespace quorvel {

inline std::filesystem::path LedgerIndexFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty()) return {};
    return Utf8Path(cache.toStdString()) / "ledger";
}

struct StartListing {
    std::optional<std::vector<std::string>> journals;  // nothing when the folder could not be listed
    bool temporaries = false;                          // a writer's temporary file, live or left
};

inline StartListing ListAtStart(const std::filesystem::path& folder) {
    StartListing listing;
    std::vector<std::string> journals;
    const std::error_code error = ListNames(folder, [&](std::string_view name) {
        if (IsJournalFileName(name))
            journals.emplace_back(name);
        else if (IsTemporaryFileName(name))
            listing.temporaries = true;
    });
    if (!error) listing.journals = std::move(journals);
    return listing;
}

// The downloader's ledger, which takes up from the last run's index.
inline void KeepAcrossRuns(Ledger& ledger, const StartListing& listing) {
    ledger.KeepExportIndexIn(LedgerIndexFolder());
    if (listing.journals) ledger.ListedJournals(*listing.journals);
}

}  // namespace quorvel
