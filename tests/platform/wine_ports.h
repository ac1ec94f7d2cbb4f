#pragma once
// The COM ports that tests/platform/wine_serial.sh maps onto simulated
// loggers, from the test program's command line: --port=COMn, a logger
// that keeps running; --unplug-port=COMm, one that is unplugged during its
// track. Empty when not given: the tests that need them skip.
#include <string>
#include <string_view>

namespace quorvel::test {

struct WinePorts {
    std::wstring live;
    std::wstring unplug;
};

inline WinePorts& MappedPorts() {
    static WinePorts ports;
    return ports;
}

inline void ReadPortArguments(int argc, char** argv) {
    const auto wide = [](std::string_view text) { return std::wstring(text.begin(), text.end()); };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--port=")) MappedPorts().live = wide(arg.substr(7));
        if (arg.starts_with("--unplug-port=")) MappedPorts().unplug = wide(arg.substr(14));
    }
}

}  // namespace quorvel::test
