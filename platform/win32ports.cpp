/*
 * Builds the port list in two passes: the registry's table of serial devices gives device and port
 * names, then the present devices of the ports class give the friendly names. The passes are
 * joined on the port name alone. When the second pass fails, ports keep an empty description and
 * none is dropped. Choosing a default port works on a finished list and asks the system nothing.
 */
#include "platform/win32ports.h"

#include <windows.h>
// After windows.h, which they need.
#include <devguid.h>
#include <setupapi.h>

#include <algorithm>
#include <array>
#include <cwctype>

namespace quorvel::win32 {

namespace {

// Case-insensitive, as the drivers spell their names variously.
bool Contains(std::wstring_view text, std::wstring_view part) noexcept {
    const auto lower = [](wchar_t c) { return std::towlower(static_cast<wint_t>(c)); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [&](wchar_t a, wchar_t b) { return lower(a) == lower(b); }) != text.end();
}

std::wstring RegistryText(HKEY key, const wchar_t* value) {
    wchar_t text[256] = {};
    // One character is held back so that the zeroed last element ends the text even when the
    // stored value has no NUL. A value that does not fit fails the query and reads as empty.
    DWORD size = sizeof(text) - sizeof(wchar_t);
    DWORD type = 0;
    if (::RegQueryValueExW(key, value, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ) {
        return {};
    }
    return text;
}

// The friendly name of the port device named port ("COM5"), from the
// device manager's class of ports; empty when none names it.
std::wstring FriendlyName(HDEVINFO devices, std::wstring_view port) {
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof(device);
    for (DWORD i = 0; ::SetupDiEnumDeviceInfo(devices, i, &device); ++i) {
        const HKEY key = ::SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        // A device whose key cannot be opened is passed over, so that it does not hide the ones
        // after it.
        if (key == INVALID_HANDLE_VALUE) continue;
        const std::wstring name = RegistryText(key, L"PortName");
        ::RegCloseKey(key);
        // Exact and case-sensitive, unlike Contains. An unreadable PortName is empty and matches
        // nothing, as the caller's list holds no empty names.
        if (name != port) continue;
        wchar_t text[256] = {};
        if (::SetupDiGetDeviceRegistryPropertyW(devices, &device, SPDRP_FRIENDLYNAME, nullptr,
                                                reinterpret_cast<BYTE*>(text), sizeof(text) - sizeof(wchar_t),
                                                nullptr)) {
            return text;
        }
        return {};
    }
    return {};
}

void AddDescriptions(std::vector<SerialPortEntry>& ports) {
    // Without DIGCF_PRESENT, adapters unplugged long ago would be searched too, and one may still
    // carry the same port name.
    const HDEVINFO devices = ::SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE) return;
    for (SerialPortEntry& port : ports) port.description = FriendlyName(devices, port.name);
    ::SetupDiDestroyDeviceInfoList(devices);
}

}  // namespace

std::vector<SerialPortEntry> SystemSerialPorts() {
    std::vector<SerialPortEntry> ports;
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_QUERY_VALUE, &key) !=
        ERROR_SUCCESS) {
        return ports;
    }
    DWORD values = 0;
    DWORD longestName = 0;
    DWORD longestData = 0;
    if (::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, &longestName,
                           &longestData, nullptr, nullptr) == ERROR_SUCCESS) {
        // The longest name is counted in characters without its NUL, the data in bytes. "COM5"
        // with its NUL is 10 bytes, which gives 10 / 2 + 1 = 6 characters.
        std::wstring name(longestName + 1, L'\0');
        std::wstring data(longestData / sizeof(wchar_t) + 1, L'\0');
        for (DWORD i = 0; i < values; ++i) {
            // Both sizes are set anew each round, because the call overwrites them with the
            // lengths it found.
            auto nameSize = static_cast<DWORD>(name.size());
            auto dataSize = static_cast<DWORD>(data.size() * sizeof(wchar_t));
            DWORD type = 0;
            if (::RegEnumValueW(key, i, name.data(), &nameSize, nullptr, &type,
                                reinterpret_cast<BYTE*>(data.data()), &dataSize) != ERROR_SUCCESS ||
                type != REG_SZ) {
                // A value that outgrew the buffers since the query fails here and is skipped; the
                // others are still listed.
                continue;
            }
            // The data need not end in a NUL of its own.
            std::wstring port(data.data(), dataSize / sizeof(wchar_t));
            while (!port.empty() && port.back() == L'\0') port.pop_back();
            if (port.empty()) continue;
            ports.push_back({std::wstring(name.data(), nameSize), std::move(port), {}});
        }
    }
    ::RegCloseKey(key);
    AddDescriptions(ports);
    return ports;
}

bool UsbSerialDevice(std::wstring_view device) noexcept {
    // USB CDC (usbser.sys), FTDI, Silicon Labs CP210x, Prolific PL2303, and
    // drivers that put their devices under \Device\USB...
    constexpr std::array<std::wstring_view, 5> marks = {L"USBSER", L"VCP", L"Silabser", L"FTDI",
                                                        L"ProlificSerial"};
    if (Contains(device, L"\\Device\\USB")) return true;
    return std::any_of(marks.begin(), marks.end(),
                       [&](std::wstring_view mark) { return Contains(device, mark); });
}

std::wstring DefaultSerialPort(std::wstring_view lastUsed, const std::vector<SerialPortEntry>& ports) {
    // Returned without a look at ports, so the result may name a port that is not present now.
    if (!lastUsed.empty()) return std::wstring(lastUsed);
    // With \Device\Serial0 as COM1 listed before \Device\VCP0 as COM5, the VCP mark makes COM5 the
    // choice.
    const auto usb = std::find_if(ports.begin(), ports.end(),
                                  [](const SerialPortEntry& p) { return UsbSerialDevice(p.device); });
    if (usb != ports.end()) return usb->name;
    if (!ports.empty()) return ports.front().name;
    return L"COM3";
}

}  // namespace quorvel::win32
