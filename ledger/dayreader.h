#pragma once
// The day of a data folder read again and again, as a view shown all day
// reads it: the journals from where they were read last, the folder's names
// listed, and a save without a ledger line read once for as long as it keeps
// its size. What it gives is what ReadDay gives.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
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

private:
    // The records as BuildDay takes them, kept in step with the journals.
    const std::vector<LedgerRecord>& Records();

    std::filesystem::path folder_;
    JournalSet journals_;
    std::vector<LedgerRecord> records_;
    std::uint64_t order_ = ~std::uint64_t{0};
    // Saves read for their fixes: by name, the size read and the hash.
    std::map<std::string, std::pair<std::uintmax_t, std::string>> read_;
};

}  // namespace quorvel
