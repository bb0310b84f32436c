// The font dialog of the services call over a FONT-ENTRY, and the entry's LOGFONT form.
#include "editor/model/font_choice.h"

#include <cstring>
#include <span>

#include "runtime/records/services/service_calls.h"

namespace qv::model {
namespace {

// Converts a font entry to the 60 bytes of a LOGFONT and back, and runs the font dialog over those
// bytes. chooseControlFont encodes the entry to show, lets the dialog work on the buffer, then
// decodes the same buffer into the result and derives the needed height from it. logFontBytes and
// fontEntryOf have to agree on every offset, or a font changes on its way through the dialog.
constexpr std::int32_t kGivenFont = 0x40;  // CF_INITTOLOGFONTSTRUCT
constexpr std::uint8_t kItalic = 0x80, kUnderline = 0x40, kStrikeOut = 0x20;

void putWord(std::uint8_t* at, std::int32_t v) { std::memcpy(at, &v, 4); }
// Keeps the low 16 bits of the 32-bit field, so only values from -32768 to 32767 come back
// unchanged.
std::int16_t word(const std::uint8_t* at) {
  std::int32_t v = 0;
  std::memcpy(&v, at, 4);
  return static_cast<std::int16_t>(v);
}

// Halves away from zero, as every other measure of the editor rounds.
int nearestOf(std::int64_t value, std::int64_t multiplier, std::int64_t divisor) {
  // Division truncates toward zero, so the rounding is done on the magnitude and the sign put back
  // afterwards: 10 x 3 / 4 = 7.5 becomes (60 + 4) / 8 = 8, and -10 gives -8.
  const std::int64_t n = value * multiplier, q = (2 * (n < 0 ? -n : n) + divisor) / (2 * divisor);
  return static_cast<int>(n < 0 ? -q : q);
}

}  // namespace

void logFontBytes(const FontEntry& f, std::uint8_t (&b)[60]) {
  // The name copy below fills bytes 28 to 58 only; this clearing leaves byte 59 as the closing
  // NUL.
  std::memset(b, 0, sizeof b);
  putWord(b, f.FNT_HEIGHT);
  putWord(b + 4, f.FNT_WIDTH);
  putWord(b + 8, f.FNT_ESCAPEMENT);
  putWord(b + 12, f.FNT_ORIENTATION);
  putWord(b + 16, f.FNT_WEIGHT);
  b[20] = (f.FNT_BIT_SWITCHES & kItalic) != 0;
  b[21] = (f.FNT_BIT_SWITCHES & kUnderline) != 0;
  b[22] = (f.FNT_BIT_SWITCHES & kStrikeOut) != 0;
  b[23] = f.FNT_CHARSET;
  b[24] = f.FNT_OUTPRECISION;
  b[25] = f.FNT_CLIPPRECISION;
  b[26] = f.FNT_QUALITY;
  b[27] = f.FNT_PITCHANDFAMILY;
  std::memcpy(b + 28, f.FNT_FACENAME, 31);
}

FontEntry fontEntryOf(const std::uint8_t (&b)[60]) {
  FontEntry f{};
  f.FNT_HEIGHT = word(b);
  f.FNT_WIDTH = word(b + 4);
  f.FNT_ESCAPEMENT = word(b + 8);
  f.FNT_ORIENTATION = word(b + 12);
  f.FNT_WEIGHT = word(b + 16);
  // Any nonzero effect byte sets its bit: italic and strikeout together give 0x80 | 0x20 = 0xA0.
  f.FNT_BIT_SWITCHES = static_cast<std::uint8_t>((b[20] ? kItalic : 0) | (b[21] ? kUnderline : 0) | (b[22] ? kStrikeOut : 0));
  f.FNT_CHARSET = b[23];
  f.FNT_OUTPRECISION = b[24];
  f.FNT_CLIPPRECISION = b[25];
  f.FNT_QUALITY = b[26];
  f.FNT_PITCHANDFAMILY = b[27];
  std::memcpy(f.FNT_FACENAME, b + 28, sizeof f.FNT_FACENAME);
  f.FNT_FACENAME[sizeof f.FNT_FACENAME - 1] = '\0';
  return f;
}

std::optional<ChosenFont> chooseControlFont(std::int32_t flags, const FontEntry* shown, std::int32_t colour) {
  std::uint8_t bytes[60] = {};
  if (shown != nullptr) logFontBytes(*shown, bytes);
  std::int32_t chosenColour = colour;
  // Without a font to show the buffer is all zeros, so the flag that makes the dialog start from
  // it is left out.
  if (!wapi::chooseFont(flags | (shown != nullptr ? kGivenFont : 0), std::span<std::uint8_t, 60>(bytes), &chosenColour))
    return std::nullopt;
  ChosenFont c;
  c.font = fontEntryOf(bytes);
  c.colour = chosenColour;
  // A negative LOGFONT height is a character height, hence the change of sign: -16 gives 12, and
  // -13 gives 9.75, rounded to 10.
  c.neededHeight = nearestOf(-c.font.FNT_HEIGHT, 3, 4);
  return c;
}

}  // namespace qv::model
