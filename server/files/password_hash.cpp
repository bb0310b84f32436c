// PBKDF2-HMAC-SHA256 through BCryptDeriveKeyPBKDF2, salts from BCryptGenRandom.
#include "server/files/password_hash.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <bcrypt.h>

#include <atomic>

namespace qv::files {
namespace {

// The HMAC-SHA256 provider, opened at the first derivation and kept for the process.
BCRYPT_ALG_HANDLE hmacSha256() {
  // Initialised once, even when threads arrive together. A failed open is kept as nullptr and not
  // tried again, so every later derivation returns false.
  static BCRYPT_ALG_HANDLE handle = [] {
    BCRYPT_ALG_HANDLE h = nullptr;
    // PBKDF2 needs a provider opened with the HMAC flag, not a plain SHA-256 one.
    if (BCryptOpenAlgorithmProvider(&h, BCRYPT_SHA256_ALGORITHM, nullptr, BCRYPT_ALG_HANDLE_HMAC_FLAG) != 0)
      h = nullptr;
    return h;
  }();
  return handle;
}

std::atomic<std::uint64_t> derivations{0};

}  // namespace

std::uint64_t derivationsMade() { return derivations.load(); }

bool pbkdf2Sha256(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                  std::uint32_t iterations, std::span<std::uint8_t> out) {
  BCRYPT_ALG_HANDLE h = hmacSha256();
  if (!h || iterations == 0) return false;
  // Counted before the call, so a derivation that fails in BCrypt counts too, while one refused
  // above does not.
  ++derivations;
  return BCryptDeriveKeyPBKDF2(h, const_cast<PUCHAR>(password.data()), static_cast<ULONG>(password.size()),
                               const_cast<PUCHAR>(salt.data()), static_cast<ULONG>(salt.size()), iterations,
                               out.data(), static_cast<ULONG>(out.size()), 0) == 0;
}

bool randomBytes(std::span<std::uint8_t> out) {
  // The system-preferred flag requires a null algorithm handle.
  return BCryptGenRandom(nullptr, out.data(), static_cast<ULONG>(out.size()),
                         BCRYPT_USE_SYSTEM_PREFERRED_RNG) == 0;
}

bool sameBytes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  if (a.size() != b.size()) return false;
  // Differences gather over the whole length without an early exit, so the time does not show
  // where the first one lies; volatile keeps the compiler from shortening the loop.
  volatile std::uint8_t difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) difference = difference | (a[i] ^ b[i]);
  return difference == 0;
}

}  // namespace qv::files
