// Typed calls of the services entries that QV32 does not export, apart from those of
// runtime/entries/win_services.h: only QV32 and its white-box tests can link these entries.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/entries/call_items.h"
#include "runtime/entries/internal/inside_qv32.h"
#include "runtime/entries/win_services.h"

namespace qv::win {

// The BOOL answer becomes bool, and the provider handle comes back through a 32-bit integer. It is
// the first handle of a CryptoAPI sequence: hashes and keys are made from it and destroyed before
// cryptReleaseContext gives it back.
inline bool cryptAcquireContext(const DebugBlock& b, std::int32_t* provider, const char* container,
                                const char* providerName, Item type, Item flags) {
  return internalResult<&QX_CRYPTACQUIRECONTEXT>(b, provider, container, providerName, type, flags) != 0;
}

// The key item matters to keyed hashes such as HMAC and is 0 for plain ones. The new hash belongs
// to the caller until cryptDestroyHash.
inline bool cryptCreateHash(const DebugBlock& b, Item provider, Item algorithm, Item key, Item flags,
                            std::int32_t* hash) {
  return internalResult<&QX_CRYPTCREATEHASH>(b, provider, algorithm, key, flags, hash) != 0;
}

// Decrypts in place: length goes in as the ciphertext bytes and comes back as the plaintext bytes.
// finalBlock is nonzero only for the last section, since that is where the padding is checked and
// removed.
inline bool cryptDecrypt(const DebugBlock& b, Item key, Item hash, Item finalBlock, Item flags, void* data,
                         std::int32_t* length) {
  return internalResult<&QX_CRYPTDECRYPT>(b, key, hash, finalBlock, flags, data, length) != 0;
}

inline bool cryptDestroyHash(const DebugBlock& b, Item hash) {
  return internalResult<&QX_CRYPTDESTROYHASH>(b, hash) != 0;
}

inline bool cryptDestroyKey(const DebugBlock& b, Item key) {
  return internalResult<&QX_CRYPTDESTROYKEY>(b, key) != 0;
}

// Encrypts in place, so data needs room for the padding: length is the plaintext on entry and the
// ciphertext on return, while bufferLength is the whole room. With a 16-byte block cipher and the
// usual padding, 16 bytes of text become 32.
inline bool cryptEncrypt(const DebugBlock& b, Item key, Item hash, Item finalBlock, Item flags, void* data,
                         std::int32_t* length, Item bufferLength) {
  return internalResult<&QX_CRYPTENCRYPT>(b, key, hash, finalBlock, flags, data, length, bufferLength) != 0;
}

// blobLength goes in as the room in blob and comes back as the bytes of the key blob, so it has to
// be set again before each call.
inline bool cryptExportKey(const DebugBlock& b, Item key, Item exportKey, Item blobType, Item flags,
                           void* blob, std::int32_t* blobLength) {
  return internalResult<&QX_CRYPTEXPORTKEY>(b, key, exportKey, blobType, flags, blob, blobLength) != 0;
}

inline bool cryptGenKey(const DebugBlock& b, Item provider, Item algorithm, Item flags, std::int32_t* key) {
  return internalResult<&QX_CRYPTGENKEY>(b, provider, algorithm, flags, key) != 0;
}

inline bool cryptGenRandom(const DebugBlock& b, Item provider, Item length, void* buffer) {
  return internalResult<&QX_CRYPTGENRANDOM>(b, provider, length, buffer) != 0;
}

// As in cryptExportKey, length is both the room and the answer. Reading the hash value finishes
// the hash, after which cryptHashData can add nothing more to it.
inline bool cryptGetHashParam(const DebugBlock& b, Item hash, Item parameter, void* data,
                              std::int32_t* length, Item flags) {
  return internalResult<&QX_CRYPTGETHASHPARAM>(b, hash, parameter, data, length, flags) != 0;
}

// The key handle is the caller's to destroy with cryptDestroyKey, although the key pair itself
// stays in the container.
inline bool cryptGetUserKey(const DebugBlock& b, Item provider, Item keySpec, std::int32_t* key) {
  return internalResult<&QX_CRYPTGETUSERKEY>(b, provider, keySpec, key) != 0;
}

// May be called repeatedly; the pieces count as one run of bytes, so their order changes the hash.
inline bool cryptHashData(const DebugBlock& b, Item hash, const void* data, Item length, Item flags) {
  return internalResult<&QX_CRYPTHASHDATA>(b, hash, data, length, flags) != 0;
}

inline bool cryptImportKey(const DebugBlock& b, Item provider, const void* blob, Item blobLength,
                           Item publicKey, Item flags, std::int32_t* key) {
  return internalResult<&QX_CRYPTIMPORTKEY>(b, provider, blob, blobLength, publicKey, flags, key) != 0;
}

inline bool cryptReleaseContext(const DebugBlock& b, Item provider, Item flags) {
  return internalResult<&QX_CRYPTRELEASECONTEXT>(b, provider, flags) != 0;
}

// There is no length item: the parameter decides how many bytes are read from data, so the buffer
// must fit the parameter chosen.
inline bool cryptSetKeyParam(const DebugBlock& b, Item key, Item parameter, const void* data, Item flags) {
  return internalResult<&QX_CRYPTSETKEYPARAM>(b, key, parameter, data, flags) != 0;
}

inline HWND htmlHelp(const DebugBlock& b, Item owner, const char* file, Item command, void* data) {
  return win::handle<HWND>(internalResult<&QX_HTMLHELP>(b, owner, file, command, data));
}

// Returns the registry status itself, where 0 is success, so callers must not treat it as the bool
// of the Crypt calls above. disposition tells a key that was created from one that was only
// opened.
inline std::int32_t regCreateKeyEx(const DebugBlock& b, Item key, const char* subkey, Item reserved,
                                   const char* keyClass, Item options, Item access, void* security,
                                   std::int32_t* newKey, std::int32_t* disposition) {
  return internalResult<&QX_REGCREATEKEYEX>(b, key, subkey, reserved, keyClass, options, access, security, newKey,
                                    disposition);
}

// The status is 0 on success. For string types length includes the terminating null: single-byte
// text "abc" is 4.
inline std::int32_t regSetValueEx(const DebugBlock& b, Item key, const char* name, Item reserved, Item type,
                                  const void* data, Item length) {
  return internalResult<&QX_REGSETVALUEEX>(b, key, name, reserved, type, data, length);
}

}  // namespace qv::win
