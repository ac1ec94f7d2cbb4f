// The main window's widgets and their arrangement.
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "app/cables/cable.h"
#include "app/day/verdictpanel.h"
#include "app/day/windowday.h"
#include "app/preview/previewplacement.h"
#include "app/preview/trackpreview.h"
#include "app/window/comled.h"
#include "app/window/formparts.h"
#include "app/window/mainwindow.h"
#include "app/window/portcombo.h"
#include "app/window/screenfit.h"
#include "app/window/segmentmodel.h"
#include "app/window/selectionpages.h"
#include "download/driver.h"
#include "editors/textfit.h"
#include "selection/segmenttable.h"

namespace quorvel {

namespace {

// The serial dialogue shows its newest lines when it is dragged open. Kept
// as a sliver it never had room for a line, so its appends did not scroll
// it; opened, it would show the first lines of the day.
class FollowEnd final : public QObject {
public:
    explicit FollowEnd(QPlainTextEdit& memo) : QObject(&memo), memo_(memo) { memo.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &memo_ || event->type() != QEvent::Resize) return false;
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().height() <= resize->oldSize().height()) return false;
        // Seen before the memo lays itself out anew: where it stood until now.
        QScrollBar* bar = memo_.verticalScrollBar();
        const bool atEnd =
            bar->value() >= bar->maximum() || memo_.viewport()->height() < memo_.fontMetrics().lineSpacing();
        if (atEnd) {
            QTimer::singleShot(0, &memo_, [bar] { bar->setValue(bar->maximum()); });
        }
        return false;
    }

private:
    QPlainTextEdit& memo_;
};

constexpr int designedWindowWidth = 716;
constexpr int infoPanelHeight = 33;
constexpr int leftPanelWidth = 189;
constexpr int competNoWidth = 49;
constexpr int segmentRowHeight = 16;
constexpr int segmentColumnWidths[] = {30, 120, 116, 60, 58, 49, 46};

// The designed faces are Windows fonts; the list ends in what Linux has.
QFont InfoPanelFont() {
    QFont font;
    font.setFamilies({"Arial", "Liberation Sans", "Nimbus Sans", "Helvetica", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(24);
    return font;
}

// The segment table moves by whole rows: Up and Down (with Shift, a range)
// select rows, Left and Right only scroll, and Tab leaves the table.
class RowKeys final : public QObject {
public:
    explicit RowKeys(QTableView* table) : QObject(table), table_(table) {
        table->setTabKeyNavigation(false);
        table->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Left || key == Qt::Key_Right) {
                QScrollBar* bar = table_->horizontalScrollBar();
                bar->triggerAction(key == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                       : QAbstractSlider::SliderSingleStepAdd);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView* table_;
};

// The widest text each column of the segment table takes, digits measured
// at their widest.
QString Title(int column) { return SegmentColumnTitle(column); }

const std::vector<QStringList>& SegmentSamples() {
    static const std::vector<QStringList> samples{
        {Title(0), QStringLiteral("999")},
        {Title(1), QStringLiteral("2000/00/00  00:00:00")},
        {Title(2), QStringLiteral("2000/00/00  00:00:00")},
        {Title(3), QStringLiteral("00:00:00")},
        {Title(4), QStringLiteral("00:00:00")},
        {Title(5), QStringLiteral("00000")},
        {Title(6), QStringLiteral("0000")},
    };
    static_assert(segmentColumnCount == 7);
    return samples;
}

}  // namespace

void TMainForm::BuildLayout() {
    setFont(WindowFont());
    BuildSegmentsGrid();
    auto* client = new QWidget;
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    InfoPanel = new QLabel(tr(" Logger not connected or serial port inactive"));
    InfoPanel->setObjectName(QStringLiteral("InfoPanel"));
    InfoPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    InfoPanel->setFixedHeight(infoPanelHeight);
    // A long status text is cut at the window's edge rather than widening it.
    InfoPanel->setMinimumWidth(1);
    InfoPanel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    InfoPanel->setFont(InfoPanelFont());
    // No toolkit role for the active caption's colour; the selection colour
    // is the platform's nearest.
    QPalette infoPalette = InfoPanel->palette();
    infoPalette.setColor(QPalette::WindowText, infoPalette.color(QPalette::Active, QPalette::Highlight));
    InfoPanel->setPalette(infoPalette);
    column->addWidget(InfoPanel);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    column->addLayout(body, 1);

    LeftPanel = new QWidget;
    LeftPanel->setObjectName(QStringLiteral("LeftPanel"));
    LeftPanel->setFixedWidth(leftPanelWidth);
    auto* left = new QVBoxLayout(LeftPanel);
    left->setContentsMargins(2, 2, 2, 2);
    left->setSpacing(2);
    left->addWidget(BuildCommGroup());
    left->addWidget(BuildTimeZone());
    left->addWidget(BuildCompetGroup());
    left->addWidget(BuildSelectionControl());
    left->addStretch(1);
    // On a screen too low for the panel it scrolls, so that every control
    // stays reachable.
    body->addWidget(ScrollWhenShort(LeftPanel));
    body->addWidget(BuildRightPanel(), 1);

    setCentralWidget(client);
    FitSegmentColumns(*SegmentsGrid);
}

void FitSegmentColumns(QTableView& grid) {
    // The width the table has in the window at its designed size, less its
    // frame and the scroll bar that a long day brings.
    const int available = designedWindowWidth - leftPanelWidth - 2 * grid.frameWidth() -
                          grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    FitTableColumns(grid, SegmentSamples(),
                    std::vector<int>(std::begin(segmentColumnWidths), std::end(segmentColumnWidths)),
                    available);
}

QWidget* TMainForm::BuildCommGroup() {
    CommGroup = new QGroupBox(tr("Communication"));
    CommGroup->setObjectName(QStringLiteral("CommGroup"));
    auto* rows = new QVBoxLayout(CommGroup);
    rows->setContentsMargins(4, 4, 4, 4);
    rows->setSpacing(3);

    auto* portRow = new QHBoxLayout;
    PortName = new PortCombo;
    PortName->setObjectName(QStringLiteral("PortName"));
    PortName->setToolTip(tr("Selected COM port"));
    ComLed1 = new ComLed;
    ComLed1->setObjectName(QStringLiteral("ComLed1"));
    ComLed1->setToolTip(tr("Port is open when led is lit"));
    portRow->addWidget(PortName, 1);
    portRow->addWidget(ComLed1);
    rows->addLayout(portRow);

    DownloadButton = Button("DownloadButton", tr("&Force download"),
                            tr("Download process is fully automatic. You can Force a repetition or "
                               "Cancel the process"));
    rows->addWidget(DownloadButton);
    return CommGroup;
}

QWidget* TMainForm::BuildTimeZone() {
    TimeZone = new QGroupBox(tr("Time displayed as"));
    TimeZone->setObjectName(QStringLiteral("TimeZone"));
    TimeZone->setToolTip(tr("Select time format"));
    auto* items = new QHBoxLayout(TimeZone);
    items->setContentsMargins(4, 2, 4, 2);
    TimeZoneUtc = new QRadioButton(tr("&UTC"));
    TimeZoneUtc->setObjectName(QStringLiteral("TimeZoneUtc"));
    TimeZoneLocal = new QRadioButton(tr("&Local"));
    TimeZoneLocal->setObjectName(QStringLiteral("TimeZoneLocal"));
    TimeZoneItems = new QButtonGroup(TimeZone);
    TimeZoneItems->addButton(TimeZoneUtc, 0);
    TimeZoneItems->addButton(TimeZoneLocal, 1);
    TimeZoneLocal->setChecked(true);
    items->addWidget(TimeZoneUtc);
    items->addWidget(TimeZoneLocal);
    return TimeZone;
}

QWidget* TMainForm::BuildCompetGroup() {
    CompetGroup = new QGroupBox(tr("Identification"));
    CompetGroup->setObjectName(QStringLiteral("CompetGroup"));
    auto* form = CompactForm(CompetGroup);

    CompetNo =
        DisplayEdit("CompetNo", tr("Competitor Id (tree digits). Editable when logger number not in list."));
    CompetNo->setFixedWidth(competNoWidth);
    ButtonSN = Button("ButtonSN", tr("E&dit"),
                      tr("Edit logger list (Serial Number - Competitor Id - Competitor Names)"));
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(CompetNo);
    idRow->addWidget(ButtonSN);
    idRow->addStretch(1);
    form->addRow(RightLabel(tr("Id")), idRow);

    PilotNames =
        DisplayEdit("PilotNames", tr("Competitor name(s). Editable when logger number not in list."));
    form->addRow(RightLabel(tr("Name")), PilotNames);
    LoggerSN = DisplayEdit("LoggerSN", tr("Logger serial number"));
    form->addRow(RightLabel(tr("Serial #")), LoggerSN);
    LoggerType = DisplayEdit("LoggerType", tr("Logger type"));
    form->addRow(RightLabel(tr("Type")), LoggerType);
    return CompetGroup;
}

QWidget* TMainForm::BuildSelectionControl() {
    SelectionControl = new TSelectionPages(Driver(), Shown().Session().Selection(), tasks_, loggers_,
                                           prompts_, *clock_, *SegmentsGrid);
    return SelectionControl;
}

QWidget* TMainForm::BuildDataFolder() {
    // A line under the serial dialogue: the left panel has no height to
    // spare under large faces, and the table no width.
    auto* line = new QWidget;
    line->setObjectName(QStringLiteral("DataFolderLine"));
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(2, 1, 2, 1);
    DataFolder = DisplayEdit("DataFolder", tr("The folder of the lists and the IGC files"));
    auto* label = new QLabel(tr("Data folder"));
    label->setBuddy(DataFolder);
    row->addWidget(label);
    row->addWidget(DataFolder, 1);
    return line;
}

void TMainForm::BuildSegmentsGrid() {
    SegmentsGrid = new QTableView;
    SegmentsGrid->setObjectName(QStringLiteral("SegmentsGrid"));
    segmentModel_ = new SegmentTableModel(Driver().Log(), Driver().ShowsLocalTime(),
                                          palette().color(QPalette::Button), SegmentsGrid);
    SegmentsGrid->setModel(segmentModel_);
    // The table's own hint stays out of the way of the rows it covers.
    SegmentsGrid->setWhatsThis(
        tr("Track segment table. Select one or more consecutive rows for manual download."));
    SegmentsGrid->verticalHeader()->hide();
    SegmentsGrid->verticalHeader()->setMinimumSectionSize(segmentRowHeight);
    SegmentsGrid->verticalHeader()->setDefaultSectionSize(segmentRowHeight);
    SegmentsGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    SegmentsGrid->horizontalHeader()->setHighlightSections(false);
    // The header's own minimum follows the font and would widen the narrow
    // columns on some machines; the designed widths hold everywhere.
    SegmentsGrid->horizontalHeader()->setMinimumSectionSize(
        std::min(SegmentsGrid->horizontalHeader()->minimumSectionSize(),
                 *std::min_element(std::begin(segmentColumnWidths), std::end(segmentColumnWidths))));
    for (int column = 0; column < segmentColumnCount; ++column) {
        SegmentsGrid->setColumnWidth(column, segmentColumnWidths[column]);
    }
    SegmentsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    SegmentsGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    SegmentsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SegmentsGrid->setWordWrap(false);
    new RowKeys(SegmentsGrid);
    TipCutCells(*SegmentsGrid);
    // Column 0 carries each segment's colour in the preview.
    SegmentsGrid->setItemDelegateForColumn(0, new SegmentMarkDelegate(SegmentsGrid));
}

QWidget* TMainForm::BuildRightPanel() {
    RightPanel = new QWidget;
    RightPanel->setObjectName(QStringLiteral("RightPanel"));
    auto* fill = new QVBoxLayout(RightPanel);
    fill->setContentsMargins(0, 0, 0, 0);

    LogMemo = new QPlainTextEdit;
    LogMemo->setObjectName(QStringLiteral("LogMemo"));
    LogMemo->setToolTip(tr("Serial dialog window. Minimize it for your comfort."));
    LogMemo->setReadOnly(true);
    LogMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LogMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    LogMemo->setMinimumHeight(1);
    new FollowEnd(*LogMemo);

    Splitter1 = new QSplitter(Qt::Vertical);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setWhatsThis(tr("Move to resize track segments table against serial dialog window"));
    Splitter1->addWidget(SegmentsGrid);
    Splitter1->addWidget(LogMemo);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    // The dialogue starts as a sliver under the table; the operator drags it open.
    Splitter1->setSizes({10000, 1});
    // The verdict heads the table, level with the competitor panel: the left
    // panel has no height to spare above its Save buttons.
    Verdict = new TVerdictPanel;
    fill->addWidget(Verdict);
    fill->addWidget(Splitter1, 1);
    fill->addWidget(BuildDataFolder());

    Preview = new TrackPreview(
        [this] {
            PreviewSource source =
                SelectionControl != nullptr ? SelectionControl->PreviewState() : PreviewSource{};
            // The verdict shown is of the cable shown, on this log.
            if (day_ != nullptr && day_->Verdict()) source.findings = &day_->Verdict()->findings;
            return source;
        },
        RightPanel);
    connect(Preview, &TrackPreview::SegmentClicked, SelectionControl,
            &TSelectionPages::PreviewSegmentClicked);
    connect(SelectionControl, &TSelectionPages::SelectionShown, Preview, &TrackPreview::Refresh);
    FollowFreeSpace(Preview, SegmentsGrid);
    return RightPanel;
}

}  // namespace quorvel
