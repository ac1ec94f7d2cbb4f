#pragma once
// The simulator's end of a pseudo-terminal pair.
#include <string>

namespace quorvel::sim {

struct PtyPair {
    int master = -1;  // the simulator reads and writes here
    int slave = -1;   // held open so the master does not read EIO when the tool closes
    std::string slavePath;
};

// Creates the pair, master non-blocking, slave raw at 4800 baud. On failure
// returns false with a message in error.
bool OpenPty(PtyPair& pty, std::string& error);
void ClosePty(PtyPair& pty) noexcept;

// The speed the tool has set on its side, in baud; 0 when unknown. Both ends
// of a pair share the line settings, so the master sees the tool's choice.
unsigned LineSpeed(int fd) noexcept;

// Bytes written to the tool that it has not read yet.
int PendingForTool(const PtyPair& pty) noexcept;
// Drops them, as a line drops bytes nobody reads.
void DropPendingForTool(const PtyPair& pty) noexcept;

}  // namespace quorvel::sim
