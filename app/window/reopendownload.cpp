// A download reopened from its copy: the operator's "Open download..." and
// what the window shows of a copy, so that a flight can be saved again by
// task window or by rows once the logger has gone.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QTableView>

#include "app/cables/cable.h"
#include "app/day/statuswords.h"
#include "app/day/windowday.h"
#include "app/window/mainwindow.h"
#include "app/window/prompts.h"
#include "download/driver.h"
#include "fileio/fileio.h"
#include "flightlog/igcread.h"
#include "platform/portkeeper.h"
#include "platform/seriallink.h"

namespace quorvel {

void TMainForm::AddOpenDownloadAction() {
    auto* open = new QAction(tr("Open download..."), this);
    open->setObjectName(QStringLiteral("OpenDownloadAction"));
    open->setShortcut(QKeySequence::Open);
    open->setToolTip(tr("Show a download copy again, to save it without the logger"));
    connect(open, &QAction::triggered, this, &TMainForm::OpenDownloadClick);
    addAction(open);
}

void TMainForm::OpenDownloadClick() {
    // The copies are written to the data folder, which is current.
    const std::optional<QString> chosen = prompts_.OpenFile(tr("Open download"), QDir::currentPath(),
                                                            tr("Download copies (MLR-*.igc);;All files (*)"));
    if (chosen) (void)OpenDownload(*chosen);
}

Cable& TMainForm::CopyCable() {
    for (const auto& cable : cables_)
        if (cable->IsCopy()) return *cable;
    // Its own row, with no port: the cables keep their own loggers.
    cables_.push_back(std::make_unique<Cable>(*this, CableSetup{}, *clock_, *recorder_));
    Cable& copy = *cables_.back();
    copy.MarkCopy();
    copy.Driver().SetShowLocalTime(Driver().ShowsLocalTime());
    BuildDeskList();
    DeskList->show();
    FitDeskList();
    return copy;
}

bool TMainForm::OpenDownload(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // In a desk the copy is shown on a row of its own, apart from the
    // cables; a window of one cable shows it in the cable's place, marked.
    const bool apart = cables_.size() > 1 || Shown().IsCopy();
    // Asked before the file is read: a transfer is never given up for a copy.
    if (!apart && Driver().TransferActive()) {
        prompts_.Error(tr("A download is under way: %1 can be opened once it has ended or "
                          "been cancelled.")
                           .arg(name));
        return false;
    }
    CopyReading reading = ReadDownloadCopyFile(Utf8Path(path.toStdString()));
    if (!reading) {
        prompts_.Error(tr("Can't open %1 as a download: %2").arg(name, CopyRefusalWords(reading.refusal)));
        return false;
    }
    FlushLog();
    Cable& cable = apart ? CopyCable() : Shown();
    if (!cable.Driver().ShowReopened(std::move(*reading.copy), name.toStdString())) return false;
    if (cable.IsCopy()) cable.SetLabel(tr("Copy %1").arg(name));
    cable.Reopened();
    if (apart) SelectCable(CableIndex(cable));
    FlushLog();
    ShowCaption();
    RefreshDeskRows();
    return true;
}

int TMainForm::CableIndex(const Cable& cable) const {
    for (std::size_t i = 0; i < cables_.size(); ++i)
        if (cables_[i].get() == &cable) return static_cast<int>(i);
    return -1;
}

QString TMainForm::ReopenedCopyName() const {
    const auto& reopened = Driver().Reopened();
    return reopened ? QString::fromStdString(reopened->fileName) : QString();
}

void TMainForm::ShowCaption() {
    QString caption = QString::fromLatin1(appTitle);
    if (PortOpen()) caption += tr(" on port %1").arg(CableAt(shown_).Keeper().Name());
    // The download shown is not the logger's on the line.
    if (Driver().Reopened()) caption += tr(" - reopened %1").arg(ReopenedCopyName());
    setWindowTitle(caption);
}

}  // namespace quorvel
