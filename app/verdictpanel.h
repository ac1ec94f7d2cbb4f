#pragma once
// The verdict of the track checks beside the competitor panel: a clear mark
// when the checked track has no finding, the findings listed when it has,
// those that need the operator's action first and marked, the list as high
// as they need.
#include <QGroupBox>

#include "trackchecks/trackchecks.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quorvel {

class TVerdictPanel final : public QGroupBox {
    Q_OBJECT
public:
    explicit TVerdictPanel(QWidget* parent = nullptr);

    // local: finding times in local time, else UTC; what: the range checked
    // ("task 03", "newest flight", "partial copy").
    void ShowVerdict(const TrackVerdict& verdict, bool local, const QString& what);
    // No track to check yet (a new logger).
    void Clear();

    QLabel* VerdictMark = nullptr;
    QListWidget* VerdictList = nullptr;
    // Opens the day view.
    QPushButton* DayButton = nullptr;
    // Opens, moves or closes the pilot screen.
    QPushButton* PilotScreenButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The findings' list as high as its findings, two at least, up to what
    // the window leaves it.
    void FitFindings();
    QWidget* watching_ = nullptr;
};

}  // namespace quorvel
