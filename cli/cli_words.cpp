#include "cli/cli_words.h"

#include <QCoreApplication>

#include "i18n/language.h"
#include "lists/lists.h"

namespace quorvel::cli {

std::string Said(const std::string& english, const QString& words) {
    return LanguageInForce() == QLatin1String("en") ? english : words.toStdString();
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

}  // namespace quorvel::cli
