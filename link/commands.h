#pragma once
// The command sentences the tool sends to the logger. Fixed texts, checksum
// and CR LF included; nothing is assembled at run time.
#include <array>
#include <cstddef>
#include <string_view>

namespace quorvel {

inline constexpr std::array<std::string_view, 9> mlrCommands = {
    "$PMLR,0E,01,01,0346\r\n",   "$PMLR,26,01,01,0339\r\n",
    "$PMLR,24,02,0100,0398\r\n", "$PMLR,24,02,0101,0399\r\n",
    "$PMLR,24,02,0300,039A\r\n", "$PMLR,24,02,0301,039B\r\n",
    "$PMLR,24,02,0200,0399\r\n", "$PMLR,24,02,0201,039A\r\n",
    "$PMLR,06,00,02A9\r\n",
};

// Indices of the four commands the download sends.
inline constexpr std::size_t cmdReqId = 1;
inline constexpr std::size_t cmdReqTrack = 3;
inline constexpr std::size_t cmdReqWayPoints = 7;
inline constexpr std::size_t cmdCancel = 8;

}  // namespace quorvel
