// Wrappers of the per-user credential store: generic credentials kept for the user on this
// machine. Their lines name the target only; the secret never reaches a trace.
#include <windows.h>
// The credential types need those of windows.h.
#include <wincred.h>

#include <algorithm>
#include <cstring>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

// A null target gives an empty trace value, so the pointer is not read on its way to the line;
// otherwise the value is built with a count of 30.
TraceValue targetBytes(const char* target) { return target ? TraceValue::bytes(target, 30) : TraceValue(); }

// The Windows error of a failed call, 0 for a call that succeeded.
std::int32_t outcome(Frame& f, BOOL ok) { return ok ? 0 : static_cast<std::int32_t>(f.windowsError()); }

}  // namespace

extern "C" void QX_CREDDELETE(const DebugBlock* caller, const char* target, std::int32_t* result) try {
  Frame f(caller, Entry::QX_CREDDELETE);
  f.preCall("CredDelete");
  *result = outcome(f, f.callOut([&] { return CredDeleteA(target, CRED_TYPE_GENERIC, 0); }));
  f.complete(*result == 0, "CredDelete           (Target/RC)", ">CredDelete          (Target/RC)", [&] {
    f.value(1, targetBytes(target));
    f.value(2, TraceValue::number(*result));
  });
} catch (...) {
  qv::winapi::entryFailed(Entry::QX_CREDDELETE);
}

// The length item works both ways: on entry the room in the secret buffer, after a success the
// bytes stored there. With room 16 and a stored secret of 24 bytes, the result is
// ERROR_INSUFFICIENT_BUFFER, while the buffer and the 16 stay as they were.
extern "C" void QX_CREDREAD(const DebugBlock* caller, const char* target, void* secret, std::int32_t* length,
                            std::int32_t* result) try {
  Frame f(caller, Entry::QX_CREDREAD);
  f.preCall("CredRead");
  PCREDENTIALA found = nullptr;
  *result = outcome(f, f.callOut([&] { return CredReadA(target, CRED_TYPE_GENERIC, 0, &found); }));
  if (*result == 0) {
    // A negative length counts as no room; cast directly to DWORD, -1 would become 4294967295 and
    // pass the size test.
    const auto room = static_cast<DWORD>(std::max<std::int32_t>(*length, 0));
    if (found->CredentialBlobSize > room) {
      *result = ERROR_INSUFFICIENT_BUFFER;
      // CredReadA itself succeeded, so the thread's last error has to be set here to agree with
      // the result item.
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
    } else {
      // Only the secret's own bytes are copied: no terminator is added and the rest of the buffer
      // keeps its contents, so the caller must go by the length.
      std::memcpy(secret, found->CredentialBlob, found->CredentialBlobSize);
      *length = static_cast<std::int32_t>(found->CredentialBlobSize);
    }
    // The wipe comes before CredFree, after which the block may no longer be touched, and covers
    // the refused copy too.
    SecureZeroMemory(found->CredentialBlob, found->CredentialBlobSize);
    CredFree(found);
  }
  f.complete(*result == 0, "CredRead            (Target/Bytes)", ">CredRead            (Target/RC)", [&] {
    f.value(1, targetBytes(target));
    f.value(2, TraceValue::number(*result == 0 ? *length : *result));
  });
} catch (...) {
  qv::winapi::entryFailed(Entry::QX_CREDREAD);
}

// A credential already stored under the same target and type is replaced.
extern "C" void QX_CREDWRITE(const DebugBlock* caller, const char* target, const void* secret,
                             const std::int32_t* length, std::int32_t* result) try {
  Frame f(caller, Entry::QX_CREDWRITE);
  f.preCall("CredWrite");
  CREDENTIALA c{};
  c.Type = CRED_TYPE_GENERIC;
  c.TargetName = const_cast<char*>(target);
  c.CredentialBlobSize = static_cast<DWORD>(std::max<std::int32_t>(*length, 0));
  // The structure's fields are not const, hence the casts; CredWriteA only reads the target and
  // the secret.
  c.CredentialBlob = static_cast<BYTE*>(const_cast<void*>(secret));
  c.Persist = CRED_PERSIST_LOCAL_MACHINE;
  *result = outcome(f, f.callOut([&] { return CredWriteA(&c, 0); }));
  f.complete(*result == 0, "CredWrite           (Target/Bytes)", ">CredWrite           (Target/RC)", [&] {
    f.value(1, targetBytes(target));
    f.value(2, TraceValue::number(*result == 0 ? *length : *result));
  });
} catch (...) {
  qv::winapi::entryFailed(Entry::QX_CREDWRITE);
}
