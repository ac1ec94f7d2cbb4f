#include "editors/serialnumbersdlg.h"

#include <QCoreApplication>

#include "editors/listtext.h"
#include "editors/sharedsave.h"
#include "fileio/fileio.h"

namespace quorvel {

namespace {

ListGridLayout LoggerGridLayout() {
    ListGridLayout layout;
    layout.gridName = QStringLiteral("SerialNumGrid");
    layout.fileName = QString::fromLatin1(loggersFileName);
    layout.caption = QCoreApplication::translate("LoggerList", "Serial Numbers");
    layout.headers = {QCoreApplication::translate("LoggerList", "Serial Number"),
                      QCoreApplication::translate("LoggerList", "Comp #"),
                      QCoreApplication::translate("LoggerList", "Comp Name(s)")};
    layout.columnWidths = {110, 54, 202};
    // The id keeps only the digits typed: an id never typed stays empty.
    layout.editing = {
        {},
        {QStringLiteral("999;?"), false,
         QCoreApplication::translate("LoggerList",
                                     "Comp # takes three digits, for example 007. Complete it or clear the "
                                     "cell.")},
        {},
    };
    layout.repeated = {
        QCoreApplication::translate("LoggerList",
                                    "This serial number is listed more than once: this row is the one used."),
        QCoreApplication::translate(
            "LoggerList",
            "This serial number is listed above already: this row is not used. Remove it, "
            "or correct its serial number."),
    };
    layout.clientWidth = TSerialNumbersDlg::clientWidth;
    layout.frameWidth = TSerialNumbersDlg::frameWidth;
    return layout;
}

}  // namespace

TSerialNumbersDlg::TSerialNumbersDlg(LoggerList& loggers, std::filesystem::path folder, ListPrompts* prompts,
                                     QWidget* parent)
    : TListEditorDlg(std::make_unique<ListRowsAccessOf<3>>(loggers), LoggerGridLayout(), std::move(folder),
                     prompts, parent),
      loggers_(loggers) {
    setObjectName(QStringLiteral("SerialNumbersDlg"));
    SerialNumGrid = Grid();
}

void ReadLoggerList(LoggerList& loggers, const std::filesystem::path& folder, ListPrompts& prompts) {
    if (quorvel::LoadLoggers(loggers, folder))
        prompts.Error(QCoreApplication::translate("LoggerList", "Can't read Loggers file"));
}

void TSerialNumbersDlg::LoadLoggers() {
    ReplaceRows([&] { ReadLoggerList(loggers_, folder_, Prompts()); });
}

ListSave TSerialNumbersDlg::SaveLoggers() {
    ListSave done = ListSave::Saved;
    FollowRows([&] {
        done = SaveSharedList(loggers_, folder_, loggersFileName, tr("serial number"), Prompts(),
                              tr("Can't write Loggers file"));
    });
    if (done == ListSave::Saved) TellSharedSerials();
    return done;
}

void TSerialNumbersDlg::TellSharedSerials() {
    QStringList lines;
    for (std::size_t r = 0; r < loggers_.rows.size(); ++r) {
        const auto& row = loggers_.rows[r];
        const LoggerList::Row* first = loggers_.Find(row[0]);
        // One logger listed twice for the same competitor only repeats a row;
        // listed for two competitors, one of them is wrong.
        if (first == &row || BlankAfterTrim(row[0])) continue;
        if ((*first)[1] == row[1] && (*first)[2] == row[2]) continue;
        const auto shown = [&](const std::string& cell) { return DecodeText(cell, loggers_.encoding); };
        lines.append(
            tr("%1: %2 %3, not %4 %5")
                .arg(shown(row[0]), shown((*first)[1]), shown((*first)[2]), shown(row[1]), shown(row[2])));
    }
    if (lines.isEmpty()) return;
    Prompts().Error(tr("A serial number is listed for more than one competitor; a logger is looked up "
                       "by its first row only:\n\n%1\n\nCorrect or remove the rows marked in the list.")
                        .arg(lines.join(QLatin1Char('\n'))));
}

bool TSerialNumbersDlg::FollowFile() {
    if (loggers_.UnsavedEdits() || !loggers_.ChangedOnDisk(folder_ / loggersFileName)) return false;
    bool read = false;
    FollowRows([&] { read = loggers_.Refresh(folder_ / loggersFileName); });
    return read;
}

bool TSerialNumbersDlg::IsRowBlank(int row) const {
    for (const std::string& cell : loggers_.rows[static_cast<std::size_t>(row)]) {
        if (!BlankAfterTrim(cell)) return false;
    }
    return true;
}

QString TSerialNumbersDlg::HelpText() const {
    return tr(
        "One row per logger: its Serial Number exactly as the logger reports it, the "
        "competitor's id in Comp # (three digits) and the competitor's name or names.\n\n"
        "Down on the last row adds a row; Up on an empty last row removes it.\n\n"
        "OK saves the list to loggers.tsv in the data folder: one line per row, the three "
        "fields separated by tabs, lines ending in CR LF. Cancel offers to throw away "
        "the changes and read the file again.");
}

}  // namespace quorvel
