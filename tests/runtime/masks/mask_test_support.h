// What the mask tests share: a pinned LOCALE-INFO, masks built field by field, and calls of
// QV_MASK and QV_DEMASK whose result is checked as a hex dump of TEXT with the bytes after it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/entries.h"
#include "runtime/masks/field_mask.h"
#include "runtime/masks/mask_call.h"
#include "runtime/records/locale_info.h"

namespace qv::test {

// '/' month first, ':' 12-hour, '.' and ',', "-", "+", "$"; signs "1 )109": negative last digits
// ' ' to ')', positive '0' to '9'.
inline LocaleInfo pinnedLocale() {
  LocaleInfo l;
  std::memset(&l, 0, sizeof l);
  l.DATE_SEPARATOR = '/';
  l.DATE_ORDER = '0';
  l.TIME_SEPARATOR = ':';
  l.TIME_FORMAT = '0';
  l.DECIMAL_SEPARATOR = '.';
  l.THOUSANDS_SEPARATOR = ',';
  l.NEGATIVE_SIGN[0] = '-';
  l.POSITIVE_SIGN[0] = '+';
  l.CURRENCY_SYMBOL[0] = '$';
  std::memcpy(&l.PANEL3_BYTE_1, "1 )109", 6);
  return l;
}

// Minus zero '}', minus nine 'R', plus zero '{', plus nine 'I': the alternate sign mode.
inline LocaleInfo alternateSigns() {
  LocaleInfo l = pinnedLocale();
  std::memcpy(&l.PANEL3_BYTE_1, "1}R {I", 6);
  return l;
}

// A 1024-byte mask given by its leading bytes, the rest X'00'.
struct Mask {
  mask::FieldMask bytes{};
  Mask() = default;
  explicit Mask(std::string_view leading) { std::memcpy(bytes.BYTES, leading.data(), leading.size()); }
  Mask& at(std::size_t offset, std::string_view b) {
    std::memcpy(bytes.BYTES + offset, b.data(), b.size());
    return *this;
  }
  Mask& at(std::size_t offset, std::uint8_t b) {
    bytes.BYTES[offset] = b;
    return *this;
  }
};

// A numeric mask: option bytes, then separators, zero handling, signs, currency and the pool.
inline Mask numericMask(std::uint8_t options1 = 0, std::uint8_t options2 = 0) {
  Mask m;
  m.at(0, options1).at(1, options2);
  return m;
}

// A pattern mask: options, data indicator, pattern.
inline Mask patternMask(std::uint8_t options, char indicator, std::string_view pattern) {
  Mask m;
  m.at(0, options).at(1, static_cast<std::uint8_t>(indicator)).at(2, pattern);
  return m;
}

// A date or time mask: options and separator.
inline Mask dateTimeMask(std::uint8_t options, char separator = '\0') {
  Mask m;
  m.at(0, options).at(2, static_cast<std::uint8_t>(separator));
  return m;
}

inline std::string hexBytes(const char* p, std::size_t n) {
  std::string out;
  char b[4];
  for (std::size_t i = 0; i < n; ++i) {
    std::snprintf(b, sizeof b, "%02X", static_cast<unsigned char>(p[i]));
    out += (i ? " " : "") + std::string(b);
  }
  return out;
}

constexpr std::size_t kGuard = 8;
constexpr char kFiller = '#';

// TEXT as the caller passes it: 5000 bytes holding the input, '#' after it, and a guard beyond the
// 5000 bytes that no call may touch.
struct TextItem {
  std::vector<char> bytes = std::vector<char>(mask::kTextSize + kGuard, kFiller);
  explicit TextItem(std::string_view input) { std::memcpy(bytes.data(), input.data(), input.size()); }
  char* data() { return bytes.data(); }
  bool guardIntact() const {
    for (std::size_t i = mask::kTextSize; i < bytes.size(); ++i) {
      if (bytes[i] != kFiller) return false;
    }
    return true;
  }
};

struct MaskResult {
  std::string text;  // TEXT up to its first X'00'
  std::string dump;  // TEXT's bytes as a hex dump: the result, its X'00' and four bytes after
  std::int32_t rc = 0;
  std::vector<char> before;
  std::vector<char> after;

  // The dump that an exact result would give: the text, X'00', then the bytes as they were before.
  std::string expectedDump(std::string_view expected) const {
    std::vector<char> want(before);
    std::memcpy(want.data(), expected.data(), expected.size());
    want[expected.size()] = '\0';
    return hexBytes(want.data(), expected.size() + 5);
  }
  // True when no byte after the result's X'00' changed.
  bool restUnchanged() const {
    const std::size_t end = text.size() + 1;
    return std::equal(after.begin() + end, after.end(), before.begin() + end);
  }
};

// Each call takes its sign tables from the locale it passes, as after the display manager's start-up.
inline MaskResult runMask(bool format, std::string_view input, std::uint8_t dataType, std::int16_t length,
                          const LocaleInfo& locale, const Mask& mask) {
  QV_MASK_INIT();
  TextItem t(input);
  MaskResult r;
  r.before = t.bytes;
  const char type = static_cast<char>(dataType);
  r.rc = format ? QV_MASK(t.data(), &type, &length, &locale, &mask.bytes)
                : QV_DEMASK(t.data(), &type, &length, &locale, &mask.bytes);
  r.after = t.bytes;
  r.text = std::string(t.data(), strnlen(t.data(), mask::kTextSize));
  r.dump = hexBytes(t.data(), std::min<std::size_t>(r.text.size() + 5, mask::kTextSize + kGuard));
  EXPECT_TRUE(t.guardIntact()) << "a byte beyond the 5000 of TEXT was written";
  return r;
}

inline MaskResult formatted(std::string_view value, std::uint8_t dataType, std::int16_t length,
                            const Mask& mask = {}, const LocaleInfo& locale = pinnedLocale()) {
  return runMask(true, value, dataType, length, locale, mask);
}

// The typed text is passed ended by X'00'.
inline MaskResult parsed(std::string_view typed, std::uint8_t dataType, std::int16_t length,
                         const Mask& mask = {}, const LocaleInfo& locale = pinnedLocale()) {
  return runMask(false, std::string(typed) + '\0', dataType, length, locale, mask);
}

// The exact result: the text, its X'00', and every byte after it as it was.
#define EXPECT_MASK_TEXT(result, expected)                                \
  do {                                                                    \
    const auto& r_ = (result);                                            \
    EXPECT_EQ(r_.dump, r_.expectedDump(expected)) << "text: " << r_.text; \
    EXPECT_TRUE(r_.restUnchanged()) << "bytes after the result changed";  \
  } while (0)

}  // namespace qv::test
