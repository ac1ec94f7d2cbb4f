#include "ledger/dayreader.h"

#include <chrono>
#include <set>

#include "fileio/fileio.h"
#include "ledger/igcfacts.h"
#include "ledger/ledger.h"

namespace quorvel {

namespace {

// A listing can be trusted while the folder keeps the time it had then only
// when that time was older than the resolution of the folder's times when
// the listing began: an entry added later within the same tick would not
// change it. A time with a part of a second comes from a fine clock (a
// kernel's tick); a whole second from a coarse one (a share, FAT), to which
// a margin for a server's clock is added.
constexpr auto fineTick = std::chrono::milliseconds(100);
constexpr auto coarseTick = std::chrono::seconds(3);
// Listed again after this long whatever the folder's time says.
constexpr auto relistAfter = std::chrono::seconds(10);

bool Settled(std::filesystem::file_time_type at, std::filesystem::file_time_type listingBegan) {
    const auto sinceEpoch = at.time_since_epoch();
    const bool wholeSecond =
        sinceEpoch - std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch) == sinceEpoch.zero();
    return at + (wholeSecond
                     ? std::chrono::duration_cast<std::filesystem::file_time_type::duration>(coarseTick)
                     : std::chrono::duration_cast<std::filesystem::file_time_type::duration>(fineTick)) <
           listingBegan;
}

// A save that the ledger may not know, read for its fixes when it does not.
bool MaybeUnrecordedSave(std::string_view name) noexcept {
    return name.ends_with(".igc") && !name.starts_with("MLR-");
}

}  // namespace

DayReader::DayReader(std::filesystem::path folder) : folder_(folder), journals_(std::move(folder)) {}

bool DayReader::List(std::vector<std::string>& journals, std::error_code& error) {
    // Adding, removing or renaming an entry changes the folder's time; a
    // file written in place does not, and the ledger's files are only ever
    // replaced whole or appended to.
    std::error_code timed;
    const auto at = std::filesystem::last_write_time(folder_, timed);
    const auto now = std::filesystem::file_time_type::clock::now();
    if (listed_ && !timed && listedAt_ == at && trusted_ && now < listingBegan_ + relistAfter) {
        journals = journalNames_;
        return false;
    }
    listingBegan_ = now;
    trusted_ = !timed && Settled(at, now);
    std::map<std::string, Listed> files;
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = PathText(it->path().filename());
        if (IsJournalFileName(name)) journals.push_back(name);
        std::error_code kind;
        if (it->is_regular_file(kind)) files.try_emplace(name, Listed{DayFile{name, {}}, it->path()});
    }
    if (error) files.clear();
    listed_ = !error && !timed;
    listedAt_ = at;
    journalNames_ = journals;
    const bool changed = files.size() != files_.size() ||
                         !std::equal(files.begin(), files.end(), files_.begin(),
                                     [](const auto& a, const auto& b) { return a.first == b.first; });
    if (changed) files_ = std::move(files);
    return changed;
}

bool DayReader::ReadUnrecorded() {
    if (unrecordedStale_) {
        unrecordedStale_ = false;
        unrecorded_.clear();
        for (const auto& [name, listed] : files_) {
            if (MaybeUnrecordedSave(name) && !recorded_.contains(name)) unrecorded_.insert(name);
        }
    }
    std::erase_if(read_, [&](const auto& known) { return !unrecorded_.contains(known.first); });
    bool changed = false;
    for (const std::string& name : unrecorded_) {
        Listed& listed = files_.find(name)->second;
        DayFile& file = listed.file;
        std::error_code sized;
        const std::uintmax_t bytes = std::filesystem::file_size(listed.path, sized);
        auto known = read_.find(name);
        if (known == read_.end() || sized || known->second.first != bytes) {
            IgcFacts facts;
            std::string fixes;
            if (!ReadIgcFile(listed.path, facts)) fixes = facts.fixesSha256;
            known = read_.insert_or_assign(name, std::pair{facts.bytes, fixes}).first;
        }
        if (file.fixesSha256 != known->second.second) {
            file.fixesSha256 = known->second.second;
            changed = true;
        }
    }
    return changed;
}

DayTable DayReader::Read(const LoggerList& loggers, std::string_view task, const DayOptions& options,
                         const std::vector<LedgerRecord>& held) {
    std::vector<std::string> journals;
    std::error_code error;
    if (List(journals, error)) filesStale_ = unrecordedStale_ = true;
    journals_.Update(journals, error);
    const std::vector<SharedRecord>& merged = journals_.Records();

    if (!held.empty()) {
        // Records not yet in a journal: the day built whole, once.
        std::vector<LedgerRecord> records;
        records.reserve(merged.size() + held.size());
        for (const SharedRecord& r : merged) records.push_back(*r);
        records.insert(records.end(), held.begin(), held.end());
        SortRecords(records);
        std::set<std::string_view> recorded;
        for (const LedgerRecord& r : records) {
            if (r.kind == LedgerKind::Save) recorded.insert(r.file);
        }
        std::vector<DayFile> files;
        files.reserve(files_.size());
        for (const auto& [name, listed] : files_) {
            DayFile& out = files.emplace_back(DayFile{name, {}});
            if (!MaybeUnrecordedSave(name) || recorded.contains(name)) continue;
            std::error_code sized;
            const std::uintmax_t bytes = std::filesystem::file_size(listed.path, sized);
            if (const auto known = read_.find(name);
                known != read_.end() && !sized && known->second.first == bytes) {
                out.fixesSha256 = known->second.second;
            } else {
                IgcFacts facts;
                if (!ReadIgcFile(listed.path, facts)) out.fixesSha256 = facts.fixesSha256;
            }
        }
        DayTable table = BuildDay(loggers, task, records, files, options);
        for (const auto& [journal, lines] : journals_.DamagedIn())
            table.journals.push_back({journal, lines, {}});
        for (const std::string& why : journals_.Unreadable()) table.journals.push_back({{}, 0, why});
        return table;
    }

    // The index grows by the records that came after those it holds; any
    // other change of the records, or another task, builds it again.
    if (!index_ || index_->Task() != task || order_ != journals_.Order() || taken_ > merged.size()) {
        index_ = std::make_unique<DayIndex>(task);
        order_ = journals_.Order();
        taken_ = 0;
        recorded_.clear();
        filesStale_ = unrecordedStale_ = true;
    }
    for (; taken_ < merged.size(); ++taken_) {
        const LedgerRecord& r = *merged[taken_];
        index_->AddRecord(r);
        if (r.kind != LedgerKind::Save) continue;
        recorded_.insert(r.file);
        // A save the ledger now knows is no longer read for its fixes.
        if (const auto file = files_.find(r.file); file != files_.end())
            file->second.file.fixesSha256.clear();
    }
    ReadUnrecorded();
    if (filesStale_) {
        filesStale_ = false;
        std::vector<const DayFile*> files;
        files.reserve(files_.size());
        for (const auto& [name, listed] : files_) files.push_back(&listed.file);
        index_->SetFiles(files);
    }
    DayTable table = BuildDay(loggers, *index_, options);
    for (const auto& [journal, lines] : journals_.DamagedIn()) table.journals.push_back({journal, lines, {}});
    for (const std::string& why : journals_.Unreadable()) table.journals.push_back({{}, 0, why});
    return table;
}

std::shared_ptr<SharedDayReader> DayReaderOf(const std::filesystem::path& folder) {
    static std::mutex mutex;
    static std::shared_ptr<SharedDayReader> last;
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    if (error) absolute = folder;
    absolute = absolute.lexically_normal();
    const std::lock_guard lock(mutex);
    if (!last || last->reader.Folder() != absolute) last = std::make_shared<SharedDayReader>(absolute);
    return last;
}

}  // namespace quorvel
