#pragma once
// The day of a data folder read again and again, as a view shown all day
// reads it: the journals from where they were read last, the folder listed
// again only when its entries may have changed, a save without a ledger line
// read once for as long as it keeps its size, and the day's index grown by
// the records that came. What it gives is what ReadDay gives.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ledger/day.h"
#include "ledger/journalset.h"

namespace quorvel {

class DayReader {
public:
    explicit DayReader(std::filesystem::path folder);

    DayTable Read(const LoggerList& loggers, std::string_view task, const DayOptions& options = {},
                  const std::vector<LedgerRecord>& held = {});

    // The journals as read last: what the day could not take of them.
    const JournalSet& Journals() const noexcept { return journals_; }
    const std::filesystem::path& Folder() const noexcept { return folder_; }

private:
    // Lists the folder when its entries may have changed since it was
    // listed last; true when the files changed.
    bool List(std::vector<std::string>& journals, std::error_code& error);
    // The fixes of the saves the ledger does not know, read again when one
    // changed size; true when any changed.
    bool ReadUnrecorded();

    std::filesystem::path folder_;
    JournalSet journals_;
    // The folder as listed last: its files by name, and its time then.
    struct Listed {
        DayFile file;
        std::filesystem::path path;
    };
    std::map<std::string, Listed> files_;
    std::vector<std::string> journalNames_;
    std::optional<std::filesystem::file_time_type> listedAt_;
    std::filesystem::file_time_type listingBegan_{};
    bool trusted_ = false;  // listedAt_ was settled when the listing began
    bool listed_ = false;
    bool filesStale_ = true;  // the index holds other files than those listed
    // The records taken into the index, the order they came in, and the
    // files the ledger's saves name.
    std::size_t taken_ = 0;
    std::uint64_t order_ = ~std::uint64_t{0};
    std::unordered_set<std::string_view> recorded_;
    // The saves of the folder that the ledger does not know.
    std::set<std::string> unrecorded_;
    bool unrecordedStale_ = true;
    std::unique_ptr<DayIndex> index_;
    // Saves read for their fixes: by name, the size read and the hash.
    std::map<std::string, std::pair<std::uintmax_t, std::string>> read_;
};

// The reader of a folder's day that the views opened on it share, kept
// while the process works in that folder so that opening a view again reads
// only what changed; one read at a time, under its mutex.
struct SharedDayReader {
    explicit SharedDayReader(std::filesystem::path folder) : reader(std::move(folder)) {}
    std::mutex mutex;
    DayReader reader;
};
std::shared_ptr<SharedDayReader> DayReaderOf(const std::filesystem::path& folder);

}  // namespace quorvel
