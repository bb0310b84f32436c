// Wrappers of the global atom table. An atom is a 2-byte unsigned item; a name is a 255-byte text
// that the caller ends with a NUL.
#include <string_view>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

constexpr std::size_t kNameShown = 20;

struct NameCall {
  Entry entry;
  std::string_view function;
  std::string_view successLabel;
  std::string_view failureLabel;
  ATOM(WINAPI* windows)(LPCSTR);
};

// The name shows as its first 20 bytes as they stand, its NUL and what follows it included.
void atomByName(const NameCall& c, const DebugBlock* caller, const char* name, std::uint16_t* atom) {
  Frame f(caller, c.entry);
  f.preCall(c.function);
  *atom = f.callOut([&] { return c.windows(name); });
  f.complete(*atom != 0, c.successLabel, c.failureLabel, [&] {
    f.value(1, TraceValue::bytes(name, kNameShown));
    f.value(2, TraceValue::hex(*atom));
  });
}

}  // namespace

extern "C" void QX_GLOBALADDATOM(const DebugBlock* caller, const char* name, std::uint16_t* atom) try {
  static constexpr NameCall kCall{Entry::QX_GLOBALADDATOM, "GlobalAddAtom",
                                  "GlobalAddAtom          (Name/Atom)", ">GlobalAddAtom         (Name/Atom)",
                                  &GlobalAddAtomA};
  atomByName(kCall, caller, name, atom);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GLOBALADDATOM);
}

extern "C" void QX_GLOBALFINDATOM(const DebugBlock* caller, const char* name, std::uint16_t* atom) try {
  static constexpr NameCall kCall{Entry::QX_GLOBALFINDATOM, "GlobalFindAtom",
                                  "GlobalFindAtom         (Name/Atom)", ">GlobalFindAtom        (Name/Atom)",
                                  &GlobalFindAtomA};
  atomByName(kCall, caller, name, atom);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GLOBALFINDATOM);
}
