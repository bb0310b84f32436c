// Wrappers of the CryptoAPI calls of the link encryption. Every one keeps the Windows error of every
// failure, traced or not. No line ever shows a plaintext, a key, a key blob or a parameter's data:
// lines carry handles and lengths, and only the encrypt line shows data, the encrypted bytes.
#include <windows.h>
// The headers below need the types of windows.h.
#include <wincrypt.h>

#include <algorithm>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

// A failure line carries only the label: its values could show what the call left half done.
void finish(Frame& f, bool ok, std::string_view successLabel, std::string_view failureLabel,
            const TraceValue& v1 = {}, const TraceValue& v2 = {}) {
  f.complete(ok, successLabel, failureLabel, [&] {
    if (!ok) return;
    f.value(1, v1);
    f.value(2, v2);
  });
}

TraceValue numberOf(const std::int32_t* item) {
  return item ? TraceValue::number(*item) : TraceValue();
}

}  // namespace

// The line shows the first bytes of the encrypted data, never more than the call encrypted: the
// rest of the caller's buffer may still hold plaintext.
extern "C" void QX_CRYPTENCRYPT(const DebugBlock* caller, const std::int32_t* key, const std::int32_t* hash,
                                const std::int32_t* finalBlock, const std::int32_t* flags, void* data,
                                std::int32_t* length, const std::int32_t* bufferLength,
                                std::int32_t* result) {
  constexpr std::int32_t kShownBytes = 20;
  Frame f(caller, Entry::QX_CRYPTENCRYPT);
  f.preCall("CryptEncrypt");
  *result = f.call<&CryptEncrypt>(key, hash, finalBlock, flags, data, length, bufferLength);
  const std::int32_t encrypted = length ? *length : 0;
  const TraceValue shown =
      data ? TraceValue::bytes(data, std::clamp(encrypted, 0, kShownBytes)) : TraceValue();
  finish(f, *result != 0, "CryptEncrypt (Data/BytesEncrypted)", ">CryptEncrypt", shown, numberOf(length));
}
