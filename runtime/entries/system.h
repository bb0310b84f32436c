// Entries of QV32: the wrappers of memory, atoms, processes, environment, system information, locale and
// files. C linkage, caller pops, every item by reference; runtime/entries/system.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

// Global memory and atoms. An atom is a 2-byte unsigned item; a pointer item holds an address.
void QX_GLOBALALLOC(const DebugBlock* caller, const std::int32_t* flags, const std::int32_t* size,
                    std::int32_t* handle);
void QX_GLOBALREALLOC(const DebugBlock* caller, const std::int32_t* handle, const std::int32_t* size,
                      const std::int32_t* flags, std::int32_t* newHandle);
void QX_GLOBALFREE(const DebugBlock* caller, const std::int32_t* handle, std::int32_t* result);
void QX_GLOBALLOCK(const DebugBlock* caller, const std::int32_t* handle, void** address);
void QX_GLOBALHANDLE(const DebugBlock* caller, void* const* address, std::int32_t* handle);
void QX_GLOBALUNLOCK(const DebugBlock* caller, const std::int32_t* handle, std::int32_t* result);
void QX_GLOBALSIZE(const DebugBlock* caller, const std::int32_t* handle, std::int32_t* size);
void QX_GLOBALADDATOM(const DebugBlock* caller, const char* name, std::uint16_t* atom);
void QX_GLOBALFINDATOM(const DebugBlock* caller, const char* name, std::uint16_t* atom);
void QX_GLOBALDELETEATOM(const DebugBlock* caller, const std::uint16_t* atom, std::uint16_t* result);
void QX_VIRTUALALLOC(const DebugBlock* caller, void* const* address, const std::int32_t* size,
                     const std::int32_t* allocationType, const std::int32_t* protection, void** result);
void QX_VIRTUALFREE(const DebugBlock* caller, void* const* address, const std::int32_t* size,
                    const std::int32_t* freeType, std::int32_t* result);

// Heaps and memory access tests. The area tested is the caller's item itself.
void QX_GETPROCESSHEAP(const DebugBlock* caller, std::int32_t* heap);
void QX_GETPROCESSHEAPS(const DebugBlock* caller, const std::int32_t* room, void* heaps, std::int32_t* count);
void QX_GETPROCESSWORKINGSETSIZE(const DebugBlock* caller, const std::int32_t* process, std::int32_t* minimum,
                                 std::int32_t* maximum, std::int32_t* result);
void QX_HEAPWALK(const DebugBlock* caller, const std::int32_t* heap, void* entry, std::int32_t* result);
void QX_ISBADREADPTR(const DebugBlock* caller, const void* area, const std::int32_t* length,
                     std::int32_t* result);
void QX_ISBADWRITEPTR(const DebugBlock* caller, void* area, const std::int32_t* length, std::int32_t* result);

// Processes and the program start.
void QX_CREATEMUTEX(const DebugBlock* caller, void* security, const std::int32_t* initialOwner,
                    const char* name, std::int32_t* handle);
void QX_CREATEPROCESS(const DebugBlock* caller, const char* applicationName, const char* commandLine,
                      void* processSecurity, void* threadSecurity, const std::int32_t* inheritHandles,
                      const std::int32_t* creationFlags, void* environment, const char* currentDirectory,
                      void* startupInfo, void* processInformation, std::int32_t* result);
void QX_EXITPROCESS(const DebugBlock* caller, std::int32_t* exitCode);
void QX_GETCOMMANDLINE(const DebugBlock* caller, char* commandLine);
void QX_GETCURRENTPROCESS(const DebugBlock* caller, std::int32_t* process);
void QX_GETCURRENTPROCESSID(const DebugBlock* caller, std::int32_t* processId);
void QX_GETEXITCODEPROCESS(const DebugBlock* caller, const std::int32_t* process, std::int32_t* exitCode,
                           std::int32_t* result);
void QX_GETGUIRESOURCES(const DebugBlock* caller, const std::int32_t* process, const std::int32_t* kind,
                        std::int32_t* count);
void QX_TERMINATEPROCESS(const DebugBlock* caller, const std::int32_t* process, std::int32_t* exitCode,
                         std::int32_t* result);
void QX_WINEXEC(const DebugBlock* caller, char* command, const std::int32_t* show, std::int32_t* result);
void QK_WINEXEC(char* command, const std::int32_t* show, std::int32_t* result);

// Environment, user and computer.
void QX_GETCOMPUTERNAME(const DebugBlock* caller, char* name, std::int32_t* size, std::int32_t* result);
void QX_GETUSERNAME(const DebugBlock* caller, char* name, std::int32_t* size, std::int32_t* result);
void QX_GETENVIRONMENTVARIABLE(const DebugBlock* caller, const char* name, char* value,
                               const std::int32_t* size, std::int32_t* result);
void QX_SETENVIRONMENTVARIABLE(const DebugBlock* caller, const char* name, const char* value,
                               std::int32_t* result);

// System information and modules.
void QX_GETSYSTEMTIME(const DebugBlock* caller, void* systemTime);
// The local date and time (SYSTEMTIME), and the time zone (TIME_ZONE_INFORMATION) with the
// TIME_ZONE_ID_ result that says whether daylight time is in force.
void QX_GETLOCALTIME(const DebugBlock* caller, void* systemTime);
void QX_GETTIMEZONEINFORMATION(const DebugBlock* caller, void* zone, std::int32_t* result);
void QX_GETVERSIONEX(const DebugBlock* caller, void* versionInfo, std::int32_t* result);
void QX_GETSTARTUPINFO(const DebugBlock* caller, void* startupInfo);
void QX_GETMODULEFILENAME(const DebugBlock* caller, const std::int32_t* module, char* fileName,
                          const std::int32_t* size, std::int32_t* result);
void QX_GETMODULEHANDLE(const DebugBlock* caller, const char* moduleName, std::int32_t* module);

// Characters and text.
void QX_ISCHARALPHA(const DebugBlock* caller, const char* character, std::int32_t* result);
void QX_ISCHARALPHANUMERIC(const DebugBlock* caller, const char* character, std::int32_t* result);
void QX_MULTIBYTETOWIDECHAR(const DebugBlock* caller, const std::int32_t* codePage, const std::int32_t* flags,
                            const char* text, const std::int32_t* textBytes, void* wide,
                            const std::int32_t* wideRoom, std::int32_t* result);
void QX_WIDECHARTOMULTIBYTE(const DebugBlock* caller, const std::int32_t* codePage, const std::int32_t* flags,
                            const void* wide, const std::int32_t* wideCount, char* text,
                            const std::int32_t* textRoom, const char* defaultCharacter,
                            std::int32_t* defaultUsed, std::int32_t* result);
void QX_CHARLOWERBUFF(const DebugBlock* caller, char* text, const std::int32_t* count, std::int32_t* result);
void QK_CHARLOWERBUFF(char* text, const std::int32_t* count, std::int32_t* result);
void QX_CHARUPPERBUFF(const DebugBlock* caller, char* text, const std::int32_t* count, std::int32_t* result);
void QK_CHARUPPERBUFF(char* text, const std::int32_t* count, std::int32_t* result);

// Files.
void QX_CREATEFILE(const DebugBlock* caller, const char* fileName, const std::int32_t* access,
                   const std::int32_t* shareMode, void* security, const std::int32_t* disposition,
                   const std::int32_t* flags, const std::int32_t* templateFile, std::int32_t* handle);
void QX_CLOSEHANDLE(const DebugBlock* caller, const std::int32_t* handle, std::int32_t* result);
void QX_READFILE(const DebugBlock* caller, const std::int32_t* file, void* buffer, const std::int32_t* toRead,
                 std::int32_t* bytesRead, void* overlapped, std::int32_t* result);
void QX_WRITEFILE(const DebugBlock* caller, const std::int32_t* file, const void* data,
                  const std::int32_t* toWrite, std::int32_t* bytesWritten, void* overlapped,
                  std::int32_t* result);
void QX_GETFILESIZE(const DebugBlock* caller, const std::int32_t* file, std::int32_t* sizeHigh,
                    std::int32_t* sizeLow);
void QX_COPYFILE(const DebugBlock* caller, char* source, char* target, const std::int32_t* failIfExists,
                 std::int32_t* result);
void QX_DELETEFILE(const DebugBlock* caller, char* fileName, std::int32_t* result);
void QX_MOVEFILE(char* existingName, char* newName, std::int32_t* result);

// File times and the system time.
void QX_GETFILETIME(const DebugBlock* caller, const std::int32_t* file, void* creation, void* lastAccess,
                    void* lastWrite, std::int32_t* result);
void QX_SETFILETIME(const DebugBlock* caller, const std::int32_t* file, const void* creation,
                    const void* lastAccess, const void* lastWrite, std::int32_t* result);
void QX_FILETIMETOSYSTEMTIME(const DebugBlock* caller, const void* fileTime, void* systemTime,
                             std::int32_t* result);
void QX_SYSTEMTIMETOFILETIME(const DebugBlock* caller, const void* systemTime, void* fileTime,
                             std::int32_t* result);

// Directories and path names.
void QX_CREATEDIRECTORY(const DebugBlock* caller, const char* path, void* security, std::int32_t* result);
void QK_CREATEDIRECTORY(const char* path, void* security, std::int32_t* result);
void QK_CREATEDIRECTORYERR(const char* path, void* security, std::int32_t* result, std::int32_t* error);
void QX_GETFULLPATHNAME(const DebugBlock* caller, const char* fileName, const std::int32_t* size,
                        char* fullPath, char* filePart, std::int32_t* result);
void QK_GETFULLPATHNAME(const char* fileName, const std::int32_t* size, char* fullPath, char* filePart,
                        std::int32_t* result);
void QX_GETTEMPPATH(const DebugBlock* caller, const std::int32_t* size, char* path, std::int32_t* result);
void QX_GETWINDOWSDIRECTORY(const DebugBlock* caller, char* path, const std::int32_t* size,
                            std::int32_t* result);

// File search. The find record is 318 bytes: WIN32_FIND_DATAA without its two bytes of alignment.
void QX_FINDFIRSTFILE(const DebugBlock* caller, const char* pattern, void* findData, std::int32_t* handle);
void QX_FINDNEXTFILE(const DebugBlock* caller, std::int32_t* handle, void* findData, std::int32_t* result);
void QX_FINDCLOSE(const DebugBlock* caller, const std::int32_t* handle, std::int32_t* result);

// Drives and devices.
void QX_GETLOGICALDRIVESTRINGS(const DebugBlock* caller, const std::int32_t* size, char* drives,
                               std::int32_t* result);
void QX_QUERYDOSDEVICE(const DebugBlock* caller, const char* device, char* targets, const std::int32_t* size,
                       std::int32_t* result);

// Profile (INI) files.
void QX_GETPRIVATEPROFILEINT(const DebugBlock* caller, const char* section, const char* key,
                             const std::int32_t* defaultValue, const char* fileName, std::int32_t* result);
void QX_GETPRIVATEPROFILESTRING(const DebugBlock* caller, const char* section, const char* key,
                                const char* defaultText, char* text, const std::int32_t* size,
                                const char* fileName, std::int32_t* result);
void QX_WRITEPRIVATEPROFILESECTION(const DebugBlock* caller, const char* section, const char* lines,
                                   const char* fileName, std::int32_t* result);
void QX_WRITEPRIVATEPROFILESTRING(const DebugBlock* caller, const char* section, const char* key,
                                  const char* value, const char* fileName, std::int32_t* result);

}  // extern "C"
