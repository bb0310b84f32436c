// The mask program QV_MASK: its entries QV_MASK (format a value for display), QV_DEMASK (parse typed
// text into the value) and QV_MASK_INIT (recompute the sign tables), with the common call steps.
#include <algorithm>
#include <cstring>

#include "runtime/entries.h"
#include "runtime/masks/mask_call.h"

namespace qv::mask {

// What the entries promise their callers is what the program reads and writes.
static_assert(kMaskSize == kMaskCallMaskLength && kTextSize == kMaskCallTextLength);

namespace {

struct MaskProgram {
  ProgramTrace trace{"QV_MASK", "254", QV_BUILD_STAMP};
  SignTables signs;
  bool signsPending = true;  // until the first call and after QV_MASK_INIT
};

MaskProgram& program() {
  static MaskProgram p;
  return p;
}

enum class Direction { Format, Parse };

using Formatter = void (*)(const MaskCall&);
using Parser = std::int32_t (*)(const MaskCall&);

struct Kind {
  Formatter format;
  Parser parse;
};

// The mask kind of a data-type code; none for codes that leave TEXT as it is ('T', 'H', others).
const Kind* kindOf(std::uint8_t dataType) {
  static constexpr Kind kNumeric{formatNumeric, parseNumeric};
  static constexpr Kind kDate{formatDate, parseDate};
  static constexpr Kind kTime{formatTime, parseTime};
  static constexpr Kind kInsertion{formatInsertion, parseInsertion};
  static constexpr Kind kSymbolic{formatSymbolic, parseSymbolic};
  if (dataType <= kMaxDecimals) return &kNumeric;
  switch (dataType) {
    case type::kDate:
    case type::kPickerDate:
      return &kDate;
    case type::kTime:
      return &kTime;
    case type::kAnyCharacters:
    case type::kAlphabetic:
    case type::kAlphanumeric:
    case type::kDigits:
      return &kInsertion;
    case type::kSymbolic:
      return &kSymbolic;
    default:
      return nullptr;
  }
}

std::int32_t run(Direction direction, char* text, const char* dataType, const std::int16_t* length,
                 const LocaleInfo* locale, const void* mask) {
  MaskProgram& p = program();
  p.trace.registerOnce();
  const bool format = direction == Direction::Format;
  p.trace.line(format ? "Masker OutBound (FldLng)" : "Masker InBound (FldLng)", TraceValue::number(*length));
  if (p.signsPending) {
    p.signs = SignTables(*locale);
    p.signsPending = false;
  }
  if (*length <= 0) {
    p.trace.line(format ? "MASK called with zero length !!" : "DEMASK Called with zero length !!");
    return kNoLength;
  }
  std::int32_t rc = kDone;
  if (const Kind* kind = kindOf(static_cast<std::uint8_t>(*dataType))) {
    // TEXT holds 5000 bytes: a longer length is taken as the whole of it.
    const MaskCall call{text,
                        static_cast<std::uint8_t>(*dataType),
                        std::min<int>(*length, kTextSize),
                        *locale,
                        mask,
                        p.signs,
                        p.trace};
    if (format) {
      kind->format(call);
    } else {
      rc = kind->parse(call);
    }
  }
  p.trace.line("Masker Result (Rc,FldLng)", TraceValue::number(rc), TraceValue::number(*length));
  return rc;
}

}  // namespace

// A value that fills all of TEXT has no room for the X'00' after it.
void MaskCall::setResult(std::string_view result) const {
  const std::size_t n = std::min<std::size_t>(result.size(), kTextSize);
  std::memmove(text, result.data(), n);
  if (n < kTextSize) text[n] = '\0';
}

}  // namespace qv::mask

// QV_MASK's return code is always 0; QV_DEMASK's tells of cut digits and invalid dates or times.
extern "C" std::int32_t QV_MASK(char* text, const char* dataType, const std::int16_t* length,
                                const qv::LocaleInfo* locale, const void* mask) try {
  qv::mask::run(qv::mask::Direction::Format, text, dataType, length, locale, mask);
  return 0;
} catch (...) {
  return 0;
}

extern "C" std::int32_t QV_DEMASK(char* text, const char* dataType, const std::int16_t* length,
                                  const qv::LocaleInfo* locale, const void* mask) try {
  return qv::mask::run(qv::mask::Direction::Parse, text, dataType, length, locale, mask);
} catch (...) {
  // The value could not be taken, as when no length was given.
  return qv::mask::kNoLength;
}

extern "C" void QV_MASK_INIT() {
  qv::mask::program().signsPending = true;
}
