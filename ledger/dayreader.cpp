#include "ledger/dayreader.h"

#include <set>
#include <unordered_set>

#include "fileio/fileio.h"
#include "ledger/igcfacts.h"
#include "ledger/ledger.h"

namespace quorvel {

DayReader::DayReader(std::filesystem::path folder) : folder_(folder), journals_(std::move(folder)) {}

const std::vector<LedgerRecord>& DayReader::Records() {
    const std::vector<SharedRecord>& merged = journals_.Records();
    if (order_ != journals_.Order() || records_.size() > merged.size()) {
        records_.clear();
        order_ = journals_.Order();
    }
    records_.reserve(merged.size());
    for (std::size_t i = records_.size(); i < merged.size(); ++i) records_.push_back(*merged[i]);
    return records_;
}

DayTable DayReader::Read(const LoggerList& loggers, std::string_view task, const DayOptions& options,
                         const std::vector<LedgerRecord>& held) {
    // One listing for the journals and the files.
    std::vector<std::string> journals;
    std::vector<std::pair<std::string, std::filesystem::path>> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = PathText(it->path().filename());
        if (IsJournalFileName(name)) journals.push_back(name);
        std::error_code kind;
        if (it->is_regular_file(kind)) names.emplace_back(std::move(name), it->path());
    }
    journals_.Update(journals, error);
    const std::vector<LedgerRecord>* records = &Records();
    std::vector<LedgerRecord> withHeld;
    if (!held.empty()) {
        withHeld = *records;
        withHeld.insert(withHeld.end(), held.begin(), held.end());
        SortRecords(withHeld);
        records = &withHeld;
    }
    std::unordered_set<std::string_view> recorded;
    for (const LedgerRecord& r : *records) {
        if (r.kind == LedgerKind::Save) recorded.insert(r.file);
    }
    std::vector<DayFile> files;
    files.reserve(names.size());
    std::set<std::string> seen;
    for (auto& [name, path] : names) {
        DayFile file{std::move(name), {}};
        // Only saves that the ledger does not know are read: normally none.
        if (file.name.ends_with(".igc") && !file.name.starts_with("MLR-") && !recorded.contains(file.name)) {
            std::error_code sized;
            const std::uintmax_t bytes = std::filesystem::file_size(path, sized);
            auto known = read_.find(file.name);
            if (known == read_.end() || sized || known->second.first != bytes) {
                IgcFacts facts;
                std::string fixes;
                if (!ReadIgcFile(path, facts)) fixes = facts.fixesSha256;
                known = read_.insert_or_assign(file.name, std::pair{facts.bytes, fixes}).first;
            }
            file.fixesSha256 = known->second.second;
            seen.insert(file.name);
        }
        files.push_back(std::move(file));
    }
    std::erase_if(read_, [&](const auto& entry) { return !seen.contains(entry.first); });
    DayTable table = BuildDay(loggers, task, *records, files, options);
    for (const auto& [journal, lines] : journals_.DamagedIn()) table.journals.push_back({journal, lines, {}});
    for (const std::string& why : journals_.Unreadable()) table.journals.push_back({{}, 0, why});
    return table;
}

}  // namespace quorvel
