#include "ledger/sha256.h"

#include <openssl/evp.h>

#include <array>

namespace quorvel {

namespace {

// The algorithm is looked up once: OpenSSL 3 would otherwise fetch it from
// its providers, under a lock, for every digest.
const EVP_MD* Algorithm() noexcept {
    static EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return algorithm;
}

}  // namespace

struct Sha256::State {
    EVP_MD_CTX* context = nullptr;
    bool ok = false;
};

Sha256::Sha256() : state_(std::make_unique<State>()) {
    state_->context = EVP_MD_CTX_new();
    state_->ok = state_->context != nullptr && Algorithm() != nullptr &&
                 EVP_DigestInit_ex(state_->context, Algorithm(), nullptr) == 1;
}

Sha256::~Sha256() { EVP_MD_CTX_free(state_->context); }

void Sha256::Add(std::string_view bytes) noexcept {
    if (state_->ok && !bytes.empty())
        state_->ok = EVP_DigestUpdate(state_->context, bytes.data(), bytes.size()) == 1;
}

std::string Sha256::HexDigest() noexcept {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!state_->ok || EVP_DigestFinal_ex(state_->context, digest.data(), &length) != 1) return {};
    state_->ok = false;
    return LowerHex(std::span(digest.data(), length));
}

}  // namespace quorvel
