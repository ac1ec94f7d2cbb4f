// The track preview on a 65,536-point flight: a full repaint (every point
// projected, decimated and drawn) into a picture of the size the preview
// has under the segment table, and the growth of the same track during a
// paced download, one repaint per refresh interval, set against the time
// the points take on the wire. Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <ctime>

#include "app/preview/trackpreview.h"
#include "sim/encode.h"
#include "sim/flight.h"

namespace {

using namespace quorvel;

// The window's CPU is what counts, not the time a loaded machine lets pass.
std::int64_t CpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The preview under five table rows in a window of the designed size.
constexpr QSize typicalSize(510, 400);
constexpr std::size_t points = 65536;
// 38400 baud, ten bits a byte.
constexpr double wireBytesPerSecond = 3840.0;

TMlrLogData Flight(std::size_t count) {
    sim::FlightOptions options;
    options.points = count;
    options.events = 50;
    const sim::Flight flight = sim::GenerateFlight(options);
    TMlrLogData log;
    log.wayPoints = flight.events;
    for (const MlrTrackPoint& p : flight.track) log.AddTrackPoint(p);
    log.CloseTrack();
    return log;
}

void FullRepaint(benchmark::State& state) {
    const TMlrLogData log = Flight(points);
    // Half the flight selected, so that both strong and faint lines are drawn.
    const preview::TimeSpan saved{log.segments.front().start, log.segments[log.segments.size() / 2].finish};
    TrackPreview preview([&] {
        PreviewSource source;
        source.log = &log;
        source.saved = saved;
        source.taskWindow = saved;
        return source;
    });
    preview.resize(typicalSize);
    QImage screen(typicalSize, QImage::Format_RGB32);
    for (auto _ : state) {
        preview.Reset();
        QPainter painter(&screen);
        painter.drawImage(0, 0, preview.Picture());
    }
    state.counters["segments"] = static_cast<double>(log.segments.size());
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

// The same flight arriving at the pace of the line, the preview brought up
// to date once per refresh interval as the window does.
void GrowingOnAPacedLine(benchmark::State& state) {
    const TMlrLogData whole = Flight(points);
    const double pointsPerRefresh = wireBytesPerSecond / static_cast<double>(mlrTrackRecordSize) *
                                    std::chrono::duration<double>(previewRefreshInterval).count();
    const auto step = static_cast<std::size_t>(pointsPerRefresh);
    const double wireSeconds = static_cast<double>(points * mlrTrackRecordSize) / wireBytesPerSecond;
    double previewSeconds = 0;
    for (auto _ : state) {
        TMlrLogData log;
        log.wayPoints = whole.wayPoints;
        bool growing = true;
        TrackPreview preview([&] {
            PreviewSource source;
            source.log = &log;
            source.growing = growing;
            return source;
        });
        preview.resize(typicalSize);
        QImage screen(typicalSize, QImage::Format_RGB32);
        std::int64_t spent = 0;
        for (std::size_t at = 0; at < points; at += step) {
            const std::size_t end = std::min(points, at + step);
            for (std::size_t i = at; i < end; ++i) log.AddTrackPoint(whole.trackPoints[i]);
            const std::int64_t before = CpuNanoseconds();
            QPainter painter(&screen);
            painter.drawImage(0, 0, preview.Picture());
            painter.end();
            spent += CpuNanoseconds() - before;
        }
        log.CloseTrack();
        growing = false;
        const std::int64_t before = CpuNanoseconds();
        {
            QPainter painter(&screen);
            painter.drawImage(0, 0, preview.Picture());
        }
        spent += CpuNanoseconds() - before;
        previewSeconds = static_cast<double>(spent) / 1e9;
    }
    state.counters["repaints"] = static_cast<double>((points + step - 1) / step + 1);
    state.counters["preview_cpu_ms"] = previewSeconds * 1e3;
    state.counters["wire_s"] = wireSeconds;
    state.counters["share_of_wire_pct"] = previewSeconds / wireSeconds * 100;
}
BENCHMARK(GrowingOnAPacedLine)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
