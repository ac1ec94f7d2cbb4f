#include "app/window/mainwindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <chrono>
#include <ctime>

#include "app/cables/cable.h"
#include "app/day/statuswords.h"
#include "app/day/windowday.h"
#include "app/pilot/pilotscreen.h"
#include "app/preview/previewplacement.h"
#include "app/preview/trackpreview.h"
#include "app/window/about.h"
#include "app/window/comled.h"
#include "app/window/formparts.h"
#include "app/window/languagemenu.h"
#include "app/window/portcombo.h"
#include "app/window/prompts.h"
#include "app/window/refresh.h"
#include "app/window/screenfit.h"
#include "app/window/segmentmodel.h"
#include "app/window/selectionpages.h"
#include "app/window/statusline.h"
#include "download/driver.h"
#include "editors/listtext.h"
#include "editors/serialnumbersdlg.h"
#include "editors/taskwindowsdlg.h"
#include "fileio/fileio.h"
#include "link/zone.h"
#include "platform/portkeeper.h"
#include "platform/qttimers.h"
#include "platform/seriallink.h"
#include "platform/systemclock.h"
#include "selection/selection.h"

namespace quorvel {

namespace {

constexpr int designedWidth = 716;
// Another station's change of a list is seen within this time.
constexpr std::chrono::milliseconds listWatchPeriod{2000};
constexpr int designedHeight = 559;

// Status and dialogue lines may carry a name or a serial number as bytes:
// shown as they read, never as replacement marks.
QString ToQString(std::string_view text) { return DecodeShown(text); }

// The editors are not modal: the operator may leave one open while working
// in the window, and a second press brings it to the front.
void ShowEditor(QDialog* editor) {
    editor->show();
    editor->raise();
    editor->activateWindow();
}

}  // namespace

TMainForm::TMainForm(const StartOptions& options, Prompts& prompts, QWidget* parent)
    : TMainForm(options, prompts, nullptr, parent) {}

TMainForm::TMainForm(const StartOptions& options, Prompts& prompts, Clock* clock, QWidget* parent)
    : QMainWindow(parent), prompts_(prompts) {
    setObjectName(QStringLiteral("MainForm"));
    // The first cable's driver first: the segment table is a model over its
    // log. It says nothing before the port is opened, last.
    systemClock_ = std::make_unique<SystemClock>();
    clock_ = clock != nullptr ? clock : systemClock_.get();
    // In the data folder, made current before anything is recorded.
    recorder_ = std::make_unique<DeskRecorder>(".", programWindow);
    cables_.push_back(std::make_unique<Cable>(*this, CableSetup{options.portName, {}}, *clock_, *recorder_));
    cables_.front()->SetShown(true);
    BuildLayout();
    statusLine_ = new StatusLine(*InfoPanel);

    refresh_ = std::make_unique<ViewRefresh>(
        *LogMemo,
        [this](int first, int last) {
            segmentModel_->SegmentsChanged(first, last);
            Preview->Refresh();
        },
        [this] {
            segmentModel_->SegmentsReset();
            Preview->Refresh();
        },
        [this] { return Driver().TransferActive(); });

    connect(PortName, &PortCombo::PortChosen, this, &TMainForm::PortNameChange);
    connect(PortName, &PortCombo::RetryRequested, this, &TMainForm::PortRetryRequest);
    connect(DownloadButton, &QPushButton::clicked, this, &TMainForm::DownloadButtonClick);
    // A text the fields report that the selection state does not hold (the
    // operator's typing) becomes the state's; the fields then only show it.
    // Connected first, so that every update that follows sees the new id.
    connect(CompetNo, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (DecodeText(Selection().competitorId, loggers_.encoding) != text) {
            SelectionControl->SetCompetitorId(EncodeText(text, loggers_.encoding));
        }
    });
    connect(PilotNames, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (DecodeText(Selection().pilotNames, loggers_.encoding) != text) {
            SelectionControl->SetPilotNames(EncodeText(text, loggers_.encoding));
        }
    });
    connect(CompetNo, &QLineEdit::textChanged, this, &TMainForm::CompetNoChange);
    PilotNames->setValidator(new EncodableText([this] { return loggers_.encoding; }, PilotNames));
    CompetNo->installEventFilter(this);
    connect(ButtonSN, &QPushButton::clicked, this, &TMainForm::ButtonSNClick);
    ConnectSelection();

    LabelLocalTime();
    Driver().SetShowLocalTime(TimeZoneLocal->isChecked());
    segmentModel_->SetLocalTime(Driver().ShowsLocalTime());
    // The designed size, or what of it a small or scaled screen holds.
    FitMinimumToScreen(*this, QSize(designedWidth, designedHeight));
    setWindowTitle(QString::fromLatin1(appTitle));
    AddOpenDownloadAction();
    AddCableAction();
    AddLanguageAction(this);
    AddAboutAction(this);
    PortName->SetPortText(options.portName);
    SelectionControl->SetSaveAutomatically(options.saveAutomatically);
    hasDataFolder_ = SettleDataFolder(options);
    if (!hasDataFolder_) return;
    // What a station killed while writing left behind; a live writer's
    // file, here or on another station, is too young to go.
    RemoveStaleTemporaries(".");
    CreateEditors();
    day_ = new WindowDay(*this, *Verdict, *recorder_, *clock_);
    connect(SelectionControl, &TSelectionPages::SelectionShown, this, [this] { Shown().TaskChosen(); });
    SelectionControl->completeSaveBeside = [this](const std::string& task) {
        return Shown().Session().CompleteSaveBeside(task);
    };
    ConnectPilotScreen(*this);
    // No change notice crosses a network file system: the lists are looked
    // at again every so often.
    listWatch_.setInterval(listWatchPeriod);
    connect(&listWatch_, &QTimer::timeout, this, &TMainForm::FollowListFiles);
    listWatch_.start();
    // Only now: a logger heard earlier would be looked up in lists not yet read.
    PortNameChange(options.portName);
}

TMainForm::~TMainForm() {
    // The editors' grids are the lists: they go before the lists do.
    serialNumbersDlg_.reset();
    taskWindowsDlg_.reset();
    // The widgets outlive this part of the window; a focus change while they
    // go must not reach a handler that is already gone.
    CompetNo->removeEventFilter(this);
    // The pages read the driver and the lists: they go while both are here.
    delete SelectionControl;
    SelectionControl = nullptr;
    deskRefresh_.stop();
    // The cables go while the window they show in is whole.
    cables_.clear();
    // The day's side and its view read the ledger, which goes with the window.
    delete day_;
    day_ = nullptr;
    // Closing moves the focus, and an editable combo box left by it reports
    // its text as chosen: no signal may reach this part once it is gone.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void TMainForm::LabelLocalTime() {
    RefreshLocalZone();
    const std::string offset = LocalOffsetText(std::time(nullptr));
    TimeZoneLocal->setText(tr("&Local (%1)").arg(QString::fromStdString(offset)));
}

bool TMainForm::SettleDataFolder(const StartOptions& options) {
    bool ask = options.askFolder;
    // A shortcut or an installer that starts the program in its own folder
    // means no data folder: the user's own is taken instead, or asked for.
    if (!ask && InsideFolder(QDir::currentPath(), options.programFolder))
        ask = !EnterFolder(options.userFolder);
    // A folder that takes no file would fail every download one by one.
    if (!ask) {
        if (const QString problem = WritableProblem(); !problem.isEmpty()) {
            prompts_.Error(tr("Can't use %1 as the data folder:\n%2")
                               .arg(QDir::toNativeSeparators(QDir::currentPath()), problem));
            ask = true;
        }
    }
    if (ask) {
        // The question starts in the user's folder; one that is missing yet
        // is made for it, so that it can be preselected.
        if (!options.userFolder.isEmpty()) (void)QDir().mkpath(options.userFolder);
        if (!ChooseDataFolder(prompts_, options.userFolder, options.programFolder)) return false;
    }
    const QString folder = QDir::currentPath();
    RememberDataFolder(folder);
    DataFolder->setText(QDir::toNativeSeparators(folder));
    // The end of a long path names the folder itself; the hover shows it all.
    DataFolder->setCursorPosition(static_cast<int>(DataFolder->text().size()));
    return true;
}

void TMainForm::CreateEditors() {
    // Both lists from the data folder now current; the task choices follow
    // the task list as read, and after every load and save of its editor.
    ReadTaskList(tasks_, ".", prompts_);
    ReadLoggerList(loggers_, ".", prompts_);
    SelectionControl->FillTaskNumbers();
    taskWindowsDlg_ = std::make_unique<TTaskWindowsDlg>(
        tasks_, ".", [this] { SelectionControl->FillTaskNumbers(); }, &prompts_, this);
    serialNumbersDlg_ = std::make_unique<TSerialNumbersDlg>(loggers_, ".", &prompts_, this);
}

bool TMainForm::PortOpen() const { return Shown().Port().IsOpen(); }

QString TMainForm::InfoText() const { return statusLine_->Text(); }

DownloadDriver& TMainForm::Driver() { return Shown().Driver(); }

const DownloadDriver& TMainForm::Driver() const { return Shown().Driver(); }

void TMainForm::PortNameChange(const QString& name) { Shown().OpenPort(name); }

void TMainForm::CablePortChange(Cable& cable, const QString& name) {
    // The operator's choice ends any wait for the port chosen before.
    if (cable.Keeper().Open(name)) return;
    if (cable.Shown()) ComLed1->SetLit(false);
    DownloadDriver& driver = cable.Driver();
    if (cable.Port().AccessDenied()) {
        // Too long for the status line, and the operator must act on it.
        (void)driver.ShowPort({PortStatus::Kind::Refused, {}, PortAccessAdvice()});
        prompts_.Error(StatusWords(driver.Board()).mid(1));
    } else {
        (void)driver.ShowPort({PortStatus::Kind::Waiting, name.toStdString(), {}});
    }
    // The keeper tries it again each second: an adapter plugged in later is
    // opened then.
    if (cable.Shown()) ShowCaption();
}

void TMainForm::PortOpened() { Shown().PortOpened(); }

void TMainForm::CablePortOpened(Cable& cable) {
    if (cable.Shown()) ComLed1->SetLit(true);
    (void)cable.Driver().ShowPort({PortStatus::Kind::Open, {}, {}});
    if (cable.Shown()) ShowCaption();
    cable.Driver().PortOpened();
}

void TMainForm::PortRetryRequest() { Shown().RetryPort(); }

void TMainForm::ComPortRxChar(std::span<const std::uint8_t> bytes) { Driver().ComPortRxChar(bytes); }

void TMainForm::ComPortLost() { Shown().PortLost(); }

void TMainForm::CablePortLost(Cable& cable) {
    if (cable.Shown()) {
        ComLed1->SetLit(false);
        ShowCaption();
    }
    // In a desk the operator is called to the row of the port that went.
    if (cables_.size() > 1) prompts_.Beep();
    // A transfer under way ends, and the driver says what became of it;
    // otherwise the operator must be told which port to plug back in.
    if (!cable.Driver().PortLost()) {
        (void)cable.Driver().ShowPort({PortStatus::Kind::Lost, cable.Keeper().Name().toStdString(), {}});
    }
}

void TMainForm::DownloadButtonClick() {
    // A forced download needs the port: an awaited one is tried at once.
    PortRetryRequest();
    Driver().DownloadButtonClick();
}

void TMainForm::CompetNoChange() {
    SelectionControl->CompetitorChanged();
    emit CompetitorIdChanged();
}

void TMainForm::CompetNoExit() {
    // The same rule as the downloader's, so both read an id alike.
    const CheckedId id = CheckCompetitorId(Selection().competitorId);
    SelectionControl->SetCompetitorId(id.text);
    CompetNo->setText(QString::fromLatin1(id.text));
    if (!id.valid) prompts_.Beep();
}

void TMainForm::ButtonSNClick() {
    ShowEditor(serialNumbersDlg_.get());
    emit LoggerListRequested();
}

void TMainForm::EditTasksButtonClick() { ShowEditor(taskWindowsDlg_.get()); }

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CompetNo && event->type() == QEvent::FocusOut) {
        // The window losing activation, or a popup opening, leaves the
        // focus in the field: the operator has not left it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            CompetNoExit();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TMainForm::AskToSaveEditors() {
    const std::pair<TListEditorDlg*, QString> editors[] = {
        {taskWindowsDlg_.get(), tr("Save the changes to the task windows list?")},
        {serialNumbersDlg_.get(), tr("Save the changes to the logger list?")},
    };
    for (const auto& [editor, question] : editors) {
        if (editor == nullptr || !editor->UnsavedEdits()) continue;
        switch (prompts_.AskSave(question)) {
        case Prompts::SaveAnswer::Save:
            editor->OKBtnClick();
            // A save that failed, or that the operator called off over another
            // station's rows, keeps the window open with the edits.
            if (editor->UnsavedEdits()) return false;
            break;
        case Prompts::SaveAnswer::Discard:
            break;
        case Prompts::SaveAnswer::Cancel:
            // Back to work, the edits where they were.
            return false;
        }
    }
    return true;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A track on its way is a pilot's flight: the operator decides, and what
    // arrived is kept as when the port goes away.
    bool running = false;
    for (const auto& cable : cables_) running = running || cable->Driver().TransferActive();
    if (running && !prompts_.Confirm(tr("A download is running: close anyway?"))) {
        event->ignore();
        return;
    }
    // The grids are the live lists: edits not saved would be lost unseen.
    if (!AskToSaveEditors()) {
        event->ignore();
        return;
    }
    for (const auto& cable : cables_) cable->Stop();
    listWatch_.stop();
    deskRefresh_.stop();
    FlushLog();
    ComLed1->SetLit(false);
    // An editor left open goes with the window, its edits neither saved nor
    // thrown away, as when its own frame closes it.
    taskWindowsDlg_->hide();
    serialNumbersDlg_->hide();
    event->accept();
}

void TMainForm::FlushLog() { refresh_->Flush(); }

void TMainForm::AppendLine(std::string_view line) { refresh_->AppendLine(line); }

void TMainForm::ShowInfo(std::string_view text) {
    // Every text of the status line comes from the driver. The panel never
    // widens the window: a text too long loses the middle of its file name,
    // and is whole on hover.
    if (SelectionControl != nullptr) SelectionControl->RefusalReplaced();
    // In the operator's language, from the shown driver's facts.
    const StatusBoard& board = Driver().Board();
    statusLine_->Show(text == board.Text() ? StatusWords(board) : ToQString(text));
}

void TMainForm::ShowDownloadButton(ButtonOffer offer) {
    // The first letter with Alt presses it: Force and Cancel alike.
    DownloadButton->setText(DownloadButtonWords(offer));
}

void TMainForm::SegmentsChanged(int first, int last) { refresh_->SegmentsChanged(first, last); }

void TMainForm::SegmentsReset() { refresh_->SegmentsReset(); }

void TMainForm::ShowLoggerIdentity(std::string_view serial, std::string_view type) {
    // The port a logger answered on, not merely one that opened (a modem,
    // a Bluetooth port), is the one to open next time; a copy reopened
    // answered on none.
    // Of a desk the cables are remembered as a set, elsewhere.
    if (!Driver().Reopened() && cables_.size() == 1) RememberPort(Shown().Keeper().Name());
    ShowBytes(*LoggerSN, serial, DetectEncoding(serial));
    LoggerType->setText(ToQString(type));
    ShowCompetitor(ResolveCompetitor(loggers_, serial));
}

void TMainForm::ShowCompetitor(const Competitor& competitor) {
    // A listed logger's competitor is fixed; an unlisted one is typed in.
    // The list's bytes are what the saves write, exactly as read.
    const bool listed = competitor.source == Competitor::Source::Listed;
    SelectionControl->SetCompetitor(competitor.id, competitor.names, listed);
    if (listed) {
        ShowBytes(*CompetNo, competitor.id, loggers_.encoding);
        ShowBytes(*PilotNames, competitor.names, loggers_.encoding);
    } else {
        CompetNo->setText(ToQString(noCompetitorId));
        PilotNames->setText(ToQString(noPilotNames));
    }
    SetEditable(CompetNo, !listed);
    SetEditable(PilotNames, !listed);
    // A long name shows its beginning, not a tail that reads as another
    // pilot; the whole name is on hover.
    PilotNames->setCursorPosition(0);
    LoggerType->setCursorPosition(0);
    LoggerSN->setCursorPosition(0);
}

void TMainForm::FollowListFiles() {
    if (!taskWindowsDlg_ || !serialNumbersDlg_) return;
    taskWindowsDlg_->FollowFile();
    (void)serialNumbersDlg_->FollowFile();
    // Also a list saved in this window's editor: every cable's download
    // follows the list as it is now.
    for (const auto& cable : cables_) cable->ListsChanged();
}

void TMainForm::ShowCompetitorOf(const Cable& cable) {
    const SelectionState& selection = cable.Session().Selection();
    if (cable.Serial().empty()) return;
    ShowBytes(*CompetNo, selection.competitorId, loggers_.encoding);
    ShowBytes(*PilotNames, selection.pilotNames, loggers_.encoding);
    SetEditable(CompetNo, !selection.competitorListed);
    SetEditable(PilotNames, !selection.competitorListed);
    PilotNames->setCursorPosition(0);
}

void TMainForm::ClearDownloadFields() {
    refresh_->BeginDownload();
    // Reset first, so that the updates the emptied id runs already see it.
    SelectionControl->ResetSelection();
    for (QLineEdit* edit : {CompetNo, PilotNames, LoggerType, LoggerSN}) edit->clear();
    SelectionControl->ClearFields();
    Preview->Reset();
    if (day_) day_->ShowVerdict(std::nullopt, {});
    // A copy reopened is no longer what the window shows.
    ShowCaption();
}

void TMainForm::RefreshSelection() {
    // The selection works on the table: it must show the whole track first.
    refresh_->FlushTable();
    SelectionControl->RefreshSelection();
}

}  // namespace quorvel
