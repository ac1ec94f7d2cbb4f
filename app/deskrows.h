#pragma once
// The desk list's rows as facts and as the words shown for them, without
// Qt, so that plain tests reach the rules: which row needs the operator and
// how it says so without relying on colour.
#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

struct CableRowFacts {
    std::string label;  // the cable's name, or its port's
    bool portOpen = false;
    bool portLost = false;  // went away and is awaited
    std::string serial;     // the logger on it, as shown; empty: none yet
    std::string competitorId;
    std::string pilot;
    bool transferring = false;
    std::int64_t points = 0;  // track points so far
    // The status line's words for this cable: the phase while a download
    // runs, then its outcome, the save or the automatic save's refusal.
    std::string status;
    // The download's outcome in the status line's words (empty: none yet),
    // which the port's later words do not replace in the row.
    std::string outcome;
    // The outcome wants a hand: a refusal, a failed save, a broken transfer.
    bool outcomeNeedsOperator = false;
    // The track checks' finding that needs action, if any.
    std::string finding;
    // Where the cable is: the port in full and the device behind it.
    std::string where;
};

struct CableRowWords {
    std::string label;
    std::string logger;
    std::string competitorId;
    std::string pilot;
    std::string points;
    std::string verdict;
    bool needsOperator = false;
    // On hover anywhere in the row: the verdict whole, then where the cable is.
    std::string toolTip;
};

// The mark that heads a row needing the operator, seen without colour.
inline constexpr const char* operatorMark = "! ";

CableRowWords RowWords(const CableRowFacts& facts);

// Rows that turned to needing the operator since before (by position).
int RowsTurnedUrgent(const std::vector<bool>& before, const std::vector<bool>& now);

}  // namespace quorvel
