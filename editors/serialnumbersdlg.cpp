#include "editors/serialnumbersdlg.h"

#include "editors/sharedsave.h"
#include "fileio/fileio.h"

namespace quorvel {

namespace {

ListGridLayout LoggerGridLayout() {
    ListGridLayout layout;
    layout.gridName = QStringLiteral("SerialNumGrid");
    layout.caption = QStringLiteral("Serial Numbers");
    layout.headers = {QStringLiteral("Serial Number"), QStringLiteral("Comp #"),
                      QStringLiteral("Comp Name(s)")};
    layout.columnWidths = {110, 54, 202};
    // The id keeps only the digits typed: an id never typed stays empty.
    layout.editing = {
        {},
        {QStringLiteral("999;?"), false,
         QStringLiteral("Comp # takes three digits, for example 007. Complete it or clear the "
                        "cell.")},
        {},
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
    LoadLoggers();
}

void TSerialNumbersDlg::LoadLoggers() {
    std::error_code error;
    ReplaceRows([&] { error = quorvel::LoadLoggers(loggers_, folder_); });
    if (error) Prompts().Error(QStringLiteral("Can't read Loggers file"));
}

bool TSerialNumbersDlg::SaveLoggers() {
    bool done = true;
    FollowRows([&] {
        done = SaveSharedList(loggers_, folder_, loggersFileName, Prompts(), "Can't write Loggers file");
    });
    return done;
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
    return QStringLiteral(
        "One row per logger: its Serial Number exactly as the logger reports it, the "
        "competitor's id in Comp # (three digits) and the competitor's name or names.\n\n"
        "Down on the last row adds a row; Up on an empty last row removes it.\n\n"
        "OK saves the list to loggers.tsv in the data folder: one line per row, the three "
        "fields separated by tabs, lines ending in CR LF. Cancel offers to throw away "
        "the changes and read the file again.");
}

}  // namespace quorvel
