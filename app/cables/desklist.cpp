// The window's desk: a cable per port, each with its own driver, the panels
// showing the one selected and the desk list showing them all.
#include <QAction>
#include <QBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <algorithm>
#include <chrono>

#include "app/cables/cable.h"
#include "app/cables/cables.h"
#include "app/cables/deskmodel.h"
#include "app/day/windowday.h"
#include "app/preview/trackpreview.h"
#include "app/window/comled.h"
#include "app/window/formparts.h"
#include "app/window/mainwindow.h"
#include "app/window/portcombo.h"
#include "app/window/prompts.h"
#include "app/window/refresh.h"
#include "app/window/segmentmodel.h"
#include "app/window/selectionpages.h"
#include "app/window/statusline.h"
#include "editors/listtext.h"
#include "platform/portbinding.h"
#include "platform/portkeeper.h"
#include "platform/portnames.h"
#include "platform/seriallink.h"

namespace quorvel {

namespace {

// A row's changes (a transfer's points come many a second) are drawn
// together this long after the first.
constexpr std::chrono::milliseconds deskRedrawGathering{150};
// The rows are read from a few steps away.
constexpr double deskRowScale = 1.4;
constexpr int deskRowsInSight = 16;
// The panels' designed height with the window's frame: the list takes what
// the screen has beyond it.
constexpr int panelsHeight = 620;
// Wide enough for a row's verdict with a finding after it.
constexpr int deskWidth = 1000;
// What a desktop's title bar and borders take of the screen.
constexpr int screenMargin = 48;

// A row's facts with where its cable is, for the row's tooltip.
CableRowFacts RowFactsOf(const Cable& cable) {
    CableRowFacts facts = cable.RowFacts();
    facts.where = CableToolTip({cable.Keeper().Name(), cable.Setup().label}).toStdString();
    return facts;
}

}  // namespace

DownloadDriver& TMainForm::CableDriver(int index) { return CableAt(index).Driver(); }

void TMainForm::LabelCable(int index, const QString& label) {
    CableAt(index).SetLabel(label);
    RefreshDeskRows();
}

bool TMainForm::SaveAutomatically() const { return SelectionControl->SaveAutomatically(); }

void TMainForm::ChooseTask(const std::string& task) { SelectionControl->ChooseTask(task); }

int TMainForm::AddCable(const CableSetup& setup) {
    cables_.push_back(std::make_unique<Cable>(*this, setup, *clock_, *recorder_));
    Cable& cable = *cables_.back();
    cable.Driver().SetShowLocalTime(Driver().ShowsLocalTime());
    BuildDeskList();
    DeskList->show();
    FitDeskList();
    // Without a data folder the window is left unfinished: no port at all.
    if (hasDataFolder_) cable.OpenPort(setup.port);
    RefreshDeskRows();
    return CableCount() - 1;
}

bool TMainForm::RemoveCable(int index) {
    if (index < 0 || index >= CableCount() || CableCount() < 2) return false;
    // A track on its way is a pilot's flight: what arrived is kept as when
    // the port goes away.
    if (CableAt(index).Driver().TransferActive() &&
        !prompts_.Confirm(tr("A download is running: remove the cable anyway?")))
        return false;
    if (index == shown_) SelectCable(index == 0 ? 1 : index - 1);
    CableAt(index).Stop();
    changedCables_.erase(&CableAt(index));
    cables_.erase(cables_.begin() + index);
    if (shown_ > index) --shown_;
    if (CableCount() < 2) DeskList->hide();
    RefreshDeskRows();
    FitDeskList();
    return true;
}

void TMainForm::SelectCable(int index) {
    if (index < 0 || index >= CableCount() || index == shown_) return;
    // What the old cable has said so far is its own, in its dialogue too.
    refresh_->Flush();
    Shown().SetShown(false);
    shown_ = index;
    Cable& now = Shown();
    now.SetShown(true);
    // The pages show the cable's own selection; it stays the cable's.
    SelectionControl->ShowCable(now.Driver(), now.Session().Selection());
    ShowCablePanels(now);
}

void TMainForm::ShowCablePanels(Cable& cable) {
    DownloadDriver& driver = cable.Driver();
    segmentModel_->ShowLog(driver.Log(), driver.ShowsLocalTime());
    refresh_->ShowHistory(cable.DialogueText(), cable.DialogueLines(), cable.DownloadLines());
    Preview->Reset();
    statusLine_->Show(DecodeShown(cable.Status()));
    ShowDownloadButton(cable.Offer());
    // The verdict first: the selection shown below must not check it again.
    if (day_) day_->ShowVerdict(cable.Session().Verdict(), cable.Session().VerdictWhat());
    const SelectionState& selection = Selection();
    if (cable.Serial().empty()) {
        for (QLineEdit* edit : {CompetNo, PilotNames, LoggerType, LoggerSN}) edit->clear();
    } else {
        ShowBytes(*LoggerSN, cable.Serial(), DetectEncoding(cable.Serial()));
        LoggerType->setText(DecodeShown(cable.Type()));
        ShowBytes(*CompetNo, selection.competitorId, loggers_.encoding);
        ShowBytes(*PilotNames, selection.pilotNames, loggers_.encoding);
        PilotNames->setCursorPosition(0);
        LoggerSN->setCursorPosition(0);
    }
    // The pages show what the cable's selection holds, on this log.
    SelectionControl->RefreshSelection();
    SetEditable(CompetNo, !cable.Serial().empty() && !selection.competitorListed);
    SetEditable(PilotNames, !cable.Serial().empty() && !selection.competitorListed);
    PortName->SetPortText(cable.Keeper().Name());
    // A copy's row has no port to choose nor a logger to download.
    PortName->setEnabled(!cable.IsCopy());
    DownloadButton->setEnabled(!cable.IsCopy());
    ComLed1->SetLit(cable.Port().IsOpen());
    ShowCaption();
    if (DeskList) {
        const QSignalBlocker quiet(DeskList->selectionModel());
        DeskList->selectRow(shown_);
    }
}

void TMainForm::CableChanged(Cable& cable) {
    // The row is drawn from its cable's facts once the changes of the
    // moment are all in.
    changedCables_.insert(&cable);
    if (deskModel_ && !deskRefresh_.isActive()) deskRefresh_.start();
    emit CableUpdated(CableIndex(cable));
}

DeskListModel* TMainForm::DeskRows() {
    RefreshDeskRows();
    return deskModel_;
}

void TMainForm::BuildDeskList() {
    if (DeskList) return;
    QFont rowFont = font();
    rowFont.setPointSizeF(rowFont.pointSizeF() * deskRowScale);
    deskModel_ = new DeskListModel(rowFont, this);
    DeskList = new QTableView;
    DeskList->setObjectName(QStringLiteral("DeskList"));
    DeskList->setModel(deskModel_);
    DeskList->setSelectionBehavior(QAbstractItemView::SelectRows);
    DeskList->setSelectionMode(QAbstractItemView::SingleSelection);
    DeskList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A verdict longer than its column goes on in a second line: the row
    // is read whole without a hover.
    DeskList->setWordWrap(true);
    DeskList->verticalHeader()->hide();
    DeskList->verticalHeader()->setMinimumSectionSize(QFontMetrics(rowFont).height() + 6);
    DeskList->verticalHeader()->setDefaultSectionSize(QFontMetrics(rowFont).height() + 6);
    DeskList->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The verdict's column changes its width, a row its lines: the list
    // follows, once the view has settled.
    connect(DeskList->verticalHeader(), &QHeaderView::sectionResized, this, &TMainForm::FitDeskList,
            Qt::QueuedConnection);
    connect(DeskList->horizontalHeader(), &QHeaderView::sectionResized, this, &TMainForm::FitDeskList,
            Qt::QueuedConnection);
    // The short columns as wide as their words, the verdict the rest.
    DeskList->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    DeskList->horizontalHeader()->setSectionResizeMode(DeskListModel::Verdict, QHeaderView::Stretch);
    DeskList->setToolTip(tr("The desk: a row per cable. Select one to see its download below."));
    // Its own menu: the cables' actions; a single cable has nothing to remove.
    DeskList->setContextMenuPolicy(Qt::ActionsContextMenu);
    if (auto* add = findChild<QAction*>(QStringLiteral("AddCableAction"))) DeskList->addAction(add);
    RemoveCableAction();
    ArrangeCableActions();
    // The operator's choice alone moves the panels to another cable.
    connect(DeskList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) SelectCable(current.row());
            });
    if (auto* column = qobject_cast<QBoxLayout*>(InfoPanel->parentWidget()->layout()))
        column->insertWidget(0, DeskList, 0);
    deskRefresh_.setSingleShot(true);
    deskRefresh_.setInterval(deskRedrawGathering);
    connect(&deskRefresh_, &QTimer::timeout, this, &TMainForm::RedrawChangedRows);
}

void TMainForm::FitDeskList() {
    if (!DeskList) return;
    // Every row in sight up to a desk of sixteen, or what a low screen
    // holds above the panels; more scroll.
    // A row is a line high, or two for a long verdict.
    const int rowHeight = DeskList->verticalHeader()->defaultSectionSize();
    const int frame = DeskList->horizontalHeader()->sizeHint().height() + 2 * DeskList->frameWidth();
    const int spare = screen()->availableGeometry().height() - panelsHeight;
    int rows = 0;
    int firstTwo = 0;
    for (int row = 0; row < std::min(CableCount(), deskRowsInSight); ++row) {
        rows += std::max(static_cast<const QAbstractItemView*>(DeskList)->sizeHintForRow(row), rowHeight);
        if (row == 1) firstTwo = rows;
    }
    const int listHeight = frame + std::min(rows, std::max(spare - frame, firstTwo));
    DeskList->setFixedHeight(listHeight);
    // The window grows by the list rather than squeezing the panels, and
    // widens so that a row's verdict can be read whole; the operator's own
    // size is otherwise left alone.
    const int shown = DeskList->isVisibleTo(this) ? listHeight : 0;
    const int grow = shown - deskListHeight_;
    deskListHeight_ = shown;
    if (grow == 0 || isMaximized() || isFullScreen()) return;
    const QRect room = screen()->availableGeometry();
    const int wide =
        shown > 0 ? std::max(width(), std::min(deskWidth, room.width() - screenMargin)) : width();
    const int tallest = std::max(minimumHeight(), room.height() - screenMargin);
    resize(wide, std::clamp(height() + grow, minimumHeight(), tallest));
}

void TMainForm::RefreshDeskRows() {
    if (!deskModel_) return;
    deskRefresh_.stop();
    changedCables_.clear();
    rowWords_.clear();
    rowsOpen_.clear();
    for (const auto& cable : cables_) {
        const CableRowFacts facts = RowFactsOf(*cable);
        rowWords_.push_back(RowWords(facts));
        rowsOpen_.push_back(facts.portOpen);
    }
    ShowDeskRows();
}

void TMainForm::RedrawChangedRows() {
    if (!deskModel_) return;
    if (rowWords_.size() != cables_.size()) {
        RefreshDeskRows();
        return;
    }
    // Only the cables that reported a change are asked again.
    for (std::size_t i = 0; i < cables_.size(); ++i) {
        if (!changedCables_.contains(cables_[i].get())) continue;
        const CableRowFacts facts = RowFactsOf(*cables_[i]);
        rowWords_[i] = RowWords(facts);
        rowsOpen_[i] = facts.portOpen;
    }
    changedCables_.clear();
    ShowDeskRows();
}

void TMainForm::ShowDeskRows() {
    deskModel_->Update(rowWords_, rowsOpen_);
    // A verdict that grew to a second line, or back to one.
    FitDeskList();
    if (DeskList && DeskList->currentIndex().row() != shown_) {
        const QSignalBlocker quiet(DeskList->selectionModel());
        DeskList->selectRow(shown_);
    }
}

void TMainForm::AddCableAction() {
    auto* add = new QAction(tr("Add cable..."), this);
    add->setObjectName(QStringLiteral("AddCableAction"));
    add->setToolTip(tr("Serve one more port in this window"));
    connect(add, &QAction::triggered, this, [this] {
        QStringList ports = AvailablePortNames();
        for (const auto& cable : cables_) ports.removeAll(cable->Keeper().Name());
        if (const std::optional<QString> port = prompts_.ChoosePort(tr("Add cable"), ports)) {
            // Kept as its USB socket, so that the row stays with the socket.
            SelectCable(AddCable({BindPort(*port, SocketFolder()), {}}));
            RememberDesk();
        }
    });
    addAction(add);
}

void TMainForm::RemoveCableAction() {
    auto* remove = new QAction(tr("Remove cable"), this);
    remove->setObjectName(QStringLiteral("RemoveCableAction"));
    remove->setToolTip(tr("Stop serving the cable selected"));
    connect(remove, &QAction::triggered, this, [this] {
        if (RemoveCable(shown_)) RememberDesk();
    });
    DeskList->addAction(remove);
}

}  // namespace quorvel
