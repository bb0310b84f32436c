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

inline std::int32_t andTest(const DebugBlock& b, Item pattern, Item value) {
  return result<&QX_ANDT>(b, pattern, value);
}

inline void bitPack(const DebugBlock& b, std::int16_t count, const char* flags, char* packed) {
  perform<&QX_BITPACK>(b, count, flags, packed);
}

inline void bitUnpack(const DebugBlock& b, std::int16_t count, char* flags, const char* packed) {
  perform<&QX_BITUNPACK>(b, count, flags, packed);
}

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
  return win::handle<HANDLE>(
      result<&QX_CREATEFILE>(b, fileName, access, shareMode, security, disposition, flags, templateFile));
}

// Starts a program without waiting for it; true when it started, with its handles in `info`.
inline bool createProcess(const DebugBlock& b, const char* applicationName, const char* commandLine,
                          STARTUPINFOA& startup, PROCESS_INFORMATION& info) {
  return result<&QX_CREATEPROCESS>(b, applicationName, commandLine, nullptr, nullptr, 0, 0, nullptr, nullptr,
                                   &startup, &info) != 0;
}

inline HANDLE createMutex(const DebugBlock& b, void* security, Item initialOwner, const char* name) {
  return win::handle<HANDLE>(result<&QX_CREATEMUTEX>(b, security, initialOwner, name));
}

inline bool deleteFile(const DebugBlock& b, char* fileName) {
  return result<&QX_DELETEFILE>(b, fileName) != 0;
}

inline void exitProcess(const DebugBlock& b, std::int32_t* exitCode) {
  perform<&QX_EXITPROCESS>(b, exitCode);
}

inline bool findClose(const DebugBlock& b, Item handle) {
  return result<&QX_FINDCLOSE>(b, handle) != 0;
}

inline HANDLE findFirstFile(const DebugBlock& b, const char* pattern, void* findData) {
  return win::handle<HANDLE>(result<&QX_FINDFIRSTFILE>(b, pattern, findData));
}

inline void getCommandLine(const DebugBlock& b, char* commandLine) {
  perform<&QX_GETCOMMANDLINE>(b, commandLine);
}

inline HANDLE getCurrentProcess(const DebugBlock& b) {
  return win::handle<HANDLE>(result<&QX_GETCURRENTPROCESS>(b));
}

inline std::int32_t getDateFormat(const DebugBlock& b, Item locale, Item flags, const void* systemTime,
                                  const char* picture, char* output, Item size) {
  return result<&QX_GETDATEFORMAT>(b, locale, flags, systemTime, picture, output, size);
}

inline bool getFileTime(const DebugBlock& b, Item file, void* creation, void* lastAccess, void* lastWrite) {
  return result<&QX_GETFILETIME>(b, file, creation, lastAccess, lastWrite) != 0;
}

inline std::int32_t getGuiResources(const DebugBlock& b, Item process, Item kind) {
  return result<&QX_GETGUIRESOURCES>(b, process, kind);
}

inline auto getLastError(const DebugBlock& b) {
  return result<&QX_GETLASTERROR>(b);
}

inline std::int32_t getLocaleInfo(const DebugBlock& b, Item locale, Item type, char* buffer, Item size) {
  return result<&QX_GETLOCALEINFO>(b, locale, type, buffer, size);
}

inline std::int32_t getModuleFileName(const DebugBlock& b, Item module, char* fileName, Item size) {
  return result<&QX_GETMODULEFILENAME>(b, module, fileName, size);
}

inline HMODULE getModuleHandle(const DebugBlock& b, const char* moduleName) {
  return win::handle<HMODULE>(result<&QX_GETMODULEHANDLE>(b, moduleName));
}

inline std::int32_t getProcessHeaps(const DebugBlock& b, Item room, void* heaps) {
  return result<&QX_GETPROCESSHEAPS>(b, room, heaps);
}

inline void getStartupInfo(const DebugBlock& b, void* startupInfo) {
  perform<&QX_GETSTARTUPINFO>(b, startupInfo);
}

inline void getSystemTime(const DebugBlock& b, void* systemTime) {
  perform<&QX_GETSYSTEMTIME>(b, systemTime);
}

inline std::int32_t getTimeFormat(const DebugBlock& b, Item locale, Item flags, const void* systemTime,
                                  const char* picture, char* output, Item size) {
  return result<&QX_GETTIMEFORMAT>(b, locale, flags, systemTime, picture, output, size);
}

inline std::int32_t getUserDefaultLcid(const DebugBlock& b) {
  return result<&QX_GETUSERDEFAULTLCID>(b);
}

inline bool getVersionEx(const DebugBlock& b, void* versionInfo) {
  return result<&QX_GETVERSIONEX>(b, versionInfo) != 0;
}

// The Windows folder's length, its path in `path` (of `size` bytes); 0 when it cannot be read.
inline std::int32_t getWindowsDirectory(const DebugBlock& b, char* path, Item size) {
  return result<&QX_GETWINDOWSDIRECTORY>(b, path, size);
}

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

inline HGLOBAL globalFree(const DebugBlock& b, Item handle) {
  return win::handle<HGLOBAL>(result<&QX_GLOBALFREE>(b, handle));
}

inline auto globalLock(const DebugBlock& b, Item handle) {
  return result<&QX_GLOBALLOCK>(b, handle);
}

inline HGLOBAL globalReAlloc(const DebugBlock& b, Item handle, Item size, Item flags) {
  return win::handle<HGLOBAL>(result<&QX_GLOBALREALLOC>(b, handle, size, flags));
}

inline std::int32_t globalSize(const DebugBlock& b, Item handle) {
  return result<&QX_GLOBALSIZE>(b, handle);
}

inline bool globalUnlock(const DebugBlock& b, Item handle) {
  return result<&QX_GLOBALUNLOCK>(b, handle) != 0;
}

inline bool heapWalk(const DebugBlock& b, Item heap, void* entry) {
  return result<&QX_HEAPWALK>(b, heap, entry) != 0;
}

inline bool isBadReadPtr(const DebugBlock& b, const void* area, Item length) {
  return result<&QX_ISBADREADPTR>(b, area, length) != 0;
}

inline bool isBadWritePtr(const DebugBlock& b, void* area, Item length) {
  return result<&QX_ISBADWRITEPTR>(b, area, length) != 0;
}

inline bool isCharAlpha(const DebugBlock& b, const char* character) {
  return result<&QX_ISCHARALPHA>(b, character) != 0;
}

inline std::int32_t multiByteToWideChar(const DebugBlock& b, Item codePage, Item flags, const char* text,
                                        Item textBytes, void* wide, Item wideRoom) {
  return result<&QX_MULTIBYTETOWIDECHAR>(b, codePage, flags, text, textBytes, wide, wideRoom);
}

inline void nonfatalMessageBox(const DebugBlock& b, Item owner, const WindowCell* cell, const char* text) {
  perform<&QX_NONFATALMESSAGEBOX>(b, owner, cell, text);
}

inline std::int32_t bitOr(const DebugBlock& b, Item pattern) {
  return result<&QX_OR>(b, pattern);
}

inline bool setFileTime(const DebugBlock& b, Item file, const void* creation, const void* lastAccess,
                        const void* lastWrite) {
  return result<&QX_SETFILETIME>(b, file, creation, lastAccess, lastWrite) != 0;
}

inline bool systemTimeToFileTime(const DebugBlock& b, const void* systemTime, void* fileTime) {
  return result<&QX_SYSTEMTIMETOFILETIME>(b, systemTime, fileTime) != 0;
}

inline std::int32_t wideCharToMultiByte(const DebugBlock& b, Item codePage, Item flags, const void* wide,
                                        Item wideCount, char* text, Item textRoom,
                                        const char* defaultCharacter, std::int32_t* defaultUsed) {
  return result<&QX_WIDECHARTOMULTIBYTE>(b, codePage, flags, wide, wideCount, text, textRoom,
                                         defaultCharacter, defaultUsed);
}

inline bool writeFile(const DebugBlock& b, Item file, const void* data, Item toWrite, std::int32_t* written,
                      void* overlapped) {
  return result<&QX_WRITEFILE>(b, file, data, toWrite, written, overlapped) != 0;
}

}  // namespace qv::win
