// Throughput of the two receivers on realistic streams, and the heap
// allocations one whole pass over the stream makes once the receiver is warm
// (the "allocs/pass" counter; it should be 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "link/mlr.h"
#include "link/nmea.h"

namespace {
std::atomic<std::size_t> allocations{0};
}

// Counting replacement of the global allocator. GCC cannot see that new and
// delete below pair malloc with free and warns about a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace quorvel {
namespace {

std::string WithNmeaChecksum(const std::string& body) {
    unsigned x = 0;
    for (char c : body) x ^= static_cast<unsigned char>(c);
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%02X\r\n", x);
    return "$" + body + tail;
}

// What the line carries at 4800 baud: the time sentence every second and,
// while identification is requested, the logger's answer.
std::vector<std::uint8_t> SentenceStream() {
    std::string s;
    for (int i = 0; s.size() < (1u << 20); ++i) {
        char body[96];
        std::snprintf(body, sizeof body, "GPZDA,%02d%02d%02d.00,15,06,2007,00,00", i / 3600 % 24, i / 60 % 60,
                      i % 60);
        s += WithNmeaChecksum(body);
        if (i % 4 == 0) {
            std::snprintf(body, sizeof body, "PMLR,IDGPS,01, X1 ,0,%08d, 2.1 ,B", 10234567 + i % 7);
            s += WithNmeaChecksum(body);
        }
    }
    return {s.begin(), s.end()};
}

void AddBe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Track packets as the logger streams them; a multiple of 256 packets, so the
// sequence byte runs on without a gap when the stream is fed again.
std::vector<std::uint8_t> TrackStream(int recordsPerPacket, int packets) {
    std::vector<std::uint8_t> out;
    std::uint32_t number = 0;
    for (int k = 0; k < packets; ++k) {
        const std::size_t begin = out.size();
        out.insert(out.end(), {0x8B, static_cast<std::uint8_t>(k), 'T', 0x01, 0x00,
                               static_cast<std::uint8_t>(recordsPerPacket)});
        for (int r = 0; r < recordsPerPacket; ++r, ++number) {
            AddBe(out, number & 0xFFFF, 2);
            AddBe(out, 0x339D41C0 + number, 4);
            AddBe(out, 0x20000000 + number * 977, 4);
            AddBe(out, 0xE0000000 - number * 1301, 4);
            AddBe(out, 10000 + number % 3000, 3);
            out.push_back(r == 0 ? 0x01 : 0x00);
        }
        unsigned sum = 0;
        for (std::size_t i = begin; i < out.size(); ++i) sum += out[i];
        AddBe(out, sum & 0xFFFF, 2);
        out.push_back(0x0D);
        out.push_back(0x0A);
    }
    return out;
}

void BM_NmeaPutChar(benchmark::State& state) {
    const auto stream = SentenceStream();
    TNmeaPacket packet;
    std::size_t ended = 0;
    for (std::uint8_t b : stream) ended += NmeaPutChar(packet, b);  // warm up
    const std::size_t before = allocations.load();
    for (std::uint8_t b : stream) ended += NmeaPutChar(packet, b);
    state.counters["allocs/pass"] = static_cast<double>(allocations.load() - before);
    for (auto _ : state) {
        for (std::uint8_t b : stream) {
            if (NmeaPutChar(packet, b)) {
                ++ended;
                benchmark::DoNotOptimize(packet.fields.size());
            }
        }
    }
    if (packet.state != NmeaState::nsDONE) state.SkipWithError("stream did not end in a good sentence");
    const double bytes = static_cast<double>(stream.size()) * static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    benchmark::DoNotOptimize(ended);
}
BENCHMARK(BM_NmeaPutChar);

void BM_MlrPutCharAndDecode(benchmark::State& state) {
    const int perPacket = static_cast<int>(state.range(0));
    const auto stream = TrackStream(perPacket, perPacket > 16 ? 256 : 4096);
    TMlrPacket packet;
    double check = 0;
    const auto feed = [&] {
        for (std::uint8_t b : stream) {
            if (MlrPutChar(packet, b) && packet.kind == PacketKind::pkTRK) {
                const MlrTrackPoint& t = MlrDecodeTrackPoint(packet);
                check += t.latitude + static_cast<double>(t.time);
            }
        }
    };
    feed();  // warm up
    const std::size_t before = allocations.load();
    feed();
    state.counters["allocs/pass"] = static_cast<double>(allocations.load() - before);
    for (auto _ : state) feed();
    if (packet.errorCount != 0) state.SkipWithError("the receiver reported errors");
    const double bytes = static_cast<double>(stream.size()) * static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    benchmark::DoNotOptimize(check);
}
BENCHMARK(BM_MlrPutCharAndDecode)->Arg(255)->Arg(1);

}  // namespace
}  // namespace quorvel
