/*
 * Turns a finished PMLR sentence into an identity record by field position, copying some fields
 * raw and passing the padded ones through a trimming helper.
 */
#include "link/identity.h"

#include <string_view>

namespace quorvel {

namespace {

// Everything up to and including the space is padding.
std::string Trimmed(std::string_view text) {
    // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed and be
    // trimmed as padding.
    const auto padding = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && padding(text.front())) text.remove_prefix(1);
    while (!text.empty() && padding(text.back())) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

std::optional<LoggerIdentity> ParseLoggerIdentity(const TNmeaPacket& sentence) {
    // Until nsDONE the fields may be partial.
    if (sentence.state != NmeaState::nsDONE || sentence.address != "PMLR" || sentence.Field(1) != "IDGPS")
        return std::nullopt;
    LoggerIdentity id;
    id.level = sentence.Field(2);
    id.type = Trimmed(sentence.Field(3));
    id.bank = sentence.Field(4);
    id.serial = sentence.Field(5);
    id.firmware = Trimmed(sentence.Field(6));
    id.typeSuffix = Trimmed(sentence.Field(7));
    return id;
}

}  // namespace quorvel
