#pragma once
// The line to the logger and the bytes of its fast-mode packets, named once:
// the tool and the simulator both use them. A packet is
//     start, sequence, protocol, mode, content code, content, sum (2), CR, LF
// where the content is a record count and records, or a start or end marker.
#include <cstdint>

namespace quorvel {

// Line speeds: the logger's sentences and every command go at the slow one,
// its binary packets at the fast one.
inline constexpr int slowBaud = 4800;
inline constexpr int fastBaud = 38400;

inline constexpr std::uint8_t mlrStartByte = 0x8B;

// Protocol types: which transfer a packet belongs to.
inline constexpr char mlrProtoTrack = 'T';
inline constexpr char mlrProtoWayPoints = 'W';

// Modes: 1 for either transfer (what a full dump uses); pilot events may
// also come in mode 2.
inline constexpr std::uint8_t mlrMode1 = 0x01;
inline constexpr std::uint8_t mlrMode2 = 0x02;

// Content codes, and the bytes each marker carries after its code.
inline constexpr std::uint8_t mlrContentRecords = 0x00;
inline constexpr std::uint8_t mlrContentStart = 0x44;  // 'D'
inline constexpr std::uint8_t mlrContentEnd = 0x46;    // 'F'
inline constexpr int mlrStartMarkerBytes = 4;
inline constexpr int mlrEndMarkerBytes = 2;

// Record sizes, by protocol.
inline constexpr int mlrTrackRecordSize = 18;
inline constexpr int mlrWayPointRecordSize = 22;

// The line end that closes every packet.
inline constexpr std::uint8_t mlrCr = 0x0D;
inline constexpr std::uint8_t mlrLf = 0x0A;

}  // namespace quorvel
