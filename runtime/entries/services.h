// Entries of QV32: the wrappers of the registry, clipboard, common dialogs, printers, help, COM,
// shell and CryptoAPI. C linkage, caller pops, every item by reference; services.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

// Registry: the result item receives the registry function's return code.
void QX_REGCLOSEKEY(const DebugBlock* caller, const std::int32_t* key, std::int32_t* result);
void QX_REGCREATEKEYEX(const DebugBlock* caller, const std::int32_t* key, const char* subkey,
                       const std::int32_t* reserved, const char* keyClass, const std::int32_t* options,
                       const std::int32_t* access, void* security, std::int32_t* newKey,
                       std::int32_t* disposition, std::int32_t* result);
void QX_REGDELETEVALUE(const DebugBlock* caller, const std::int32_t* key, const char* name,
                       std::int32_t* result);
void QX_REGOPENKEYEX(const DebugBlock* caller, const std::int32_t* key, const char* subkey,
                     const std::int32_t* options, const std::int32_t* access, std::int32_t* newKey,
                     std::int32_t* result);
void QX_REGQUERYVALUEEX(const DebugBlock* caller, const std::int32_t* key, const char* name,
                        std::int32_t* reserved, std::int32_t* type, void* data, std::int32_t* length,
                        std::int32_t* result);
void QX_REGSETVALUEEX(const DebugBlock* caller, const std::int32_t* key, const char* name,
                      const std::int32_t* reserved, const std::int32_t* type, const void* data,
                      const std::int32_t* length, std::int32_t* result);

// Clipboard.
void QX_CLOSECLIPBOARD(const DebugBlock* caller, std::int32_t* result);
void QX_EMPTYCLIPBOARD(const DebugBlock* caller, std::int32_t* result);
void QX_GETCLIPBOARDDATA(const DebugBlock* caller, const std::int32_t* format, std::int32_t* result);
void QX_ISCLIPBOARDFORMATAVAILABLE(const DebugBlock* caller, const std::int32_t* format,
                                   std::int32_t* result);
void QX_OPENCLIPBOARD(const DebugBlock* caller, const std::int32_t* owner, std::int32_t* result);
void QX_REGISTERCLIPBOARDFORMAT(const DebugBlock* caller, const char* name, std::int32_t* format);
void QX_SETCLIPBOARDDATA(const DebugBlock* caller, const std::int32_t* format, const std::int32_t* data,
                         std::int32_t* result);

// Common dialogs: the caller's CHOOSECOLOR, CHOOSEFONT, OPENFILENAME or PRINTDLG record.
void QX_CHOOSECOLOR(const DebugBlock* caller, void* record, std::int32_t* result);
void QX_CHOOSEFONT(const DebugBlock* caller, void* record, std::int32_t* result);
void QX_GETOPENFILENAME(const DebugBlock* caller, void* record, std::int32_t* result);
void QX_GETSAVEFILENAME(const DebugBlock* caller, void* record, std::int32_t* result);
void QX_PRINTDLG(const DebugBlock* caller, void* record, std::int32_t* result);

// Printers and print jobs.
void QX_CLOSEPRINTER(const DebugBlock* caller, const std::int32_t* printer, std::int32_t* result);
void QX_DOCUMENTPROPERTIES(const DebugBlock* caller, const std::int32_t* window, const std::int32_t* printer,
                           char* deviceName, void* output, void* input, const std::int32_t* mode,
                           std::int32_t* result);
void QX_ENDDOC(const DebugBlock* caller, const std::int32_t* dc, std::int32_t* result);
void QX_ENDDOCPRINTER(const DebugBlock* caller, const std::int32_t* printer, std::int32_t* result);
void QX_ENDPAGE(const DebugBlock* caller, const std::int32_t* dc, std::int32_t* result);
void QX_ENDPAGEPRINTER(const DebugBlock* caller, const std::int32_t* printer, std::int32_t* result);
void QX_ENUMPRINTERS(const DebugBlock* caller, const std::int32_t* flags, char* name,
                     const std::int32_t* level, void* buffer, const std::int32_t* size, std::int32_t* needed,
                     std::int32_t* returned, std::int32_t* result);
void QX_GETDEFAULTPRINTER(const DebugBlock* caller, char* name, std::int32_t* size, std::int32_t* result);
void QX_OPENPRINTER(const DebugBlock* caller, char* name, std::int32_t* printer, void* defaults,
                    std::int32_t* result);
void QX_STARTDOC(const DebugBlock* caller, const std::int32_t* dc, const void* document,
                 std::int32_t* result);
void QX_STARTDOCPRINTER(const DebugBlock* caller, const std::int32_t* printer, const std::int32_t* level,
                        void* document, std::int32_t* result);
void QX_STARTPAGE(const DebugBlock* caller, const std::int32_t* dc, std::int32_t* result);
void QX_STARTPAGEPRINTER(const DebugBlock* caller, const std::int32_t* printer, std::int32_t* result);
void QX_WRITEPRINTER(const DebugBlock* caller, const std::int32_t* printer, const void* data,
                     const std::int32_t* count, std::int32_t* written, std::int32_t* result);

// HTML Help: the data item is always passed by its address.
void QX_HTMLHELP(const DebugBlock* caller, const std::int32_t* owner, const char* file,
                 const std::int32_t* command, void* data, std::int32_t* result);

// COM: identifier texts are UTF-16, identifiers 16-byte records; QX_COINITIALIZEEX and QX_COGETMALLOC
// give their HRESULT as the entry's return value.
void QX_CLSIDFROMSTRING(const DebugBlock* caller, const wchar_t* text, void* clsid, std::int32_t* result);
void QX_COCREATEINSTANCE(const DebugBlock* caller, const void* clsid, const std::int32_t* outer,
                         const std::int32_t* context, const void* iid, std::int32_t* object,
                         std::int32_t* result);
std::int32_t QX_COGETMALLOC(const DebugBlock* caller, std::int32_t* context, std::int32_t* allocator);
std::int32_t QX_COINITIALIZEEX(const DebugBlock* caller, const std::int32_t* reserved,
                               const std::int32_t* model);
void QX_COTASKMEMFREE(const DebugBlock* caller, void* block);
void QX_COUNINITIALIZE(const DebugBlock* caller);
void QX_IIDFROMSTRING(const DebugBlock* caller, const wchar_t* text, void* iid, std::int32_t* result);

// Methods of COM interfaces: the item after the DEBUG-BLOCK holds the interface pointer.
void QX_IPERSISTFILE__SAVE(const DebugBlock* caller, const std::int32_t* object, const wchar_t* fileName,
                           const std::int32_t* remember, std::int32_t* result);
void QX_ISHELLFOLDER__PARSEDISPNAME(const DebugBlock* caller, const std::int32_t* object,
                                    const std::int32_t* owner, const std::int32_t* bindContext,
                                    const wchar_t* displayName, std::int32_t* eaten, std::int32_t* pidl,
                                    std::int32_t* attributes, std::int32_t* result);
void QX_ISHELLLINK__SETARGUMENTS(const DebugBlock* caller, const std::int32_t* object, const char* arguments,
                                 std::int32_t* result);
void QX_ISHELLLINK__SETICONLOCATION(const DebugBlock* caller, const std::int32_t* object,
                                    const char* iconFile, const std::int32_t* index, std::int32_t* result);
void QX_ISHELLLINK__SETPATH(const DebugBlock* caller, const std::int32_t* object, const char* path,
                            std::int32_t* result);
void QX_ISHELLLINK__SETSHOWCMD(const DebugBlock* caller, const std::int32_t* object,
                               const std::int32_t* showCommand, std::int32_t* result);
void QX_ISHELLLINK__SETWORKINGDIR(const DebugBlock* caller, const std::int32_t* object, const char* directory,
                                  std::int32_t* result);
void QX_IUNKNOWN__QUERYINTERFACE(const DebugBlock* caller, const std::int32_t* object, const void* iid,
                                 std::int32_t* newObject, std::int32_t* result);
void QX_IUNKNOWN__RELEASEINTERFACE(const DebugBlock* caller, const std::int32_t* object);

// Shell; the universal name's three texts are cut to their items' widths (400, 250, 120).
void QX_SHBROWSEFORFOLDER(const DebugBlock* caller, void* browseInfo, std::int32_t* pidl);
void QX_SHDELETEKEY(const DebugBlock* caller, const std::int32_t* key, const char* subkey,
                    std::int32_t* status);
void QX_SHGETDESKTOPFOLDER(const DebugBlock* caller, std::int32_t* folder, std::int32_t* result);
void QX_SHGETFOLDERPATH(const DebugBlock* caller, const std::int32_t* owner, const std::int32_t* folder,
                        const std::int32_t* token, const std::int32_t* flags, char* path,
                        std::int32_t* result);
void QX_SHGETPATHFROMIDLIST(const DebugBlock* caller, const std::int32_t* pidl, char* path,
                            std::int32_t* result);
void QX_WNETGETUNIVERSALNAME(const DebugBlock* caller, const char* localPath, char* universalName,
                             char* connectionName, char* remainingPath, std::int32_t* status);

// CryptoAPI.
void QX_CRYPTACQUIRECONTEXT(const DebugBlock* caller, std::int32_t* provider, const char* container,
                            const char* providerName, const std::int32_t* type, const std::int32_t* flags,
                            std::int32_t* result);
void QX_CRYPTCREATEHASH(const DebugBlock* caller, const std::int32_t* provider, const std::int32_t* algorithm,
                        const std::int32_t* key, const std::int32_t* flags, std::int32_t* hash,
                        std::int32_t* result);
void QX_CRYPTDECRYPT(const DebugBlock* caller, const std::int32_t* key, const std::int32_t* hash,
                     const std::int32_t* finalBlock, const std::int32_t* flags, void* data,
                     std::int32_t* length, std::int32_t* result);
void QX_CRYPTDESTROYHASH(const DebugBlock* caller, const std::int32_t* hash, std::int32_t* result);
void QX_CRYPTDESTROYKEY(const DebugBlock* caller, const std::int32_t* key, std::int32_t* result);
void QX_CRYPTENCRYPT(const DebugBlock* caller, const std::int32_t* key, const std::int32_t* hash,
                     const std::int32_t* finalBlock, const std::int32_t* flags, void* data,
                     std::int32_t* length, const std::int32_t* bufferLength, std::int32_t* result);
void QX_CRYPTEXPORTKEY(const DebugBlock* caller, const std::int32_t* key, const std::int32_t* exportKey,
                       const std::int32_t* blobType, const std::int32_t* flags, void* blob,
                       std::int32_t* blobLength, std::int32_t* result);
void QX_CRYPTGENKEY(const DebugBlock* caller, const std::int32_t* provider, const std::int32_t* algorithm,
                    const std::int32_t* flags, std::int32_t* key, std::int32_t* result);
void QX_CRYPTGENRANDOM(const DebugBlock* caller, const std::int32_t* provider, const std::int32_t* length,
                       void* buffer, std::int32_t* result);
void QX_CRYPTGETHASHPARAM(const DebugBlock* caller, const std::int32_t* hash, const std::int32_t* parameter,
                          void* data, std::int32_t* length, const std::int32_t* flags, std::int32_t* result);
void QX_CRYPTGETKEYPARAM(const DebugBlock* caller, const std::int32_t* key, const std::int32_t* parameter,
                         void* data, std::int32_t* length, const std::int32_t* flags, std::int32_t* result);
void QX_CRYPTGETUSERKEY(const DebugBlock* caller, const std::int32_t* provider, const std::int32_t* keySpec,
                        std::int32_t* key, std::int32_t* result);
void QX_CRYPTHASHDATA(const DebugBlock* caller, const std::int32_t* hash, const void* data,
                      const std::int32_t* length, const std::int32_t* flags, std::int32_t* result);
void QX_CRYPTIMPORTKEY(const DebugBlock* caller, const std::int32_t* provider, const void* blob,
                       const std::int32_t* blobLength, const std::int32_t* publicKey,
                       const std::int32_t* flags, std::int32_t* key, std::int32_t* result);
void QX_CRYPTRELEASECONTEXT(const DebugBlock* caller, const std::int32_t* provider, const std::int32_t* flags,
                            std::int32_t* result);
void QX_CRYPTSETKEYPARAM(const DebugBlock* caller, const std::int32_t* key, const std::int32_t* parameter,
                         const void* data, const std::int32_t* flags, std::int32_t* result);

}  // extern "C"
