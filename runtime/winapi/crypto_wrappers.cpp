// Wrappers of the CryptoAPI calls of the link encryption. Every one keeps the Windows error of every
// failure, traced or not. No line ever shows a plaintext, a key, a key blob or a parameter's data:
// lines carry handles and lengths, and only the encrypt line shows data, the encrypted bytes.
#include <windows.h>
// The headers below need the types of windows.h.
#include <wincrypt.h>

#include <algorithm>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;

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

// An empty container name goes to Windows as an empty text, not as a null pointer.
extern "C" void QX_CRYPTACQUIRECONTEXT(const DebugBlock* caller, std::int32_t* provider,
                                       const char* container, const char* providerName,
                                       const std::int32_t* type, const std::int32_t* flags,
                                       std::int32_t* result) {
  Frame f(caller, Entry::QX_CRYPTACQUIRECONTEXT);
  f.preCall("CryptAcquireContext");
  *result = f.call<&CryptAcquireContextA>(provider, container, providerName, type, flags);
  finish(f, *result != 0, "CryptAcquireContext         (hCSP)", ">CryptAcquireContext", numberOf(provider));
}

extern "C" void QX_CRYPTCREATEHASH(const DebugBlock* caller, const std::int32_t* provider,
                                   const std::int32_t* algorithm, const std::int32_t* key,
                                   const std::int32_t* flags, std::int32_t* hash, std::int32_t* result) {
  Frame f(caller, Entry::QX_CRYPTCREATEHASH);
  f.preCall("CryptCreateHash");
  *result = f.call<&CryptCreateHash>(provider, algorithm, key, flags, hash);
  finish(f, *result != 0, "CryptCreateHash", ">CryptCreateHash");
}

// The decrypted data is plaintext: only its length is traced.
extern "C" void QX_CRYPTDECRYPT(const DebugBlock* caller, const std::int32_t* key, const std::int32_t* hash,
                                const std::int32_t* finalBlock, const std::int32_t* flags, void* data,
                                std::int32_t* length, std::int32_t* result) {
  Frame f(caller, Entry::QX_CRYPTDECRYPT);
  f.preCall("CryptDecrypt");
  *result = f.call<&CryptDecrypt>(key, hash, finalBlock, flags, data, length);
  finish(f, *result != 0, "CryptDecrypt (Data/BytesDecrypted)", ">CryptDecrypt", numberOf(length));
}

extern "C" void QX_CRYPTDESTROYHASH(const DebugBlock* caller, const std::int32_t* hash,
                                    std::int32_t* result) {
  Frame f(caller, Entry::QX_CRYPTDESTROYHASH);
  f.preCall("CryptDestroyHash");
  *result = f.call<&CryptDestroyHash>(hash);
  finish(f, *result != 0, "CryptDestroyHash", ">CryptDestroyHash");
}

extern "C" void QX_CRYPTDESTROYKEY(const DebugBlock* caller, const std::int32_t* key, std::int32_t* result) {
  Frame f(caller, Entry::QX_CRYPTDESTROYKEY);
  f.preCall("CryptDestroyKey");
  *result = f.call<&CryptDestroyKey>(key);
  finish(f, *result != 0, "CryptDestroyKey          (SUCCESS)", ">CryptDestroyKey");
}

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

// The blob holds key material: only its length is traced.
extern "C" void QX_CRYPTEXPORTKEY(const DebugBlock* caller, const std::int32_t* key,
                                  const std::int32_t* exportKey, const std::int32_t* blobType,
                                  const std::int32_t* flags, void* blob, std::int32_t* blobLength,
                                  std::int32_t* result) {
  Frame f(caller, Entry::QX_CRYPTEXPORTKEY);
  f.preCall("CryptExportKey");
  *result = f.call<&CryptExportKey>(key, exportKey, blobType, flags, blob, blobLength);
  finish(f, *result != 0, "CryptExportKey          (BLOBSize)", ">CryptExportKey", numberOf(blobLength));
}

extern "C" void QX_CRYPTGENKEY(const DebugBlock* caller, const std::int32_t* provider,
                               const std::int32_t* algorithm, const std::int32_t* flags, std::int32_t* key,
                               std::int32_t* result) {
  Frame f(caller, Entry::QX_CRYPTGENKEY);
  f.preCall("CryptGenKey");
  *result = f.call<&CryptGenKey>(provider, algorithm, flags, key);
  finish(f, *result != 0, "CryptGenKey                 (hKey)", ">CryptGenKey", numberOf(key));
}

extern "C" void QX_CRYPTGENRANDOM(const DebugBlock* caller, const std::int32_t* provider,
                                  const std::int32_t* length, void* buffer, std::int32_t* result) {
  Frame f(caller, Entry::QX_CRYPTGENRANDOM);
  f.preCall("CryptGenRandom");
  *result = f.call<&CryptGenRandom>(provider, length, buffer);
  finish(f, *result != 0, "CryptGenRandom", ">CryptGenRandom");
}

extern "C" void QX_CRYPTGETHASHPARAM(const DebugBlock* caller, const std::int32_t* hash,
                                     const std::int32_t* parameter, void* data, std::int32_t* length,
                                     const std::int32_t* flags, std::int32_t* result) {
  Frame f(caller, Entry::QX_CRYPTGETHASHPARAM);
  f.preCall("CryptGetHashParam");
  *result = f.call<&CryptGetHashParam>(hash, parameter, data, length, flags);
  finish(f, *result != 0, "CryptGetHashParam", ">CryptGetHashParam");
}

// A key parameter may be key material: only its length is traced.
extern "C" void QX_CRYPTGETKEYPARAM(const DebugBlock* caller, const std::int32_t* key,
                                    const std::int32_t* parameter, void* data, std::int32_t* length,
                                    const std::int32_t* flags, std::int32_t* result) {
  Frame f(caller, Entry::QX_CRYPTGETKEYPARAM);
  f.preCall("CryptGetKeyParam");
  *result = f.call<&CryptGetKeyParam>(key, parameter, data, length, flags);
  finish(f, *result != 0, "CryptGetKeyParam       (Data/Size)", ">CryptGetKeyParam", numberOf(length));
}

extern "C" void QX_CRYPTGETUSERKEY(const DebugBlock* caller, const std::int32_t* provider,
                                   const std::int32_t* keySpec, std::int32_t* key, std::int32_t* result) {
  Frame f(caller, Entry::QX_CRYPTGETUSERKEY);
  f.preCall("CryptGetUserKey");
  *result = f.call<&CryptGetUserKey>(provider, keySpec, key);
  finish(f, *result != 0, "CryptGetUserKey             (hKey)", ">CryptGetUserKey", numberOf(key));
}

extern "C" void QX_CRYPTHASHDATA(const DebugBlock* caller, const std::int32_t* hash, const void* data,
                                 const std::int32_t* length, const std::int32_t* flags,
                                 std::int32_t* result) {
  Frame f(caller, Entry::QX_CRYPTHASHDATA);
  f.preCall("CryptHashData");
  *result = f.call<&CryptHashData>(hash, data, length, flags);
  finish(f, *result != 0, "CryptHashData", ">CryptHashData");
}

extern "C" void QX_CRYPTIMPORTKEY(const DebugBlock* caller, const std::int32_t* provider, const void* blob,
                                  const std::int32_t* blobLength, const std::int32_t* publicKey,
                                  const std::int32_t* flags, std::int32_t* key, std::int32_t* result) {
  Frame f(caller, Entry::QX_CRYPTIMPORTKEY);
  f.preCall("CryptImportKey");
  *result = f.call<&CryptImportKey>(provider, blob, blobLength, publicKey, flags, key);
  finish(f, *result != 0, "CryptImportKey          (BLOBSize)", ">CryptImportKey", numberOf(blobLength));
}

extern "C" void QX_CRYPTRELEASECONTEXT(const DebugBlock* caller, const std::int32_t* provider,
                                       const std::int32_t* flags, std::int32_t* result) {
  Frame f(caller, Entry::QX_CRYPTRELEASECONTEXT);
  f.preCall("CryptReleaseContext");
  *result = f.call<&CryptReleaseContext>(provider, flags);
  finish(f, *result != 0, "CryptReleaseContext         (hCSP)", ">CryptReleaseContext", numberOf(provider));
}

// The parameter's data (a key, an IV, a salt) is not traced.
extern "C" void QX_CRYPTSETKEYPARAM(const DebugBlock* caller, const std::int32_t* key,
                                    const std::int32_t* parameter, const void* data,
                                    const std::int32_t* flags, std::int32_t* result) {
  Frame f(caller, Entry::QX_CRYPTSETKEYPARAM);
  f.preCall("CryptSetKeyParam");
  *result = f.call<&CryptSetKeyParam>(key, parameter, data, flags);
  finish(f, *result != 0, "CryptSetKeyParam       (Data/Size)", ">CryptSetKeyParam");
}
