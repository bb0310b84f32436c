// Functions of system libraries that QV32 does not import (the spooler, the shell's light-weight
// utilities, the network provider router, the HTML Help control, GDI+): each is looked up once, in the
// library loaded from the system directory, never by a bare name that another folder could answer.
#pragma once

#include <windows.h>

#include <tuple>
#include <utility>

#include "runtime/winapi/items.h"

namespace qv::winapi {

// The libraries that the wrappers load this way.
inline constexpr const char* kSpooler = "winspool.drv";
inline constexpr const char* kShellUtilities = "shlwapi.dll";
inline constexpr const char* kNetworkRouter = "mpr.dll";
inline constexpr const char* kHtmlHelpControl = "hhctrl.ocx";
inline constexpr const char* kGdiPlus = "gdiplus.dll";

struct LoadedProcedure {
  FARPROC address = nullptr;
  DWORD loadError = 0;  // why the library or the function could not be had
};

// Loads `library` from the system directory; nullptr (with the thread's last error) on failure.
HMODULE loadSystemLibrary(const char* library);

// Loads `library` from the system directory and looks `name` up in it.
LoadedProcedure loadSystemProcedure(const char* library, const char* name);

// One function of a system library, typed as its declaration says (Fn = decltype(&Function)).
// The first use loads it; the outcome, success or failure, then holds for the whole process.
template <class Fn>
class SystemFunction {
 public:
  SystemFunction(const char* library, const char* name) : procedure_(loadSystemProcedure(library, name)) {}

  bool available() const { return procedure_.address != nullptr; }
  DWORD loadError() const { return procedure_.loadError; }

  // Calls the function with the caller's items converted as items.h says; when it is missing,
  // sets the load's error as the thread's last error and gives `missing` instead.
  template <class... Items>
  auto operator()(typename WindowsFunction<Fn>::Result missing, Items... items) const {
    static_assert(std::tuple_size_v<typename WindowsFunction<Fn>::Parameters> == sizeof...(Items),
                  "one item per parameter");
    if (!available()) {
      SetLastError(procedure_.loadError);
      return missing;
    }
    const Fn fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(procedure_.address));
    return invoke(fn, std::index_sequence_for<Items...>{}, items...);
  }

 private:
  template <std::size_t... I, class... Items>
  static auto invoke(Fn fn, std::index_sequence<I...>, Items... items) {
    using Params = typename WindowsFunction<Fn>::Parameters;
    return fn(argument<std::tuple_element_t<I, Params>>(items)...);
  }

  LoadedProcedure procedure_;
};

}  // namespace qv::winapi
