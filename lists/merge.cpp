// Merging a list that two stations edited from the same file: each side's
// changes are found against the rows both started from, then combined row
// by row.
#include <algorithm>
#include <optional>

#include "lists/lists.h"

namespace quorvel {

namespace {

// Beyond this many cells the middle of two lists is not searched for common
// rows: it counts as replaced whole. Lists are a few hundred rows.
constexpr std::size_t maxSearchCells = 4'000'000;

// For each row of a, the index of the row of b it stays as, or -1: a longest
// common subsequence, found after the common start and end are set aside.
template <typename Row>
std::vector<long> Matches(const std::vector<Row>& a, const std::vector<Row>& b) {
    std::vector<long> match(a.size(), -1);
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) {
        match[head] = static_cast<long>(head);
        ++head;
    }
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
        match[a.size() - 1 - tail] = static_cast<long>(b.size() - 1 - tail);
        ++tail;
    }
    const std::size_t n = a.size() - head - tail;
    const std::size_t m = b.size() - head - tail;
    if (n == 0 || m == 0 || n * m > maxSearchCells) return match;
    // length[i][j]: the longest common subsequence of a's middle from i and
    // b's middle from j.
    std::vector<std::uint32_t> length((n + 1) * (m + 1), 0);
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return length[i * (m + 1) + j]; };
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            at(i, j) =
                a[head + i] == b[head + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (a[head + i] == b[head + j]) {
            match[head + i] = static_cast<long>(head + j);
            ++i;
            ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return match;
}

// One side's changes against the base: what became of each base row (kept,
// removed, or replaced by another row), and the rows added before each base
// row (index base.size(): at the end).
template <typename Row>
struct Changes {
    enum class Fate { Kept, Removed, Replaced };
    std::vector<Fate> fate;
    std::vector<Row> replacement;
    std::vector<std::vector<Row>> added;
};

template <typename Row>
Changes<Row> ChangesOf(const std::vector<Row>& base, const std::vector<Row>& side) {
    using Fate = typename Changes<Row>::Fate;
    Changes<Row> c;
    c.fate.assign(base.size(), Fate::Kept);
    c.replacement.resize(base.size());
    c.added.resize(base.size() + 1);
    const std::vector<long> match = Matches(base, side);
    std::size_t i = 0;  // base
    std::size_t j = 0;  // side
    while (i <= base.size()) {
        // The next base row that stays, and where it stays.
        std::size_t k = i;
        while (k < base.size() && match[k] < 0) ++k;
        const std::size_t stop = k < base.size() ? static_cast<std::size_t>(match[k]) : side.size();
        // Base rows i..k went, side rows j..stop came: pair them as changed
        // rows, the rest removed or added after them.
        std::size_t r = i;
        for (; r < k && j < stop; ++r, ++j) {
            c.fate[r] = Fate::Replaced;
            c.replacement[r] = side[j];
        }
        for (; r < k; ++r) c.fate[r] = Fate::Removed;
        for (; j < stop; ++j) c.added[k].push_back(side[j]);
        if (k == base.size()) break;
        i = k + 1;
        j = stop + 1;
    }
    return c;
}

// A row that holds nothing but blanks and the masks' literals: the empty
// row an editor shows for an empty list, or one appended and not filled.
template <typename Row>
bool BlankRow(const Row& row) {
    for (const std::string& cell : row) {
        if (cell.find_first_not_of(" /:") != std::string::npos) return false;
    }
    return true;
}

// Where a merged row came from: a row both sides agree on, or one that a
// side put in the list (added, or changed to another key).
enum class Origin { Agreed, Mine, Theirs };

template <typename Row>
struct Placed {
    Row row;
    Origin origin = Origin::Agreed;
};

// The key of a row (the serial number, the task number): a blank one is no
// key, blank rows may repeat.
template <typename Row>
bool HasKey(const Row& row) {
    return row[0].find_first_not_of(" \t") != std::string::npos;
}

// The side's version of base row i as it enters the list: a row that now
// carries another key than before was put in by that side.
template <typename Row>
Origin OriginOf(const std::optional<Row>& version, const Row& base, Origin side) {
    return version && (*version)[0] != base[0] ? side : Origin::Agreed;
}

// Rows both sides put in under one key are one row changed on both sides:
// the same row is kept once, different ones are settled as a row both
// changed. Other repeated keys were in the list before, or came from one
// side alone, and stay for the operator to see.
template <std::size_t Columns>
void SettleKeys(std::vector<Placed<std::array<std::string, Columns>>>& placed, KeepRows keep,
                std::vector<RowConflict<Columns>>& conflicts) {
    std::vector<bool> dropped(placed.size(), false);
    for (std::size_t m = 0; m < placed.size(); ++m) {
        if (placed[m].origin != Origin::Mine || !HasKey(placed[m].row)) continue;
        std::optional<std::size_t> other;
        for (std::size_t t = 0; t < placed.size(); ++t) {
            if (dropped[t] || placed[t].origin != Origin::Theirs) continue;
            if (placed[t].row[0] != placed[m].row[0]) continue;
            if (placed[t].row == placed[m].row) {
                other = t;
                break;
            }
            if (!other) other = t;
        }
        if (!other) continue;
        const std::size_t t = *other;
        if (placed[t].row == placed[m].row) {
            dropped[m] = true;
            continue;
        }
        if (keep == KeepRows::Ask) conflicts.push_back({std::nullopt, placed[m].row, placed[t].row});
        dropped[keep == KeepRows::Theirs ? m : t] = true;
        // Settled: the row kept is no longer one side's alone.
        placed[keep == KeepRows::Theirs ? t : m].origin = Origin::Agreed;
    }
    std::size_t out = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (dropped[i]) continue;
        if (out != i) placed[out] = std::move(placed[i]);
        ++out;
    }
    placed.resize(out);
}

}  // namespace

template <std::size_t Columns>
MergedRows<Columns> MergeRows(const std::vector<std::array<std::string, Columns>>& base,
                              const std::vector<std::array<std::string, Columns>>& mine,
                              const std::vector<std::array<std::string, Columns>>& theirs, KeepRows keep) {
    using Row = std::array<std::string, Columns>;
    using Fate = typename Changes<Row>::Fate;
    const Changes<Row> a = ChangesOf(base, mine);
    const Changes<Row> b = ChangesOf(base, theirs);
    MergedRows<Columns> merged;
    std::vector<Placed<Row>> placed;
    const auto version = [&](const Changes<Row>& c, std::size_t i) -> std::optional<Row> {
        if (c.fate[i] == Fate::Removed) return std::nullopt;
        return c.fate[i] == Fate::Replaced ? c.replacement[i] : base[i];
    };
    for (std::size_t i = 0; i <= base.size(); ++i) {
        // Rows added at the same place by both: theirs, which are on disk
        // already, then mine that theirs do not already hold.
        for (const Row& row : b.added[i]) placed.push_back({row, Origin::Theirs});
        for (const Row& row : a.added[i]) {
            if (std::find(b.added[i].begin(), b.added[i].end(), row) == b.added[i].end())
                placed.push_back({row, Origin::Mine});
        }
        if (i == base.size()) break;
        const std::optional<Row> ours = version(a, i);
        const std::optional<Row> others = version(b, i);
        if (a.fate[i] == Fate::Kept || ours == others) {
            if (others)
                placed.push_back(
                    {*others, ours == others ? Origin::Agreed : OriginOf(others, base[i], Origin::Theirs)});
        } else if (b.fate[i] == Fate::Kept) {
            if (ours) placed.push_back({*ours, OriginOf(ours, base[i], Origin::Mine)});
        } else if (BlankRow(base[i])) {
            // A blank row filled in on both sides is two rows added.
            if (others) placed.push_back({*others, Origin::Theirs});
            if (ours) placed.push_back({*ours, Origin::Mine});
        } else {
            if (keep == KeepRows::Ask) merged.conflicts.push_back({base[i], ours, others});
            const std::optional<Row>& result = keep == KeepRows::Theirs ? others : ours;
            if (result) placed.push_back({*result, Origin::Agreed});
        }
    }
    SettleKeys<Columns>(placed, keep, merged.conflicts);
    merged.rows.reserve(placed.size());
    for (Placed<Row>& p : placed) merged.rows.push_back(std::move(p.row));
    // A list always has a row.
    if (merged.rows.empty()) merged.rows.emplace_back();
    return merged;
}

template MergedRows<3> MergeRows<3>(const std::vector<std::array<std::string, 3>>&,
                                    const std::vector<std::array<std::string, 3>>&,
                                    const std::vector<std::array<std::string, 3>>&, KeepRows);
template MergedRows<4> MergeRows<4>(const std::vector<std::array<std::string, 4>>&,
                                    const std::vector<std::array<std::string, 4>>&,
                                    const std::vector<std::array<std::string, 4>>&, KeepRows);

}  // namespace quorvel
