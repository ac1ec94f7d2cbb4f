/*
 * Turns the fault records of a save request and of a save into sentences in the operator's
 * language, one switch over the record's kind for each. Both switches give an empty string for
 * Kind::None and for a kind that has no case. Said takes that empty string as the sign to fall
 * back on the core's English text, so a kind added without words here still reaches the operator
 * where the caller goes through Said.
 */
#include "cli/cli_words.h"

#include <QCoreApplication>

#include "app/day/statuswords.h"
#include "fileio/fileio.h"
#include "i18n/language.h"
#include "lists/lists.h"

namespace quorvel::cli {

// The whole || expression is the condition of the ?:, so either test alone is enough to return
// english unchanged.
std::string Said(const std::string& english, const QString& words) {
    // No words for it: the core's own text rather than nothing.
    return LanguageInForce() == QLatin1String("en") || words.isEmpty() ? english : words.toStdString();
}

QString SaveRequestFaultWords(const SaveRequestFault& fault) {
    using Kind = SaveRequestFault::Kind;
    const QString value = QString::fromStdString(fault.value);
    switch (fault.kind) {
    case Kind::None:
        return {};
    case Kind::TaskNumber:
        return QCoreApplication::translate("quorvel-download", "task number \"%1\" is not from 1 to 99")
            .arg(value);
    case Kind::CompetitorId:
        return QCoreApplication::translate("quorvel-download", "competitor id \"%1\" is not from 1 to 999")
            .arg(value);
    case Kind::TaskNotListed:
        // Both values go into one arg() call: a %2 typed as part of the task is then left as it
        // is, where chained calls would put the file name in its place.
        return QCoreApplication::translate(
                   "quorvel-download", "task \"%1\" is not in %2 (task numbers are matched exactly, e.g. 03)")
            .arg(value, QLatin1String(tasksFileName));
    case Kind::NoWindow:
        return QCoreApplication::translate(
                   "quorvel-download",
                   "task \"%1\" has no valid window in the task list (date yyyy/mm/dd, "
                   "start and finish hh:mm:ss)")
            .arg(value);
    }
    return {};
}

QString SaveFaultWords(const SaveFault& fault) {
    using Kind = SaveFault::Kind;
    const auto text = [](const std::string& bytes) { return QString::fromStdString(bytes); };
    // A firstRow of 0 means the fault concerns no particular rows and the prefix stays empty; rows
    // 2 and 5 give "rows 2-5: ". The file faults below leave the prefix out.
    const QString rows = fault.firstRow > 0 ? QCoreApplication::translate("quorvel-download", "rows %1-%2: ")
                                                  .arg(fault.firstRow)
                                                  .arg(fault.lastRow)
                                            : QString();
    switch (fault.kind) {
    case Kind::None:
        return {};
    case Kind::Refused:
        return rows + RefusalWords(fault.refusal, fault.logger);
    case Kind::TableRows:
        return rows + QCoreApplication::translate("quorvel-download", "the segment table has %1 rows")
                          .arg(static_cast<qulonglong>(fault.tableRows));
    case Kind::NoClosedSegment:
        return rows + QCoreApplication::translate("quorvel-download", "no closed segment");
    // The cause is appended after arg() has run, so a percent sign in the system's text is never
    // taken for a placeholder.
    case Kind::CantWrite:
        // The system's cause as it words it.
        return QCoreApplication::translate("quorvel-download", "can't write %1").arg(text(fault.file)) +
               text(WithCause(std::string(), fault.error));
    case Kind::HeldComplete:
        return QCoreApplication::translate(
                   "quorvel-download",
                   "this track is incomplete and %1 holds a complete track of competitor %2 for task %3")
            .arg(text(fault.file), text(fault.competitor), text(fault.task));
    }
    return {};
}

}  // namespace quorvel::cli
