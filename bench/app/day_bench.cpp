// The Day view over a day's data folder (bench/ledger/make_day writes one):
// opening it on a task, and its periodic refresh after another station has
// recorded one more line. Run with QT_QPA_PLATFORM=offscreen and
// QUORVEL_DAY=<folder> (a copy: the bench appends to a journal of its own).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/day/dayview.h"
#include "desk/deskrecord.h"
#include "download/interfaces.h"
#include "ledger/append.h"
#include "ledger/journal.h"
#include "ledger/ledger.h"
#include "lists/lists.h"

namespace {

using namespace quorvel;

class FixedClock final : public Clock {
public:
    CalTime Now() override { return 1782000000; }
};

struct Day {
    LoggerList loggers;
    TaskList tasks;
    FixedClock clock;
    std::unique_ptr<DeskRecorder> recorder;
    std::string task;

    Day() {
        const char* folder = std::getenv("QUORVEL_DAY");
        if (folder == nullptr || !QDir::setCurrent(QString::fromLocal8Bit(folder))) std::abort();
        (void)LoadLoggers(loggers);
        (void)LoadTasks(tasks);
        task = std::getenv("QUORVEL_DAY_TASK") ? std::getenv("QUORVEL_DAY_TASK") : "01";
        recorder = std::make_unique<DeskRecorder>(".", programWindow, "bench");
    }
};

Day& TheDay() {
    static Day day;
    return day;
}

// Another station's journal gets one more mark.
void AnotherStationRecords(int n) {
    LedgerRecord r;
    r.timeUtc = IsoUtc(1782000000 + n);
    r.station = "bench-other";
    r.program = programDownloader;
    r.kind = LedgerKind::Mark;
    r.competitorId = "999";
    r.task = "01";
    r.note = "absent";
    std::size_t written = 0;
    (void)AppendLines(JournalFileName("bench-other", programDownloader), {FormatJournalLine(r)}, written);
}

void DayViewOpens(benchmark::State& state) {
    Day& day = TheDay();
    for (auto _ : state) {
        TDayDlg dlg(day.loggers, day.tasks, *day.recorder, day.clock);
        dlg.ChooseTask(day.task);
        dlg.Refresh();
        benchmark::DoNotOptimize(dlg.Table().rows.size());
    }
}
BENCHMARK(DayViewOpens)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void DayViewRefreshes(benchmark::State& state) {
    Day& day = TheDay();
    TDayDlg dlg(day.loggers, day.tasks, *day.recorder, day.clock);
    dlg.ChooseTask(day.task);
    dlg.Refresh();
    // Later than every line before, in every repetition: a line out of time
    // order would have the journals merged again.
    static int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AnotherStationRecords(++n);
        state.ResumeTiming();
        dlg.Refresh();
        benchmark::DoNotOptimize(dlg.Table().rows.size());
    }
}
BENCHMARK(DayViewRefreshes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
