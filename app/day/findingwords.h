#pragma once
// A track check's finding in the operator's language, made from its facts
// as the track checks word it in English (the ledger's and the tests' text).
#include <QString>

#include "trackchecks/trackchecks.h"

namespace quorvel {

// local: the times in local time, as the window shows its other times.
QString FindingWords(const Finding& finding, bool local);

}  // namespace quorvel
