/*
 * Turns the simulator's command line into a SimOptions and holds the text shown for help and for
 * mistakes. ParseOptions walks the arguments once, splits off a value written after '=', and picks
 * a branch by name; a branch that needs a value fetches it through a small lambda and checks it
 * with ParseNumber or ParseRate. Values are written straight into the caller's struct, so options
 * that are not given keep the defaults set there. The first mistake ends the walk with a message
 * in error, which main prints ahead of the usage text before exiting with 2.
 */
#include "sim/options.h"

#include <charconv>
#include <cstdlib>
#include <limits>

#include "sim/packets.h"

namespace quorvel::sim {

// The defaults quoted here are typed by hand; those for --per, --tick-ms, --loggers and --swap-ms
// repeat initialisers in SimOptions, so change both together.
const char* const usageText =
    "usage: quorvel-sim [options]\n"
    "Simulates a GPS logger on a pseudo-terminal and prints the device path.\n"
    "  --link PATH         also make PATH a symbolic link to the device (removed at exit)\n"
    "  --serial S          serial number in the identification answer (default 12345)\n"
    "  --points N          track points in the simulated flight (default 10800)\n"
    "  --events N          pilot events (default 12)\n"
    "  --seed S            seed of the flight and of --flip (default 1)\n"
    "  --per N             records per packet, 1 to 255 (default 16)\n"
    "  --tick-ms MS        period of the time sentence while idle (default 1000)\n"
    "  --realtime          pace bytes as the line would: 480 bytes/s at 4800 baud,\n"
    "                      3840 bytes/s at 38400\n"
    "  --corrupt-sum K     every K-th packet of a transfer gets a wrong sum\n"
    "  --drop-start K      every K-th packet of a transfer loses its start byte\n"
    "  --flip RATE         each byte sent gets one bit flipped with probability RATE\n"
    "  --unplug-after N    close the device after N track records (the logger unplugged)\n"
    "  --replug-ms MS      with --unplug-after: plug the logger back in after MS\n"
    "  --stall-after N     fall silent after about N track records (a stuck logger)\n"
    "  --stall-ms MS       with --stall-after: resume after MS (default: stay silent)\n"
    "  --miss-requests N   do not hear the first N transfer requests (a noisy line):\n"
    "                      answer the ones after\n"
    "  --once              exit after one complete track transfer (the last logger's)\n"
    "  --loggers N         N loggers in turn on the same line (default 1): after a\n"
    "                      logger's track it goes quiet, and the next one, with the\n"
    "                      next serial number and another flight, appears\n"
    "  --swap-ms MS        how long the line stays quiet between two loggers\n"
    "                      (default 2000)\n"
    "  --same-serial       with --loggers: each one has the first one's serial number\n"
    "                      (one logger flown again, another flight each time)\n"
    "  --help              this text\n"
    "  --version           print the version\n";

namespace {

// Accepts text only if from_chars consumes all of it: "12x" stops at the x, so ptr differs from
// end. Empty text, a leading space or a plus sign fail, as does a number too large for T. value is
// written only on success.
template <typename T>
bool ParseNumber(const std::string& text, T& value, T min, T max) {
    T v{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc{} || ptr != end || v < min || v > max) return false;
    value = v;
    return true;
}

bool ParseRate(const std::string& text, double& value) {
    // On empty text strtod would leave end at the start, which is also the end, and the text would
    // pass as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Written as a negated range test so that NaN, which strtod can parse, is refused too: both
    // comparisons are false for it.
    if (end != text.c_str() + text.size() || !(v >= 0.0 && v <= 1.0)) return false;
    value = v;
    return true;
}

}  // namespace

// Options are applied in order, so a repeated one takes its last value, and after a failure o
// keeps what came before. Combinations are not checked: --replug-ms without --unplug-after is
// accepted and has no effect.
bool ParseOptions(const std::vector<std::string>& args, SimOptions& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        // Only arguments starting with "--" are split, and at the first '=': "--link=a=b" gives
        // the name "--link" and the value "a=b".
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            hasValue = true;
        }
        auto take = [&]() -> bool {
            if (hasValue) return true;
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            // Moving i on keeps the loop from reading the value as an option. The next argument is
            // taken whatever it looks like, even if it starts with "--".
            value = args[++i];
            return true;
        };
        auto bad = [&]() {
            error = "bad value for " + name + ": '" + value + "'";
            return false;
        };
        constexpr auto maxSize = std::numeric_limits<std::size_t>::max();
        constexpr auto maxUnsigned = std::numeric_limits<unsigned>::max();
        if (name == "--help" || name == "-h") {
            // The walk goes on, so a bad option after --help still makes the whole command line
            // fail.
            o.help = true;
        } else if (name == "--version") {
            o.version = true;
        } else if (name == "--realtime") {
            o.realtime = true;
        } else if (name == "--once") {
            o.once = true;
        } else if (name == "--same-serial") {
            o.sameSerial = true;
        } else if (name == "--link") {
            if (!take()) return false;
            // An empty linkPath means no link to main, so an empty value cannot be passed on as a
            // path.
            if (value.empty()) return bad();
            o.linkPath = value;
        } else if (name == "--serial") {
            if (!take()) return false;
            o.identity.serial = value;
        } else if (name == "--points") {
            if (!take() || !ParseNumber<std::size_t>(value, o.flight.points, 0, maxSize)) return bad();
        } else if (name == "--events") {
            if (!take() || !ParseNumber<std::size_t>(value, o.flight.events, 0, maxSize)) return bad();
        } else if (name == "--seed") {
            if (!take() || !ParseNumber<std::uint64_t>(value, o.flight.seed, 0,
                                                       std::numeric_limits<std::uint64_t>::max())) {
                return bad();
            }
        } else if (name == "--per") {
            // The upper limit comes from the packet's one-byte record count.
            if (!take() || !ParseNumber<int>(value, o.perPacket, 1, maxRecordsPerPacket)) return bad();
        } else if (name == "--tick-ms") {
            int ms = 0;
            // At least 1: with a period of 0 the next tick would always be due and the idle
            // simulator's poll would never sleep.
            if (!take() || !ParseNumber<int>(value, ms, 1, 3600000)) return bad();
            o.tick = std::chrono::milliseconds(ms);
        } else if (name == "--corrupt-sum") {
            // 0 is what turns this fault off in PacketFaults, and it is already the default, so
            // counting starts at 1 here.
            if (!take() || !ParseNumber<unsigned>(value, o.corruptSumEvery, 1, maxUnsigned)) return bad();
        } else if (name == "--drop-start") {
            if (!take() || !ParseNumber<unsigned>(value, o.dropStartEvery, 1, maxUnsigned)) return bad();
        } else if (name == "--flip") {
            if (!take() || !ParseRate(value, o.flipRate)) return bad();
        } else if (name == "--unplug-after") {
            std::size_t n = 0;
            if (!take() || !ParseNumber<std::size_t>(value, n, 0, maxSize)) return bad();
            // Storing even 0 matters, because the optional tells "not given" from 0, which unplugs
            // right after the start marker.
            o.unplugAfter = n;
        } else if (name == "--stall-after") {
            std::size_t n = 0;
            if (!take() || !ParseNumber<std::size_t>(value, n, 0, maxSize)) return bad();
            o.stallAfter = n;
        } else if (name == "--replug-ms") {
            int ms = 0;
            // The limit is 24 hours in milliseconds; it fits the int that main passes to poll as a
            // timeout.
            if (!take() || !ParseNumber<int>(value, ms, 0, 86400000)) return bad();
            o.replugAfter = std::chrono::milliseconds(ms);
        } else if (name == "--stall-ms") {
            int ms = 0;
            if (!take() || !ParseNumber<int>(value, ms, 0, 86400000)) return bad();
            o.stallFor = std::chrono::milliseconds(ms);
        } else if (name == "--miss-requests") {
            if (!take() || !ParseNumber<unsigned>(value, o.missRequests, 0, 1000000)) return bad();
        } else if (name == "--loggers") {
            if (!take() || !ParseNumber<int>(value, o.loggers, 1, 1000000)) return bad();
        } else if (name == "--swap-ms") {
            int ms = 0;
            if (!take() || !ParseNumber<int>(value, ms, 0, 3600000)) return bad();
            o.swapGap = std::chrono::milliseconds(ms);
        } else {
            // Quotes args[i] rather than name, so a value attached with '=' shows in the message.
            error = "unknown option '" + args[i] + "'";
            return false;
        }
        // Flags never call take, so an attached value such as "--once=1" is caught here, after the
        // flag has been set. A new flag must join this list, or its value would be silently
        // ignored.
        if (hasValue && (name == "--help" || name == "-h" || name == "--version" || name == "--realtime" ||
                         name == "--once" || name == "--same-serial")) {
            error = name + " takes no value";
            return false;
        }
    }
    return true;
}

}  // namespace quorvel::sim
