#pragma once
// The command sentences the tool sends to the logger. Fixed texts, checksum
// and CR LF included; nothing is assembled at run time.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorvel {

inline constexpr std::array<std::string_view, 9> mlrCommands = {
    "$PMLR,0E,01,01,0346\r\n",   "$PMLR,26,01,01,0339\r\n",   "$PMLR,24,02,0100,0398\r\n",
    "$PMLR,24,02,0101,0399\r\n", "$PMLR,24,02,0300,039A\r\n", "$PMLR,24,02,0301,039B\r\n",
    "$PMLR,24,02,0200,0399\r\n", "$PMLR,24,02,0201,039A\r\n", "$PMLR,06,00,02A9\r\n",
};

// Indices of the four commands the download sends.
inline constexpr std::size_t cmdReqId = 1;
inline constexpr std::size_t cmdReqTrack = 3;
inline constexpr std::size_t cmdReqWayPoints = 7;
inline constexpr std::size_t cmdCancel = 8;

// The logger's command checksum is an arithmetic sum, not the NMEA
// exclusive-or: every byte from "$" through the comma before the checksum
// field. The argument is exactly that covered part.
constexpr std::uint32_t CommandChecksum(std::string_view covered) noexcept {
    std::uint32_t sum = 0;
    for (const char c : covered) sum += static_cast<unsigned char>(c);
    return sum;
}

// The four upper-case hexadecimal digits the checksum field carries.
constexpr std::array<char, 4> CommandChecksumDigits(std::uint32_t sum) noexcept {
    constexpr std::string_view hex = "0123456789ABCDEF";
    return {hex[(sum >> 12) & 0xF], hex[(sum >> 8) & 0xF], hex[(sum >> 4) & 0xF], hex[sum & 0xF]};
}

// True when a whole sentence ends in CR LF after a four-digit checksum field
// that holds the sum of everything before it. Sums of this command form stay
// far below 0x10000, so four digits always suffice.
constexpr bool CommandSentenceValid(std::string_view sentence) noexcept {
    constexpr std::size_t tail = 4 + 2;  // checksum digits, CR LF
    if (sentence.size() < tail + 2 || sentence.front() != '$') return false;
    if (!sentence.ends_with("\r\n")) return false;
    const std::string_view covered = sentence.substr(0, sentence.size() - tail);
    if (covered.back() != ',') return false;
    const std::uint32_t sum = CommandChecksum(covered);
    if (sum > 0xFFFF) return false;
    const auto digits = CommandChecksumDigits(sum);
    return sentence.substr(covered.size(), 4) == std::string_view(digits.data(), digits.size());
}

static_assert(CommandChecksum("$PMLR,06,00,") == 0x02A9);
static_assert(CommandSentenceValid(mlrCommands[0]));
static_assert(CommandSentenceValid(mlrCommands[1]));
static_assert(CommandSentenceValid(mlrCommands[2]));
static_assert(CommandSentenceValid(mlrCommands[3]));
static_assert(CommandSentenceValid(mlrCommands[4]));
static_assert(CommandSentenceValid(mlrCommands[5]));
static_assert(CommandSentenceValid(mlrCommands[6]));
static_assert(CommandSentenceValid(mlrCommands[7]));
static_assert(CommandSentenceValid(mlrCommands[8]));
static_assert(!CommandSentenceValid("$PMLR,06,00,02A8\r\n"));
static_assert(!CommandSentenceValid("$PMLR,06,00,02a9\r\n"));
static_assert(!CommandSentenceValid("$PMLR,06,00,02A9\n"));

}  // namespace quorvel
