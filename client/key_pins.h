// The server keys the client has seen: the SHA-256 of each server's public key blob, pinned per
// server text and port in the current user's registry below the client's own key on first use,
// so that a later connect finds a changed key (a machine in the middle) before it sends a password.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv::client {

// The fingerprint of a key blob: its SHA-256 as 64 hexadecimal digits; empty when it cannot be made.
std::string keyFingerprint(std::string_view blob);

std::optional<std::string> pinnedKey(std::string_view serverText, std::string_view port);
bool pinKey(std::string_view serverText, std::string_view port, std::string_view fingerprint);

}  // namespace qv::client
