// Validation of a validated edit's typed value against its list of values and ranges.
#include "runtime/panel/controls/validation.h"

#include <algorithm>

#include "common/fixed_text.h"
#include "runtime/masks/field_mask.h"
#include "runtime/panel/controls/control_calls.h"

namespace qv::controls {

namespace {

// Accepts a typed value when it lies within one of the entries of the control's list. The typed
// text and both ends of an entry are parsed under the same field form and turned into keys of
// equal length, so that plain string comparison decides. The entries passed on the way are
// gathered into the message that a refusal shows.
constexpr std::size_t kMessageLimit = 120;
constexpr std::size_t kCompareLength = 101;

// Numbers compare right-aligned in 18 digits.
std::string numericKey(const std::string& v) {
  // Zero padding makes text order agree with number order: "42" becomes 16 zeros and 42, and so
  // sorts below "100". Of a longer text the last 18 characters count.
  std::string t(trimmed(v));
  if (t.size() > 18) t = t.substr(t.size() - 18);
  return std::string(18 - t.size(), '0') + t;
}

std::string compareKey(const std::string& v, bool numeric) {
  if (numeric) return numericKey(v);
  std::string k = v;
  // Padding makes "AB" and "AB  " equal; whatever follows the first 101 characters is not
  // compared.
  k.resize(kCompareLength, ' ');
  return k;
}

std::string shownPart(const std::string& part) {
  return isBlank(part) ? std::string("Space") : std::string(firstWord(part));
}

}  // namespace

bool itemMatches(const ValidationItem& item, const std::string& value, bool numeric) {
  std::string low = compareKey(item.low, numeric), high = compareKey(item.high, numeric);
  // A range written backwards works too: 9-1 accepts the same values as 1-9.
  if (high < low) std::swap(low, high);
  const std::string v = compareKey(value, numeric);
  return low <= v && v <= high;
}

std::optional<std::string> validate(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                                    const Control& c, const std::string& typed) {
  if (context.cell != nullptr) context.cell->WC_ERROR_CONTROL = 0;
  const ValueForm form = fieldForm(c);
  const std::string value = parseText(trace, context, parts, c, form, typed);
  const bool numeric = static_cast<std::uint8_t>(c.dataType) <= mask::kMaxDecimals;
  const auto* record = c.record<ValidationRuntimeRecord>();
  const char separator = record != nullptr ? record->LIST_RANGE_SEP : '-';
  trace.line("Validation  (Raw string/Size/Base) ", TraceValue::text(typed.substr(0, 20)),
             TraceValue::number(form.length));
  std::string message;
  for (int i = 1; i <= c.list.slots(); ++i) {
    if (c.list.emptySlot(i)) continue;
    const auto slot = c.list.item(i);
    const std::string text(reinterpret_cast<const char*>(slot.data()), slot.size());
    const std::size_t at = text.find(separator);
    const std::string lowPart = text.substr(0, at);
    // From 119 characters on nothing more is added to the message, but the remaining slots are
    // still tested.
    if (message.size() + 1 < kMessageLimit) message += " " + shownPart(lowPart);
    ValidationItem item;
    item.low = parseQuietly(trace, context, parts, form, std::string(trimmed(lowPart)));
    if (at == std::string::npos) {
      item.high = item.low;
    } else {
      const std::string highPart = text.substr(at + 1);
      if (message.size() + 1 < kMessageLimit)
        message += isBlank(highPart) ? std::string(" Space") : separator + std::string(firstWord(highPart));
      item.high = parseQuietly(trace, context, parts, form, std::string(trimmed(highPart)));
    }
    if (itemMatches(item, value, numeric)) {
      trace.line("VALIDATION PASSED                  ");
      return value;
    }
  }
  // Reached also when the list has no filled slot, so an empty list refuses every value.
  showFieldError(trace, context, parts, c, message);
  trace.line("VALIDATION FAILED                  ");
  beep(trace, MB_ICONASTERISK);
  if (context.cell != nullptr) context.cell->WC_ERROR_CONTROL = static_cast<std::uint32_t>(itemOf(c.window));
  // Posted, not sent, so the focus returns to this control only after the current message has been
  // dealt with.
  post(trace, context.window, WM_NEXTDLGCTL, itemOf(c.window), TRUE);
  return std::nullopt;
}

}  // namespace qv::controls
