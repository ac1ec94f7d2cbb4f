#pragma once
// The serial ports Windows lists, without Qt: the system's table of serial
// devices, and the choice of a port when none was named.
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::win32 {

struct SerialPortEntry {
    std::wstring device;       // the driver's device, as "\Device\Serial0" or "\Device\VCP0"
    std::wstring name;         // the port name that opens it, as "COM5"
    std::wstring description;  // the device's friendly name, as "USB Serial Port (COM5)"; may be empty
};

// The ports in HKEY_LOCAL_MACHINE\HARDWARE\DEVICEMAP\SERIALCOMM, in the
// system's order; none when the table is missing (no port was ever present)
// or unreadable. Each carries the friendly name the device manager shows
// for it, where the port's device has one.
std::vector<SerialPortEntry> SystemSerialPorts();

// Whether a device of that table belongs to a USB serial adapter: the
// drivers of the common adapters name their devices so.
bool UsbSerialDevice(std::wstring_view device) noexcept;

// The port to open when none was named: lastUsed when it is not empty, else
// the first USB serial adapter present, else the first port listed, else
// COM3.
std::wstring DefaultSerialPort(std::wstring_view lastUsed, const std::vector<SerialPortEntry>& ports);

}  // namespace quorvel::win32
