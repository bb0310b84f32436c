// What the link encryption QV_CRYPT keeps for the whole process: its trace equipment, the
// provider context, the user's key-exchange pair, the peer's public key and the sequence step.
#pragma once

#include <cstdint>

#include "runtime/records/trace_line.h"

namespace qv::net {

// The user's key container, which holds the key-exchange pair.
inline constexpr char kKeyContainer[] = "UVH_Irmudsu_Tov";

struct CryptState {
  CryptState();
  ProgramTrace trace;              // "QV_CRYPT"
  bool started = false;            // the first call of the process has been made
  char sequenceStep = 'P';         // 'P' encryption advances the sequence, 'T' it does not
  std::int32_t provider = 0;       // the context on the user's key container
  std::int32_t userKey = 0;        // the key-exchange pair of the container
  std::int32_t peerKey = 0;        // the peer's public key, one at a time
  std::int32_t hashProvider = 0;   // a context without keys for the hash of a key blob
};
CryptState& cryptState();

// The block QV_CRYPT calls the wrapper entries with.
const DebugBlock* cryptBlock();

}  // namespace qv::net
