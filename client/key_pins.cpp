// Key pins as registry values of the client's key "Server Keys", one subkey per server and port.
#include "client/key_pins.h"

#include <cstring>
#include <memory>

#include "common/fixed_text.h"
#include "runtime/records/nio_link.h"
#include "runtime/records/services/service_calls.h"

namespace qv::client {
namespace {

constexpr std::string_view kPinsKey = "Software\\Brevlund\\GUI Quorvel Network Client\\Server Keys\\";

// Reading and writing a pin both go through this path, so they meet at the same subkey: server
// "a\b " with port "7000 " gives "a_b:7000".
std::string pinKeyPath(std::string_view serverText, std::string_view port) {
  std::string name = std::string(trimmed(serverText)) + ":" + std::string(trimmed(port));
  for (char& c : name)
    if (c == '\\') c = '_';  // one subkey, never a path of several
  return std::string(kPinsKey) + name;
}

}  // namespace

std::string keyFingerprint(std::string_view blob) {
  auto b = std::make_unique<CryptBuffer>();
  // The size is tested before the copy, since the blob goes into a buffer of fixed size. The hash
  // then replaces the blob in that same buffer, and any result other than 32 bytes gives an empty
  // text.
  if (blob.empty() || blob.size() > sizeof b->CRYPT_DATA) return {};
  CryptControlRecord record{};
  b->CRYPT_LENGTH = static_cast<std::int32_t>(blob.size());
  std::memcpy(b->CRYPT_DATA, blob.data(), blob.size());
  if (crypt(record, *b, CryptCode::KeyBlobHash) != kCryptDone || b->CRYPT_LENGTH != 32) return {};
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  for (int i = 0; i < 32; ++i) {
    // High half first, then the low one: the byte 0x3C becomes "3C", so 32 bytes give 64 digits.
    hex += kHex[b->CRYPT_DATA[i] >> 4];
    hex += kHex[b->CRYPT_DATA[i] & 15];
  }
  return hex;
}

std::optional<std::string> pinnedKey(std::string_view serverText, std::string_view port) {
  const wapi::RegistryRead r = wapi::registryGet(wapi::RegistryRoot::CurrentUser, pinKeyPath(serverText, port), "");
  // A value that is absent, unreadable or not 64 characters long is reported alike, as no pin.
  if (!r || r.value.data.size() != 64) return std::nullopt;
  return r.value.data;
}

bool pinKey(std::string_view serverText, std::string_view port, std::string_view fingerprint) {
  return static_cast<bool>(wapi::registryPut(wapi::RegistryRoot::CurrentUser, pinKeyPath(serverText, port), "",
                                             {'\0', std::string(fingerprint)}));
}

}  // namespace qv::client
