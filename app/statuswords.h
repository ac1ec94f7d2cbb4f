#pragma once
// The core's words for the operator, in the operator's language: made here
// from the facts the core hands over, as the core makes them in English
// (which stays the text of files, logs and tests).
#include <QString>
#include <QStringList>
#include <string_view>

#include "download/interfaces.h"
#include "download/status.h"
#include "flightlog/refusal.h"
#include "ledger/day.h"

namespace quorvel {

// What the status line says of what board shows, with its leading blank.
QString StatusWords(const StatusBoard& board);
QString StatusWords(const DownloadStatus& status);
QString PortWords(const PortStatus& status);
QString PhaseWords(const PhaseStatus& status);
// Why the automatic save refused a download.
QString RefusalWords(SaveRefusal refusal, std::string_view logger);
// The download button's caption, with its Alt letter.
QString DownloadButtonWords(ButtonOffer offer);
// The day view's words: a competitor's state, and the counts on top.
QString DayStateWords(DayState state);
QString DayCountsWords(const DayTable& table);
// A line for each unlisted logger and each journal not taken whole.
QStringList DayNoteWords(const DayTable& table);

}  // namespace quorvel
