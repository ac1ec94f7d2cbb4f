#pragma once
// The core's words for the operator, in the operator's language: made here
// from the facts the core hands over, as the core makes them in English
// (which stays the text of files, logs and tests). QtCore only: the window
// and the downloader say the same.
#include <QString>
#include <QStringList>
#include <string_view>

#include "desk/daytask.h"
#include "download/interfaces.h"
#include "download/status.h"
#include "export/export.h"
#include "flightlog/igcread.h"
#include "flightlog/refusal.h"
#include "ledger/day.h"
#include "ledger/ledger.h"

namespace quorvel {

// What the status line says of what board shows, with its leading blank.
QString StatusWords(const StatusBoard& board);
QString StatusWords(const DownloadStatus& status);
QString PortWords(const PortStatus& status);
// PortAccessAdvice in the operator's language.
QString PortAccessAdviceWords();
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
// A cell of the day's table (DayCellText); the findings and marks are the
// ledger's, as recorded.
QString DayCellWords(const DayRow& row, DayColumn column);
// A column's title (dayColumnTitles).
QString DayColumnWords(DayColumn column);
// The day's table as DayTableText lays it out: the counts, the titles, a
// row per logger, the notes.
QString DayTableWords(const DayTable& table);
// Why a file is not read as a download copy: in English the reader's own
// words (CopyRefusal::Text), elsewhere what kind of file it is.
QString CopyRefusalWords(const CopyRefusal& refusal);
// What became of a ledger line that could not be written whole; empty when
// it was.
QString LedgerWriteWords(const LedgerWrite& write);
// The export's summary (ExportResult::SummaryText) in the operator's
// language: the same in English.
QString ExportSummaryWords(const ExportResult& result);

}  // namespace quorvel
