/*
 * Computes SHA-256 with Windows' CNG: the constructor opens the algorithm and a hash, Add feeds
 * it, and HexDigest finishes it once. The ok flag links them: after the first failure Add does
 * nothing and the digest is empty, so callers need to check only the result.
 */
#include <windows.h>
// bcrypt.h needs windows.h first.
#include <bcrypt.h>

#include <array>
#include <vector>

#include "ledger/sha256.h"

namespace quorvel {

struct Sha256::State {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    bool ok = false;
};

Sha256::Sha256() : state_(std::make_unique<State>()) {
    // The hash is created only once the provider is open.
    state_->ok =
        BCRYPT_SUCCESS(
            BCryptOpenAlgorithmProvider(&state_->algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) &&
        BCRYPT_SUCCESS(BCryptCreateHash(state_->algorithm, &state_->hash, nullptr, 0, nullptr, 0, 0));
}

Sha256::~Sha256() {
    // The hash goes before the provider it was made from.
    if (state_->hash) BCryptDestroyHash(state_->hash);
    if (state_->algorithm) BCryptCloseAlgorithmProvider(state_->algorithm, 0);
}

void Sha256::Add(std::string_view bytes) noexcept {
    // BCryptHashData takes a ULONG length: large inputs go in pieces.
    constexpr std::size_t piece = 1u << 30;
    while (state_->ok && !bytes.empty()) {
        const std::size_t n = bytes.size() < piece ? bytes.size() : piece;
        // The cast only suits the parameter's type; the bytes are read, not changed.
        auto* data = reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data()));
        state_->ok = BCRYPT_SUCCESS(BCryptHashData(state_->hash, data, static_cast<ULONG>(n), 0));
        bytes.remove_prefix(n);
    }
}

std::string Sha256::HexDigest() noexcept {
    std::array<UCHAR, 32> digest{};
    if (!state_->ok || !BCRYPT_SUCCESS(BCryptFinishHash(state_->hash, digest.data(), digest.size(), 0)))
        return {};
    // A finished hash takes no more data, so later calls must stop at this flag.
    state_->ok = false;
    return LowerHex(digest);
}

}  // namespace quorvel
