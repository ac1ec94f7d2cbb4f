/*
 * Words an export's result as the text of the summary. ExportSummaryWords writes a heading with
 * the counts, a line for the target and then one tab-separated line for each result line, taking
 * the outcome's words from OutcomeWords. When the result carries an error, the heading and that
 * error are the whole text. The fixed words are translated at the time of the call.
 */
#include <QCoreApplication>

#include "app/day/statuswords.h"
#include "fileio/fileio.h"

namespace quorvel {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The switch has no default, so a compiler can warn when an outcome is added without words. A
// value outside the list gives an empty string.
QString OutcomeWords(ExportOutcome outcome) {
    switch (outcome) {
    case ExportOutcome::Exported:
        return QCoreApplication::translate("ExportWords", "exported");
    case ExportOutcome::Absent:
        return QCoreApplication::translate("ExportWords", "absent");
    case ExportOutcome::DidNotFly:
        return QCoreApplication::translate("ExportWords", "did not fly");
    case ExportOutcome::Missing:
        return QCoreApplication::translate("ExportWords", "missing");
    case ExportOutcome::OnlyPartial:
        return QCoreApplication::translate("ExportWords", "only a partial");
    case ExportOutcome::OnlyBackup:
        return QCoreApplication::translate("ExportWords", "only a backup");
    case ExportOutcome::Refused:
        return QCoreApplication::translate("ExportWords", "not exported");
    }
    return {};
}

}  // namespace

QString ExportSummaryWords(const ExportResult& result) {
    // Gives QString::arg the same integer type whatever size_t is on the platform.
    const auto n = [](std::size_t count) { return static_cast<qulonglong>(count); };
    QString text = QCoreApplication::translate("ExportWords", "Task %1 for %2: ")
                       .arg(Text(result.task), Text(std::string(ScoringProgramName(result.program))));
    // The reasons and notes are the export's own words.
    if (!result.error.empty()) return text + Text(result.error) + QLatin1Char('\n');
    std::size_t accounted = 0;
    for (const ExportLine& l : result.lines) accounted += l.Accounted() ? 1 : 0;
    text += QCoreApplication::translate("ExportWords", "%1 of %2 exported or marked")
                .arg(n(accounted))
                .arg(n(result.lines.size()));
    // Joins the outcomes that occur with commas. Exported is listed even at 0, so the first list
    // is never empty: 5 exported, 0 absent and 1 that did not fly give "5 exported, 1 did not
    // fly".
    auto counts = [&](std::initializer_list<ExportOutcome> outcomes) {
        QString part;
        for (const ExportOutcome o : outcomes) {
            if (const std::size_t count = result.Count(o); count > 0 || o == ExportOutcome::Exported)
                part +=
                    (part.isEmpty() ? QString() : QStringLiteral(", ")) +
                    QCoreApplication::translate("ExportWords", "%1 %2").arg(n(count)).arg(OutcomeWords(o));
        }
        return part;
    };
    text += QStringLiteral(": ") +
            counts({ExportOutcome::Exported, ExportOutcome::Absent, ExportOutcome::DidNotFly});
    // Can't go below zero, since accounted was counted over the same lines. With 10 lines and 8
    // accounted for, the heading goes on with "; 2 not: " and the outcomes behind the 2.
    const std::size_t others = result.lines.size() - accounted;
    if (others == 0)
        text += QCoreApplication::translate("ExportWords", "; none missing") + QLatin1Char('\n');
    else
        text += QCoreApplication::translate("ExportWords", "; %1 not: %2")
                    .arg(n(others))
                    .arg(counts({ExportOutcome::Missing, ExportOutcome::OnlyPartial,
                                 ExportOutcome::OnlyBackup, ExportOutcome::Refused})) +
                QLatin1Char('\n');
    text += QCoreApplication::translate("ExportWords", "Into: %1")
                .arg(result.target.empty() ? QCoreApplication::translate("ExportWords", "nothing written")
                                           : Text(PathText(result.target))) +
            QLatin1Char('\n');
    for (const ExportLine& l : result.lines) {
        // Built up in a fixed order: outcome, save, backup, note. For an exported track the plain
        // outcome gives way to words that name the file.
        QString what = OutcomeWords(l.outcome);
        if (l.outcome == ExportOutcome::Exported)
            what =
                (l.alreadyThere ? QCoreApplication::translate("ExportWords", "exported as %1 (already there)")
                                : QCoreApplication::translate("ExportWords", "exported as %1"))
                    .arg(Text(l.file));
        // These two outcomes say nothing about which save is meant, so l.save follows after a
        // colon.
        if (l.outcome == ExportOutcome::OnlyPartial || l.outcome == ExportOutcome::Refused)
            what += QStringLiteral(": ") + Text(l.save);
        if (!l.backup.empty())
            what += (l.outcome == ExportOutcome::OnlyBackup
                         ? QStringLiteral(": ")
                         : QCoreApplication::translate("ExportWords", "; backup: ")) +
                    Text(l.backup);
        if (!l.note.empty()) what += QStringLiteral("; ") + Text(l.note);
        // The tabs fall on the tab stops that the export dialogue sets on its summary.
        text += Text(l.competitorId) + QLatin1Char('\t') + Text(l.pilot) + QLatin1Char('\t') + what +
                QLatin1Char('\n');
    }
    return text;
}

}  // namespace quorvel
