/*
 * Draws a log's track as a map and a barogram into a cached picture, which painting merely copies
 * to the widget. Refresh waits out the refresh interval, then marks the picture stale; the next
 * paint calls Bring, which fetches the source and either adds the new points to the picture or
 * draws it whole. The pointer handlers read positions through the frames and segments left by the
 * last drawing, so these must always match what is on screen. The source is asked again at each
 * use, and no pointer to its log is kept.
 */
#include "app/preview/trackpreview.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cstdio>

#include "editors/textfit.h"
#include "link/gpstime.h"

namespace quorvel {

namespace {

constexpr int margin = 4;
constexpr int mapInset = 6;        // keeps the track off the map's border
constexpr double hitRadius = 6.0;  // pixels around a mark or a line that a pointer hits
// While the track grows, the views leave this share of room to grow into,
// so that most new points only add to the picture.
constexpr double mapHeadroom = 0.25;
constexpr double baroHeadroom = 0.5;

const QColor plotBackground(255, 255, 255);
const QColor plotBorder(160, 160, 160);
const QColor labelColour(80, 80, 80);
const QColor eventColour(0, 0, 0);
const QColor hoverColour(90, 90, 90);

// Mixes the colour with white: a channel of 100 at a share of 0.45 becomes 45 + 140.25, rounded to
// 185, and a share of 1 leaves it unchanged. The result is opaque, so a line drawn again over
// itself gets no darker.
QColor Blend(preview::Rgb colour, double share) {
    const auto mix = [share](int c) { return static_cast<int>(c * share + 255 * (1 - share) + 0.5); };
    return {mix(colour.r), mix(colour.g), mix(colour.b)};
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString AltitudeText(double metres) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f m", metres);
    return QString::fromLatin1(text);
}

}  // namespace

TrackPreview::TrackPreview(std::function<PreviewSource()> source, QWidget* parent)
    : QWidget(parent), source_(std::move(source)) {
    setObjectName(QStringLiteral("TrackPreview"));
    // Qt then skips erasing the background, so paintEvent has to cover the whole widget, which the
    // picture does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without this, move events would come only while a button is held, and there would be no
    // hover line.
    setMouseTracking(true);
    refresh_.setSingleShot(true);
    connect(&refresh_, &QTimer::timeout, this, [this] {
        stale_ = true;
        update();
    });
}

QColor TrackPreview::StrongColour(int number) { return Blend(preview::SegmentColour(number), 1.0); }
QColor TrackPreview::FaintColour(int number) { return Blend(preview::SegmentColour(number), 0.45); }
QColor TrackPreview::WindowShade() { return {255, 238, 170}; }
QColor TrackPreview::MarkColour() { return {170, 0, 90}; }

void TrackPreview::Refresh() {
    // A repaint is already on its way and will fetch the newest data, so further calls merge into
    // it.
    if (refresh_.isActive()) return;
    const qint64 interval = previewRefreshInterval.count();
    // Before the first drawing the full interval counts as waited, so the timer fires at once.
    // Later only the rest is waited: with an interval of 500 ms and a picture 200 ms old, 300 ms.
    const qint64 waited = sinceDrawn_.isValid() ? sinceDrawn_.elapsed() : interval;
    refresh_.start(static_cast<int>(std::max<qint64>(0, interval - waited)));
}

void TrackPreview::Reset() {
    // Nothing drawn from the old log may be hit or hovered meanwhile.
    segments_.clear();
    strong_.clear();
    // The point count alone would not reveal a new log that has as many points as the old one or
    // more; its track would be added to the old picture.
    redrawWhole_ = true;
    stale_ = true;
    Refresh();
}

// Brings the picture up to date at once, without waiting for the timer or a paint event.
const QImage& TrackPreview::Picture() {
    Bring();
    return picture_;
}

// Compares the new data with what the picture was drawn from. Points are merely added when the
// look, the strength of the drawn segments, the picture's size and both frames still fit;
// otherwise everything is drawn anew.
void TrackPreview::Bring() {
    stale_ = false;
    sinceDrawn_.start();
    // Stands in for a missing log, so that the same path runs with no points. It is static because
    // the reference below must stay valid.
    static const TMlrLogData noLog;
    const PreviewSource source = source_();
    const TMlrLogData& log = source.log != nullptr ? *source.log : noLog;
    const std::size_t points = log.trackPoints.size();
    const qreal ratio = devicePixelRatioF();
    std::vector<preview::SegmentSpan> segments = preview::SegmentSpans(log);
    // Holds what shapes the picture besides the points and the segments' strength. The comparison
    // with look_ below turns a difference here, such as one more event, into a whole redraw.
    const Look look{size(),
                    source.saved,
                    source.taskWindow,
                    source.local,
                    source.growing,
                    log.wayPoints.size(),
                    source.findings != nullptr ? preview::FindingMarks(log, segments, *source.findings)
                                               : std::vector<preview::FindingMark>{}};

    std::vector<bool> strong;
    strong.reserve(segments.size());
    for (const preview::SegmentSpan& s : segments) strong.push_back(preview::Strong(s, source.saved));

    // Fewer points than drawn means the log was cut back, and drawn lines cannot be taken out of
    // the picture. The size is compared in device pixels, so a change of pixel ratio counts too.
    bool whole = redrawWhole_ || look != look_ || points < drawnPoints_ || picture_.size() != size() * ratio;
    // A segment already drawn keeps its look only while its strength stays.
    for (std::size_t i = 0; !whole && i < strong_.size() && i < strong.size(); ++i) {
        whole = strong_[i] != strong[i];
    }
    // When adding, the measure starts from the old extent and the first point not yet drawn.
    const preview::Extent extent =
        whole ? preview::Measure(log.trackPoints) : preview::Measure(log.trackPoints, drawnPoints_, extent_);
    // A point outside a frame would need another scale, and the lines already drawn would no
    // longer fit it.
    if (!whole && !(map_.Holds(extent) && baro_.Holds(extent))) whole = true;

    // The drawing methods read these members, so they are set before the first stroke. The old
    // strong_ was needed until here for the comparison.
    segments_ = std::move(segments);
    strong_ = std::move(strong);
    extent_ = extent;
    look_ = look;
    if (whole) {
        DrawWhole(source);
    } else if (points > drawnPoints_) {
        QPainter painter(&picture_);
        DrawTrack(painter, log, drawnPoints_);
        // The events are the ones already drawn, since a new one changes the look; they are drawn
        // again because the added track may have crossed them.
        DrawEvents(painter, log);
    }
    // Set only after drawing, since DrawTrack above starts from the old count.
    drawnPoints_ = points;
    redrawWhole_ = false;
}

// Sets the views side by side in a wide area and stacks them otherwise. A widget of 600 by 200
// leaves 592 by 192, which is wide: the map takes x 4 to 195 and the barogram 200 to 595. The + 1
// is there because QRect's right() and bottom() name the last pixel inside.
void TrackPreview::PlaceViews() {
    const QRect area = rect().adjusted(margin, margin, -margin, -margin);
    if (area.width() >= area.height() * 3 / 2) {
        const int side = std::min(area.height(), area.width() * 2 / 5);
        mapRect_ = QRect(area.left(), area.top(), side, area.height());
        baroRect_ = QRect(mapRect_.right() + 1 + margin, area.top(), area.right() - mapRect_.right() - margin,
                          area.height());
    } else {
        const int high = area.height() * 11 / 20;
        mapRect_ = QRect(area.left(), area.top(), area.width(), high);
        baroRect_ = QRect(area.left(), mapRect_.bottom() + 1 + margin, area.width(),
                          area.bottom() - mapRect_.bottom() - margin);
    }
}

// Rebuilds the picture, the two rectangles and both frames before anything is drawn, since each
// drawing step converts its positions through them.
void TrackPreview::DrawWhole(const PreviewSource& source) {
    static const TMlrLogData noLog;
    const TMlrLogData& log = source.log != nullptr ? *source.log : noLog;
    const qreal ratio = devicePixelRatioF();
    // Allocated in device pixels but drawn in widget coordinates: at a ratio of 2, a widget of 600
    // by 200 gets an image of 1200 by 400.
    picture_ = QImage(size() * ratio, QImage::Format_RGB32);
    picture_.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels until it is filled.
    picture_.fill(palette().color(QPalette::Window));
    PlaceViews();

    const QFontMetrics metrics(font());
    const double headroom = source.growing ? baroHeadroom : 0.0;
    // Room for the altitudes the axis shows, and at least for five digits at
    // their widest, so that the plot does not move with every new height;
    // and two lines under the plot: the clock and the date where it changes.
    const preview::BaroFrame range(extent_, 0, 0, 1, 1, headroom);
    // The plot's width depends on the labels and the labels on the altitude range, so the range is
    // first taken from a frame of 1 by 1 pixel that serves for nothing else.
    const int labelWidth =
        std::max({metrics.horizontalAdvance(WidestDigits(QStringLiteral("-00000 m"), metrics)),
                  metrics.horizontalAdvance(AltitudeText(range.HighAltitude())),
                  metrics.horizontalAdvance(AltitudeText(range.LowAltitude()))}) +
        6;
    // The single pixels left at the top, right and bottom make room for the border that DrawFrames
    // puts just outside the plot.
    const QRect plot = baroRect_.adjusted(labelWidth, 1, -1, -2 * metrics.height() - 1);
    map_ = preview::MapFrame(extent_, mapRect_.width(), mapRect_.height(), mapInset,
                             source.growing ? mapHeadroom : 0.0);
    baro_ = preview::BaroFrame(extent_, plot.left(), plot.top(), plot.width(), plot.height(), headroom);

    QPainter painter(&picture_);
    // A painter on a picture starts with the application's font: the labels
    // are measured in the widget's.
    painter.setFont(font());
    // Kept until the next whole redraw, so that added points are joined by the same rule as those
    // already drawn.
    gapLimit_ = preview::DrawnGapLimit(log.trackPoints, segments_);
    // The frames fill their backgrounds and so must come first; events, marks and labels then lie
    // over the track.
    DrawFrames(painter, source);
    DrawTrack(painter, log, 0);
    DrawEvents(painter, log);
    DrawMarks(painter, log);
    DrawLabels(painter, source);
}

void TrackPreview::DrawFrames(QPainter& painter, const PreviewSource& source) {
    const QRect plot(baro_.Left(), baro_.Top(), baro_.Right() - baro_.Left(), baro_.Bottom() - baro_.Top());
    painter.setPen(plotBorder);
    painter.setBrush(plotBackground);
    // A one-pixel outline covers one pixel more than its rectangle each way, so this one is
    // reduced to stay inside mapRect_.
    painter.drawRect(mapRect_.adjusted(0, 0, -1, -1));
    painter.drawRect(plot.adjusted(-1, -1, 0, 0));
    if (!source.taskWindow.Empty() && extent_.empty == false) {
        // Cuts the window to the plot: for a plot from 50 to 449 and a window from 20 to 100, the
        // shade runs from 50 to 100. A window that ends before the plot gives an end below 50 and
        // draws nothing.
        const int from = static_cast<int>(std::max<double>(baro_.X(source.taskWindow.from), plot.left()));
        const int to = static_cast<int>(std::min<double>(baro_.X(source.taskWindow.to), plot.right()));
        if (to >= from)
            painter.fillRect(QRect(from, plot.top(), to - from + 1, plot.height()), WindowShade());
    }
}

// Draws the points from index from onwards; 0 draws the whole track. It relies on segments_,
// strong_, gapLimit_ and both frames being current.
void TrackPreview::DrawTrack(QPainter& painter, const TMlrLogData& log, std::size_t from) {
    const QRect plot(baro_.Left(), baro_.Top(), baro_.Right() - baro_.Left(), baro_.Bottom() - baro_.Top());
    std::vector<QPointF> line;
    std::vector<QLineF> strokes;
    // Faint first, so that where segments cross the selected ones stay on top.
    for (const bool strongPass : {false, true}) {
        for (std::size_t k = 0; k < segments_.size(); ++k) {
            const preview::SegmentSpan& s = segments_[k];
            if (strong_[k] != strongPass || s.end <= from) continue;
            // Join the first new point to the last one already drawn.
            const std::size_t first = from > s.first ? from - 1 : s.first;
            QPen pen(strongPass ? StrongColour(s.number) : FaintColour(s.number));
            pen.setWidth(strongPass ? 2 : 1);
            painter.setPen(pen);

            // A gap inside the segment is left open: no line claims a flight
            // where nothing was recorded.
            for (const preview::PointRun& run :
                 preview::JoinedRuns(log.trackPoints, first, s.end, gapLimit_)) {
                painter.save();
                painter.setClipRect(mapRect_.adjusted(1, 1, -1, -1));
                // Map pixels count from the map's corner, barogram pixels from the widget's. The
                // save and restore around each part keep this shift and the clip out of the other.
                painter.translate(mapRect_.topLeft());
                line.clear();
                for (const preview::PixelPoint& p :
                     preview::MapPolyline(log.trackPoints, run.first, run.end, map_)) {
                    line.emplace_back(p.x, p.y);
                }
                // A polyline needs two points to draw anything; doubling a lone one leaves a dot.
                if (line.size() == 1) line.push_back(line.front());
                painter.drawPolyline(line.data(), static_cast<int>(line.size()));
                painter.restore();

                painter.save();
                painter.setClipRect(plot);
                strokes.clear();
                const std::vector<preview::Column> columns =
                    preview::BaroColumns(log.trackPoints, run.first, run.end, baro_);
                // A column becomes an upright stroke over its span of altitudes, joined to the one
                // before from where the track left that column to where it enters this one.
                // Columns 10 and 12, left at 40 and entered at 44, are joined by a line from
                // (10.5, 40) to (12.5, 44).
                for (std::size_t c = 0; c < columns.size(); ++c) {
                    const double x = columns[c].x + 0.5;
                    if (c > 0)
                        strokes.emplace_back(columns[c - 1].x + 0.5, columns[c - 1].out, x, columns[c].in);
                    strokes.emplace_back(x, columns[c].low, x, columns[c].high);
                }
                painter.drawLines(strokes.data(), static_cast<int>(strokes.size()));
                painter.restore();
            }
        }
    }
}

void TrackPreview::DrawMarks(QPainter& painter, const TMlrLogData& log) {
    if (extent_.empty || look_.marks.empty()) return;
    const std::vector<MlrTrackPoint>& track = log.trackPoints;
    const QRect plot(baro_.Left(), baro_.Top(), baro_.Right() - baro_.Left(), baro_.Bottom() - baro_.Top());
    const auto onMap = [&](std::size_t i) {
        const preview::PixelPoint p = map_.ToPixel(track[i].latitude, track[i].longitude);
        return QPointF(mapRect_.left() + p.x, mapRect_.top() + p.y);
    };
    QColor band = MarkColour();
    // Translucent, so the track and the task window still show through a shaded gap.
    band.setAlpha(60);
    // Drawn under the ring at the same radius: 5 pixels beneath 2 leave 1.5 of white on either
    // side, which sets the ring off from the track.
    QPen halo(Qt::white, 5);
    QPen ring(MarkColour(), 2);
    QPen dashed(MarkColour(), 2, Qt::DashLine);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const preview::FindingMark& mark : look_.marks) {
        // Both indices are used on the track below, so a mark pointing past its end is passed
        // over.
        if (mark.at >= track.size() || mark.after >= track.size()) continue;
        // The map: a ring at the fix; a gap's two ends joined by a dashed line.
        painter.setClipRect(mapRect_.adjusted(1, 1, -1, -1));
        const QPointF at = onMap(mark.at);
        // Equal indices stand for a single fix, different ones for a gap between two fixes.
        if (mark.after != mark.at) {
            painter.setPen(dashed);
            painter.drawLine(at, onMap(mark.after));
        }
        for (const QPointF& end : {at, onMap(mark.after)}) {
            painter.setPen(halo);
            painter.drawEllipse(end, 7.0, 7.0);
            painter.setPen(ring);
            painter.drawEllipse(end, 7.0, 7.0);
        }
        // The barogram: the gap's span shaded, or a line at the fix.
        painter.setClipRect(plot);
        const double from = baro_.X(track[mark.at].time);
        const double to = baro_.X(track[mark.after].time);
        if (mark.after != mark.at) {
            // The two ends may come in either order of time, and a gap narrower than 3 pixels is
            // widened so that it can still be seen.
            const double left = std::min(from, to);
            const double wide = std::max(std::abs(to - from), 3.0);
            painter.fillRect(QRectF(left, plot.top(), wide, plot.height()), band);
            painter.setPen(dashed);
            painter.drawLine(QPointF(from, baro_.Y(track[mark.at].altitude)),
                             QPointF(to, baro_.Y(track[mark.after].altitude)));
        } else {
            painter.setPen(dashed);
            painter.drawLine(QPointF(from, plot.top()), QPointF(from, plot.bottom()));
            painter.setPen(halo);
            painter.drawEllipse(QPointF(from, baro_.Y(track[mark.at].altitude)), 6.0, 6.0);
            painter.setPen(ring);
            painter.drawEllipse(QPointF(from, baro_.Y(track[mark.at].altitude)), 6.0, 6.0);
        }
    }
    // Also lifts the clip to the plot, which would cut off the labels drawn next.
    painter.restore();
}

void TrackPreview::DrawEvents(QPainter& painter, const TMlrLogData& log) {
    // Without track points the frames have no range in which to place an event.
    if (extent_.empty) return;
    painter.save();
    painter.setPen(eventColour);
    painter.setBrush(Qt::NoBrush);
    painter.setClipRect(mapRect_.adjusted(1, 1, -1, -1));
    for (const MlrWayPoint& e : log.wayPoints) {
        const preview::PixelPoint p = map_.ToPixel(e.latitude, e.longitude);
        const QPointF at(mapRect_.left() + p.x, mapRect_.top() + p.y);
        const QPointF diamond[] = {at + QPointF(0, -4), at + QPointF(4, 0), at + QPointF(0, 4),
                                   at + QPointF(-4, 0)};
        painter.drawPolygon(diamond, 4);
    }
    painter.setClipRect(
        QRect(baro_.Left(), baro_.Top(), baro_.Right() - baro_.Left(), baro_.Bottom() - baro_.Top()));
    // The diamonds on the map are hollow so the track shows inside them; the triangles hang filled
    // from the plot's top edge, their tips 5 pixels down at the event's time.
    painter.setBrush(eventColour);
    for (const MlrWayPoint& e : log.wayPoints) {
        const double x = baro_.X(e.time);
        const QPointF mark[] = {{x - 3, static_cast<double>(baro_.Top())},
                                {x + 3, static_cast<double>(baro_.Top())},
                                {x, baro_.Top() + 5.0}};
        painter.drawPolygon(mark, 3);
    }
    painter.restore();
}

void TrackPreview::DrawLabels(QPainter& painter, const PreviewSource& source) {
    const QFontMetrics metrics(font());
    painter.setPen(labelColour);
    // No track means no scale or axis to label, so the notice in the map is the only text.
    if (extent_.empty) {
        painter.drawText(mapRect_, Qt::AlignCenter, tr("No track"));
        return;
    }
    painter.drawText(mapRect_.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("N"));

    // Asks for a bar fitted to 40 percent of the map's width; its length then comes from the
    // chosen scale, and its text is drawn above it.
    const preview::ScaleBar bar = preview::ChooseScaleBar(map_.MetresPerPixel(), mapRect_.width() * 0.4);
    const int barLeft = mapRect_.left() + 6;
    const int barY = mapRect_.bottom() - 5;
    const int barRight = barLeft + static_cast<int>(bar.pixels + 0.5);
    painter.drawLine(barLeft, barY, barRight, barY);
    painter.drawLine(barLeft, barY - 3, barLeft, barY);
    painter.drawLine(barRight, barY - 3, barRight, barY);
    painter.drawText(QPoint(barLeft, barY - 4), Text(bar.text));

    // The column left of the plot, ending 3 pixels short of it. The labels may run over its edges
    // rather than be cut when the plot is low.
    const QRect axis(baroRect_.left(), baro_.Top(), baro_.Left() - baroRect_.left() - 3,
                     baro_.Bottom() - baro_.Top());
    painter.drawText(axis, Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip,
                     AltitudeText(baro_.HighAltitude()));
    painter.drawText(axis, Qt::AlignRight | Qt::AlignBottom | Qt::TextDontClip,
                     AltitudeText(baro_.LowAltitude()));

    // Round clock times along the axis, each centred on its tick but kept
    // inside the picture, and the date under the first and where the day
    // changes.
    const int labelPixels = metrics.horizontalAdvance(WidestDigits(QStringLiteral("00:00"), metrics));
    // The second of the two text lines that DrawWhole left free under the plot.
    const int dateY = baro_.Bottom() + 2 + metrics.height();
    for (const preview::TimeTick& tick : preview::TimeTicks(
             baro_.From(), baro_.To(), baro_.Right() - baro_.Left(), labelPixels, source.local)) {
        const int x = static_cast<int>(baro_.X(tick.time) + 0.5);
        painter.drawLine(x, baro_.Bottom(), x, baro_.Bottom() + 2);
        const QString clock = Text(tick.clock);
        const int clockWidth = metrics.horizontalAdvance(clock);
        // Inside the picture with a pixel to spare: a glyph's ink may pass
        // its advance.
        const int clockLeft = std::clamp(x - clockWidth / 2, 1, std::max(1, width() - clockWidth - 1));
        painter.drawText(QRect(clockLeft, baro_.Bottom() + 2, clockWidth, metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, clock);
        if (tick.date.empty()) continue;
        const QString date = Text(tick.date);
        const int dateWidth = metrics.horizontalAdvance(date);
        const int dateLeft = std::clamp(x - dateWidth / 2, 1, std::max(1, width() - dateWidth - 1));
        painter.drawText(QRect(dateLeft, dateY, dateWidth, metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, date);
    }
}

void TrackPreview::paintEvent(QPaintEvent*) {
    // Data is fetched here rather than when the timer fires, so a hidden widget costs no drawing.
    // The size test also catches a move to a screen with another pixel ratio.
    if (stale_ || picture_.size() != size() * devicePixelRatioF()) Bring();
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
    // The hover line goes on the widget and not into the picture, so following the pointer takes a
    // copy and one line instead of a redraw. Without a hover, hoverX_ is -1.
    if (hoverX_ >= baro_.Left() && hoverX_ < baro_.Right()) {
        painter.setPen(QPen(hoverColour, 1, Qt::DashLine));
        painter.drawLine(hoverX_, baro_.Top(), hoverX_, baro_.Bottom() - 1);
    }
}

void TrackPreview::resizeEvent(QResizeEvent* event) {
    // Marking is enough, as Qt sends a paint event after the resize of a visible widget.
    stale_ = true;
    QWidget::resizeEvent(event);
}

// Finds the segment by time in the barogram and by distance on the map. Use the result at once:
// Bring and Reset replace the segments it was found in.
const preview::SegmentSpan* TrackPreview::SegmentUnder(QPoint at) const {
    const PreviewSource source = source_();
    if (source.log == nullptr || extent_.empty) return nullptr;
    if (at.x() >= baro_.Left() && at.x() < baro_.Right() && at.y() >= baro_.Top() &&
        at.y() < baro_.Bottom()) {
        // Half a pixel is added to take the time at the middle of the pixel under the pointer.
        return preview::SegmentAt(segments_, baro_.TimeAt(at.x() + 0.5));
    }
    if (mapRect_.contains(at)) {
        const QPoint local = at - mapRect_.topLeft();
        return preview::SegmentNear(segments_, source.log->trackPoints, map_,
                                    {static_cast<double>(local.x()), static_cast<double>(local.y())},
                                    hitRadius);
    }
    return nullptr;
}

void TrackPreview::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const PreviewSource source = source_();
    const int oldHover = hoverX_;
    // Cleared first, so that leaving the barogram for the map or the margin removes the line; it
    // is set again only inside the plot.
    hoverX_ = -1;
    QString text;
    if (source.log != nullptr && !extent_.empty) {
        const TMlrLogData& log = *source.log;
        if (at.x() >= baro_.Left() && at.x() < baro_.Right() && at.y() >= baro_.Top() &&
            at.y() < baro_.Bottom()) {
            hoverX_ = at.x();
            text = Text(preview::HoverText(log, segments_, baro_.TimeAt(at.x() + 0.5), source.local));
            // In the barogram a near event is added to the hover text; on the map below, the text
            // names an event or stays empty.
            if (const auto e = preview::EventNearOnBarogram(log.wayPoints, baro_, at.x() + 0.5, hitRadius)) {
                text += tr("  event ") + Text(log.wayPoints[*e].name);
            }
        } else if (mapRect_.contains(at)) {
            const QPoint local = at - mapRect_.topLeft();
            if (const auto e = preview::EventNearOnMap(
                    log.wayPoints, map_, {static_cast<double>(local.x()), static_cast<double>(local.y())},
                    hitRadius)) {
                text = tr("event ") + Text(log.wayPoints[*e].name);
            }
        }
    }
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
    }
    // Moving straight up or down in the plot keeps the line where it is and needs no repaint.
    if (hoverX_ != oldHover) update();
}

void TrackPreview::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const preview::SegmentSpan* s = SegmentUnder(event->position().toPoint())) {
        // The number is handed over and the span is not read again, so a receiver may reset the
        // preview.
        emit SegmentClicked(s->number);
    }
}

void TrackPreview::leaveEvent(QEvent* event) {
    // No further move event comes once the pointer is outside, so the line has to be removed here.
    if (hoverX_ >= 0) {
        hoverX_ = -1;
        update();
    }
    QToolTip::hideText();
    QWidget::leaveEvent(event);
}

}  // namespace quorvel
