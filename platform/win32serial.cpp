#include "platform/win32serial.h"

#include <windows.h>

#include <array>
#include <chrono>
#include <cwctype>

namespace quorvel::win32 {

namespace {

using namespace std::chrono_literals;

// A write may take this long beyond its bytes' time on the line (no flow
// control holds it, so only a failing device gets near it).
constexpr std::chrono::milliseconds writeSlack = 2s;
// Per byte written, generously above the 2 ms a byte takes at 4800 baud.
constexpr std::chrono::milliseconds writePerByte = 5ms;
// What the system is asked to hold while no read is pending (receive
// gathering, a busy event loop): seconds of the fast line.
constexpr DWORD inputQueueSize = 64 * 1024;
constexpr DWORD outputQueueSize = 4 * 1024;
constexpr std::size_t readBufferSize = 16 * 1024;

std::error_code ErrorOf(DWORD code) noexcept { return {static_cast<int>(code), std::system_category()}; }

}  // namespace

std::error_code LastError() noexcept { return ErrorOf(::GetLastError()); }

std::wstring SystemMessage(std::error_code error) {
    if (error.category() != std::system_category()) {
        const std::string text = error.message();
        return {text.begin(), text.end()};
    }
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(error.value()), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 ? std::wstring(buffer, length) : std::wstring();
    if (buffer != nullptr) ::LocalFree(buffer);
    while (!text.empty() && (std::iswspace(static_cast<wint_t>(text.back())) || text.back() == L'.')) {
        text.pop_back();
    }
    if (text.empty()) text = L"System error " + std::to_wstring(error.value());
    return text;
}

std::wstring SerialDevicePath(std::wstring_view name) {
    constexpr std::wstring_view prefix = L"\\\\.\\";
    if (name.starts_with(prefix)) return std::wstring(name);
    return std::wstring(prefix) + std::wstring(name);
}

bool DeviceGone(std::error_code error) noexcept {
    if (error.category() != std::system_category()) return false;
    switch (static_cast<DWORD>(error.value())) {
    case ERROR_OPERATION_ABORTED:
    case ERROR_BAD_COMMAND:
    case ERROR_ACCESS_DENIED:
    case ERROR_DEVICE_REMOVED:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_GEN_FAILURE:
    case ERROR_NOT_READY:
    case ERROR_INVALID_HANDLE:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_BROKEN_PIPE:
    case ERROR_HANDLE_EOF:
        return true;
    default:
        return false;
    }
}

struct SerialLine::State {
    HANDLE handle = INVALID_HANDLE_VALUE;
    HANDLE readEvent = nullptr;
    // For the calls that complete before they return: writes, and the
    // read of what came with a read's first byte.
    HANDLE writeEvent = nullptr;
    OVERLAPPED readOverlapped{};
    bool readPending = false;
    std::array<std::uint8_t, readBufferSize> buffer{};
};

SerialLine::SerialLine() : state_(std::make_unique<State>()) {
    state_->readEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    state_->writeEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
}

SerialLine::~SerialLine() {
    Close();
    if (state_->readEvent != nullptr) ::CloseHandle(state_->readEvent);
    if (state_->writeEvent != nullptr) ::CloseHandle(state_->writeEvent);
}

namespace {

std::error_code ApplyLineSettings(HANDLE handle, int baud) {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!::GetCommState(handle, &dcb)) return LastError();
    dcb.BaudRate = static_cast<DWORD>(baud);
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_DISABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fTXContinueOnXoff = TRUE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;  // NUL bytes are data in the logger's packets
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    dcb.fAbortOnError = FALSE;
    if (!::SetCommState(handle, &dcb)) return LastError();
    return {};
}

std::error_code ApplyTimeouts(HANDLE handle) {
    // No read time-outs: a read waits until it has all it asked for. Reads
    // ask for one byte, or for what the system holds (StartRead,
    // FinishRead). The time-out form meant to return with the first bytes
    // (MAXDWORD, MAXDWORD and a constant) is not kept by every
    // implementation of the API: some wait for a full buffer.
    COMMTIMEOUTS timeouts{};
    timeouts.WriteTotalTimeoutMultiplier = static_cast<DWORD>(writePerByte.count());
    timeouts.WriteTotalTimeoutConstant = static_cast<DWORD>(writeSlack.count());
    if (!::SetCommTimeouts(handle, &timeouts)) return LastError();
    return {};
}

}  // namespace

std::error_code SerialLine::Open(std::wstring_view name, int baud) {
    Close();
    if (state_->readEvent == nullptr || state_->writeEvent == nullptr)
        return ErrorOf(ERROR_NOT_ENOUGH_MEMORY);
    const std::wstring path = SerialDevicePath(name);
    HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_OVERLAPPED, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return LastError();
    // A driver may keep its own sizes; it is only a request.
    ::SetupComm(handle, inputQueueSize, outputQueueSize);
    std::error_code error = ApplyLineSettings(handle, baud);
    if (!error) error = ApplyTimeouts(handle);
    if (error) {
        ::CloseHandle(handle);
        return error;
    }
    // The logger needs neither line. A device without modem lines refuses
    // these, which is no reason not to use it.
    ::EscapeCommFunction(handle, CLRDTR);
    ::EscapeCommFunction(handle, CLRRTS);
    state_->handle = handle;
    return {};
}

void SerialLine::Close() noexcept {
    State& s = *state_;
    if (s.handle == INVALID_HANDLE_VALUE) return;
    if (s.readPending) {
        // The system writes into the buffer until the read has ended.
        ::CancelIoEx(s.handle, &s.readOverlapped);
        DWORD count = 0;
        ::GetOverlappedResult(s.handle, &s.readOverlapped, &count, TRUE);
        s.readPending = false;
    }
    ::CloseHandle(s.handle);
    s.handle = INVALID_HANDLE_VALUE;
    ::ResetEvent(s.readEvent);
}

bool SerialLine::IsOpen() const noexcept { return state_->handle != INVALID_HANDLE_VALUE; }

std::error_code SerialLine::SetBaudRate(int baud) {
    if (!IsOpen()) return ErrorOf(ERROR_INVALID_HANDLE);
    return ApplyLineSettings(state_->handle, baud);
}

std::error_code SerialLine::Write(std::string_view bytes) {
    State& s = *state_;
    if (!IsOpen()) return ErrorOf(ERROR_INVALID_HANDLE);
    while (!bytes.empty()) {
        OVERLAPPED overlapped{};
        overlapped.hEvent = s.writeEvent;
        const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), outputQueueSize));
        if (!::WriteFile(s.handle, bytes.data(), size, nullptr, &overlapped) &&
            ::GetLastError() != ERROR_IO_PENDING) {
            return LastError();
        }
        DWORD written = 0;
        if (!::GetOverlappedResult(s.handle, &overlapped, &written, TRUE)) return LastError();
        // Less than asked within the write time-outs: the line is stuck.
        if (written == 0) return ErrorOf(ERROR_WRITE_FAULT);
        bytes.remove_prefix(written);
    }
    return {};
}

std::error_code SerialLine::StartRead() {
    State& s = *state_;
    if (!IsOpen()) return ErrorOf(ERROR_INVALID_HANDLE);
    if (s.readPending) return {};
    s.readOverlapped = OVERLAPPED{};
    s.readOverlapped.hEvent = s.readEvent;
    // One byte: the read ends with the first byte the line brings, and
    // FinishRead takes whatever came with it. Done at once or pending, the
    // event is signalled when the read ends.
    if (!::ReadFile(s.handle, s.buffer.data(), 1, nullptr, &s.readOverlapped) &&
        ::GetLastError() != ERROR_IO_PENDING) {
        const std::error_code error = LastError();
        ::ResetEvent(s.readEvent);
        return error;
    }
    s.readPending = true;
    return {};
}

bool SerialLine::ReadPending() const noexcept { return state_->readPending; }

void* SerialLine::ReadEvent() const noexcept { return state_->readEvent; }

SerialLine::ReadResult SerialLine::FinishRead() {
    State& s = *state_;
    if (!s.readPending) return {};
    DWORD count = 0;
    if (!::GetOverlappedResult(s.handle, &s.readOverlapped, &count, FALSE)) {
        const std::error_code error = LastError();
        if (error.value() == ERROR_IO_INCOMPLETE) return {};
        s.readPending = false;
        ::ResetEvent(s.readEvent);
        return {{}, error};
    }
    s.readPending = false;
    ::ResetEvent(s.readEvent);
    if (count == 0) return {};
    // What came with the first byte is in the system's queue: asking for
    // exactly that much completes at once.
    std::error_code error;
    const std::size_t queued = std::min(QueuedInput(error), s.buffer.size() - count);
    if (!error && queued > 0) {
        OVERLAPPED overlapped{};
        overlapped.hEvent = s.writeEvent;
        DWORD more = 0;
        if ((::ReadFile(s.handle, s.buffer.data() + count, static_cast<DWORD>(queued), nullptr,
                        &overlapped) ||
             ::GetLastError() == ERROR_IO_PENDING) &&
            ::GetOverlappedResult(s.handle, &overlapped, &more, TRUE)) {
            count += more;
        }
        // A failure here shows again at the next StartRead; the first byte
        // is handed on either way.
    }
    return {std::span<const std::uint8_t>(s.buffer.data(), count), {}};
}

std::size_t SerialLine::QueuedInput(std::error_code& error) const {
    error.clear();
    if (!IsOpen()) {
        error = ErrorOf(ERROR_INVALID_HANDLE);
        return 0;
    }
    DWORD errors = 0;
    COMSTAT status{};
    if (!::ClearCommError(state_->handle, &errors, &status)) {
        error = LastError();
        return 0;
    }
    return status.cbInQue;
}

}  // namespace quorvel::win32
