#pragma once
// The downloader's words for what the core hands over as facts, in the
// operator's language. In English the core's own text is written as it is,
// byte for byte: it is also what logs and scripts read.
#include <QString>
#include <string>

#include "desk/savecommand.h"

namespace quorvel::cli {

// english when the language in force is English (or words is empty), else
// words.
std::string Said(const std::string& english, const QString& words);

// Why a save request can never be carried out (SaveRequestFaultText).
QString SaveRequestFaultWords(const SaveRequestFault& fault);

// Why a save that was asked for wrote nothing (CliSaveOutcome::error,
// SessionReport::saveError).
QString SaveFaultWords(const SaveFault& fault);

}  // namespace quorvel::cli
