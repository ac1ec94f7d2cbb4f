#include "app/verdictpanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/formparts.h"

namespace quorvel {

namespace {
// Room for three findings; more scroll.
constexpr int findingRows = 3;
const QColor needsActionColour{0xB0, 0x00, 0x00};
const QColor clearColour{0x00, 0x80, 0x00};

void Colour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}
}  // namespace

TVerdictPanel::TVerdictPanel(QWidget* parent) : QGroupBox(QStringLiteral("Track check"), parent) {
    setObjectName(QStringLiteral("VerdictPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 4);
    column->setSpacing(2);
    auto* top = new QHBoxLayout;
    VerdictMark = new QLabel;
    VerdictMark->setObjectName(QStringLiteral("VerdictMark"));
    VerdictMark->setWordWrap(true);
    QFont bold = VerdictMark->font();
    bold.setBold(true);
    VerdictMark->setFont(bold);
    DayButton =
        Button("DayButton", "Da&y...", "Who of the logger list is saved, marked or missing for a task");
    top->addWidget(VerdictMark, 1);
    top->addWidget(DayButton);
    column->addLayout(top);
    VerdictList = new QListWidget;
    VerdictList->setObjectName(QStringLiteral("VerdictList"));
    VerdictList->setToolTip(QStringLiteral("Findings of the track checks; no file is changed"));
    VerdictList->setWordWrap(true);
    VerdictList->setFixedHeight(VerdictList->fontMetrics().lineSpacing() * findingRows + 6);
    column->addWidget(VerdictList);
    Clear();
}

void TVerdictPanel::ShowVerdict(const TrackVerdict& verdict, bool local, const QString& what) {
    VerdictList->clear();
    const std::vector<std::string> texts = verdict.Texts(local);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const bool action = LevelOf(verdict.findings[i].kind) == FindingLevel::NeedsAction;
        auto* item = new QListWidgetItem((action ? QStringLiteral("\u2716 ") : QStringLiteral("\u2022 ")) +
                                         QString::fromStdString(texts[i]));
        item->setToolTip(item->text());
        if (action) item->setForeground(needsActionColour);
        VerdictList->addItem(item);
    }
    std::size_t actions = 0;
    for (const Finding& finding : verdict.findings) {
        if (LevelOf(finding.kind) == FindingLevel::NeedsAction) ++actions;
    }
    const std::size_t notes = verdict.findings.size() - actions;
    QString mark;
    if (verdict.findings.empty()) {
        mark = QStringLiteral("\u2714 No finding (%1)").arg(what);
        Colour(VerdictMark, clearColour);
    } else {
        if (actions > 0) mark = QStringLiteral("\u2716 %1 to act on").arg(actions);
        if (notes > 0) {
            if (!mark.isEmpty()) mark += QStringLiteral(", ");
            mark += QStringLiteral("%1 %2").arg(notes).arg(notes == 1 ? "note" : "notes");
        }
        mark += QStringLiteral(" (%1)").arg(what);
        Colour(VerdictMark, actions > 0 ? needsActionColour : palette().color(QPalette::WindowText));
    }
    VerdictMark->setText(mark);
    VerdictList->setVisible(!verdict.findings.empty());
}

void TVerdictPanel::Clear() {
    VerdictList->clear();
    VerdictList->setVisible(false);
    VerdictMark->setText(QStringLiteral("No track checked yet"));
    Colour(VerdictMark, palette().color(QPalette::WindowText));
}

}  // namespace quorvel
