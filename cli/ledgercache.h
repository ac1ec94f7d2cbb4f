#pragma once
// Where the downloader keeps what downloads.csv holds between two runs, so
// that the next run appends to it: this user's cache, never the data folder.
#include <QStandardPaths>
#include <QString>
#include <filesystem>

#include "fileio/fileio.h"

namespace quorvel {

inline std::filesystem::path LedgerIndexFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty()) return {};
    return Utf8Path(cache.toStdString()) / "ledger";
}

}  // namespace quorvel
