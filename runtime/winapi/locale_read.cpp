// The locale read of the display manager's start-up: one GetLocaleInfo call per LOCALE-INFO item,
// with the system's own default for an item the locale does not give.
#include "runtime/winapi/locale_read.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

#include "runtime/entries.h"

namespace qv {
namespace {

// Where a locale item goes: a single character, or the first 16 bytes of the text.
struct LocaleItem {
  std::int32_t type;
  std::size_t offset;
  std::size_t width;
  std::string_view fallback;
};

// In the order the items are asked for.
constexpr LocaleItem kItems[] = {
    {LOCALE_SDECIMAL, offsetof(LocaleInfo, DECIMAL_SEPARATOR), 1, "."},
    {LOCALE_SDATE, offsetof(LocaleInfo, DATE_SEPARATOR), 1, "/"},
    {LOCALE_STIME, offsetof(LocaleInfo, TIME_SEPARATOR), 1, ":"},
    {LOCALE_STHOUSAND, offsetof(LocaleInfo, THOUSANDS_SEPARATOR), 1, ","},
    {LOCALE_SCURRENCY, offsetof(LocaleInfo, CURRENCY_SYMBOL), 16, "$"},
    {LOCALE_SNEGATIVESIGN, offsetof(LocaleInfo, NEGATIVE_SIGN), 16, "-"},
    {LOCALE_SPOSITIVESIGN, offsetof(LocaleInfo, POSITIVE_SIGN), 16, "+"},
    {LOCALE_IDATE, offsetof(LocaleInfo, DATE_ORDER), 1, "0"},
    {LOCALE_ITIME, offsetof(LocaleInfo, TIME_FORMAT), 1, "0"},
};

constexpr char kNoBreakSpace = '\xA0';

void store(std::span<char> field, std::string_view value) {
  std::memset(field.data(), 0, field.size());
  std::memcpy(field.data(), value.data(), std::min(field.size(), value.size()));
}

}  // namespace

void readLocaleInfoOf(LocaleInfo& info, std::int32_t locale, const DebugBlock& caller) {
  auto* bytes = reinterpret_cast<char*>(&info);
  for (const LocaleItem& item : kItems) {
    char buffer[80] = {};
    const std::int32_t size = sizeof buffer;
    std::int32_t length = 0;
    QX_GETLOCALEINFO(&caller, &locale, &item.type, buffer, &size, &length);
    // A length of 1 is the terminator alone: the locale has no such item.
    const bool given = length > 1;
    const std::string_view value = given ? std::string_view(buffer, sizeof buffer) : item.fallback;
    store(std::span<char>(bytes + item.offset, item.width), value);
  }
  if (info.THOUSANDS_SEPARATOR == kNoBreakSpace) info.THOUSANDS_SEPARATOR = ' ';
}

void readLocaleInfo(LocaleInfo& info, const DebugBlock& caller) {
  std::int32_t locale = 0;
  QX_GETUSERDEFAULTLCID(&caller, &locale);
  readLocaleInfoOf(info, locale, caller);
}

}  // namespace qv
