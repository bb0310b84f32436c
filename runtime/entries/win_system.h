// Typed calls of the system entries: memory, processes, texts, atoms, the bit utilities and the
// locale. Each calls its QX_ entry, so the trace and the kept error are the entry's own.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/entries/call_items.h"
#include "runtime/entries/frame.h"
#include "runtime/entries/locale.h"
#include "runtime/entries/system.h"

namespace qv::win {

// Gives the system entries typed signatures: result carries a value back, perform serves the
// entries that return none. Success numbers become bool by comparison with 0, handles pass through
// win::handle, and a few functions return auto to keep the entry's own type. Nothing is stored or
// released here, so the caller pairs createFile with closeHandle, globalAlloc with globalFree, and
// globalLock with globalUnlock.
inline std::int32_t andTest(const DebugBlock& b, Item pattern, Item value) {
  return result<&QX_ANDT>(b, pattern, value);
}

// Source and target stand in the order of bitUnpack, flags before packed, but the const side
// changes: here flags is read and packed is written. The 16-bit count allows at most 32767.
inline void bitPack(const DebugBlock& b, std::int16_t count, const char* flags, char* packed) {
  perform<&QX_BITPACK>(b, count, flags, packed);
}

inline void bitUnpack(const DebugBlock& b, std::int16_t count, char* flags, const char* packed) {
  perform<&QX_BITUNPACK>(b, count, flags, packed);
}

// Changes the text in place and works by count, not by a closing null, so count must not exceed
// the buffer.
inline std::int32_t charLowerBuff(const DebugBlock& b, char* text, Item count) {
  return result<&QX_CHARLOWERBUFF>(b, text, count);
}

inline std::int32_t charUpperBuff(const DebugBlock& b, char* text, Item count) {
  return result<&QX_CHARUPPERBUFF>(b, text, count);
}

inline bool closeHandle(const DebugBlock& b, Item handle) {
  return result<&QX_CLOSEHANDLE>(b, handle) != 0;
}

inline HANDLE createFile(const DebugBlock& b, const char* fileName, Item access, Item shareMode,
                         void* security, Item disposition, Item flags, Item templateFile) {
  // A failed open gives INVALID_HANDLE_VALUE, which is -1 and not null, so a test for null would
  // take it for a file.
  return win::handle<HANDLE>(
      result<&QX_CREATEFILE>(b, fileName, access, shareMode, security, disposition, flags, templateFile));
}

// Starts a program without waiting for it; true when it started, with its handles in the process
// information.
inline bool createProcess(const DebugBlock& b, const char* applicationName, const char* commandLine,
                          void* processSecurity, void* threadSecurity, Item inheritHandles, Item creationFlags,
                          void* environment, const char* currentDirectory, STARTUPINFOA* startupInfo,
                          PROCESS_INFORMATION* processInformation) {
  // On success the caller owns both the process and the thread handle and must close each. The cb
  // field of the startup information has to be set before the call.
  return result<&QX_CREATEPROCESS>(b, applicationName, commandLine, processSecurity, threadSecurity, inheritHandles,
                                   creationFlags, environment, currentDirectory, startupInfo,
                                   processInformation) != 0;
}

// The exit code goes by address, unlike the plain values of the other calls.
inline void exitProcess(const DebugBlock& b, std::int32_t* exitCode) {
  perform<&QX_EXITPROCESS>(b, exitCode);
}

// No size is passed, so nothing here can limit what is written: the caller's buffer must be large
// enough for the entry.
inline void getCommandLine(const DebugBlock& b, char* commandLine) {
  perform<&QX_GETCOMMANDLINE>(b, commandLine);
}

// The length excludes the closing null. When the buffer is too small, Windows returns the size it
// needs instead: a value of 20 characters with size 10 gives 21, so a result of size or more means
// the text was not delivered.
inline std::int32_t getEnvironmentVariable(const DebugBlock& b, const char* name, char* value, Item size) {
  return result<&QX_GETENVIRONMENTVARIABLE>(b, name, value, size);
}

inline bool getFileTime(const DebugBlock& b, Item file, void* creation, void* lastAccess, void* lastWrite) {
  return result<&QX_GETFILETIME>(b, file, creation, lastAccess, lastWrite) != 0;
}

inline void getLocalTime(const DebugBlock& b, void* systemTime) {
  perform<&QX_GETLOCALTIME>(b, systemTime);
}

inline auto getLastError(const DebugBlock& b) {
  return result<&QX_GETLASTERROR>(b);
}

// The path of a module's file, of the program's own with module 0; its length, 0 when it failed.
inline std::int32_t getModuleFileName(const DebugBlock& b, Item module, char* fileName, Item size) {
  // A path that does not fit is cut and the result equals size, so a result equal to size must be
  // read as truncated.
  return result<&QX_GETMODULEFILENAME>(b, module, fileName, size);
}

// The handle adds no reference to the module, so it must not be passed to FreeLibrary.
inline HMODULE getModuleHandle(const DebugBlock& b, const char* moduleName) {
  return win::handle<HMODULE>(result<&QX_GETMODULEHANDLE>(b, moduleName));
}

inline void getSystemTime(const DebugBlock& b, void* systemTime) {
  perform<&QX_GETSYSTEMTIME>(b, systemTime);
}

// Windows reads the structure's size field to tell which form it was given, so the caller sets it
// first.
inline bool getVersionEx(const DebugBlock& b, void* versionInfo) {
  return result<&QX_GETVERSIONEX>(b, versionInfo) != 0;
}

// The Windows folder's length, its path in `path` (of `size` bytes); 0 when it cannot be read.
inline std::int32_t getWindowsDirectory(const DebugBlock& b, char* path, Item size) {
  return result<&QX_GETWINDOWSDIRECTORY>(b, path, size);
}

// Each successful add raises the atom's count and needs its own globalDeleteAtom; 0 means failure.
inline auto globalAddAtom(const DebugBlock& b, const char* name) {
  return result<&QX_GLOBALADDATOM>(b, name);
}

inline HGLOBAL globalAlloc(const DebugBlock& b, Item flags, Item size) {
  return win::handle<HGLOBAL>(result<&QX_GLOBALALLOC>(b, flags, size));
}

inline auto globalDeleteAtom(const DebugBlock& b, std::uint16_t atom) {
  return result<&QX_GLOBALDELETEATOM>(b, atom);
}

inline auto globalFindAtom(const DebugBlock& b, const char* name) {
  return result<&QX_GLOBALFINDATOM>(b, name);
}

// Null is the success value; a failure returns the handle that was passed in.
inline HGLOBAL globalFree(const DebugBlock& b, Item handle) {
  return win::handle<HGLOBAL>(result<&QX_GLOBALFREE>(b, handle));
}

inline auto globalLock(const DebugBlock& b, Item handle) {
  return result<&QX_GLOBALLOCK>(b, handle);
}

// Size comes before flags, the reverse of globalAlloc, and as both are Items a swap would still
// compile. Null means failure with the old block still allocated, so keep the old handle until the
// result is checked.
inline HGLOBAL globalReAlloc(const DebugBlock& b, Item handle, Item size, Item flags) {
  return win::handle<HGLOBAL>(result<&QX_GLOBALREALLOC>(b, handle, size, flags));
}

inline std::int32_t globalSize(const DebugBlock& b, Item handle) {
  return result<&QX_GLOBALSIZE>(b, handle);
}

// False also comes back when the last lock is released, so it does not by itself mean failure.
inline bool globalUnlock(const DebugBlock& b, Item handle) {
  return result<&QX_GLOBALUNLOCK>(b, handle) != 0;
}

// True means the area cannot be read, so the sense is the reverse of the success flags around it.
inline bool isBadReadPtr(const DebugBlock& b, const void* area, Item length) {
  return result<&QX_ISBADREADPTR>(b, area, length) != 0;
}

inline bool isBadWritePtr(const DebugBlock& b, void* area, Item length) {
  return result<&QX_ISBADWRITEPTR>(b, area, length) != 0;
}

inline void nonfatalMessageBox(const DebugBlock& b, Item owner, const WindowCell* cell, const char* text) {
  perform<&QX_NONFATALMESSAGEBOX>(b, owner, cell, text);
}

inline std::int32_t bitOr(const DebugBlock& b, Item pattern) {
  return result<&QX_OR>(b, pattern);
}

// True with 0 bytes read marks the end of a file, so a reading loop must test bytesRead as well.
inline bool readFile(const DebugBlock& b, Item file, void* buffer, Item toRead, std::int32_t* bytesRead,
                     void* overlapped) {
  return result<&QX_READFILE>(b, file, buffer, toRead, bytesRead, overlapped) != 0;
}

inline bool systemTimeToFileTime(const DebugBlock& b, const void* systemTime, void* fileTime) {
  return result<&QX_SYSTEMTIMETOFILETIME>(b, systemTime, fileTime) != 0;
}

// WAIT_OBJECT_0, WAIT_TIMEOUT, WAIT_ABANDONED, or WAIT_FAILED (-1).
inline std::int32_t waitForSingleObject(const DebugBlock& b, Item handle, Item milliseconds) {
  // Success is 0 (WAIT_OBJECT_0), so the result must not be tested as a truth value: WAIT_TIMEOUT
  // is 258. A milliseconds value of -1 is INFINITE.
  return result<&QX_WAITFORSINGLEOBJECT>(b, handle, milliseconds);
}

}  // namespace qv::win
