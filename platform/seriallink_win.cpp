#include <QMetaObject>

#include "platform/seriallink.h"

namespace quorvel {

namespace {

// How long a line that outruns its speed is read without pauses before the
// link tries gathering again.
constexpr std::chrono::seconds unpausedSpell{1};

}  // namespace

std::string PortAccessAdvice() {
    return "permission denied. Ask the administrator for access to the serial port";
}

SerialLink::SerialLink() : readDone_(line_.ReadEvent()) {
    QObject::connect(&readDone_, &QWinEventNotifier::activated, &readDone_, [this] { ReadDone(); });
    gatherTimer_.setSingleShot(true);
    QObject::connect(&gatherTimer_, &QTimer::timeout, &readDone_, [this] { EndGathering(); });
}

SerialLink::~SerialLink() {
    // No callbacks into an owner that is going away.
    receive_ = nullptr;
    lost_ = nullptr;
    Close();
}

QString SerialLink::SystemText(std::error_code error) const {
    return QString::fromStdWString(win32::SystemMessage(error));
}

bool SerialLink::Open(const QString& name) {
    Close();
    errorText_.clear();
    name_ = name;
    // A port another program holds is refused with "access denied" too;
    // Windows has no device permissions a user could be given here.
    accessDenied_ = false;
    if (const std::error_code error = line_.Open(name.toStdWString(), baud_)) {
        errorText_ = SystemText(error);
        return false;
    }
    lostPending_ = false;
    ++generation_;
    StartReading();
    return true;
}

void SerialLink::Close() {
    gatherTimer_.stop();
    gatheringNow_ = false;
    gathered_ = false;
    unpausedUntil_ = {};
    if (line_.IsOpen()) {
        // Cancels the pending read: its end is never reported.
        line_.Close();
        ++generation_;
    }
    lostPending_ = false;
}

bool SerialLink::IsOpen() const { return line_.IsOpen(); }

QString SerialLink::PortName() const { return name_; }

bool SerialLink::SetBaudRate(int baud) {
    baud_ = baud;
    if (!line_.IsOpen()) return false;
    if (const std::error_code error = line_.SetBaudRate(baud)) {
        errorText_ = SystemText(error);
        if (win32::DeviceGone(error)) NoticeLost(errorText_);
        return false;
    }
    return true;
}

bool SerialLink::Write(std::string_view bytes) {
    if (!line_.IsOpen()) {
        errorText_ = QStringLiteral("Port not open");
        return false;
    }
    // Returns once the system has the bytes, so that a speed change that
    // follows does not overtake them.
    if (const std::error_code error = line_.Write(bytes)) {
        errorText_ = SystemText(error);
        if (win32::DeviceGone(error)) NoticeLost(errorText_);
        return false;
    }
    return true;
}

// Keeps one read pending while the port is open and the link listens; the
// system holds what comes meanwhile.
void SerialLink::StartReading() {
    if (!line_.IsOpen() || gatheringNow_ || lostPending_ || line_.ReadPending()) return;
    if (const std::error_code error = line_.StartRead()) NoticeLost(SystemText(error));
}

void SerialLink::ReadDone() {
    if (!line_.IsOpen() || !line_.ReadPending()) return;
    const win32::SerialLine::ReadResult result = line_.FinishRead();
    if (result.error) {
        // With abort-on-error off a serial read fails only when the device
        // is no longer usable (pulled out, its driver gone), and a read
        // started again would fail again at once.
        NoticeLost(SystemText(result.error));
        return;
    }
    if (line_.ReadPending()) return;  // not done yet after all
    const unsigned generation = generation_;
    if (!result.bytes.empty() && receive_) {
        const auto now = std::chrono::steady_clock::now();
        if (gathered_ && static_cast<double>(result.bytes.size()) > LineBytes(gathering_) * 2 + 64) {
            // Faster than any line at this speed: pausing would only slow it.
            unpausedUntil_ = now + unpausedSpell;
        }
        gathered_ = false;
        receive_(result.bytes);
        // The handler may have closed the port, or opened another.
        if (generation != generation_ || !line_.IsOpen()) return;
        if (gathering_.count() > 0 && now >= unpausedUntil_ && baud_ >= gatherFromBaud_) {
            gatheringNow_ = true;
            gathered_ = true;
            gatherTimer_.start(gathering_);
            return;
        }
    }
    StartReading();
}

double SerialLink::LineBytes(std::chrono::milliseconds span) const {
    // 8N1: ten bits on the line for every byte.
    return baud_ / 10.0 * std::chrono::duration<double>(span).count();
}

void SerialLink::EndGathering() {
    gatheringNow_ = false;
    // The read ends at once when anything came meanwhile, with all of it.
    StartReading();
}

void SerialLink::NoticeLost(const QString& reason) {
    if (lostPending_) return;
    lostPending_ = true;
    errorText_ = reason;
    // Closed and reported from the event loop, as on the other systems: the
    // call that found the loss may be the owner's own write.
    const unsigned generation = generation_;
    QMetaObject::invokeMethod(
        &readDone_,
        [this, generation] {
            if (generation != generation_ || !line_.IsOpen()) return;
            Close();
            if (lost_) lost_(errorText_);
        },
        Qt::QueuedConnection);
}

}  // namespace quorvel
