// The functions of QV_CRYPT, one per function code, each on the caller's crypt record and buffer.
// Each gives the status of the call; a failure that no Windows call reported carries its own text.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/records/session_records.h"
#include "runtime/records/transport_codes.h"

namespace qv::net {

struct CryptResult {
  std::int32_t status = 0;
  std::string_view ownText;  // set when the status comes from a check of QV_CRYPT's own
};

// Keys of the process (crypt_keys.cpp): 1000, 1001, 1003, 1008 and 1009.
CryptResult releaseAll();
CryptResult exportKeyPair(CryptBuffer& b);
CryptResult importPeerKey(CryptBuffer& b);
CryptResult randomBytes(CryptBuffer& b);
CryptResult keyBlobHash(CryptBuffer& b);
// Gets the user's key-exchange pair from the container, or makes it; false when neither worked.
bool userKeyReady();
// The context on the user's container (crypt_entry.cpp), made when it is missing.
bool acquireProvider();

// The session key of a link (crypt_session.cpp): 1002, 1004 and 1007.
CryptResult makeSessionKey(CryptControlRecord& r, CryptBuffer& b);
CryptResult importSessionKey(CryptControlRecord& r, CryptBuffer& b);
CryptResult destroySessionKey(CryptControlRecord& r);

// The messages of a link (crypt_messages.cpp): 1005 and 1006.
CryptResult encryptMessage(CryptControlRecord& r, CryptBuffer& b, std::int32_t cipherRoom);
CryptResult decryptMessage(CryptControlRecord& r, CryptBuffer& b, std::int32_t cipherRoom);

// Sets the session key's effective length to 128 bits; false when Windows refused.
bool setEffectiveLength(std::int32_t key);

}  // namespace qv::net
