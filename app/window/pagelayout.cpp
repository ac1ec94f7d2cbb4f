// The selection pages' widgets and their arrangement.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTabBar>

#include "app/window/formparts.h"
#include "app/window/selectionpages.h"
#include "editors/listtext.h"

namespace quorvel {

namespace {

// Makes an editable combo box without a parent or items. It gets a parent when the caller puts it
// in a page's layout, and the caller adds what the list offers.
QComboBox* TaskCombo(const char* name, const QString& hint) {
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    combo->setToolTip(hint);
    combo->setEditable(true);
    // Without this, pressing Enter on a typed number would add it to the drop-down list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

// Both page tabs must fit side by side in the narrow left panel, which the
// platform's usual tab padding does not allow.
class CompactTabs : public QProxyStyle {
public:
    // Narrows the horizontal space around a tab's text to 10 pixels and leaves other metrics to
    // the base style.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

// Reads selection_ and tasks_ through both page builders, so they must be set before this runs.
void TSelectionPages::BuildPages() {
    setObjectName(QStringLiteral("SelectionControl"));
    auto* tabStyle = new CompactTabs;
    // setStyle does not take ownership, so the style is made a child of the pages and is deleted
    // with them.
    tabStyle->setParent(this);
    tabBar()->setStyle(tabStyle);
    addTab(BuildManualPage(), tr("&Manual Selection"));
    addTab(BuildTaskPage(), tr("&Task window"));
    setCurrentIndex(0);
}

QWidget* TSelectionPages::BuildManualPage() {
    TabMan = new QWidget;
    TabMan->setObjectName(QStringLiteral("TabMan"));
    auto* form = CompactForm(TabMan);

    ManTask = TaskCombo("ManTask", tr("Task number (two digits)"));
    // Padded to two digits: 7 is listed as "07", 99 as "99".
    for (int task = 1; task <= 99; ++task) {
        ManTask->addItem(QStringLiteral("%1").arg(task, 2, 10, QLatin1Char('0')));
    }
    // Must follow the loop: the first item added to an empty combo box becomes current and would
    // put "01" in the edit field. Setting the text does not move the current index, so with "07"
    // shown the index can still be 0; read the text, not the index.
    ManTask->setEditText(DecodeText(selection_->manTask, tasks_.encoding));
    QLabel* manTaskLabel = RightLabel(tr("Tas&k"));
    // addRow sets no buddy for a label passed as a widget, so without this Alt+K would not reach
    // the combo box.
    manTaskLabel->setBuddy(ManTask);
    form->addRow(manTaskLabel, ManTask);
    ManFrom = DisplayEdit("ManFrom", tr("Time of first track point selected in the track segments table"));
    form->addRow(RightLabel(tr("From")), ManFrom);
    ManTo = DisplayEdit("ManTo", tr("Time of last track point selected in the track segments table"));
    form->addRow(RightLabel(tr("To")), ManTo);
    ManPoints = DisplayEdit("ManPoints", tr("Number of track points selected for download"));
    form->addRow(RightLabel(tr("Points")), ManPoints);
    ManEvents = DisplayEdit("ManEvents", tr("Number of pilot events selected for download"));
    form->addRow(RightLabel(tr("Events")), ManEvents);
    ManSave = Button("ManSave", tr("&Save"), tr("Save current manual selection to IGC file"));
    // Starts disabled, as nothing is selected while the page is being built.
    ManSave->setEnabled(false);
    form->addRow(QString(), ManSave);
    return TabMan;
}

QWidget* TSelectionPages::BuildTaskPage() {
    TabTask = new QWidget;
    TabTask->setObjectName(QStringLiteral("TabTask"));
    auto* form = CompactForm(TabTask);

    // Unlike ManTask, it gets no items here, just the stored task as its text.
    WindowTask = TaskCombo("WindowTask", tr("Task number (select one)"));
    WindowTask->setEditText(DecodeText(selection_->windowTask, tasks_.encoding));
    EditTasksButton = Button("EditTasksButton", tr("&Edit"),
                             tr("Edit task windows (Task no., Date, Start time, End time)"));
    auto* taskRow = new QHBoxLayout;
    // The stretch of 1 gives spare width to the combo box, while the button keeps its natural
    // size.
    taskRow->addWidget(WindowTask, 1);
    taskRow->addWidget(EditTasksButton);
    QLabel* windowTaskLabel = RightLabel(tr("Tas&k"));
    windowTaskLabel->setBuddy(WindowTask);
    form->addRow(windowTaskLabel, taskRow);
    Date = DisplayEdit("Date", tr("Task date"));
    form->addRow(RightLabel(tr("Date")), Date);
    TimeFrom = DisplayEdit("TimeFrom", tr("Task window start"));
    TimeTo = DisplayEdit("TimeTo", tr("Task window end"));
    // Start and end share one row under a single label.
    auto* windowRow = new QHBoxLayout;
    windowRow->addWidget(TimeFrom);
    windowRow->addWidget(TimeTo);
    form->addRow(RightLabel(tr("Window")), windowRow);
    TimePoints = DisplayEdit("TimePoints", tr("Number of track points selected for download"));
    form->addRow(RightLabel(tr("Points")), TimePoints);
    TimeEvents = DisplayEdit("TimeEvents", tr("Number of pilot events selected for download"));
    form->addRow(RightLabel(tr("Events")), TimeEvents);
    TimeSave = Button("TimeSave", tr("&Save"), tr("Save current track selection to IGC file"));
    TimeSave->setEnabled(false);
    form->addRow(QString(), TimeSave);
    // Starts unchecked, so automatic saving is off until something ticks it.
    AutoSave = new QCheckBox(tr("Save &automatically"));
    AutoSave->setObjectName(QStringLiteral("AutoSave"));
    AutoSave->setToolTip(tr("Save each completed download of a listed logger through the task window"));
    form->addRow(QString(), AutoSave);
    return TabTask;
}

}  // namespace quorvel
