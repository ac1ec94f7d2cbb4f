/*
 * Shows the outcome of one track's checks: a coloured summary at the left, the findings in a
 * wrapping list, and two buttons beside them. ShowVerdict and Clear are the two ways the content
 * changes; both refill the list, refit its height and set the title. The height comes from
 * FitFindings, which runs again when the panel's width, the window's size or the panel's
 * visibility changes, since the wrapping and the upper bound depend on them. WindowDay decides
 * which verdict is shown and connects the day button.
 */
#include "app/day/verdictpanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "app/day/findingwords.h"
#include "app/window/formparts.h"

namespace quorvel {

namespace {
// Room for two findings at least; with more the list grows, up to this
// share of the window's height, and scrolls beyond.
constexpr int findingRows = 2;
constexpr double mostOfWindow = 0.25;
// Beside and under a finding's words, as the view draws them.
constexpr int itemPadding = 4;
constexpr int markWidth = 150;
const QColor needsActionColour{0xB0, 0x00, 0x00};
const QColor clearColour{0x00, 0x80, 0x00};

// Changes the text colour alone, on a copy of the label's palette, so its other colours stay.
void Colour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}
}  // namespace

TVerdictPanel::TVerdictPanel(QWidget* parent) : QGroupBox(tr("Track check"), parent) {
    setObjectName(QStringLiteral("VerdictPanel"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 2);
    row->setSpacing(4);
    VerdictMark = new QLabel;
    VerdictMark->setObjectName(QStringLiteral("VerdictMark"));
    VerdictMark->setWordWrap(true);
    VerdictMark->setFixedWidth(markWidth);
    QFont bold = VerdictMark->font();
    bold.setBold(true);
    VerdictMark->setFont(bold);
    VerdictList = new QListWidget;
    VerdictList->setObjectName(QStringLiteral("VerdictList"));
    VerdictList->setToolTip(tr("Findings of the track checks; no file is changed"));
    VerdictList->setWordWrap(true);
    VerdictList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A wrapped finding can be several lines high; scrolling by whole items would jump over its
    // lines.
    VerdictList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    FitFindings();
    DayButton = Button("DayButton", tr("Da&y..."),
                       tr("Who of the logger list is saved, marked or missing for a task"));
    PilotScreenButton = Button("PilotScreenButton", tr("&Pilot screen..."),
                               tr("Each cable's outcome in big words on a screen facing the pilots"));
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(DayButton);
    buttons->addWidget(PilotScreenButton);
    buttons->addStretch(1);
    row->addWidget(VerdictMark);
    row->addWidget(VerdictList, 1);
    row->addLayout(buttons);
    // Needs the mark and the list, so it comes after both are made.
    Clear();
}

void TVerdictPanel::ShowVerdict(const TrackVerdict& verdict, bool local, const QString& what) {
    VerdictList->clear();
    for (std::size_t i = 0; i < verdict.findings.size(); ++i) {
        const bool action = LevelOf(verdict.findings[i].kind) == FindingLevel::NeedsAction;
        auto* item = new QListWidgetItem((action ? QStringLiteral("\u2716 ") : QStringLiteral("\u2022 ")) +
                                         FindingWords(verdict.findings[i], local));
        item->setToolTip(item->text());
        if (action) item->setForeground(needsActionColour);
        VerdictList->addItem(item);
    }
    std::size_t actions = 0;
    for (const Finding& finding : verdict.findings) {
        if (LevelOf(finding.kind) == FindingLevel::NeedsAction) ++actions;
    }
    // Actions are a subset of the findings, so this cannot wrap below zero. Three findings with
    // one action give 2 notes, and the mark reads "1 to act on, 2 notes" in red.
    const std::size_t notes = verdict.findings.size() - actions;
    QString mark;
    if (verdict.findings.empty()) {
        mark = QStringLiteral("\u2714 ") + tr("No finding");
        Colour(VerdictMark, clearColour);
    } else {
        if (actions > 0) mark = QStringLiteral("\u2716 ") + tr("%1 to act on").arg(actions);
        if (notes > 0) {
            if (!mark.isEmpty()) mark += QStringLiteral(", ");
            mark += notes == 1 ? tr("1 note") : tr("%1 notes").arg(notes);
        }
        Colour(VerdictMark, actions > 0 ? needsActionColour : palette().color(QPalette::WindowText));
    }
    VerdictMark->setText(mark);
    setTitle(tr("Track check: %1").arg(what));
    FitFindings();
}

// The list is as high as its content, held between two lines and a quarter of the window. With a
// frame of 4, a line spacing of 16 and a window 800 high, the bounds are 36 and 200: three
// one-line findings of 20 each give 64, twenty give 404 and are cut to 200.
void TVerdictPanel::FitFindings() {
    const int frame = 2 * VerdictList->frameWidth() + 2;
    const int least = VerdictList->fontMetrics().lineSpacing() * findingRows + frame;
    // Each finding as high as its words wrapped at the list's width: the
    // view itself would give every one a single line.
    const int textWidth = std::max(VerdictList->width() - frame - 2 * itemPadding, 20);
    int content = frame;
    for (int row = 0; row < VerdictList->count(); ++row) {
        QListWidgetItem* item = VerdictList->item(row);
        const QFontMetrics metrics(item->font());
        // The rectangle is far taller than any finding, so only the width shapes the wrapping.
        const int high =
            metrics.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, item->text()).height() +
            itemPadding;
        item->setSizeHint(QSize(textWidth, high));
        content += high;
    }
    const QWidget* whole = window();
    // The maximum keeps the upper bound from falling under the lower one in a low window, as clamp
    // requires. A panel that is its own window stays at the least height.
    const int most =
        whole != this ? std::max(least, static_cast<int>(whole->height() * mostOfWindow)) : least;
    VerdictList->setFixedHeight(std::clamp(content, least, most));
}

// Fitting changes only the list's height, so comparing widths keeps it from setting off another
// fit.
void TVerdictPanel::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    // Another width wraps the findings anew.
    if (event->oldSize().width() != event->size().width()) FitFindings();
}

bool TVerdictPanel::eventFilter(QObject* watched, QEvent* event) {
    // Comparing with the current window ignores resizes of one watched earlier.
    if (watched == window() && event->type() == QEvent::Resize) FitFindings();
    return QGroupBox::eventFilter(watched, event);
}

void TVerdictPanel::showEvent(QShowEvent* event) {
    QGroupBox::showEvent(event);
    // The window's height bounds the list: it is followed from now on.
    if (window() != this && watching_ != window()) {
        // Remembered so that repeated showing does not install the filter again.
        watching_ = window();
        watching_->installEventFilter(this);
    }
    FitFindings();
}

void TVerdictPanel::Clear() {
    VerdictList->clear();
    FitFindings();
    VerdictMark->setText(tr("No track yet"));
    setTitle(tr("Track check"));
    // Takes back the red or green a former verdict left on the mark.
    Colour(VerdictMark, palette().color(QPalette::WindowText));
}

}  // namespace quorvel
