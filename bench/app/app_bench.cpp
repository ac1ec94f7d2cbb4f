// A long track arriving in the window: the whole of it, and the longest
// single received block, since the window must stay responsive meanwhile.
// Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "app/window/mainwindow.h"
#include "app/window/prompts.h"
#include "download/driver.h"
#include "sim/encode.h"
#include "sim/flight.h"
#include "sim/packets.h"

namespace {

using namespace quorvel;

class SilentPrompts final : public Prompts {
public:
    SaveAnswer AskSave(const QString&) override { return SaveAnswer::Discard; }
    void Beep() override {}
    void Error(const QString&) override {}
    bool Confirm(const QString&) override { return true; }
    void Information(const QString&, const QString&) override {}
    std::optional<QString> BrowseFolder(const QString&, const QString&) override { return {}; }
    std::optional<QString> OpenFile(const QString&, const QString&, const QString&) override { return {}; }
};

std::vector<std::uint8_t> TrackTransfer(std::size_t points) {
    sim::FlightOptions options;
    options.points = points;
    const sim::Flight flight = sim::GenerateFlight(options);
    std::vector<std::uint8_t> bytes;
    for (const sim::Packet& packet : sim::EncodeAll(sim::TransferEncoder::Track(flight.track, 16, 0))) {
        bytes.insert(bytes.end(), packet.begin(), packet.end());
    }
    return bytes;
}

// The bytes of a 65,536-point track, handed over in blocks of the size the
// serial port typically delivers, with the event loop run between blocks as
// it is between two received-data events.
void WholeTrackIntoWindow(benchmark::State& state) {
    const auto points = static_cast<std::size_t>(state.range(0));
    const auto blockSize = static_cast<std::size_t>(state.range(1));
    const std::vector<std::uint8_t> transfer = TrackTransfer(points);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    SilentPrompts prompts;
    qint64 longestBlockNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartOptions options;
        options.askFolder = false;
        options.portName = QStringLiteral("/nonexistent/quorvel-bench");
        auto window = std::make_unique<TMainForm>(options, prompts);
        window->show();
        QCoreApplication::processEvents();
        // As a logger leads the driver there: time, identity, time, an empty
        // pilot events transfer, time; the track follows.
        const auto feed = [&](const std::string& bytes) {
            window->ComPortRxChar(
                std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        };
        feed(sim::ZdaSentence(1781000000));
        feed(sim::IdentSentence({}));
        feed(sim::ZdaSentence(1781000001));
        const sim::Packet wayEnd = sim::EndPacket('W', 1);
        feed(std::string(wayEnd.begin(), wayEnd.end()));
        feed(sim::ZdaSentence(1781000002));
        if (window->Driver().State() != DlState::stTRK) state.SkipWithError("no track phase");
        state.ResumeTiming();

        QElapsedTimer block;
        for (std::size_t at = 0; at < transfer.size(); at += blockSize) {
            block.start();
            const std::size_t n = std::min(blockSize, transfer.size() - at);
            window->ComPortRxChar(std::span(transfer.data() + at, n));
            QCoreApplication::processEvents();
            longestBlockNs = std::max(longestBlockNs, block.nsecsElapsed());
        }
        // The dialogue reaches the screen in steps; what is still waiting
        // goes in now, so that the check below sees every line.
        window->FlushLog();
        if (window->Driver().Log().trackPoints.size() != points ||
            window->LogMemo->blockCount() < static_cast<int>(points)) {
            state.SkipWithError("the track did not arrive whole");
            break;
        }

        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["longest_block_ms"] = static_cast<double>(longestBlockNs) / 1e6;
    state.counters["points_per_s"] = benchmark::Counter(
        static_cast<double>(points) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeTrackIntoWindow)
    ->Args({65536, 512})
    ->Args({65536, 4096})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
