// The findings beside the competitor panel: as many lines as there are
// findings, up to what the window leaves, and a scroll bar only beyond.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/day/verdictpanel.h"
#include "support/event_loop.h"

namespace quorvel::test {
namespace {

TrackVerdict Findings(int n) {
    TrackVerdict verdict;
    for (int i = 0; i < n; ++i) {
        Finding finding;
        finding.kind = i % 2 == 0 ? FindingKind::Gap : FindingKind::TimeBackwards;
        finding.time = 1781950000 + 600 * i;
        finding.segment = 1 + i;
        finding.value = 360;
        verdict.findings.push_back(finding);
    }
    return verdict;
}

// Every finding in sight, each with the room its words take wrapped.
void ExpectWhole(const QListWidget& list) {
    const QRect sight = list.viewport()->rect();
    for (int row = 0; row < list.count(); ++row) {
        SCOPED_TRACE(row);
        const QListWidgetItem* item = list.item(row);
        const QRect at = list.visualItemRect(item);
        EXPECT_GE(at.top(), sight.top());
        EXPECT_LE(at.bottom(), sight.bottom());
        const QRect words = list.fontMetrics().boundingRect(QRect(0, 0, at.width() - 8, 100000),
                                                            Qt::TextWordWrap, item->text());
        EXPECT_GE(at.height(), words.height());
    }
}

TEST(VerdictPanelFindings, GrowWithTheFindingsUpToWhatTheWindowLeaves) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* panel = new TVerdictPanel;
    column->addWidget(panel);
    column->addStretch(1);
    // Narrow, as beside the competitor panel: long findings wrap, each to
    // three or four lines as the face has it; a quarter of the height holds
    // five of them whole.
    window.resize(420, 1400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int empty = panel->VerdictList->height();

    for (int n : {1, 2, 5}) {
        SCOPED_TRACE(n);
        panel->ShowVerdict(Findings(n), false, QStringLiteral("task 01"));
        QApplication::processEvents();
        ExpectWhole(*panel->VerdictList);
        EXPECT_FALSE(panel->VerdictList->verticalScrollBar()->isVisible());
        EXPECT_GE(panel->VerdictList->height(), empty);
    }
    EXPECT_GT(panel->VerdictList->height(), empty);

    // More than a quarter of the window holds: the rest scrolls.
    panel->ShowVerdict(Findings(40), false, QStringLiteral("task 01"));
    QApplication::processEvents();
    EXPECT_LE(panel->VerdictList->height(), window.height() / 4);
    EXPECT_TRUE(panel->VerdictList->verticalScrollBar()->isVisible());
    // A taller window leaves it more.
    const int before = panel->VerdictList->height();
    window.resize(420, 1700);
    QApplication::processEvents();
    EXPECT_GT(panel->VerdictList->height(), before);

    panel->Clear();
    QApplication::processEvents();
    EXPECT_EQ(panel->VerdictList->height(), empty);
}

}  // namespace
}  // namespace quorvel::test
