// The records of client addresses: failures, holds, derivations and garbage.
#include "server/address_records.h"

#include "server/server_clock.h"
#include "server/log_texts.h"
#include "server/server_state.h"

namespace qv::server {
namespace {

// Failures further apart than this start a new count, and forgetOldAddresses keeps a record this
// long after its last failure or derivation.
constexpr std::int64_t kFailureWindowMs = 60 * 1000;
constexpr std::int64_t kHoldMs = 20 * 1000;
constexpr std::int64_t kGarbageWindowMs = 60 * 1000;

// Looks up without inserting, so that asking about an address leaves no record behind; the
// functions that note something create one through operator[].
AddressRecord* find(Server& s, const std::string& address) {
  const auto it = s.addresses.find(address);
  return it == s.addresses.end() ? nullptr : &it->second;
}

}  // namespace

// The end is exclusive: a hold set at 100000 ms lasts until 120000 ms, when the address is free
// again.
bool addressHeld(Server& s, const std::string& address) {
  const AddressRecord* a = find(s, address);
  return a != nullptr && a->heldUntilMs > nowMs();
}

void noteFailedLogin(Server& s, const std::string& address) {
  AddressRecord& a = s.addresses[address];
  const std::int64_t now = nowMs();
  if (a.heldUntilMs > now) return;  // a held login is answered as such and counts for nothing
  // The gap runs from the latest failure, not the first, so failures 50 seconds apart keep adding
  // up.
  if (now - a.lastFailureMs > kFailureWindowMs) a.failures = 0;
  a.lastFailureMs = now;
  if (++a.failures < kFailuresBeforeHold) return;
  a.heldUntilMs = now + kHoldMs;
  // The count starts afresh once the hold ends.
  a.failures = 0;
  logText(s, "Holding logins from " + address + ": " + std::to_string(kFailuresBeforeHold) +
                 " failed logins within a minute, the next ones refused for " + std::to_string(kHoldMs / 1000) +
                 " seconds");
}

int failedLoginsFrom(Server& s, const std::string& address) {
  const AddressRecord* a = find(s, address);
  if (a == nullptr) return 0;
  // The count was zeroed when the hold began, so during it the threshold is reported instead.
  return a->heldUntilMs > nowMs() ? kFailuresBeforeHold : a->failures;
}

void noteDerivation(Server& s, const std::string& address) { s.addresses[address].lastDerivationMs = nowMs(); }

std::int64_t lastDerivationFrom(Server& s, const std::string& address) {
  const AddressRecord* a = find(s, address);
  return a == nullptr ? 0 : a->lastDerivationMs;
}

bool garbageLineDue(Server& s, const std::string& address) {
  AddressRecord& a = s.addresses[address];
  const std::int64_t now = nowMs();
  if (now - a.garbageLoggedMs < kGarbageWindowMs) {
    // Counted here, reported later in one line by forgetOldAddresses.
    ++a.garbageUnlogged;
    return false;
  }
  a.garbageLoggedMs = now;
  return true;
}

void forgetOldAddresses(Server& s) {
  const std::int64_t now = nowMs();
  for (auto it = s.addresses.begin(); it != s.addresses.end();) {
    AddressRecord& a = it->second;
    const bool garbageWindow = now - a.garbageLoggedMs < kGarbageWindowMs;
    // Must come before the erase below, which would lose the count.
    if (!garbageWindow && a.garbageUnlogged > 0) {
      logText(s, "Refused " + std::to_string(a.garbageUnlogged) + " more unknown requests from " + it->first +
                     " in its minute");
      // A record kept for another reason would otherwise report the same requests again at the
      // next call.
      a.garbageUnlogged = 0;
    }
    const bool keep = now - a.lastFailureMs <= kFailureWindowMs || a.heldUntilMs > now || garbageWindow ||
                      now - a.lastDerivationMs <= kFailureWindowMs;
    // erase returns the following element, so the loop header does not advance.
    it = keep ? std::next(it) : s.addresses.erase(it);
  }
}

}  // namespace qv::server
