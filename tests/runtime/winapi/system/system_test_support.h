// What the tests of the system family share: a way to leave a known error kept before a case, and
// the forms in which trace values show in the event log.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/kept_error.h"
#include "tests/support/records.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/trace_values.h"

namespace qv::test {

// Leaves ERROR_PATH_NOT_FOUND kept by an entry that keeps every failure (an open in a folder that
// does not exist), so that a case can tell whether a later failure replaced it.
inline void keepPathNotFound(const DebugBlock& caller) {
  const std::int32_t access = GENERIC_READ, share = 0, disposition = OPEN_EXISTING, flags = 0, none = 0;
  std::int32_t handle = 0;
  QX_CREATEFILE(&caller, "C:\\no such folder h14\\none.txt\0", &access, &share, nullptr, &disposition, &flags,
                &none, &handle);
  ASSERT_EQ(keptError().code, ERROR_PATH_NOT_FOUND);
}

// Leaves ERROR_ALREADY_EXISTS kept (a directory made twice), for cases whose own failures may give
// ERROR_PATH_NOT_FOUND.
inline void keepAlreadyExists() {
  std::int32_t result = 0;
  QK_CREATEDIRECTORY("C:\\windows\0", nullptr, &result);
  ASSERT_EQ(keptError().code, ERROR_ALREADY_EXISTS);
}

// A value shown in hexadecimal, whatever its digits.
inline bool isHexShown(const std::string& value) {
  if (value.size() < 11 || value[0] != ' ' || value[5] != ' ' || value[10] != 'h') return false;
  for (int i : {1, 2, 3, 4, 6, 7, 8, 9}) {
    if (!std::isxdigit(static_cast<unsigned char>(value[i])) ||
        std::islower(static_cast<unsigned char>(value[i])))
      return false;
  }
  return true;
}

// The label and the value fields of a line as the one 115-character text of a composed line.
inline std::string composedText(const LogLine& l) {
  return l.label + l.values;
}

// A fixed-width text item as a caller declares it: the text, then the filler up to its width.
inline std::vector<char> textItem(std::string_view text, std::size_t width, char filler = '\0') {
  std::vector<char> item(width, filler);
  std::memcpy(item.data(), text.data(), std::min(text.size(), width));
  return item;
}

}  // namespace qv::test
