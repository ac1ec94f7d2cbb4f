/*
 * Runs the grid editor for the list that ties logger serial numbers to competitors, on top of the
 * shared list dialog. The grid and the code here work on the same LoggerList, held by reference,
 * so an edit needs no copying back. Work that may swap the rows goes through ReplaceRows or
 * FollowRows: loading, saving with its merge, and following the file on disk. Names taken from a
 * competition file go in through the grid's model, cell by cell. A successful save ends with a
 * check for serial numbers shared by different competitors.
 */
#include "editors/serialnumbersdlg.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPushButton>
#include <algorithm>

#include "editors/listmodel.h"
#include "editors/listtext.h"
#include "editors/sharedsave.h"
#include "fileio/fileio.h"
#include "ledger/day.h"
#include "platform/fsdbread.h"

namespace quorvel {

namespace {

// Headers, widths and editing entries follow the order of the cells in a row: 0 the serial number,
// 1 the Comp #, 2 the names. The code below indexes rows by these numbers, so a change of order
// has to be made in both places.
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
    // A day's loggers in sight, the names whole.
    layout.sizeKey = QStringLiteral("loggerEditorSize");
    layout.openingSize = TSerialNumbersDlg::openingSize;
    return layout;
}

}  // namespace

// The list is kept by reference and must outlive the dialog.
TSerialNumbersDlg::TSerialNumbersDlg(LoggerList& loggers, std::filesystem::path folder, ListPrompts* prompts,
                                     QWidget* parent)
    : TListEditorDlg(std::make_unique<ListRowsAccessOf<3>>(loggers), LoggerGridLayout(), std::move(folder),
                     prompts, parent),
      loggers_(loggers) {
    setObjectName(QStringLiteral("SerialNumbersDlg"));
    SerialNumGrid = Grid();
    NamesFromFsBtn = new QPushButton(tr("&Names from FS..."), this);
    NamesFromFsBtn->setObjectName(QStringLiteral("NamesFromFsBtn"));
    NamesFromFsBtn->setToolTip(tr("Take each row's names from the FS competition (.fsdb) by its Comp #"));
    // The buttons given here replace the earlier extra ones, so Help is named again; without it,
    // it would no longer be placed in the row. Passing the present widths keeps the space beside
    // the frame.
    ArrangeButtons(width(), height(), Bevel1->width(), {HelpBtn, NamesFromFsBtn});
    connect(NamesFromFsBtn, &QPushButton::clicked, this, &TSerialNumbersDlg::NamesFromFsBtnClick);
}

int TSerialNumbersDlg::NamesFromFsdb(const FsdbCompetition& competition, const QString& file) {
    // An 8-bit list holds only the Western code page's letters.
    auto fits = [&](const QString& name) {
        // A letter the encoding lacks does not survive the round trip, so the name comes back
        // different. The encoding is read at each call, so the same test gives the new answer once
        // the list is UTF-8.
        return loggers_.encoding == TextEncoding::Utf8 ||
               DecodeText(EncodeText(name, loggers_.encoding), loggers_.encoding) == name;
    };
    // Names are gathered first and written later, so the question about UTF-8 comes at most once
    // and before any cell changes.
    std::vector<std::pair<int, QString>> names;
    QStringList unknown;
    bool unfit = false;
    for (std::size_t r = 0; r < loggers_.rows.size(); ++r) {
        const std::string& id = loggers_.rows[r][1];
        // A row without a Comp # is passed over silently: it counts neither as unknown nor in the
        // total told at the end.
        if (BlankAfterTrim(id)) continue;
        const FsdbParticipant* p = FindParticipant(competition, id);
        if (p == nullptr || p->name.empty()) {
            if (!unknown.contains(DecodeText(id, loggers_.encoding)))
                unknown.append(DecodeText(id, loggers_.encoding));
            continue;
        }
        const QString name = QString::fromStdString(p->name);
        unfit = unfit || !fits(name);
        names.emplace_back(static_cast<int>(r), name);
    }
    // When the operator declines, the names that fit are still written and the other rows keep
    // what they had.
    if (unfit && Prompts().Confirm(tr("Some names of %1 hold letters that the list's 8-bit text "
                                      "cannot. Turn the list into UTF-8, which holds them all?")
                                       .arg(file)))
        Model()->ConvertToUtf8();
    int changed = 0;
    for (const auto& [row, name] : names) {
        if (!fits(name)) continue;
        const QModelIndex cell = Model()->index(row, 2);
        // Names already in place are not counted. With 10 rows matched, 7 of them right already
        // and 1 name that does not fit, the message says 2 of 10.
        if (cell.data(Qt::EditRole).toString() == name) continue;
        Model()->setData(cell, name, Qt::EditRole);
        ++changed;
    }
    if (changed > 0) modified_ = true;
    QString text = tr("%1 of %2 rows took their names from %3.").arg(changed).arg(names.size()).arg(file);
    if (!unknown.isEmpty())
        text += tr("\n\nNo participant of the .fsdb has Comp # %1.").arg(unknown.join(QStringLiteral(", ")));
    Prompts().Information(windowTitle(), text);
    return changed;
}

void TSerialNumbersDlg::NamesFromFsBtnClick() {
    const QString file = QFileDialog::getOpenFileName(this, tr("Names from FS"), QString(),
                                                      tr("FS competition (*.fsdb);;All files (*)"));
    if (file.isEmpty()) return;
    std::string error;
    const std::optional<FsdbCompetition> competition = ReadFsdb(Utf8Path(file.toStdString()), error);
    if (!competition) {
        Prompts().Error(QString::fromStdString(error));
        return;
    }
    NamesFromFsdb(*competition, QDir::toNativeSeparators(file));
}

// A true result from the load means failure.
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
    // Checked after the merge, so a clash brought in by another station's rows is told too. The
    // list is already saved by then; the message does not undo it.
    if (done == ListSave::Saved) TellSharedSerials();
    return done;
}

// Each later row is compared with the first row of its serial number. With rows S1 007 Ann, S1 007
// Ann and S1 012 Bob, the second is skipped and the third gives "S1: 007 Ann, not 012 Bob".
void TSerialNumbersDlg::TellSharedSerials() {
    QStringList lines;
    for (std::size_t r = 0; r < loggers_.rows.size(); ++r) {
        // This must stay a reference: the row is recognised as the first one by its address, which
        // a copy would not share.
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
    // Unsaved edits win over a changed file: the rows stay as they are and the file is not read.
    if (loggers_.UnsavedEdits() || !loggers_.ChangedOnDisk(folder_ / loggersFileName)) return false;
    bool read = false;
    FollowRows([&] { read = loggers_.Refresh(folder_ / loggersFileName); });
    return read;
}

// The row must exist in the list; the index is not checked here.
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
