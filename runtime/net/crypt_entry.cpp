// QV_CRYPT, the link encryption: what every call does first, the provider context on the user's
// key container, the table of function codes, and the error of a failed step.
#include <windows.h>
// The headers below need the types of windows.h.
#include <wincrypt.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "runtime/entries.h"
#include "runtime/entries/internal/win_services.h"
#include "runtime/net/crypt_state.h"
#include "runtime/net/crypt_steps.h"
#include "runtime/net/link_crypt.h"
#include "runtime/records/rc_info_record.h"
#include "runtime/winapi/wrapper_frame.h"

namespace qv::net {

// The context on the user's container; the container is made when it is missing. A second program
// of the user that makes it at the same moment lets this one's making fail: it is opened once more.
bool acquireProvider() {
  CryptState& s = cryptState();
  if (s.provider != 0) return true;
  const std::int32_t type = PROV_RSA_FULL;
  for (const std::int32_t flags : {0, static_cast<std::int32_t>(CRYPT_NEWKEYSET), 0}) {
    if (win::cryptAcquireContext(*cryptBlock(), &s.provider, kKeyContainer, MS_ENHANCED_PROV_A, type,
                                 flags)) {
      return true;
    }
    s.provider = 0;
  }
  return false;
}

namespace {

// The failed step of each status from 1 to 15, as the message says it when the system has no text.
constexpr std::array<std::string_view, 16> kFailedSteps = {
    "",
    "No cryptographic context on the user's key container",
    "No key-exchange key pair (neither found nor generated)",
    "The public key could not be exported",
    "The peer's public key could not be imported",
    "No random IV base",
    "No session key generated",
    "The effective key length could not be set",
    "The session key could not be exported",
    "The IV base could not be encrypted",
    "The session key could not be imported",
    "The IV base could not be decrypted",
    "Encryption failed",
    "Decryption failed",
    "No random bytes",
    "The hash of the key blob could not be made",
};

std::string_view failedStep(std::int32_t status) {
  return status > 0 && status < static_cast<std::int32_t>(kFailedSteps.size()) ? kFailedSteps[status]
                                                                               : "A step failed";
}

CryptResult perform(CryptControlRecord& r, CryptBuffer& b, std::int32_t cipherRoom) {
  switch (static_cast<CryptCode>(r.CRYPT_FUNCTION)) {
    case CryptCode::ReleaseAll: return releaseAll();
    case CryptCode::ExportKeyPair: return exportKeyPair(b);
    case CryptCode::MakeSessionKey: return makeSessionKey(r, b);
    case CryptCode::ImportPeerKey: return importPeerKey(b);
    case CryptCode::ImportSessionKey: return importSessionKey(r, b);
    case CryptCode::EncryptMessage: return encryptMessage(r, b, cipherRoom);
    case CryptCode::DecryptMessage: return decryptMessage(r, b, cipherRoom);
    case CryptCode::DestroySessionKey: return destroySessionKey(r);
    case CryptCode::RandomBytes: return randomBytes(b);
    case CryptCode::KeyBlobHash: return keyBlobHash(b);
    default: return {};
  }
}

// A failed Windows step reports the error the wrappers kept; a failed check of QV_CRYPT's own
// reports invalid data with its own text.
void reportError(CryptControlRecord& r, const CryptResult& result) {
  if (result.status < 1 || result.status > 99) return;
  if (!result.ownText.empty()) {
    r.CRYPT_WINDOWS_ERROR = ERROR_INVALID_DATA;
    std::memset(r.CRYPT_MESSAGE, 0, sizeof r.CRYPT_MESSAGE);
    std::memcpy(r.CRYPT_MESSAGE, result.ownText.data(), std::min(result.ownText.size(), sizeof r.CRYPT_MESSAGE - 1));
    return;
  }
  RcInfoRecord info;
  QK_GET_RC_INFO(&info);
  r.CRYPT_WINDOWS_ERROR = info.ERROR_CODE;
  std::memcpy(r.CRYPT_MESSAGE, info.ERROR_TEXT, sizeof r.CRYPT_MESSAGE);
  if (r.CRYPT_MESSAGE[0] != '\0' && r.CRYPT_MESSAGE[0] != ' ') return;
  // The system has no text for the error (Wine has none for the CryptoAPI's): the step that failed
  // and the code say why.
  char text[sizeof r.CRYPT_MESSAGE] = {};
  std::snprintf(text, sizeof text, "%s (Windows error 0x%08lX).", failedStep(result.status).data(),
                static_cast<unsigned long>(static_cast<std::uint32_t>(info.ERROR_CODE)));
  std::memcpy(r.CRYPT_MESSAGE, text, sizeof r.CRYPT_MESSAGE);
}

// A failure inside a call ends it with the status of its function's failure and the kept error.
void cryptCallFailed(CryptControlRecord* r) noexcept {
  winapi::entryFailed(Entry::QV_CRYPT);
  if (r == nullptr) return;
  r->CRYPT_STATUS = failureOf(r->CRYPT_FUNCTION);
  reportError(*r, CryptResult{r->CRYPT_STATUS, {}});
}

}  // namespace

void cryptCall(CryptControlRecord& r, CryptBuffer& b, std::int32_t cipherRoom) {
  CryptState& s = cryptState();
  if (!s.started) {
    s.started = true;
    s.trace.registerOnce();
    if (r.CRYPT_FUNCTION == static_cast<std::int16_t>(CryptCode::KeepSequence)) s.sequenceStep = 'T';
  }
  r.CRYPT_STATUS = 0;
  r.CRYPT_WINDOWS_ERROR = 0;
  r.CRYPT_MESSAGE[0] = '\0';
  const CryptResult result = acquireProvider() ? perform(r, b, cipherRoom) : CryptResult{kNoProvider, {}};
  r.CRYPT_STATUS = result.status;
  reportError(r, result);
}

}  // namespace qv::net

extern "C" void QV_CRYPT(CryptControlRecord* record, CryptBuffer* buffer) try {
  qv::net::cryptCall(*record, *buffer, qv::net::kCallerCipherRoom);
} catch (...) {
  qv::net::cryptCallFailed(record);
}
