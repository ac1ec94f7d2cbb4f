#include "platform/seriallink.h"

#include <QByteArray>
#include <QMetaObject>

#ifdef Q_OS_UNIX
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace quorvel {

namespace {

// Whether the device exists but this user lacks read and write access to
// it. QSerialPort reports a device locked by another program as a
// permission error too, and that one needs no group.
bool DeniedByPermissions(const QString& name) {
#ifdef Q_OS_UNIX
    const QString path = name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
    const QByteArray file = path.toLocal8Bit();
    return ::access(file.constData(), F_OK) == 0 && ::access(file.constData(), R_OK | W_OK) != 0 &&
           errno == EACCES;
#else
    Q_UNUSED(name);
    return false;
#endif
}

// How long a line that outruns its speed is read without pauses before the
// link tries gathering again.
constexpr std::chrono::seconds unpausedSpell{1};

}  // namespace

std::string PortAccessAdvice() {
#ifdef Q_OS_LINUX
    return "permission denied. Serial ports belong to the dialout group: add your user to it "
           "(sudo usermod -aG dialout $USER), then log out and in again";
#else
    return "permission denied. Ask the administrator for access to the serial port";
#endif
}

SerialLink::SerialLink() {
    QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] { ReadAvailable(); });
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                     [this](QSerialPort::SerialPortError error) { HandleError(error); });
    gatherTimer_.setSingleShot(true);
    QObject::connect(&gatherTimer_, &QTimer::timeout, &port_, [this] { EndGathering(); });
}

SerialLink::~SerialLink() {
    // No callbacks into an owner that is going away.
    receive_ = nullptr;
    lost_ = nullptr;
    Close();
}

void SerialLink::ApplyLineSettings() {
    port_.setBaudRate(baud_);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
}

bool SerialLink::Open(const QString& name) {
    Close();
    errorText_.clear();
    name_ = name;
    port_.setPortName(name);
    ApplyLineSettings();
    opening_ = true;
    const bool opened = port_.open(QIODevice::ReadWrite);
    accessDenied_ = false;
    if (!opened) {
        opening_ = false;
        errorText_ = port_.errorString();
        accessDenied_ = port_.error() == QSerialPort::PermissionError && DeniedByPermissions(name);
        port_.clearError();
        return false;
    }
    // The logger needs neither line; a device without modem lines (a
    // pseudo-terminal, some adapters) refuses these calls, which is no reason
    // not to use it.
    const bool dtrOff = port_.setDataTerminalReady(false);
    const bool rtsOff = port_.setRequestToSend(false);
    if (!dtrOff || !rtsOff) port_.clearError();
    opening_ = false;
    lostPending_ = false;
    ++generation_;
    return true;
}

void SerialLink::Close() {
    gatherTimer_.stop();
    gatheringNow_ = false;
    gathered_ = false;
    unpausedUntil_ = {};
    port_.setReadBufferSize(0);
    if (port_.isOpen()) {
        port_.close();
        ++generation_;
    }
    lostPending_ = false;
    port_.clearError();
}

bool SerialLink::IsOpen() const { return port_.isOpen(); }

QString SerialLink::PortName() const { return name_; }

bool SerialLink::SetBaudRate(int baud) {
    baud_ = baud;
    if (!port_.isOpen()) return false;
    if (!port_.setBaudRate(baud)) {
        errorText_ = port_.errorString();
        return false;
    }
    return true;
}

bool SerialLink::Write(std::string_view bytes) {
    if (!port_.isOpen()) {
        errorText_ = QStringLiteral("Port not open");
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (port_.write(bytes.data(), size) != size) {
        errorText_ = port_.errorString();
        return false;
    }
    // Hand the bytes to the system now rather than at the next turn of the
    // event loop, so that a speed change that follows does not overtake them.
    port_.flush();
    return true;
}

void SerialLink::ReadAvailable() {
    // While gathering, what QSerialPort took in stays in its buffer; with the
    // buffer full it stops reading the line until the gathering ends.
    if (gatheringNow_) return;
    const QByteArray bytes = port_.readAll();
    if (bytes.isEmpty() || !receive_) return;
    const auto now = std::chrono::steady_clock::now();
    if (gathered_ && static_cast<double>(bytes.size()) > LineBytes(gathering_) * 2 + 64) {
        // Faster than any line at this speed: pausing would only slow it.
        unpausedUntil_ = now + unpausedSpell;
    }
    gathered_ = false;
    const unsigned generation = generation_;
    receive_(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                           static_cast<std::size_t>(bytes.size())));
    // The handler may have closed the port, or opened another.
    if (gathering_.count() <= 0 || generation != generation_ || !port_.isOpen()) return;
    if (now < unpausedUntil_ || baud_ < gatherFromBaud_) return;
    gatheringNow_ = true;
    gathered_ = true;
    port_.setReadBufferSize(1);
    gatherTimer_.start(gathering_);
}

double SerialLink::LineBytes(std::chrono::milliseconds span) const {
    // 8N1: ten bits on the line for every byte.
    return baud_ / 10.0 * std::chrono::duration<double>(span).count();
}

void SerialLink::EndGathering() {
    gatheringNow_ = false;
    if (!port_.isOpen()) return;
    // Unlimited again, which also has QSerialPort listen to the line again.
    port_.setReadBufferSize(0);
    // With more waiting on the line, QSerialPort reads it all and reports
    // it, after what it holds already; otherwise what it holds goes now.
    if (port_.bytesAvailable() > 0 && !LineHasInput()) ReadAvailable();
}

bool SerialLink::LineHasInput() const {
#ifdef Q_OS_UNIX
    pollfd line{static_cast<int>(port_.handle()), POLLIN, 0};
    return ::poll(&line, 1, 0) == 1 && (line.revents & POLLIN) != 0;
#else
    return false;  // then what is held goes first, and the rest follows
#endif
}

// True when the line has hung up: the device was unplugged, or the other
// end of a pseudo-terminal closed.
bool SerialLink::HungUp() const {
#ifdef Q_OS_UNIX
    pollfd line{static_cast<int>(port_.handle()), POLLIN, 0};
    return ::poll(&line, 1, 0) == 1 && (line.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
#else
    return false;
#endif
}

void SerialLink::NoticeLost(const QString& reason) {
    if (lostPending_) return;
    lostPending_ = true;
    errorText_ = reason;
    // QSerialPort reports this from inside its own read or write handler,
    // so the port is closed once that handler has returned.
    const unsigned generation = generation_;
    QMetaObject::invokeMethod(
        &port_,
        [this, generation] {
            if (generation != generation_ || !port_.isOpen()) return;
            Close();
            if (lost_) lost_(errorText_);
        },
        Qt::QueuedConnection);
}

void SerialLink::HandleError(QSerialPort::SerialPortError error) {
    if (opening_) return;  // Open reports these itself
    switch (error) {
    case QSerialPort::NoError:
    case QSerialPort::TimeoutError:               // a read that waited in vain
    case QSerialPort::UnsupportedOperationError:  // a setting the device lacks
        return;
    case QSerialPort::ResourceError:
        NoticeLost(port_.errorString());
        return;
    case QSerialPort::ReadError:
        // A hung-up line stays readable while every read gives nothing, and
        // QSerialPort reports each such read as a read error (with a stale
        // system reason) instead of a lost device, over and over.
        if (HungUp()) {
            NoticeLost(QStringLiteral("The device was disconnected"));
            return;
        }
        errorText_ = port_.errorString();
        return;
    default:
        errorText_ = port_.errorString();
        return;
    }
}

}  // namespace quorvel
