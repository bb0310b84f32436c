// What the tests of the services family share: a known error left kept before a case, fixed-size
// items as a COBOL caller passes them, and the forms in which trace values show in the event log.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/items.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/traced_run.h"
#include "tests/support/kept_error.h"
#include "tests/support/records.h"
#include "tests/support/trace_values.h"

namespace qv::test {

// The system's text for a code, as the wrappers keep it.
inline std::string systemText(DWORD code) {
  char text[1024] = {};
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text, 512,
                 nullptr);
  return std::string(trimmed(std::string_view(text)));
}

// The system's text as an error line shows it: each CR LF as one blank.
inline std::string shownText(DWORD code) {
  std::string text = systemText(code);
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, " ");
  return std::string(trimmed(text));
}

// Leaves ERROR_INVALID_HANDLE kept by an entry that keeps every failure, so that a case can tell
// whether a later failure replaced it.
constexpr std::int32_t kNoKey = 0x12345;
inline void keepInvalidHandle(const DebugBlock& caller) {
  std::int32_t rc = 0;
  QX_REGCLOSEKEY(&caller, &kNoKey, &rc);
  ASSERT_EQ(keptError().code, ERROR_INVALID_HANDLE);
  ASSERT_EQ(lastErrorCode(caller), ERROR_INVALID_HANDLE);
}

// A fixed-size text item of the caller: the text, X'00', then X'00' to the item's end.
template <std::size_t N>
struct TextItem {
  char bytes[N];
  explicit TextItem(std::string_view text = {}, char fill = '\0') {
    std::memset(bytes, fill, N);
    std::memcpy(bytes, text.data(), std::min(text.size(), N));
    if (text.size() < N) bytes[text.size()] = '\0';
  }
  operator char*() { return bytes; }
  std::string_view text() const { return untilNul(bytes, N); }
  // The first n bytes as they stand, as a trace line shows them.
  std::string head(std::size_t n) const { return std::string(bytes, n); }
};

// A UTF-16 text item.
template <std::size_t N>
struct WideItem {
  wchar_t chars[N] = {};
  explicit WideItem(std::string_view text) {
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), chars, N - 1);
  }
  operator const wchar_t*() const { return chars; }
};

inline std::string label(std::string_view text) {
  return padded(text, 35);
}

}  // namespace qv::test
