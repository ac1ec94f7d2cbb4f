/*
 * Shows the outcome of the track checks as a coloured summary beside a list of the findings, with
 * a button for the day view. The constructor builds the widgets and ends in Clear, the state
 * without a track. ShowVerdict and Clear each set the list, the summary, its colour and the title
 * anew, so nothing of the previous logger stays on view. The panel keeps the texts it made, not
 * the verdict.
 */
#include "app/verdictpanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/findingwords.h"
#include "app/formparts.h"

namespace quorvel {

namespace {
// Room for two findings; more scroll, and each is whole on hover.
constexpr int findingRows = 2;
// Fixed, so that a longer summary wraps within the label instead of taking room from the list.
constexpr int markWidth = 150;
const QColor needsActionColour{0xB0, 0x00, 0x00};
const QColor clearColour{0x00, 0x80, 0x00};

// Changes a copy of the label's own palette, so its other colours stay as they are.
void Colour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}
}  // namespace

TVerdictPanel::TVerdictPanel(QWidget* parent) : QGroupBox(tr("Track check"), parent) {
    setObjectName(QStringLiteral("VerdictPanel"));
    // The widgets are made without a parent; adding them to this layout makes them children of the
    // panel, which then deletes them.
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
    // The same height with findings or without, so that the table under it
    // does not move from one logger to the next.
    VerdictList->setFixedHeight(VerdictList->fontMetrics().lineSpacing() * findingRows +
                                2 * VerdictList->frameWidth() + 2);
    DayButton = Button("DayButton", tr("Da&y..."),
                       tr("Who of the logger list is saved, marked or missing for a task"));
    row->addWidget(VerdictMark);
    row->addWidget(VerdictList, 1);
    row->addWidget(DayButton, 0, Qt::AlignTop);
    // Has to come last, since it writes to the label and the list created above.
    Clear();
}

void TVerdictPanel::ShowVerdict(const TrackVerdict& verdict, bool local, const QString& what) {
    VerdictList->clear();
    for (std::size_t i = 0; i < verdict.findings.size(); ++i) {
        const bool action = LevelOf(verdict.findings[i].kind) == FindingLevel::NeedsAction;
        // Made without a list: addItem below hands it over, and the list then owns it and deletes
        // it on clear.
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
    // Whatever needs no action counts as a note. Five findings, two of them to act on, give "2 to
    // act on, 3 notes" after the cross; a single note alone gives "1 note" without a cross.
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
        // Set for notes alone too, as the label may still be red or green from the verdict before.
        Colour(VerdictMark, actions > 0 ? needsActionColour : palette().color(QPalette::WindowText));
    }
    VerdictMark->setText(mark);
    setTitle(tr("Track check: %1").arg(what));
}

// No track is not the same as no finding: the text is in the normal colour and has no tick, so an
// unchecked logger does not look like one that passed.
void TVerdictPanel::Clear() {
    VerdictList->clear();
    VerdictMark->setText(tr("No track yet"));
    setTitle(tr("Track check"));
    Colour(VerdictMark, palette().color(QPalette::WindowText));
}

}  // namespace quorvel
