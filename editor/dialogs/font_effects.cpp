// QVE-FEFF: the slant (escapement in tenths of a degree, shown in whole degrees) and the weight of a
// control's font in the dialog PQVEFEFF.
#include "editor/dialogs/font_effects.h"

#include <cstdint>
#include <optional>
#include <string>

#include "common/display_number.h"
#include "editor/dialogs/panels/PQVEFEFF.h"
#include "floor/compiled_panel.h"

namespace qv::dialogs {
namespace {

namespace P = PQVEFEFF;
static_assert(P::FEFF_SLANT.area == 4 && P::FEFF_SLANT.offset == 0 && P::FEFF_SLANT.length == 3);
static_assert(P::FEFF_WEIGHT.area == 4 && P::FEFF_WEIGHT.offset == 3 && P::FEFF_WEIGHT.length == 4);
static_assert(P::PQVEFEFF_OK == 1 && P::PQVEFEFF_CANCEL == 2);

constexpr int kSlantLimit = 360;
constexpr int kLightest = 101, kBoldest = 1000;
// A negative display number carries its sign in the zone of its last digit ('p' for -0 to 'y'
// for -9), as the copybook compiler writes the panel's values and the runtime reads them back.
constexpr char kNegativeZone = 0x40;

std::string signedField(int value, std::size_t width) {
  std::string digits = zeroPadded(value < 0 ? -value : value, static_cast<int>(width));
  if (value < 0) digits.back() = static_cast<char>(digits.back() + kNegativeZone);
  return digits;
}

// The value of a signed display field; nothing when it holds anything but digits and a signed last digit.
std::optional<int> signedFieldValue(std::string digits) {
  if (digits.empty()) return std::nullopt;
  const bool negative = digits.back() >= '0' + kNegativeZone && digits.back() <= '9' + kNegativeZone;
  if (negative) digits.back() = static_cast<char>(digits.back() - kNegativeZone);
  const std::optional<std::int64_t> v = digitsValue(digits);
  if (!v) return std::nullopt;
  return static_cast<int>(negative ? -*v : *v);
}

void editEffects(model::FontEntry& font) {
  if (!model::hasOwnFont(font)) return;
  CompiledPanel d(P::kAreas);
  d.put(P::FEFF_SLANT, signedField(font.FNT_ESCAPEMENT / 10, P::FEFF_SLANT.length));
  d.put(P::FEFF_WEIGHT, zeroPadded(font.FNT_WEIGHT < 0 ? 0 : font.FNT_WEIGHT, P::FEFF_WEIGHT.length));
  for (;;) {
    const std::int16_t event = d.show(DisplayOption::kDisplay);
    if (event == P::PQVEFEFF_OK) {
      const std::optional<int> slant = signedFieldValue(d.bytes(P::FEFF_SLANT));
      if (slant && *slant >= -kSlantLimit && *slant <= kSlantLimit)
        font.FNT_ESCAPEMENT = static_cast<std::int16_t>(*slant * 10);
      const std::optional<std::int64_t> weight = digitsValue(d.bytes(P::FEFF_WEIGHT));
      if (weight && *weight >= kLightest && *weight <= kBoldest) font.FNT_WEIGHT = static_cast<std::int16_t>(*weight);
      break;
    }
    if (event == P::PQVEFEFF_CANCEL || event == P::PQVEFEFF_EVENT_CLOSE_WINDOW ||
        event == P::PQVEFEFF_EVENT_CLOSE_AND_STOP)
      break;
  }
  d.show(DisplayOption::kClose);
}

}  // namespace
}  // namespace qv::dialogs

extern "C" void QVE_FEFF(qv::model::FontEntry* font) try {
  qv::dialogs::editEffects(*font);
} catch (...) {
}
