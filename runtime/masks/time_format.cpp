// Formatting a time value through the Windows time format of the user's locale, with a picture
// built from the mask: 24-hour or 12-hour with the AM/PM marker, seconds for 6-digit values.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "runtime/entries.h"
#include "runtime/entries/internal/win_system.h"
#include "runtime/masks/date_time_fields.h"
#include "runtime/masks/mask_call.h"

namespace qv::mask {
namespace {

constexpr std::int32_t kFormatBufferSize = 1024;

// The picture built last, ended by X'00'. A mask that asks for no picture of its own formats with
// it; before any picture was built such a mask gets the locale's own time format.
char lastPicture[24];

// HH'sep'mm'sep'ss, or hh'sep'mm'sep'ss' 'tt on the 12-hour clock; seconds for 6-digit values.
void buildPicture(bool hours24, bool seconds, char separator) {
  char* p = lastPicture;
  const auto add = [&](const char* part) {
    std::memcpy(p, part, std::strlen(part));
    p += std::strlen(part);
  };
  const char quoted[] = {'\'', separator, '\'', '\0'};
  add(hours24 ? "HH" : "hh");
  add(quoted);
  add("mm");
  if (seconds) {
    add(quoted);
    add("ss");
  }
  if (!hours24) add("' 'tt");
  *p = '\0';
}

}  // namespace

void formatTime(const MaskCall& call) {
  const auto& mask = call.maskAs<DateTimeMask>();
  const char separator = mask.SEPARATOR ? mask.SEPARATOR : call.locale.TIME_SEPARATOR;
  const bool seconds = timeHasSeconds(call.length);
  SYSTEMTIME st{};
  st.wYear = 1980;
  st.wMonth = 1;
  st.wDay = 1;
  // The value's digits, and those the layout reads even when the field is shorter than it.
  const int checked = std::min(std::max(call.length, seconds ? 6 : 4), kTextSize);
  if (allDigits(std::string_view(call.text, checked))) {
    st.wHour = static_cast<WORD>(*twoDigits(call.text));
    st.wMinute = static_cast<WORD>(*twoDigits(call.text + 2));
    if (seconds) st.wSecond = static_cast<WORD>(*twoDigits(call.text + 4));
  }

  std::int32_t flags = 0;
  if (!(mask.OPTIONS_1 & time::kNoPicture)) {
    const bool hours24 = (mask.OPTIONS_1 & time::k24Hour) != 0;
    buildPicture(hours24, seconds, separator);
    if (hours24) flags = TIME_NOTIMEMARKER | TIME_FORCE24HOURFORMAT;
  }
  if (st.wHour == 0 && st.wMinute == 0 && st.wSecond == 0 && (mask.OPTIONS_1 & time::kBlankWhenZero)) {
    call.setResult({});
    return;
  }
  if (call.length == 4) flags |= TIME_NOSECONDS;

  const std::int32_t locale = win::getUserDefaultLcid(call.trace.block());
  char text[kFormatBufferSize + 1] = {};
  const char* picture = lastPicture[0] ? lastPicture : nullptr;
  win::getTimeFormat(call.trace.block(), locale, flags, &st, picture, text, kFormatBufferSize);
  call.setResult(text);
}

}  // namespace qv::mask
