/*
 * Words what the program knows about downloads, ports, the ledger and the day's table for the
 * operator. For the status line, StatusWords on a board picks which of phase, outcome, port or
 * plain text is showing and hands it to the function for that kind. For the day, DayTableWords
 * joins the counts, the column titles, the cells and the notes into one text. Names from lists and
 * files pass through Text, which copes with two encodings. Each literal given to translate is also
 * the key of its translation, so changing one, even its leading blank, loses the translated words.
 */
#include "app/day/statuswords.h"

#include <QCoreApplication>

#include "desk/daytask.h"
#include "fileio/fileio.h"
#include "fileio/nametext.h"
#include "i18n/language.h"
#include "platform/seriallink.h"

namespace quorvel {

namespace {

// Names as the operator reads them, whatever their list's encoding: UTF-8
// when they are valid UTF-8, else the Western code page, byte by byte.
QString Text(std::string_view text) {
    // The whole text is judged once, so a name is never shown half in one encoding and half in the
    // other.
    if (DetectEncoding(text) == TextEncoding::Utf8)
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QString shown;
    shown.reserve(static_cast<qsizetype>(text.size()));
    // A plain char may be signed, and a byte of 0xE9 would then arrive as -23 instead of 233. The
    // cast keeps it in the range 0 to 255.
    for (const char byte : text) shown.append(QChar(WesternCharacter(static_cast<unsigned char>(byte))));
    return shown;
}

// ": No space left on device", in the system's own words; empty without one.
QString Cause(const std::error_code& error) { return Text(WithCause(std::string(), error)); }

// Starts with a blank so that it can be added straight after other words. Zero errors give an
// empty string.
QString Errors(std::int32_t errors) {
    return errors > 0 ? QCoreApplication::translate("StatusWords", " (%1 errors)").arg(errors) : QString();
}

// The cases are tried in order of weight. A repeat of a known track returns at once, an empty
// logger comes before a failed copy, and the invitation to save appears only when none of these
// holds and there were no errors.
QString Complete(const DownloadStatus& status) {
    if (!status.sameAs.empty()) {
        // Both names go into one arg call. With two calls, a "%2" inside the first name would be
        // taken for the place of the second.
        return QCoreApplication::translate("StatusWords", " Logger %1 again: same track as %2, nothing new")
            .arg(Text(status.logger), Text(status.sameAs));
    }
    QString text = QCoreApplication::translate("StatusWords", " Download complete") + Errors(status.errors);
    if (status.noTrack) {
        text += QCoreApplication::translate("StatusWords", ". The logger holds no track");
    } else if (status.copyFailed) {
        // Without a file name the sentence still needs a subject, so general words stand in for
        // it.
        const QString name = status.fileName.empty()
                                 ? QCoreApplication::translate("StatusWords", "The download copy")
                                 : Text(status.fileName);
        text += QStringLiteral(". ") +
                QCoreApplication::translate("StatusWords", "%1 couldn't be saved").arg(name) +
                Cause(status.error);
    } else if (status.errors == 0) {
        // With 3 errors the text stops at " Download complete (3 errors)", without the invitation.
        text += QCoreApplication::translate("StatusWords", ". You may save track...");
    }
    return text;
}

}  // namespace

// Gives a fragment for use inside a sentence, such as the one for NotAutoSaved below. None and
// AsCompleted have no words, so a caller must expect an empty string.
QString RefusalWords(SaveRefusal refusal, std::string_view logger) {
    switch (refusal) {
    case SaveRefusal::None:
    case SaveRefusal::AsCompleted:
        return {};
    case SaveRefusal::NotListed:
        return QCoreApplication::translate("StatusWords", "logger %1 not listed").arg(Text(logger));
    case SaveRefusal::BadCompetitor:
        return QCoreApplication::translate("StatusWords", "no valid competitor id");
    case SaveRefusal::BadTask:
        return QCoreApplication::translate("StatusWords", "choose a task");
    case SaveRefusal::NoWindow:
        return QCoreApplication::translate("StatusWords", "choose a task window");
    case SaveRefusal::NoSegment:
        return QCoreApplication::translate("StatusWords", "window selects no segment");
    case SaveRefusal::NoPoints:
        return QCoreApplication::translate("StatusWords", "the selection holds no track point");
    }
    return {};
}

// Turns one download outcome into the status line's text. The switch has no default, so a compiler
// can warn when a kind is added without words.
QString StatusWords(const DownloadStatus& status) {
    using Kind = DownloadStatus::Kind;
    const QString file = Text(status.fileName);
    switch (status.kind) {
    case Kind::None:
        return {};
    case Kind::Complete:
        return Complete(status);
    // The middle part appears only when a file was kept. At 1200 points with a file, the line
    // reads " Cancelled at 1200 points, kept in" and the name, then the hint about forcing.
    case Kind::Cancelled:
        return QCoreApplication::translate("StatusWords", " Cancelled at %1 points").arg(status.points) +
               (file.isEmpty() ? QString()
                               : QCoreApplication::translate("StatusWords", ", kept in %1").arg(file)) +
               QCoreApplication::translate("StatusWords", ". Force download gets all");
    case Kind::PortLost:
        // Tested before partialKept: with no track point there is nothing a partial copy could
        // hold, and that flag is not looked at.
        if (status.points == 0)
            return QCoreApplication::translate("StatusWords",
                                               " Port lost before any track point: nothing kept");
        // The number goes in first and the file name last, so a percent sign with a digit in the
        // name is not taken for a place still to be filled.
        return status.partialKept ? QCoreApplication::translate(
                                        "StatusWords", " Port lost at %1 points: partial copy kept in %2")
                                        .arg(status.points)
                                        .arg(file)
                                  : QCoreApplication::translate(
                                        "StatusWords", " Port lost at %1 points: partial copy not saved")
                                        .arg(status.points);
    // The error count is shown only for an automatic save. The mark for an incomplete track is
    // added to both forms.
    case Kind::Saved: {
        QString text = status.automatic
                           ? QCoreApplication::translate("StatusWords", " %1 saved automatically").arg(file) +
                                 Errors(status.errors)
                           : QCoreApplication::translate("StatusWords", " %1 saved").arg(file);
        if (status.incompleteTrack) text += QCoreApplication::translate("StatusWords", " (incomplete track)");
        return text;
    }
    case Kind::SavedBefore:
        return QCoreApplication::translate("StatusWords", " %1 holds this track already: nothing saved")
            .arg(file);
    case Kind::SaveFailed:
        return QCoreApplication::translate("StatusWords", " %1 couldn't be saved").arg(file) +
               Cause(status.error);
    case Kind::NotAutoSaved:
        // These two have no refusal words, and without this test the line would end in a bare
        // colon.
        if (status.refusal == SaveRefusal::None || status.refusal == SaveRefusal::AsCompleted) return {};
        return QCoreApplication::translate("StatusWords", " Not saved automatically: %1")
            .arg(RefusalWords(status.refusal, status.logger));
    case Kind::Reopened:
        return QCoreApplication::translate("StatusWords", " Reopened %1").arg(file) +
               (status.incompleteTrack ? QCoreApplication::translate("StatusWords", " (incomplete track)")
                                       : QString());
    }
    return {};
}

// The advice is chosen when the program is built, not when it runs: Linux names the group and the
// command, other systems refer to the administrator.
QString PortAccessAdviceWords() {
#ifdef Q_OS_LINUX
    return QCoreApplication::translate(
        "StatusWords",
        "permission denied. Serial ports belong to the dialout group: add your user "
        "to it (sudo usermod -aG dialout $USER), then log out and in again");
#else
    return QCoreApplication::translate(
        "StatusWords", "permission denied. Ask the administrator for access to the serial port");
#endif
}

// Advice equal to PortAccessAdvice() is replaced by the translated wording, while any other advice
// is shown as it came. The comparison is on the whole text, so advice with something added before
// or after it stays untranslated.
QString PortWords(const PortStatus& status) {
    using Kind = PortStatus::Kind;
    const QString port = Text(status.port);
    // The system's advice for a port it refuses is this program's own.
    const QString advice =
        status.advice == PortAccessAdvice() ? PortAccessAdviceWords() : Text(status.advice);
    switch (status.kind) {
    case Kind::Open:
        return QCoreApplication::translate("StatusWords", " Serial port open");
    case Kind::Waiting:
        return QCoreApplication::translate("StatusWords", " Waiting for port %1").arg(port);
    case Kind::Refused:
        return QCoreApplication::translate("StatusWords", " Can't open selected port: %1").arg(advice);
    case Kind::Lost:
        return QCoreApplication::translate("StatusWords", " Port %1 lost: plug the cable back in").arg(port);
    case Kind::Awaiting:
        // Only a limit above 0 is mentioned. With 0 the line says that the port is waited for, and
        // names no end to the wait.
        return status.limitSeconds > 0
                   ? QCoreApplication::translate("StatusWords",
                                                 " Port %1 lost: %2. Waiting up to %3 s for it to come back")
                         .arg(port, advice)
                         .arg(status.limitSeconds)
                   : QCoreApplication::translate("StatusWords",
                                                 " Port %1 lost: %2. Waiting for it to come back")
                         .arg(port, advice);
    case Kind::Back:
        return QCoreApplication::translate("StatusWords", " Port %1 back: serving it again").arg(port);
    case Kind::GaveUp:
        return QCoreApplication::translate("StatusWords", " Can't open selected port: %1: %2")
            .arg(port, advice);
    }
    return {};
}

// Words the phase of a download. The notice of a stall takes the place of the phase's own words
// when data should be flowing.
QString PhaseWords(const PhaseStatus& status) {
    using Kind = PhaseStatus::Kind;
    // The notice begins as soon as the silence reaches stallNoticeSeconds, not one second later.
    const bool stalled = status.silentSeconds >= stallNoticeSeconds;
    // Only the two phases in which data comes in can stall. The others keep their own words
    // however long the silence lasts.
    if (stalled && (status.kind == Kind::Events || status.kind == Kind::Track)) {
        return QCoreApplication::translate("StatusWords", " No data for %1 s (%2 events, %3 points). Cancel?")
            .arg(status.silentSeconds)
            .arg(static_cast<qulonglong>(status.events))
            .arg(static_cast<qulonglong>(status.points));
    }
    // Reached by Events and Track only while data still arrives in time.
    switch (status.kind) {
    case Kind::Idle:
        return QCoreApplication::translate("StatusWords",
                                           " Logger not connected or logger's serial port inactive");
    case Kind::Identified:
        return QCoreApplication::translate("StatusWords", " Logger identified. Requesting pilot events...");
    case Kind::Events:
        return QCoreApplication::translate("StatusWords", " Downloading pilot events...");
    case Kind::RequestingTrack:
        return QCoreApplication::translate("StatusWords", " Requesting track...");
    case Kind::Track:
        return QCoreApplication::translate("StatusWords", " Downloading track...");
    case Kind::LineError:
        return QCoreApplication::translate("StatusWords", " Line error: downloading the logger again...");
    }
    return {};
}

// Hands the part that is showing to its own function. When neither a phase, an outcome nor a port
// is showing, the board's plain text is used.
QString StatusWords(const StatusBoard& board) {
    switch (board.Showing()) {
    case StatusBoard::Shown::Nothing:
        break;
    case StatusBoard::Shown::Phase:
        return PhaseWords(board.Phase());
    case StatusBoard::Shown::Outcome:
        return StatusWords(board.Outcome());
    case StatusBoard::Shown::Port:
        return PortWords(board.Port());
    }
    return Text(board.Text());
}

// These words also fill the State column of the day's table, through DayCellWords.
QString DayStateWords(DayState state) {
    switch (state) {
    case DayState::Missing:
        return QCoreApplication::translate("DayWords", "missing");
    case DayState::Downloaded:
        return QCoreApplication::translate("DayWords", "downloaded");
    case DayState::Saved:
        return QCoreApplication::translate("DayWords", "saved");
    case DayState::Absent:
        return QCoreApplication::translate("DayWords", "absent");
    case DayState::DidNotFly:
        return QCoreApplication::translate("DayWords", "did not fly");
    }
    return {};
}

// Gives the day's counts in one line. With 30 competitors, 28 accounted for, 25 saved, 2 absent
// and 1 that did not fly in task 01, it reads "28 of 30 accounted for in task 01: 25 saved, 2
// absent, 1 did not fly; 2 missing".
QString DayCountsWords(const DayTable& table) {
    const auto n = [](std::size_t count) { return static_cast<qulonglong>(count); };
    QString text = QCoreApplication::translate("DayWords", "%1 of %2 accounted for in task %3: %4 saved")
                       .arg(n(table.Accounted()))
                       .arg(n(table.competitors))
                       .arg(Text(table.task))
                       .arg(n(table.saved));
    // Absent and did not fly are left out at 0, while the missing are reported either way, as
    // "none missing" at 0.
    if (table.absent > 0) text += QCoreApplication::translate("DayWords", ", %1 absent").arg(n(table.absent));
    if (table.didNotFly > 0)
        text += QCoreApplication::translate("DayWords", ", %1 did not fly").arg(n(table.didNotFly));
    text += table.missing == 0
                ? QCoreApplication::translate("DayWords", "; none missing")
                : QCoreApplication::translate("DayWords", "; %1 missing").arg(n(table.missing));
    // Loggers outside the list belong to no competitor, so they get their own count after the
    // missing. One and several have separate sentences, so that each can be translated whole.
    if (const std::size_t unsaved = table.UnlistedNotSaved(); unsaved > 0)
        text += unsaved == 1
                    ? QCoreApplication::translate("DayWords", "; 1 logger not in loggers.tsv not saved")
                    : QCoreApplication::translate("DayWords", "; %1 loggers not in loggers.tsv not saved")
                          .arg(n(unsaved));
    return text;
}

// Gives one note for each unlisted logger, then the notes on journals. With neither, the list is
// empty.
QStringList DayNoteWords(const DayTable& table) {
    const auto n = [](std::size_t count) { return static_cast<qulonglong>(count); };
    QStringList notes;
    for (const DayUnlisted& u : table.unlisted) {
        // A stamp laid out as YYYY-MM-DDThh:mm:ss has 19 characters, and the 8 from index 11 are
        // hh:mm:ss. A shorter text is shown whole, since substr throws when its start lies beyond
        // the end.
        const std::string& utc = u.last.timeUtc;
        QString text =
            QCoreApplication::translate("DayWords", "Logger %1 is not in loggers.tsv: downloaded %2")
                .arg(Text(u.serial), Text(utc.size() >= 19 ? utc.substr(11, 8) : utc));
        if (!u.last.station.empty()) text += QLatin1Char(' ') + Text(u.last.station);
        if (u.last.partial) text += QCoreApplication::translate("DayWords", ", partial");
        // The number of downloads is told only when there were more than one. The time, the
        // station and the partial mark are those of u.last.
        if (u.downloads > 1)
            text += QCoreApplication::translate("DayWords", " (%1 downloads)").arg(n(u.downloads));
        text += u.savedFile.empty()
                    ? QCoreApplication::translate("DayWords", ", not saved")
                    : QCoreApplication::translate("DayWords", ", saved as %1").arg(Text(u.savedFile));
        notes.append(text);
    }
    // The two tests are independent, so a journal can give two notes, one or none.
    for (const DayJournalTrouble& j : table.journals) {
        if (!j.unreadable.empty())
            notes.append(
                QCoreApplication::translate("DayWords", "Journal not read: %1").arg(Text(j.unreadable)));
        // The singular has its own sentence without a number to fill in, which is why the journal
        // is %1 there and %2 in the plural.
        if (j.linesNotTaken > 0)
            notes.append((j.linesNotTaken == 1
                              ? QCoreApplication::translate(
                                    "DayWords", "1 line of %1 not taken (damaged or edited by hand)")
                                    .arg(Text(j.journal))
                              : QCoreApplication::translate(
                                    "DayWords", "%1 lines of %2 not taken (damaged or edited by hand)")
                                    .arg(n(j.linesNotTaken))
                                    .arg(Text(j.journal))));
    }
    return notes;
}

// The words are looked up in the main form's context and not in one of this code's own, so the
// context must stay the same for the translation to be found. The ampersand marks the access key.
// Every offer other than Force gives the cancel words.
QString DownloadButtonWords(ButtonOffer offer) {
    return offer == ButtonOffer::Force
               ? QCoreApplication::translate("quorvel::TMainForm", "&Force download")
               : QCoreApplication::translate("quorvel::TMainForm", "&Cancel download");
}

// Returns an empty string when everything was written, and callers such as the export dialogue
// take that as nothing to add. Otherwise it can report two separate troubles, the journal and the
// exported ledger file, in one line.
QString LedgerWriteWords(const LedgerWrite& write) {
    if (write.Complete()) return {};
    const auto n = [](std::size_t count) { return static_cast<qulonglong>(count); };
    QString text;
    // A std::error_code counts as true when it holds an error. In that case the system's cause
    // stands between the trouble and the number of lines held back.
    if (write.journal) {
        text = QCoreApplication::translate("LedgerWords", "The ledger's journal can't be written now") +
               Cause(write.journal) +
               (write.pending == 1 ? QCoreApplication::translate(
                                         "LedgerWords", "; 1 line is kept and written at the next chance")
                                   : QCoreApplication::translate(
                                         "LedgerWords", "; %1 lines are kept and written at the next chance")
                                         .arg(n(write.pending)));
    } else if (write.pending > 0) {
        // Lines can be waiting without an error on the journal, and then only their number is
        // told.
        text = write.pending == 1
                   ? QCoreApplication::translate("LedgerWords",
                                                 "1 ledger line is kept and written at the next chance")
                   : QCoreApplication::translate("LedgerWords",
                                                 "%1 ledger lines are kept and written at the next chance")
                         .arg(n(write.pending));
    }
    if (write.exported) {
        // The separator is needed only when the journal's part came first.
        if (!text.isEmpty()) text += QStringLiteral("; ");
        text +=
            QCoreApplication::translate("LedgerWords", "%1 can't be replaced now").arg(Text(exportFileName)) +
            Cause(write.exported) +
            QCoreApplication::translate("LedgerWords", "; it is rebuilt at the next chance");
    }
    return text;
}

namespace {

// Shortens a time stamp to hh:mm:ss in the same way as DayNoteWords and adds the station. Either
// part may be empty, and the blank between them is set only when both are there.
QString At(const std::string& timeUtc, const std::string& station) {
    QString text = Text(timeUtc.size() >= 19 ? timeUtc.substr(11, 8) : timeUtc);
    if (!station.empty()) text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + Text(station);
    return text;
}

}  // namespace

// Gives the text of one cell. Four columns are worded here, and the others leave the switch and
// take the core's own text from DayCellText.
QString DayCellWords(const DayRow& row, DayColumn column) {
    const auto n = [](std::size_t count) { return static_cast<qulonglong>(count); };
    // The first save marked as counting stands for the row in the Saved and Findings columns. It
    // stays null when no save counts.
    const DaySave* counting = nullptr;
    for (const DaySave& save : row.saves) {
        if (save.counts) {
            counting = &save;
            break;
        }
    }
    switch (column) {
    case DayColumn::State:
        return DayStateWords(row.state);
    case DayColumn::Downloaded: {
        // Calling back() on an empty list is undefined, so a row without downloads returns here.
        if (row.downloads.empty()) return {};
        // The cell describes the last entry of the list, so the order of row.downloads decides
        // which download is shown. The earlier ones appear only in the number at the end.
        const DayDownload& last = row.downloads.back();
        QString text = At(last.timeUtc, last.station);
        if (last.partial) text += QCoreApplication::translate("DayWords", ", partial");
        if (!last.present) text += QCoreApplication::translate("DayWords", ", file gone");
        if (row.downloads.size() > 1)
            text += QCoreApplication::translate("DayWords", " (%1 downloads)").arg(n(row.downloads.size()));
        return text;
    }
    case DayColumn::Saved: {
        QString text;
        // Without a counting save the text starts empty, and the cell may hold nothing but the
        // note on saves that are gone.
        if (counting) text = Text(counting->file);
        if (counting && counting->incomplete)
            text += QCoreApplication::translate("DayWords", " (incomplete)");
        std::size_t gone = 0;
        // Splits the saves by whether their file is still there. Of three saves with one gone,
        // gone is 1 and present is 2, so the cell says that one version of 2 counts and that 1
        // recorded save is gone.
        for (const DaySave& save : row.saves) gone += save.present ? 0 : 1;
        const std::size_t present = row.saves.size() - gone;
        if (present > 1) {
            const QString version = QString(QLatin1Char(counting->version));
            // versionsDiffer is an optional, and this asks whether it holds an answer, not what
            // the answer is. Without one the cell makes no claim about the fixes. The next branch
            // reads the value itself.
            if (!row.versionsDiffer)
                text += QCoreApplication::translate("DayWords", " (version %1 of %2 counts)")
                            .arg(version)
                            .arg(n(present));
            else if (*row.versionsDiffer)
                text +=
                    QCoreApplication::translate("DayWords", " (version %1 of %2 counts; their fixes differ)")
                        .arg(version)
                        .arg(n(present));
            else
                text += QCoreApplication::translate("DayWords", " (version %1 of %2 counts; same fixes)")
                            .arg(version)
                            .arg(n(present));
        }
        if (gone > 0) {
            // Nothing stands before the note when the row has no counting save, so the separator
            // is left out then.
            if (!text.isEmpty()) text += QStringLiteral("; ");
            text += gone == 1
                        ? QCoreApplication::translate("DayWords", "1 recorded save gone")
                        : QCoreApplication::translate("DayWords", "%1 recorded saves gone").arg(n(gone));
        }
        return text;
    }
    // The counting save's checks come first, and "not recorded" means that the ledger has none for
    // it. Without a counting save, the checks of the last download are shown, or nothing when
    // there is no download.
    case DayColumn::Findings:
        // The findings are the ledger's, as recorded.
        if (counting)
            return counting->recorded ? Text(counting->checks)
                                      : QCoreApplication::translate("DayWords", "not recorded");
        return row.downloads.empty() ? QString() : Text(row.downloads.back().checks);
    // Listed by name instead of under a default, so that a compiler can warn about a column that
    // has been forgotten.
    case DayColumn::Id:
    case DayColumn::Pilot:
    case DayColumn::Logger:
    case DayColumn::Mark:
        break;
    }
    return QString::fromStdString(DayCellText(row, column));
}

// The words stand in the order of DayColumn, because the column's value is the index into both
// this list and dayColumnTitles. QT_TRANSLATE_NOOP only marks a literal for the translation tools
// and leaves it in English, so the look-up happens on return.
QString DayColumnWords(DayColumn column) {
    // The core's titles (dayColumnTitles), as the Day view shows them.
    static constexpr const char* words[dayColumnCount] = {
        QT_TRANSLATE_NOOP("quorvel::DayTableModel", "Id"),
        QT_TRANSLATE_NOOP("quorvel::DayTableModel", "Pilot"),
        QT_TRANSLATE_NOOP("quorvel::DayTableModel", "Logger"),
        QT_TRANSLATE_NOOP("quorvel::DayTableModel", "State"),
        QT_TRANSLATE_NOOP("quorvel::DayTableModel", "Downloaded (UTC)"),
        QT_TRANSLATE_NOOP("quorvel::DayTableModel", "Saved"),
        QT_TRANSLATE_NOOP("quorvel::DayTableModel", "Findings"),
        QT_TRANSLATE_NOOP("quorvel::DayTableModel", "Mark")};
    const auto c = static_cast<std::size_t>(column);
    const QString english = Text(dayColumnTitles[c]);
    // The translation is used only while the core's title is the same as the one listed here. If
    // the two part ways, the core's title is shown in English, so a heading never carries the
    // translation of an outdated title.
    return english == QLatin1String(words[c])
               ? QCoreApplication::translate("quorvel::DayTableModel", words[c])
               : english;
}

// Writes the whole table as plain text: a line of counts, a line of titles, one line for each row
// and one for each note. Each line ends in a line feed, the last one too.
QString DayTableWords(const DayTable& table) {
    QString out = DayCountsWords(table) + QLatin1Char('\n');
    // Relies on the values of DayColumn running from 0 to dayColumnCount - 1 without a hole.
    for (std::size_t c = 0; c < dayColumnCount; ++c) {
        // The tab goes before each column but the first, so no line ends in a tab. The rows below
        // do the same, which keeps the cells under their titles.
        if (c) out += QLatin1Char('\t');
        out += DayColumnWords(static_cast<DayColumn>(c));
    }
    out += QLatin1Char('\n');
    for (const DayRow& row : table.rows) {
        for (std::size_t c = 0; c < dayColumnCount; ++c) {
            if (c) out += QLatin1Char('\t');
            out += DayCellWords(row, static_cast<DayColumn>(c));
        }
        out += QLatin1Char('\n');
    }
    // The notes have no columns and simply follow the last row.
    for (const QString& note : DayNoteWords(table)) out += note + QLatin1Char('\n');
    return out;
}

// In English the reader's full reason is returned as it is. In other languages the reason is put
// together from the kind and, where there is one, the line number.
QString CopyRefusalWords(const CopyRefusal& refusal) {
    // The reader's reasons name the record at fault, for whoever mends the
    // file; in another language the operator reads what kind of file it is.
    if (LanguageInForce() == QLatin1String("en")) return Text(refusal.Text());
    using Kind = CopyRefusal::Kind;
    QString why;
    switch (refusal.kind) {
    case Kind::NotCopy:
        why = QCoreApplication::translate("CopyWords", "not what a download copy holds here");
        break;
    case Kind::Unreadable:
        // The only reason here that carries the system's own cause, as the error comes from
        // reading the file.
        why = QCoreApplication::translate("CopyWords", "the file cannot be read") + Cause(refusal.error);
        break;
    case Kind::TooLarge:
        why = QCoreApplication::translate("CopyWords", "the file is larger than any download copy");
        break;
    case Kind::Empty:
        why = QCoreApplication::translate("CopyWords", "the file is empty");
        break;
    case Kind::LineEnds:
        why = QCoreApplication::translate("CopyWords", "the line is cut off or does not end in CR LF");
        break;
    case Kind::Name:
        why = QCoreApplication::translate(
            "CopyWords", "the name is not this copy's (MLR-<serial>-<YYYYMMDD>-<hhmmss>.igc)");
        break;
    case Kind::Rewritten:
        why = QCoreApplication::translate("CopyWords", "changed since Quorvel wrote it");
        break;
    }
    if (refusal.line == 0) return why;
    return QCoreApplication::translate("CopyWords", "line %1: %2").arg(refusal.line).arg(why);
}

}  // namespace quorvel
