// Making, storing and checking password verifiers.
#include "server/files/verifiers.h"

#include <algorithm>
#include <cstring>

#include "server/files/files_trace.h"

namespace qv::files {
namespace {

// Turns a password field into a salted PBKDF2 verifier, stores it in a table of its own and checks
// offered passwords against it. A write takes two steps: preparePasswordWrite decides from the
// field's content whether to keep, clear or replace the verifier and overwrites a new password
// with the marker, and storePasswordWrite then carries the decision out. A check starts from the
// stored field: the marker leads to the verifier, and other content is compared as it stands.
const char kCreateTable[] =
    "CREATE TABLE IF NOT EXISTS VERIFIERS(kind TEXT NOT NULL, id BLOB NOT NULL, salt BLOB NOT NULL,"
    " iterations INTEGER NOT NULL, hash BLOB NOT NULL, PRIMARY KEY(kind, id)) WITHOUT ROWID";
// The primary key is kind and id, so a new password replaces the row of the old one.
const char kStore[] =
    "INSERT OR REPLACE INTO VERIFIERS(kind, id, salt, iterations, hash) VALUES(?1, ?2, ?3, ?4, ?5)";
const char kRemove[] = "DELETE FROM VERIFIERS WHERE kind = ?1 AND id = ?2";
const char kRemoveKind[] = "DELETE FROM VERIFIERS WHERE kind = ?1";
const char kLoad[] = "SELECT salt, iterations, hash FROM VERIFIERS WHERE kind = ?1 AND id = ?2";

bool all(ConstPasswordField field, char c) {
  return std::all_of(field.begin(), field.end(), [c](char b) { return b == c; });
}

std::span<const std::uint8_t> bytesOf(ConstPasswordField field) {
  return {reinterpret_cast<const std::uint8_t*>(field.data()), field.size()};
}

// The letter keeps the kinds apart in the shared table, so a user and a setting may have the same
// id. The length 1 leaves the closing zero out of the stored text.
std::string_view kindText(PasswordKind kind) {
  static const char texts[2][2] = {{'U', 0}, {'D', 0}};
  return std::string_view(texts[kind == PasswordKind::kUser ? 0 : 1], 1);
}

// Reads the salt and iterations from v and writes only its hash, so both must be set before the
// call. The whole field counts, padding included: the same password padded differently gives
// another hash.
bool derive(ConstPasswordField password, Verifier& v) {
  return pbkdf2Sha256(bytesOf(password), v.salt, v.iterations, v.hash);
}

bool loadVerifier(Database& db, PasswordKind kind, std::string_view id, Verifier& v) {
  Statement s = db.statement(kLoad);
  if (!s.prepared()) return false;  // no table: no verifier yet
  s.bindText(1, kindText(kind)).bind(2, std::span<const char>(id.data(), id.size()));
  if (s.step() != SQLITE_ROW) return false;
  const std::string_view salt = s.bytes(0), hash = s.bytes(2);
  const std::int64_t iterations = s.number(1);
  // The sizes are tested before the copies into the verifier's fixed arrays, and the iterations
  // must fit 32 bits without being zero. A row that fails is treated like a missing one, and v
  // stays unchanged.
  if (salt.size() != v.salt.size() || hash.size() != v.hash.size() || iterations < 1 ||
      iterations > 0xFFFFFFFF)
    return false;
  std::memcpy(v.salt.data(), salt.data(), salt.size());
  std::memcpy(v.hash.data(), hash.data(), hash.size());
  v.iterations = static_cast<std::uint32_t>(iterations);
  return true;
}

}  // namespace

bool isMarker(ConstPasswordField field) {
  return all(field, '\xFF');
}

// The marker keeps the stored verifier, which lets a caller rewrite a record it has read without
// knowing the password. A field all blanks or all zeros clears the verifier and stays as it is;
// anything else is a new password.
bool preparePasswordWrite(PasswordField field, PasswordWrite& write) {
  if (isMarker(field)) {
    write.action = PasswordWrite::Action::kKeep;
    return true;
  }
  if (all(field, ' ') || all(field, '\0')) {
    write.action = PasswordWrite::Action::kClear;
    return true;
  }
  write.action = PasswordWrite::Action::kNew;
  write.verifier.iterations = kDefaultIterations;
  // The field is overwritten only after the derivation has read it, so a failure leaves the
  // password in place.
  if (!randomBytes(write.verifier.salt) || !derive(field, write.verifier)) return false;
  std::fill(field.begin(), field.end(), '\xFF');
  return true;
}

// Opens no transaction of its own: the caller runs it inside the one that writes the record.
// Clearing an id that has no verifier succeeds, as deleting nothing is no error.
int storePasswordWrite(Database& db, PasswordKind kind, std::string_view id, const PasswordWrite& write) {
  if (write.action == PasswordWrite::Action::kKeep) return SQLITE_OK;
  // The table is made on first use, so a database without it needs no separate step.
  int code = db.run(kCreateTable);
  if (code != SQLITE_OK) return code;
  const std::span<const char> idBytes(id.data(), id.size());
  if (write.action == PasswordWrite::Action::kClear) {
    Statement s = db.statement(kRemove);
    if (!s.prepared()) return db.lastCode();
    s.bindText(1, kindText(kind)).bind(2, idBytes);
    return s.step() == SQLITE_DONE ? SQLITE_OK : db.lastCode();
  }
  Statement s = db.statement(kStore);
  if (!s.prepared()) return db.lastCode();
  const Verifier& v = write.verifier;
  s.bindText(1, kindText(kind)).bind(2, idBytes);
  s.bind(3, std::span<const char>(reinterpret_cast<const char*>(v.salt.data()), v.salt.size()));
  s.bind(4, static_cast<std::int64_t>(v.iterations));
  s.bind(5, std::span<const char>(reinterpret_cast<const char*>(v.hash.data()), v.hash.size()));
  return s.step() == SQLITE_DONE ? SQLITE_OK : db.lastCode();
}

// Removes the verifiers of one kind only; those of the other kind stay.
int removeVerifiers(Database& db, PasswordKind kind) {
  int code = db.run(kCreateTable);
  if (code != SQLITE_OK) return code;
  Statement s = db.statement(kRemoveKind);
  if (!s.prepared()) return db.lastCode();
  s.bindText(1, kindText(kind));
  return s.step() == SQLITE_DONE ? SQLITE_OK : db.lastCode();
}

void deriveForNothing(ConstPasswordField offered) {
  Verifier v;  // a zero salt: the result is thrown away
  derive(offered, v);
}

CheckOutcome checkField(Database& db, PasswordKind kind, std::string_view id, ConstPasswordField stored,
                        ConstPasswordField offered) {
  CheckOutcome outcome;
  if (isMarker(stored)) {
    Verifier v;
    if (!loadVerifier(db, kind, id, v)) {
      traceLine("QVCIO marker without verifier", kind == PasswordKind::kUser ? "USR-IO" : "CFG-IO",
                "refused");
      deriveForNothing(offered);
      outcome.check = PasswordCheck::kFailed;
      return outcome;
    }
    // The copy brings the stored salt and iterations along, and the derivation then replaces its
    // hash, so both hashes rest on the same parameters.
    Verifier offeredV = v;
    if (!derive(offered, offeredV)) {
      outcome.check = PasswordCheck::kFailed;
      return outcome;
    }
    outcome.check = sameBytes(v.hash, offeredV.hash) ? PasswordCheck::kAccepted : PasswordCheck::kRefused;
    return outcome;
  }
  // A field never set refuses every password. The default password is the server's one setting,
  // the same for every login, so its refusal costs no derivation: the time tells nothing of any
  // user. A user's field never set, or a plain one (from an older file) compared as it stands,
  // costs a derivation all the same.
  if (kind == PasswordKind::kDefault && all(stored, '\0')) return outcome;
  deriveForNothing(offered);
  // Tested before the comparison, so that an offered field of zeros does not match a field never
  // set.
  if (all(stored, '\0')) return outcome;
  if (sameBytes(bytesOf(stored), bytesOf(offered))) {
    outcome.check = PasswordCheck::kAccepted;
    // A blank field is accepted but not migrated: preparePasswordWrite takes blanks as a clear, so
    // there would be no verifier to store.
    outcome.migrate = !all(stored, ' ');
  }
  return outcome;
}

}  // namespace qv::files
