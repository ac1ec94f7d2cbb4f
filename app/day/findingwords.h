#pragma once
// A track check's finding in the operator's language, made from its facts
// as the track checks word it in English (the ledger's and the tests' text).
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "trackchecks/trackchecks.h"

namespace quorvel {

// local: the times in local time, as the window shows its other times.
QString FindingWords(const Finding& finding, bool local);

// What a verdict was made on ("task 01", "newest flight", "partial copy",
// as the cable's session names it).
QString VerdictWhatWords(std::string_view what);

// The dialogue's lines of a verdict on what ("task 01", "newest flight",
// "partial copy", as the cable's session names it): one a finding, or one
// saying there is none.
std::vector<std::string> VerdictLineWords(const TrackVerdict& verdict, const std::string& what, bool local);

}  // namespace quorvel
