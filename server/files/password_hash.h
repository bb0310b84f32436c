// The pieces of a password verifier, from the system's cryptography (bcrypt): PBKDF2-HMAC-SHA256,
// random salt bytes and a comparison whose time does not depend on where two values differ.
#pragma once

#include <cstdint>
#include <span>

namespace qv::files {

inline constexpr int kSaltBytes = 16;
inline constexpr int kHashBytes = 32;
inline constexpr std::uint32_t kDefaultIterations = 100000;

// PBKDF2 with HMAC-SHA256; false when the system cannot derive it.
bool pbkdf2Sha256(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                  std::uint32_t iterations, std::span<std::uint8_t> out);

// The derivations this process has made: a server's turn counts what its logins cost.
std::uint64_t derivationsMade();

// Fills the bytes from the system's random number generator; false when it fails.
bool randomBytes(std::span<std::uint8_t> out);

// True when both hold the same bytes, looking at every byte whatever the first difference.
bool sameBytes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

}  // namespace qv::files
