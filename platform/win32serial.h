#pragma once
// The serial line to the logger on the Win32 API, without Qt: 8N1, DTR and
// RTS off, no flow control of any kind, overlapped reads whose event the
// caller waits on (QWinEventNotifier in the program, WaitForSingleObject in
// a test). Causes are std::error_code in the system category, from
// GetLastError.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace quorvel::win32 {

// The device path CreateFileW takes for a port name: "COM5" and "com12"
// become "\\.\COM5" and "\\.\com12" (from COM10 up the short name does not
// open); a name that already starts with "\\.\" stays as it is.
std::wstring SerialDevicePath(std::wstring_view name);

// Whether a failed call means that the device has gone away, as a USB
// adapter that is pulled out: pending and later calls fail with one of
// these.
bool DeviceGone(std::error_code error) noexcept;

// The cause of the last failed Win32 call on this thread.
std::error_code LastError() noexcept;

// The system's text for a cause, in the user's language, as one line
// without the closing full stop (it goes after a colon in messages).
std::wstring SystemMessage(std::error_code error);

class SerialLine {
public:
    // What a finished read brought: bytes, or the error that ended it. No
    // bytes and no error: the read waited its time in vain; start another.
    struct ReadResult {
        std::span<const std::uint8_t> bytes;
        std::error_code error;
    };

    SerialLine();
    ~SerialLine();
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    // Opens the port for this program alone at the given speed. On failure
    // the line stays closed.
    std::error_code Open(std::wstring_view name, int baud);
    // Cancels a pending read and closes the port; nothing is reported.
    void Close() noexcept;
    bool IsOpen() const noexcept;

    // Takes effect on the line at once, also when a read is pending.
    std::error_code SetBaudRate(int baud);
    // Returns once the system has taken all the bytes (or failed), so that
    // a speed change after it does not overtake them.
    std::error_code Write(std::string_view bytes);

    // Starts an overlapped read; ReadEvent() is signalled when it is done,
    // whether at once or later. The read returns as soon as the line has
    // brought anything, with everything the system holds by then.
    std::error_code StartRead();
    bool ReadPending() const noexcept;
    // The manual-reset event of the reads (a HANDLE); valid while the
    // object lives, also across Close and Open.
    void* ReadEvent() const noexcept;
    // Collects the read once ReadEvent() is signalled. The bytes stay valid
    // until the next StartRead or Close.
    ReadResult FinishRead();

    // Bytes that the system holds and no read has taken yet; 0 with error
    // set when the device cannot say.
    std::size_t QueuedInput(std::error_code& error) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace quorvel::win32
