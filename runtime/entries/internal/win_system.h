// Typed calls of the system entries that QV32 does not export, apart from those of
// runtime/entries/win_system.h: only QV32 and its white-box tests can link these entries.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/entries/call_items.h"
#include "runtime/entries/internal/inside_qv32.h"
#include "runtime/entries/win_system.h"

namespace qv::win {

// The handle alone does not tell a new mutex from an existing one of the same name: CreateMutex
// succeeds in both cases and marks the second through the last error. In that case initialOwner is
// ignored, so the caller must still wait for ownership.
inline HANDLE createMutex(const DebugBlock& b, void* security, Item initialOwner, const char* name) {
  return win::handle<HANDLE>(internalResult<&QX_CREATEMUTEX>(b, security, initialOwner, name));
}

// fileName is not const, unlike the names of the other calls here, so a string literal cannot be
// passed and the caller needs a writable buffer.
inline bool deleteFile(const DebugBlock& b, char* fileName) {
  return internalResult<&QX_DELETEFILE>(b, fileName) != 0;
}

// Takes handles from findFirstFile; a search handle is not closed with CloseHandle.
inline bool findClose(const DebugBlock& b, Item handle) {
  return internalResult<&QX_FINDCLOSE>(b, handle) != 0;
}

// FindFirstFile reports failure as INVALID_HANDLE_VALUE, not as null, so a plain null test would
// take a failed search for an open one.
inline HANDLE findFirstFile(const DebugBlock& b, const char* pattern, void* findData) {
  return win::handle<HANDLE>(internalResult<&QX_FINDFIRSTFILE>(b, pattern, findData));
}

// This is a pseudo handle that means the calling process wherever it is used, so it needs no
// closing.
inline HANDLE getCurrentProcess(const DebugBlock& b) {
  return win::handle<HANDLE>(internalResult<&QX_GETCURRENTPROCESS>(b));
}

// The answer counts characters with the terminating null and is 0 on failure: the picture
// "yyyy-MM-dd" gives 11, which is also the smallest size that holds it.
inline std::int32_t getDateFormat(const DebugBlock& b, Item locale, Item flags, const void* systemTime,
                                  const char* picture, char* output, Item size) {
  return internalResult<&QX_GETDATEFORMAT>(b, locale, flags, systemTime, picture, output, size);
}

inline std::int32_t getGuiResources(const DebugBlock& b, Item process, Item kind) {
  return internalResult<&QX_GETGUIRESOURCES>(b, process, kind);
}

inline std::int32_t getLocaleInfo(const DebugBlock& b, Item locale, Item type, char* buffer, Item size) {
  return internalResult<&QX_GETLOCALEINFO>(b, locale, type, buffer, size);
}

// room counts handles, not bytes. An answer greater than room means the process has more heaps
// than fit, so heaps must not be read as a full list.
inline std::int32_t getProcessHeaps(const DebugBlock& b, Item room, void* heaps) {
  return internalResult<&QX_GETPROCESSHEAPS>(b, room, heaps);
}

// The call has no result to report, so it goes through internalPerform instead of internalResult.
inline void getStartupInfo(const DebugBlock& b, void* startupInfo) {
  internalPerform<&QX_GETSTARTUPINFO>(b, startupInfo);
}

inline std::int32_t getTimeFormat(const DebugBlock& b, Item locale, Item flags, const void* systemTime,
                                  const char* picture, char* output, Item size) {
  return internalResult<&QX_GETTIMEFORMAT>(b, locale, flags, systemTime, picture, output, size);
}

inline std::int32_t getUserDefaultLcid(const DebugBlock& b) {
  return internalResult<&QX_GETUSERDEFAULTLCID>(b);
}

// entry carries the position of the walk: the same record has to be passed back unchanged for the
// next step. false also ends a complete walk, so only the last error tells the end from a failure.
inline bool heapWalk(const DebugBlock& b, Item heap, void* entry) {
  return internalResult<&QX_HEAPWALK>(b, heap, entry) != 0;
}

// character is the address of a single character, not a string; what follows it is not looked at.
inline bool isCharAlpha(const DebugBlock& b, const char* character) {
  return internalResult<&QX_ISCHARALPHA>(b, character) != 0;
}

// textBytes counts bytes but wideRoom counts wide characters: a 20-byte buffer is a room of 10.
// When textBytes leaves out the null, the output has none either.
inline std::int32_t multiByteToWideChar(const DebugBlock& b, Item codePage, Item flags, const char* text,
                                        Item textBytes, void* wide, Item wideRoom) {
  return internalResult<&QX_MULTIBYTETOWIDECHAR>(b, codePage, flags, text, textBytes, wide, wideRoom);
}

// Only the thread that owns the mutex can release it, once for each wait that it won.
inline bool releaseMutex(const DebugBlock& b, Item handle) {
  return internalResult<&QX_RELEASEMUTEX>(b, handle) != 0;
}

inline bool setFileTime(const DebugBlock& b, Item file, const void* creation, const void* lastAccess,
                        const void* lastWrite) {
  return internalResult<&QX_SETFILETIME>(b, file, creation, lastAccess, lastWrite) != 0;
}

// The units are the reverse of multiByteToWideChar: wideCount is in wide characters and textRoom
// in bytes. For UTF-8 Windows requires defaultCharacter and defaultUsed to be null.
inline std::int32_t wideCharToMultiByte(const DebugBlock& b, Item codePage, Item flags, const void* wide,
                                        Item wideCount, char* text, Item textRoom,
                                        const char* defaultCharacter, std::int32_t* defaultUsed) {
  return internalResult<&QX_WIDECHARTOMULTIBYTE>(b, codePage, flags, wide, wideCount, text, textRoom,
                                         defaultCharacter, defaultUsed);
}

inline bool writeFile(const DebugBlock& b, Item file, const void* data, Item toWrite, std::int32_t* written,
                      void* overlapped) {
  return internalResult<&QX_WRITEFILE>(b, file, data, toWrite, written, overlapped) != 0;
}

}  // namespace qv::win
