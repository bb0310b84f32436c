// Wrappers of character tests and of the conversions between multibyte and wide-character text.
#include <algorithm>
#include <cwchar>

#include "runtime/entries.h"
#include "runtime/winapi/system_wrappers.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

constexpr std::size_t kTextShown = 20;
constexpr std::size_t kWideBytesShown = 15;

// An answer of 0 is an answer, not a failure: the line shows the character and the answer.
void characterTest(Frame& f, std::string_view function, std::string_view label, BOOL(WINAPI* test)(CHAR),
                   const char* character, std::int32_t* result) {
  f.preCall(function);
  *result = f.callOut([&] { return test(*character); });
  f.complete(true, label, {}, [&] {
    f.value(1, TraceValue::text(std::string_view(character, 1)));
    f.value(3, TraceValue::number(*result));
  });
}

// How many bytes of a multibyte text the trace may read: no more than the caller said it holds.
std::size_t shownTextBytes(std::int32_t count) {
  return count < 0 ? kTextShown : std::min<std::size_t>(kTextShown, static_cast<std::size_t>(count));
}

// How many bytes of a wide area the trace may read: its room, or the text and its ending zero.
std::size_t shownWideBytes(const void* wide, std::int32_t count) {
  if (!wide) return 0;
  const std::size_t units = count < 0 ? std::wcslen(static_cast<const wchar_t*>(wide)) + 1 : count;
  return std::min(kWideBytesShown, units * sizeof(wchar_t));
}

}  // namespace

extern "C" void QX_ISCHARALPHA(const DebugBlock* caller, const char* character, std::int32_t* result) {
  Frame f(caller, Entry::QX_ISCHARALPHA);
  characterTest(f, "IsCharAlpha", "IsCharAlpha            (Char/BOOL)", &IsCharAlphaA, character, result);
}

extern "C" void QX_ISCHARALPHANUMERIC(const DebugBlock* caller, const char* character,
                                      std::int32_t* result) try {
  Frame f(caller, Entry::QX_ISCHARALPHANUMERIC);
  characterTest(f, "IsCharAlphaNumeric", "IsCharAlphaNumeric     (Char/BOOL)", &IsCharAlphaNumericA,
                character, result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_ISCHARALPHANUMERIC);
}

// textBytes -1 converts up to and with the text's NUL; the result counts the wide characters written.
extern "C" void QX_MULTIBYTETOWIDECHAR(const DebugBlock* caller, const std::int32_t* codePage,
                                       const std::int32_t* flags, const char* text,
                                       const std::int32_t* textBytes, void* wide,
                                       const std::int32_t* wideRoom, std::int32_t* result) {
  Frame f(caller, Entry::QX_MULTIBYTETOWIDECHAR);
  f.preCall("MultiByteToWideChar");
  *result = f.callOut([&] {
    return MultiByteToWideChar(static_cast<UINT>(*codePage), static_cast<DWORD>(*flags), text, *textBytes,
                               static_cast<LPWSTR>(wide), *wideRoom);
  });
  f.complete(*result != 0, "MultiByteToWide (Buf/BufW/Code/rc)", ">MultiByteToWide  (Buf/BufW/CP/rc)", [&] {
    f.value(1, TraceValue::text(qv::winapi::itemText(text, shownTextBytes(*textBytes))));
    f.value(2, TraceValue::text(qv::winapi::starredBytes(wide, shownWideBytes(wide, *wideRoom))));
    f.value(3, TraceValue::hex(*codePage));
    f.value(4, TraceValue::number(*result));
  });
}

// The default character and the default-used flag may be null addresses.
extern "C" void QX_WIDECHARTOMULTIBYTE(const DebugBlock* caller, const std::int32_t* codePage,
                                       const std::int32_t* flags, const void* wide,
                                       const std::int32_t* wideCount, char* text,
                                       const std::int32_t* textRoom, const char* defaultCharacter,
                                       std::int32_t* defaultUsed, std::int32_t* result) {
  Frame f(caller, Entry::QX_WIDECHARTOMULTIBYTE);
  f.preCall("WideCharToMultiByte");
  *result = f.callOut([&] {
    return WideCharToMultiByte(static_cast<UINT>(*codePage), static_cast<DWORD>(*flags),
                               static_cast<LPCWSTR>(wide), *wideCount, text, *textRoom, defaultCharacter,
                               reinterpret_cast<LPBOOL>(defaultUsed));
  });
  f.complete(*result != 0, "WideCharToMulti (Buf/BufW/Code/rc)", ">WideCharToMulti  (Buf/BufW/CP/rc)", [&] {
    f.value(1, TraceValue::text(
                   qv::winapi::itemText(text, std::min<std::size_t>(kTextShown, std::max(*textRoom, 0)))));
    f.value(2, TraceValue::text(qv::winapi::starredBytes(wide, shownWideBytes(wide, *wideCount))));
    f.value(3, TraceValue::hex(*codePage));
    f.value(4, TraceValue::number(*result));
  });
}
