// Wrappers of methods of the COM interfaces IUnknown, IPersistFile, IShellFolder and IShellLinkA.
// An entry does not know the interface behind the pointer: it calls the method at its place in the
// object's method table (0 QueryInterface, 1 AddRef, 2 Release, then the interface's own methods).
#include <windows.h>
// The headers below need the types of windows.h.
#include <objbase.h>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

// Places in the method tables.
constexpr int kQueryInterface = 0;
constexpr int kRelease = 2;
constexpr int kParseDisplayName = 3;     // IShellFolder
constexpr int kSave = 6;                 // IPersistFile
constexpr int kSetWorkingDirectory = 9;  // IShellLinkA from here on
constexpr int kSetArguments = 11;
constexpr int kSetShowCmd = 15;
constexpr int kSetIconLocation = 17;
constexpr int kSetPath = 20;

// Calls the method at `index` of the object whose pointer the item holds, the object first.
template <class R, int index, class... Args>
R callMethod(const std::int32_t* object, Args... args) {
  void* self = qv::winapi::handleOf<void*>(*object);
  using Method = R(__stdcall*)(void*, Args...);
  void* const* table = *static_cast<void* const* const*>(self);
  return reinterpret_cast<Method>(table[index])(self, args...);
}

struct MethodLabels {
  const char* preCall;  // nullptr: no pre-call line
  const char* success;
  const char* failure;
};

// One method that returns an HRESULT; only S_OK counts as success. An item without an interface
// pointer gets E_POINTER, as no method can be reached through it.
template <int index, class... Args>
void runMethod(const DebugBlock* caller, Entry entry, const MethodLabels& labels, const std::int32_t* object,
               std::int32_t* result, Args... args) {
  Frame f(caller, entry);
  if (labels.preCall) f.preCall(labels.preCall);
  *result = f.callReturningCode(
      [&] {
        if (!object || *object == 0) return E_POINTER;
        return callMethod<HRESULT, index>(object, args...);
      },
      S_OK);
  f.complete(*result == S_OK, labels.success, labels.failure);
}

}  // namespace

extern "C" void QX_IPERSISTFILE__SAVE(const DebugBlock* caller, const std::int32_t* object,
                                      const wchar_t* fileName, const std::int32_t* remember,
                                      std::int32_t* result) {
  runMethod<kSave>(caller, Entry::QX_IPERSISTFILE__SAVE,
                   {"PersistSave   (com)", "PersistSave", ">PersistSave"}, object, result, fileName,
                   static_cast<BOOL>(*remember));
}

extern "C" void QX_ISHELLFOLDER__PARSEDISPNAME(const DebugBlock* caller, const std::int32_t* object,
                                               const std::int32_t* owner, const std::int32_t* bindContext,
                                               const wchar_t* displayName, std::int32_t* eaten,
                                               std::int32_t* pidl, std::int32_t* attributes,
                                               std::int32_t* result) {
  runMethod<kParseDisplayName>(caller, Entry::QX_ISHELLFOLDER__PARSEDISPNAME,
                               {"ParseDisplayName", "ParseDisplayName", ">ParseDisplayName"}, object, result,
                               qv::winapi::handleOf<HWND>(*owner), qv::winapi::handleOf<void*>(*bindContext),
                               displayName, eaten, pidl, attributes);
}

extern "C" void QX_ISHELLLINK__SETARGUMENTS(const DebugBlock* caller, const std::int32_t* object,
                                            const char* arguments, std::int32_t* result) {
  runMethod<kSetArguments>(caller, Entry::QX_ISHELLLINK__SETARGUMENTS,
                           {"SetArguments (com)", "SetArguments", ">SetArgumens"}, object, result, arguments);
}

extern "C" void QX_ISHELLLINK__SETICONLOCATION(const DebugBlock* caller, const std::int32_t* object,
                                               const char* iconFile, const std::int32_t* index,
                                               std::int32_t* result) {
  runMethod<kSetIconLocation>(caller, Entry::QX_ISHELLLINK__SETICONLOCATION,
                              {"SetIconLocation (com)", "SetIconLocation", ">SetIconLocation"}, object,
                              result, iconFile, static_cast<int>(*index));
}

extern "C" void QX_ISHELLLINK__SETPATH(const DebugBlock* caller, const std::int32_t* object, const char* path,
                                       std::int32_t* result) {
  runMethod<kSetPath>(caller, Entry::QX_ISHELLLINK__SETPATH, {"SetPath    (com)", "SetPath", ">Setpath"},
                      object, result, path);
}

extern "C" void QX_ISHELLLINK__SETSHOWCMD(const DebugBlock* caller, const std::int32_t* object,
                                          const std::int32_t* showCommand, std::int32_t* result) {
  runMethod<kSetShowCmd>(caller, Entry::QX_ISHELLLINK__SETSHOWCMD,
                         {"SetShowCmd (com)", "SetShowCmd", ">SetShowCmd"}, object, result,
                         static_cast<int>(*showCommand));
}

extern "C" void QX_ISHELLLINK__SETWORKINGDIR(const DebugBlock* caller, const std::int32_t* object,
                                             const char* directory, std::int32_t* result) {
  runMethod<kSetWorkingDirectory>(caller, Entry::QX_ISHELLLINK__SETWORKINGDIR,
                                  {"SetWorkingDir(com)", "SetWorkingDir", ">SetWorkingDir"}, object, result,
                                  directory);
}

extern "C" void QX_IUNKNOWN__QUERYINTERFACE(const DebugBlock* caller, const std::int32_t* object,
                                            const void* iid, std::int32_t* newObject, std::int32_t* result) {
  runMethod<kQueryInterface>(caller, Entry::QX_IUNKNOWN__QUERYINTERFACE,
                             {nullptr, "QueryInterface", ">QueryInterface"}, object, result, iid, newObject);
}

// The reference count that Release returns is dropped; the caller's item is left as it was.
extern "C" void QX_IUNKNOWN__RELEASEINTERFACE(const DebugBlock* caller, const std::int32_t* object) {
  Frame f(caller, Entry::QX_IUNKNOWN__RELEASEINTERFACE);
  f.preCall("Release (com)");
  f.callOut([&] {
    if (object && *object != 0) callMethod<ULONG, kRelease>(object);
  });
}
