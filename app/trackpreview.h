#pragma once
// The track preview: the ground track north up and the barogram, each
// segment in its table colour, what Save would write drawn strong. It reads
// the flight log where the driver keeps it and paints from a cached picture
// that a growing track only adds to.
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <vector>

#include "app/previewmodel.h"

namespace quorvel {

// Repaints during a download come at most this often, whatever the caller does.
inline constexpr std::chrono::milliseconds previewRefreshInterval{200};

// What the preview shows, read afresh at every repaint.
struct PreviewSource {
    const TMlrLogData* log = nullptr;
    preview::TimeSpan saved;       // the range Save would write now
    preview::TimeSpan taskWindow;  // shaded on the barogram; empty for none
    bool local = true;             // the display zone of the table
    bool growing = false;          // track points are still arriving
    // The track checks' findings on this log, marked where they point.
    const std::vector<Finding>* findings = nullptr;
};

class TrackPreview : public QWidget {
    Q_OBJECT
public:
    explicit TrackPreview(std::function<PreviewSource()> source, QWidget* parent = nullptr);

    // Something it shows may have changed: a repaint follows, at once after a
    // quiet spell and otherwise at the next interval. Cheap to call often.
    void Refresh();
    // A new log (a new logger, a forced download): draw everything afresh.
    void Reset();
    // A repaint is waiting for its turn.
    bool Pending() const { return refresh_.isActive(); }
    // The picture brought up to date now, as the next repaint would show it.
    const QImage& Picture();

    // Where the last paint put things, for hit tests and checks.
    const preview::MapFrame& Map() const { return map_; }
    const preview::BaroFrame& Barogram() const { return baro_; }
    QRect MapRect() const { return mapRect_; }
    const std::vector<preview::FindingMark>& Marks() const { return look_.marks; }
    // The colours a segment is drawn in: strong (selected) and faint.
    static QColor StrongColour(int number);
    static QColor FaintColour(int number);
    static QColor WindowShade();
    static QColor MarkColour();

signals:
    // The operator clicked on segment `number` (from 1) in either view.
    void SegmentClicked(int number);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The settings a cached picture was drawn with; any change redraws it whole.
    struct Look {
        QSize size;
        preview::TimeSpan saved;
        preview::TimeSpan taskWindow;
        bool local = true;
        bool growing = false;
        std::size_t events = 0;
        std::vector<preview::FindingMark> marks;
        bool operator==(const Look&) const = default;
    };
    void Bring();
    void DrawWhole(const PreviewSource& source);
    void DrawTrack(QPainter& painter, const TMlrLogData& log, std::size_t from);
    void DrawFrames(QPainter& painter, const PreviewSource& source);
    void DrawEvents(QPainter& painter, const TMlrLogData& log);
    void DrawLabels(QPainter& painter, const PreviewSource& source);
    // Where the findings point: a ring on the map and a line on the
    // barogram at a fix, the span of a gap with no line through it.
    void DrawMarks(QPainter& painter, const TMlrLogData& log);
    void PlaceViews();
    const preview::SegmentSpan* SegmentUnder(QPoint at) const;

    std::function<PreviewSource()> source_;
    QTimer refresh_;
    QElapsedTimer sinceDrawn_;
    bool stale_ = true;
    bool redrawWhole_ = true;

    QImage picture_;
    Look look_;
    preview::Extent extent_;
    std::size_t drawnPoints_ = 0;
    std::vector<preview::SegmentSpan> segments_;
    std::vector<bool> strong_;
    std::int64_t gapLimit_ = 0;
    QRect mapRect_;
    QRect baroRect_;
    preview::MapFrame map_;
    preview::BaroFrame baro_;
    int hoverX_ = -1;
};

}  // namespace quorvel
