#pragma once
// The serial line to the logger on QSerialPort (on Windows on the Win32
// API, win32serial.h): 8N1, no flow control, DTR and RTS off, received bytes
// handed on as they arrive.
#include <QString>
#include <QTimer>
#ifdef _WIN32
#include <QWinEventNotifier>

#include "platform/win32serial.h"
#else
#include <QSerialPort>
#endif

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "download/interfaces.h"

namespace quorvel {

// What to do about a port this user may not open; the window and the
// downloader say the same.
std::string PortAccessAdvice();

class SerialLink final : public Port {
public:
    using ReceiveHandler = std::function<void(std::span<const std::uint8_t> bytes)>;
    using LostHandler = std::function<void(const QString& reason)>;

    SerialLink();
    ~SerialLink() override;
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;

    // Opens the named port (a system name such as "ttyUSB0" or "COM5", or
    // a device path), closing the one open before. On failure the port stays closed
    // and ErrorText() gives the system's reason.
    bool Open(const QString& name);
    void Close();
    bool IsOpen() const;
    // The name given to the last Open.
    QString PortName() const;
    // The reason of the last failure to open, write or keep the port.
    QString ErrorText() const { return errorText_; }
    // The last Open failed because this user may not use the device.
    bool AccessDenied() const { return accessDenied_; }

    // Called with every byte received, in order, on the thread of the event
    // loop.
    void SetReceiveHandler(ReceiveHandler handler) { receive_ = std::move(handler); }
    // Called once when an open port goes away (device unplugged): the port
    // is closed by then.
    void SetLostHandler(LostHandler handler) { lost_ = std::move(handler); }
    // After handing bytes on, the link stops listening to the line for this
    // long and then hands on everything that came meanwhile, in one piece
    // (0, the default: every block as it comes). The system's input buffer
    // holds the bytes meanwhile; the program is not woken for each of them.
    // Only from the line speed fromBaud up: slower, the logger sends single
    // sentences, whose answers should not wait. A line that brings more
    // than its speed allows (a pseudo-terminal fed as fast as it takes) is
    // read on without pauses for a while.
    void SetReceiveGathering(std::chrono::milliseconds period, int fromBaud = fastBaud) {
        gathering_ = period;
        gatherFromBaud_ = fromBaud;
    }

    // Takes effect on the line at once. While closed the speed is kept for
    // the next Open and false is returned: nothing reaches a line.
    bool SetBaudRate(int baud) override;
    int BaudRate() const { return baud_; }
    // Hands the bytes to the line; false when the port is closed or refuses.
    bool Write(std::string_view bytes) override;

private:
    void EndGathering();
#ifdef _WIN32
    void StartReading();
    void ReadDone();
    QString SystemText(std::error_code error) const;
#else
    void ReadAvailable();
    void HandleError(QSerialPort::SerialPortError error);
    void ApplyLineSettings();
    bool HungUp() const;
    bool LineHasInput() const;
#endif
    // What the line can bring at its speed in this time.
    double LineBytes(std::chrono::milliseconds span) const;
    void NoticeLost(const QString& reason);

#ifdef _WIN32
    win32::SerialLine line_;
    QWinEventNotifier readDone_;  // on the line's read event
#else
    QSerialPort port_;
#endif
    ReceiveHandler receive_;
    LostHandler lost_;
    QString errorText_;
    int baud_ = slowBaud;
    QString name_;
#ifndef _WIN32
    bool opening_ = false;
#endif
    bool accessDenied_ = false;
    bool lostPending_ = false;
    std::chrono::milliseconds gathering_{0};
    int gatherFromBaud_ = fastBaud;
    QTimer gatherTimer_;
    bool gatheringNow_ = false;
    bool gathered_ = false;  // the bytes waiting now came during a pause
    std::chrono::steady_clock::time_point unpausedUntil_{};
    // Counts opens and closes, so that a late report of a lost device does
    // not close a port opened after it.
    unsigned generation_ = 0;
};

}  // namespace quorvel
