// Writing a long flight as an IGC file, against one plain write of the same
// bytes; and storing the track points one by one.
//
// Files go to $QUORVEL_BENCH_DIR, else to ./flightlog-bench-out: run it from
// a folder on the disk to measure. gpsbabel_compare.sh times another IGC
// writer on the same points.
//
// In a virtual machine the first touch of fresh memory can cost more than
// storing the point itself; GLIBC_TUNABLES=glibc.malloc.mmap_threshold=
// 4000000000:glibc.malloc.trim_threshold=4000000000 keeps the heap between
// iterations and shows the store's own cost.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include "flightlog/igc.h"
#include "flightlog/igcfiles.h"
#include "flightlog/igcread.h"
#include "synthetic_flight.h"

// Heap in use and its peak, counted by the global allocation functions, so
// the flight log's memory is measured without the rest of the process.
namespace {
std::atomic<std::size_t> heapNow{0};
std::atomic<std::size_t> heapPeak{0};

void* Allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    const std::size_t now = heapNow += malloc_usable_size(p);
    std::size_t peak = heapPeak.load(std::memory_order_relaxed);
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {}
    return p;
}

void Release(void* p) noexcept {
    if (p == nullptr) return;
    heapNow -= malloc_usable_size(p);
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace quorvel::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t bigFlightPoints = 1'000'000;
constexpr std::size_t bigFlightEvents = 1'000;
constexpr CalTime transfer = flightStart + 3 * 86400;

fs::path OutputFolder() {
    const char* chosen = std::getenv("QUORVEL_BENCH_DIR");
    fs::path folder = chosen != nullptr ? fs::path(chosen) : fs::path("flightlog-bench-out");
    fs::create_directories(folder);
    return folder;
}

const TMlrLogData& BigFlight() {
    static const TMlrLogData log = [] {
        TMlrLogData built;
        built.serialNumber = "BENCH1";
        built.loggerType = "MLR BENCH 1";
        built.firmwareVersion = "1.0";
        for (std::size_t k = 0; k < bigFlightEvents; ++k)
            built.wayPoints.push_back(SyntheticEvent(k, bigFlightPoints, bigFlightEvents));
        for (std::size_t i = 0; i < bigFlightPoints; ++i) built.AddTrackPoint(SyntheticPoint(i));
        built.CloseTrack();
        return built;
    }();
    return log;
}

// The entry point the download uses: name, create, format, write, close.
void BM_SaveDownloadCopy(benchmark::State& state) {
    TMlrLogData log = BigFlight();
    const fs::path folder = OutputFolder();
    for (auto _ : state) {
        if (!SaveDownloadCopy(log, transfer, folder).Saved()) state.SkipWithError("save failed");
    }
    const auto name = "MLR-BENCH1-20260317-000000.igc";
    const auto bytes = static_cast<std::int64_t>(fs::file_size(folder / name));
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_SaveDownloadCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same bytes with one write() to a file in the same folder.
void BM_PlainWriteOfTheSameBytes(benchmark::State& state) {
    const fs::path folder = OutputFolder();
    const fs::path igc = folder / "MLR-BENCH1-20260317-000000.igc";
    TMlrLogData log = BigFlight();
    if (!SaveDownloadCopy(log, transfer, folder).Saved()) state.SkipWithError("save failed");
    std::ifstream in(igc, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const fs::path plain = folder / "plain.bin";
    for (auto _ : state) {
        const int fd = ::open(plain.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        std::size_t done = 0;
        while (fd >= 0 && done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        if (fd < 0 || done != bytes.size() || ::close(fd) != 0) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainWriteOfTheSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Formatting alone, into a stream that drops the bytes.
void BM_WriteIgcFormattingOnly(benchmark::State& state) {
    struct Sink : std::streambuf {
        std::size_t count = 0;
        std::streamsize xsputn(const char*, std::streamsize n) override {
            count += static_cast<std::size_t>(n);
            return n;
        }
        int_type overflow(int_type c) override {
            ++count;
            return traits_type::not_eof(c);
        }
    };
    const TMlrLogData& log = BigFlight();
    Sink sink;
    std::ostream out(&sink);
    IgcHeader header;
    header.logger = LoggerOf(log);
    header.transferTime = transfer;
    const IgcWriter writer(header);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            writer.Write(out, log, {log.trackPoints.front().time, log.trackPoints.back().time}));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(sink.count));
}
BENCHMARK(BM_WriteIgcFormattingOnly)->Unit(benchmark::kMillisecond);

// A download reopened from its copy: the big flight's copy read back whole,
// the check that it writes the same bytes again included.
void BM_ReadDownloadCopy(benchmark::State& state) {
    const TMlrLogData& log = BigFlight();
    IgcHeader header;
    header.logger = LoggerOf(log);
    header.transferTime = transfer;
    std::ostringstream out;
    IgcWriter(header).Write(out, log, *WholeTrack(log));
    const std::string text = std::move(out).str();
    const std::string name = *DownloadCopyFileName(log.serialNumber, transfer);
    for (auto _ : state) {
        const CopyReading reading = ReadDownloadCopy(name, text);
        if (!reading) state.SkipWithError(reading.refusal.Text().c_str());
        benchmark::DoNotOptimize(reading.copy);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadDownloadCopy)->Unit(benchmark::kMillisecond);

// Storing the points as they arrive: constant time per point.
void BM_AddTrackPoint(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<MlrTrackPoint> points;
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) points.push_back(SyntheticPoint(i));
    for (auto _ : state) {
        std::optional<TMlrLogData> log(std::in_place);
        for (const MlrTrackPoint& p : points) benchmark::DoNotOptimize(&log->AddTrackPoint(p));
        benchmark::ClobberMemory();
        state.PauseTiming();
        log.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(static_cast<std::int64_t>(n));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}
BENCHMARK(BM_AddTrackPoint)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

std::size_t StatusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == field) {
            std::size_t kib = 0;
            status >> kib;
            return kib * 1024;
        }
    }
    return 0;
}

// The memory a download of a million points takes: what the store holds,
// the heap's peak while it grows (old and new array during a move), and the
// growth of the resident set's peak. Points are made as they are stored, so
// no input array is counted. The resident figure is the whole process's, and
// pages that earlier benchmarks left behind blur it: run this one alone
// (--benchmark_filter=Memory).
void BM_FlightLogMemory(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::size_t store = 0, heapGrowth = 0, rssGrowth = 0;
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";  // restarts VmHWM
        const std::size_t rssBase = StatusBytes("VmRSS:");
        const std::size_t heapBase = heapNow.load();
        heapPeak = heapBase;
        {
            TMlrLogData log;
            for (std::size_t i = 0; i < n; ++i) log.AddTrackPoint(SyntheticPoint(i));
            log.CloseTrack();
            store = log.trackPoints.capacity() * sizeof(MlrTrackPoint) +
                    log.segments.capacity() * sizeof(TLogSegment);
            heapGrowth = heapPeak.load() - heapBase;
            rssGrowth = StatusBytes("VmHWM:") - rssBase;
        }
    }
    state.counters["store_MB"] = static_cast<double>(store) / 1e6;
    state.counters["heap_peak_MB"] = static_cast<double>(heapGrowth) / 1e6;
    state.counters["rss_peak_growth_MB"] = static_cast<double>(rssGrowth) / 1e6;
    state.counters["point_bytes"] = static_cast<double>(sizeof(MlrTrackPoint));
}
BENCHMARK(BM_FlightLogMemory)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel::bench
