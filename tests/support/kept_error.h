// The kept Windows error as the runtime hands it out, read the one way every test reads it:
// QK_GET_RC_INFO's code and text, and the code QX_GETLASTERROR gives a caller.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/debug_records.h"
#include "runtime/records/rc_info_record.h"

namespace qv::test {

struct KeptError {
  std::int32_t code;
  std::string text;       // trailing blanks removed
  std::string wholeText;  // all 255 characters as they stand
};

// The record is filled with '#' first: bytes 0 to 3 and 263 to 264 are the caller's and stay so.
inline KeptError keptError() {
  RcInfoRecord r;
  std::memset(&r, '#', sizeof r);
  QK_GET_RC_INFO(&r);
  EXPECT_EQ(std::string(r.CALLER_AREA, 4), "####") << "bytes 0 to 3 are the caller's";
  EXPECT_EQ(std::string(r.CALLER_TAIL, 2), "##") << "bytes 263 and 264 are the caller's";
  const std::string_view whole(r.ERROR_TEXT, sizeof r.ERROR_TEXT);
  return {r.ERROR_CODE, std::string(trimmed(whole)), std::string(whole)};
}

// GetLastError after Windows' own call, made as the entry makes it: the code a failing entry keeps.
template <class Call>
std::int32_t windowsErrorOf(Call call) {
  SetLastError(0);
  call();
  return static_cast<std::int32_t>(GetLastError());
}

inline std::int32_t lastErrorCode(const DebugBlock& caller) {
  std::int32_t code = -1;
  QX_GETLASTERROR(&caller, &code);
  return code;
}

}  // namespace qv::test
