// Password verifiers: the table VERIFIERS of SERVER.DB, keyed by kind and ID, holds a 16-byte random
// salt, the iteration count and the 32-byte PBKDF2-HMAC-SHA256 of a password field's ten bytes as
// they stand. The record's field then holds the marker of ten X'FF'; no password is stored readable.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "server/files/database.h"
#include "server/files/password_hash.h"

namespace qv::files {

enum class PasswordKind : char {
  kUser = 'U',     // USR-PASSWORD of a user, keyed by USR-ID
  kDefault = 'D',  // CFG-DEFAULT-PASSWORD of settings record 1
};

inline constexpr std::size_t kPasswordSize = 10;
using PasswordField = std::span<char, kPasswordSize>;
using ConstPasswordField = std::span<const char, kPasswordSize>;

struct Verifier {
  std::array<std::uint8_t, kSaltBytes> salt{};
  std::uint32_t iterations = kDefaultIterations;
  std::array<std::uint8_t, kHashBytes> hash{};
};

// What writing a record does to the verifier of its password field.
struct PasswordWrite {
  enum class Action {
    kKeep,   // the field holds the marker: the verifier stays
    kClear,  // spaces or X'00': no password, no verifier
    kNew,    // a password: a new verifier, and the field becomes the marker
  };
  Action action = Action::kKeep;
  Verifier verifier;
};

// Decides for a field about to be written, deriving the verifier of a password and putting the marker
// into the field; false (the field untouched) when no verifier can be made.
bool preparePasswordWrite(PasswordField field, PasswordWrite& write);

// Inside the write's transaction: stores or removes the verifier of the kind and ID.
int storePasswordWrite(Database& db, PasswordKind kind, std::string_view id, const PasswordWrite& write);
// Inside a transaction: removes every verifier of a kind (a file made empty).
int removeVerifiers(Database& db, PasswordKind kind);

enum class PasswordCheck {
  kAccepted,
  kRefused,
  kFailed,  // the stored record or its verifier could not be read
};

struct CheckOutcome {
  PasswordCheck check = PasswordCheck::kRefused;
  bool migrate = false;  // a plain password from an older file matched: its verifier is due
};

// Checks an offered password against a stored field, costing one derivation whatever the field holds.
CheckOutcome checkField(Database& db, PasswordKind kind, std::string_view id, ConstPasswordField stored,
                        ConstPasswordField offered);

// One derivation whose result is not used: a refusal costs what a check costs.
void deriveForNothing(ConstPasswordField offered);

bool isMarker(ConstPasswordField field);

}  // namespace qv::files
