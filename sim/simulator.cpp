#include "sim/simulator.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "link/commands.h"
#include "sim/encode.h"

namespace quorvel::sim {

namespace {

using namespace std::chrono_literals;

// The tool switches its side 100 ms after a transfer request; the logger
// looks at the line a little later than that.
constexpr auto switchDelay = 180ms;
// A tool whose timer fires late (a loaded machine) still gets its transfer
// if it has switched by then; one that never switches gets garbage.
constexpr auto switchPatience = 600ms;
constexpr auto switchRecheck = 20ms;
// After the last byte of a --once run, time for the tool to send its cancel.
constexpr auto onceGrace = 500ms;
// How long to wait for the tool to read the last bytes before going away.
constexpr auto drainLimit = 1000ms;
// A line nobody reads for this long drops what is queued on it.
constexpr auto stallLimit = 2000ms;
// Packets are made ahead only this far, so a cancel stops the stream quickly.
constexpr std::size_t refillBelow = 16384;
// With pacing, bytes go out in slices of about this duration.
constexpr double paceSliceSeconds = 0.01;
constexpr auto paceCatchUp = 50ms;

// The line's two speeds, as the pseudo-terminal reports them.
constexpr auto nmeaBaud = static_cast<unsigned>(slowBaud);
constexpr auto packetBaud = static_cast<unsigned>(fastBaud);
constexpr double BytesPerSecond(unsigned baud) { return baud / 10.0; }  // 8N1: ten bits a byte

void Status(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Status(const char* format, ...) {
    std::fputs("quorvel-sim: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

CalTime WallClock() { return static_cast<CalTime>(std::time(nullptr)); }

// The serial number of the n-th logger in turn: a number counts on from the
// first one's (keeping its width), anything else gets "-n" appended.
std::string NthSerial(const std::string& first, int n) {
    if (n == 0) return first;
    const bool digits = !first.empty() && first.size() < 19 &&
                        std::all_of(first.begin(), first.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return first + "-" + std::to_string(n + 1);
    std::string next = std::to_string(std::stoull(first) + static_cast<unsigned long long>(n));
    if (next.size() < first.size()) next.insert(0, first.size() - next.size(), '0');
    return next;
}

}  // namespace

Simulator::Simulator(const SimOptions& options, PtyPair& pty, int stopFd)
    : options_(options),
      pty_(pty),
      stopFd_(stopFd),
      identity_(options.identity),
      flight_(GenerateFlight(options.flight)),
      faults_(options.corruptSumEvery, options.dropStartEvery),
      flipper_(options.flipRate, options.flight.seed ^ 0xF11Bu) {}

int Simulator::Run() {
    nextTick_ = Clock::now();
    for (;;) {
        auto now = Clock::now();
        if (graceUntil_ && now >= *graceUntil_) {
            WaitForToolToRead();
            Status("track sent once: exiting");
            return 0;
        }
        if (unplugPending_ && queue_.empty()) {
            WaitForToolToRead();
            ClosePty(pty_);
            unplugged_ = true;
            Status("unplugged after %zu track records", trackRecordsSent_);
            return 0;
        }
        if (mode_ == Mode::absent && now >= nextLoggerAt_) NextLogger(now);
        if (mode_ == Mode::idle) Tick(now);
        if (mode_ == Mode::waiting && now >= switchAt_) {
            if (LineSpeed(pty_.master) == packetBaud || now >= switchDeadline_) {
                StartStream();
            } else {
                switchAt_ = now + switchRecheck;
            }
        }
        if (mode_ == Mode::streaming) {
            Refill();
            FinishStreamIfDone(now);
        }

        const bool paced = options_.realtime && now < lineFreeAt_;
        pollfd fds[2] = {{pty_.master, POLLIN, 0}, {stopFd_, POLLIN, 0}};
        if (!queue_.empty() && !paced) fds[0].events |= POLLOUT;
        const int n = poll(fds, 2, PollTimeoutMs(now, paced));
        if (n < 0 && errno != EINTR) {
            Status("poll: %s", std::strerror(errno));
            return 1;
        }
        if (fds[1].revents != 0) {
            Status("stopped");
            return 0;
        }
        now = Clock::now();
        if (fds[0].revents & POLLIN) ReadCommands();
        if (fds[0].revents & (POLLERR | POLLNVAL)) {
            Status("the pseudo-terminal failed");
            return 1;
        }
        if (!queue_.empty() && !Flush(now)) return 1;
        if (!queue_.empty() && now - lastProgress_ >= stallLimit) {
            // Nobody reads: a real line would lose these bytes, so drop what
            // waits in the tool's input and let the stream go on.
            if (!stallReported_) Status("nobody reads the line: dropping unread bytes");
            stallReported_ = true;
            DropPendingForTool(pty_);
            lastProgress_ = now;
        }
    }
}

int Simulator::PollTimeoutMs(Clock::time_point now, bool paced) const {
    Clock::time_point wake = now + 1s;
    if (mode_ == Mode::idle) wake = std::min(wake, nextTick_);
    if (mode_ == Mode::waiting) wake = std::min(wake, switchAt_);
    if (mode_ == Mode::absent) wake = std::min(wake, nextLoggerAt_);
    if (graceUntil_) wake = std::min(wake, *graceUntil_);
    if (!queue_.empty()) wake = std::min(wake, paced ? lineFreeAt_ : lastProgress_ + stallLimit);
    if (stalledUntil_) wake = std::min(wake, *stalledUntil_);
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
    return static_cast<int>(std::max<long long>(ms, 0));
}

void Simulator::ReadCommands() {
    std::uint8_t buf[512];
    const ssize_t n = read(pty_.master, buf, sizeof buf);
    if (n <= 0) return;
    for (ssize_t i = 0; i < n; ++i) {
        const char c = static_cast<char>(buf[i]);
        if (c == '$') {
            line_.assign(1, c);
        } else if (!line_.empty()) {
            line_ += c;
            if (c == '\n') {
                OnLine();
                line_.clear();
            } else if (line_.size() > 80) {
                line_.clear();  // no command is this long
            }
        }
    }
}

void Simulator::OnLine() {
    const auto index = MatchCommand(line_);
    if (!index) {
        Status("unknown sentence ignored");
        return;
    }
    // The logger's receiver only makes sense of a command sent at its own
    // speed; the speed is read now, when the command has arrived.
    const unsigned baud = LineSpeed(pty_.master);
    if (baud != nmeaBaud) {
        Status("command %zu arrived at %u baud: not understood", *index, baud);
        return;
    }
    OnCommand(*index);
}

void Simulator::OnCommand(std::size_t index) {
    if (mode_ == Mode::absent) return;  // nobody on the line to hear it
    if ((index == cmdReqTrack || index == cmdReqWayPoints) && requestsMissed_ < options_.missRequests) {
        ++requestsMissed_;
        Status("transfer request %u not heard", requestsMissed_);
        return;
    }
    if (mode_ != Mode::idle) {
        Status(mode_ == Mode::streaming ? "stream stopped" : "transfer request withdrawn");
        StopStream();
    }
    switch (index) {
    case cmdCancel:
        Status("cancel");
        return;
    case cmdReqId:
        Status("identification requested");
        SendSentence(IdentSentence(identity_));
        return;
    case cmdReqTrack:
    case cmdReqWayPoints:
        protocol_ = index == cmdReqTrack ? mlrProtoTrack : mlrProtoWayPoints;
        Status(index == cmdReqTrack ? "track requested" : "pilot events requested");
        mode_ = Mode::waiting;
        switchAt_ = Clock::now() + switchDelay;
        switchDeadline_ = Clock::now() + switchPatience;
        return;
    default:
        Status("command %zu ignored", index);
        return;
    }
}

void Simulator::SendSentence(const std::string& sentence) {
    std::vector<std::uint8_t> bytes(sentence.begin(), sentence.end());
    flipper_.Apply(bytes);
    const unsigned baud = LineSpeed(pty_.master);
    if (baud == nmeaBaud) {
        Queue(std::move(bytes), BytesPerSecond(nmeaBaud));
        return;
    }
    // The tool listens at another speed: it hears what its UART makes of a
    // 4800 baud sentence.
    SpeedMismatch line(nmeaBaud, baud);
    std::vector<std::uint8_t> heard = line.Feed(bytes);
    const std::vector<std::uint8_t> tail = line.Finish();
    heard.insert(heard.end(), tail.begin(), tail.end());
    Queue(std::move(heard), BytesPerSecond(baud == 0 ? nmeaBaud : baud));
}

void Simulator::StartStream() {
    const bool track = protocol_ == mlrProtoTrack;
    encoder_.emplace(track ? TransferEncoder::Track(flight_.track, options_.perPacket, sequence_)
                           : TransferEncoder::WayPoints(flight_.events, options_.perPacket, sequence_));
    faults_.StartTransfer();
    trackRecordsSent_ = 0;
    stallCount_ = 0;
    mode_ = Mode::streaming;
    lastProgress_ = Clock::now();
    stallReported_ = false;
    const unsigned baud = LineSpeed(pty_.master);
    Status("streaming %s %zu %s", track ? "track" : "pilot events", encoder_->RecordTotal(),
           track ? "points" : "events");
    if (baud == packetBaud) {
        mismatch_.reset();
        streamRate_ = BytesPerSecond(packetBaud);
    } else {
        Status("line at %u baud, not %u: sending what a mismatched line delivers", baud, packetBaud);
        mismatch_.emplace(packetBaud, baud);
        streamRate_ = BytesPerSecond(baud == 0 ? packetBaud : baud);
    }
}

void Simulator::Refill() {
    if (!encoder_) return;
    if (stalledUntil_) {
        if (Clock::now() < *stalledUntil_) return;
        stalledUntil_.reset();
        Status("sending again");
    }
    while (queued_ < refillBelow && !encoder_->Done() && !unplugPending_ && !stalledUntil_) {
        Packet p = encoder_->Next();
        sequence_ = encoder_->NextSequence();
        faults_.Apply(p);
        const std::size_t records = encoder_->RecordsInLast();
        if (protocol_ == mlrProtoTrack && options_.unplugAfter) {
            const std::size_t limit = *options_.unplugAfter;
            if (records > 0 && trackRecordsSent_ + records >= limit) {
                // Cut inside the packet, right after the last record to go.
                const std::size_t keep = limit - trackRecordsSent_;
                p.resize(p.size() - 4 - (records - keep) * encoder_->RecordSize());
                trackRecordsSent_ = limit;
                unplugPending_ = true;
            } else {
                trackRecordsSent_ += records;
            }
            // A limit of 0 goes right after the start marker; one beyond the
            // flight after the end marker.
            if (limit == 0 || encoder_->Done()) unplugPending_ = true;
        }
        if (protocol_ == mlrProtoTrack && options_.stallAfter && !stalledOnce_) {
            stallCount_ += records;
            if (stallCount_ >= *options_.stallAfter) {
                // Whole packets only: the logger stops between two of them.
                stalledOnce_ = true;
                stalledUntil_ =
                    options_.stallFor ? Clock::now() + *options_.stallFor : Clock::time_point::max();
                Status("falling silent after %zu track records", stallCount_);
            }
        }
        flipper_.Apply(p);
        if (mismatch_) {
            Queue(mismatch_->Feed(p), streamRate_);
        } else {
            Queue(std::move(p), streamRate_);
        }
        if ((encoder_->Done() || unplugPending_) && mismatch_) Queue(mismatch_->Finish(), streamRate_);
    }
}

void Simulator::FinishStreamIfDone(Clock::time_point now) {
    if (!encoder_ || !encoder_->Done() || !queue_.empty() || unplugPending_) return;
    const bool track = protocol_ == mlrProtoTrack;
    Status(track ? "track sent" : "pilot events sent");
    StopStream();
    nextTick_ = now + options_.tick;
    if (track && logger_ + 1 < options_.loggers) {
        // The operator takes this logger off the cable and plugs in the next.
        mode_ = Mode::absent;
        nextLoggerAt_ = now + options_.swapGap;
        return;
    }
    if (track && options_.once && !graceUntil_) graceUntil_ = now + onceGrace;
}

void Simulator::NextLogger(Clock::time_point now) {
    ++logger_;
    if (!options_.sameSerial) identity_.serial = NthSerial(options_.identity.serial, logger_);
    FlightOptions flight = options_.flight;
    flight.seed += static_cast<std::uint64_t>(logger_);
    flight_ = GenerateFlight(flight);
    Status("logger %d of %d on the line: serial %s", logger_ + 1, options_.loggers, identity_.serial.c_str());
    mode_ = Mode::idle;
    nextTick_ = now;
}

void Simulator::StopStream() {
    // What is already in the tool's input stays there; the rest never leaves.
    queue_.clear();
    queued_ = 0;
    encoder_.reset();
    mismatch_.reset();
    unplugPending_ = false;
    stalledUntil_.reset();
    mode_ = Mode::idle;
}

void Simulator::Queue(std::vector<std::uint8_t> bytes, double bytesPerSecond) {
    if (bytes.empty()) return;
    if (queue_.empty()) lastProgress_ = Clock::now();
    queued_ += bytes.size();
    queue_.push_back(Chunk{std::move(bytes), 0, bytesPerSecond});
}

bool Simulator::Flush(Clock::time_point now) {
    while (!queue_.empty()) {
        if (options_.realtime && now < lineFreeAt_) return true;
        Chunk& c = queue_.front();
        std::size_t n = c.bytes.size() - c.offset;
        if (options_.realtime) {
            n = std::min(
                n, std::max<std::size_t>(1, static_cast<std::size_t>(c.bytesPerSecond * paceSliceSeconds)));
        }
        const ssize_t w = write(pty_.master, c.bytes.data() + c.offset, n);
        if (w < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return true;
            Status("write: %s", std::strerror(errno));
            return false;
        }
        const auto written = static_cast<std::size_t>(w);
        c.offset += written;
        queued_ -= written;
        lastProgress_ = now;
        stallReported_ = false;
        if (options_.realtime) {
            const auto busy = std::chrono::duration<double>(written / c.bytesPerSecond);
            // A wake-up a little late must not stretch the line: keep the
            // schedule unless the line really stood idle.
            const Clock::time_point from = now - lineFreeAt_ < paceCatchUp ? lineFreeAt_ : now;
            lineFreeAt_ = from + std::chrono::duration_cast<Clock::duration>(busy);
        }
        if (c.offset == c.bytes.size()) queue_.pop_front();
        if (written < n) return true;  // the tool's input is full for now
    }
    return true;
}

void Simulator::Tick(Clock::time_point now) {
    if (now < nextTick_) return;
    nextTick_ += options_.tick;
    if (nextTick_ <= now) nextTick_ = now + options_.tick;
    if (!queue_.empty()) return;  // the last sentence is still on its way
    // Sentences nobody has read since the last tick are gone on a real line;
    // without this a tool opening the port late would get a heap of old ones.
    const bool unread = PendingForTool(pty_) > 0;
    if (unread && unreadAtLastTick_) {
        DropPendingForTool(pty_);
        unreadAtLastTick_ = false;
    } else {
        unreadAtLastTick_ = unread;
    }
    SendSentence(ZdaSentence(WallClock()));
}

void Simulator::WaitForToolToRead() {
    // Closing the master hangs the tool's side up and discards what it has not
    // read, and written bytes reach its input a moment after the write; so
    // the input must look empty several times in a row.
    const auto until = Clock::now() + drainLimit;
    int emptyChecks = 0;
    while (emptyChecks < 3) {
        const auto now = Clock::now();
        if (now >= until) return;
        if (!queue_.empty() && !Flush(now)) return;
        const bool empty = queue_.empty() && PendingForTool(pty_) == 0;
        emptyChecks = empty ? emptyChecks + 1 : 0;
        pollfd fd{stopFd_, POLLIN, 0};
        if (poll(&fd, 1, 10) > 0) return;
    }
}

}  // namespace quorvel::sim
