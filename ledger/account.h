#pragma once
// Who is signed in on this computer, for the notes a station writes.
#include <string>

namespace quorvel {

// The account's name: $USERNAME or $USER where set, else the system's own
// record of the account the program runs as. Empty only when there is none.
std::string AccountName();

}  // namespace quorvel
