#pragma once
// SHA-256 of bytes, as lower-case hex: the system's own implementation
// (OpenSSL's libcrypto on Linux, CNG's BCrypt on Windows), never one of ours.
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace quorvel {

// Digests bytes fed in pieces; a file is hashed as it is read.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Add(std::string_view bytes) noexcept;
    // The digest of everything added, 64 hex digits; "" when the system's
    // implementation failed. Once only.
    std::string HexDigest() noexcept;

private:
    struct State;
    std::unique_ptr<State> state_;
};

std::string Sha256Hex(std::string_view bytes);

// Bytes as lower-case hex digits, two per byte.
std::string LowerHex(std::span<const unsigned char> bytes);

}  // namespace quorvel
