// The panel tester's names of the returned events, the count of a looping hot field and the
// sample data of the fields.
#include "editor/design/tester_events.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "editor/model/menu_table.h"
#include "runtime/records/control_entries.h"

namespace qv::design {
namespace {

// The suffix of a hot event's name by its kind (the thousands of the event): the field's change,
// selection, entry, focus and, for the negative events, the item's.
struct HotKind {
  int kind;
  char suffix;
};
constexpr HotKind kHotKinds[] = {{1, 'H'}, {2, 'S'}, {3, 'E'}, {4, 'F'}, {7, 'I'}};

constexpr std::string_view kSampleText = "Iligitimi non Carborundum - ";
constexpr std::string_view kSplashPicture = "qvsplash";
constexpr std::string_view kProgressSample = "075";

bool isHot(int event) { return (event >= 1001 && event <= 4999) || (event >= -6999 && event <= -6001); }
bool isSystem(int event) { return event >= 8000 && event <= 8899; }

std::string numbered(std::string_view text, int event) { return std::string(text) + std::to_string(event); }

// The first element with this id and a usable name wins; blank names and the no-name marker are
// passed over. Without a match, event 42 becomes "Event Id 00042".
std::string menuName(int event, const model::PanelHeaderRecord& header, const model::MenuTable& menus) {
  const int count = std::clamp<int>(header.P2_MENU_ITEM_COUNT, 0, model::kMenuElementLimit);
  for (int e = 0; e < count; ++e) {
    const model::MenuElement& m = menus.ELEMENTS[e];
    const std::string_view name = trimmed(m.ME_88_NAME);
    if (m.P2_ME_ID == event && holdsText(name) && name != model::kNoConditionName) return std::string(name);
  }
  char digits[8];
  std::snprintf(digits, sizeof digits, "%05d", event);
  return std::string("Event Id ") + digits;
}

// Splits the event into kind and field number: 2015 is kind 2, field 15, and gives that field's
// data name with "-S". Negative events are set to kind 7 outright, so -6015 gives field 15 with
// "-I" although its thousands are 6.
std::string hotName(int event, const model::PanelHeaderRecord& header, const model::ControlTable& controls) {
  const int plain = event < 0 ? -event : event;
  const int kind = event < 0 ? 7 : plain / 1000, field = plain % 1000;
  const HotKind* k = std::find_if(std::begin(kHotKinds), std::end(kHotKinds), [&](const HotKind& h) { return h.kind == kind; });
  const int count = std::clamp<int>(header.P2_CONTROL_COUNT, 0, model::kControlLimit);
  // A field number of 0, as in 2000, matches no control and falls through to the numbered text.
  // The test of k guards the use of its suffix.
  for (int n = 0; n < count && field > 0 && k != std::end(kHotKinds); ++n) {
    const model::ControlRecord& c = controls.CONTROLS[n];
    if (c.P2_C_ATTRIB_NUMB == field) return std::string(trimmed(c.CTL_DATA_NAME)) + "-" + k->suffix;
  }
  return numbered("HOT Event Id ", event);
}

// The ranges do not overlap. Numbers in the gaps between them, such as 1000 or 5950, end at the
// plain "Event Id" text.
std::string nameOf(int event, const model::PanelHeaderRecord& header, const model::ControlTable& controls,
                   const model::MenuTable& menus) {
  if ((event >= 1 && event <= 999) || (event >= 7001 && event <= 7998)) return menuName(event, header, menus);
  if (isHot(event)) return hotName(event, header, controls);
  if (event >= 5001 && event <= 5899) return numbered("Special Event Id ", event);
  if (event >= 6001 && event <= 6999) return numbered("Selector Event Id ", event);
  if (event == 8902) return "Timeout Event!";
  if (isSystem(event)) return numbered("System Event Id ", event);
  return numbered("Event Id ", event);
}

// The text must not be empty, since its size is the divisor. A 30-byte field gets the 28
// characters of the sample text and then "Il".
void repeatOver(unsigned char* at, std::size_t length, std::string_view text) {
  for (std::size_t k = 0; k < length; ++k) at[k] = static_cast<unsigned char>(text[k % text.size()]);
}

}  // namespace

std::string testerEventName(std::int16_t event, const model::PanelHeaderRecord& header,
                            const model::ControlTable& controls, const model::MenuTable& menus) {
  std::string name = nameOf(event, header, controls, menus);
  if (name.size() > kEventNameWidth) name.resize(kEventNameWidth);
  return name;
}

// Events that are neither hot nor system return before last_ is set, so in 1015, 42, 1015 the
// second 1015 still counts as a repeat.
void RepeatCount::see(std::int16_t event) {
  if (!isHot(event) && !isSystem(event)) return;
  if (event == last_) ++count_;
  last_ = event;
}

void fillSampleData(const model::PanelHeaderRecord& header, const model::ControlTable& controls,
                    unsigned char* panel4, std::size_t length) {
  const int count = std::clamp<int>(header.P2_CONTROL_COUNT, 0, model::kControlLimit);
  for (int n = 0; n < count; ++n) {
    const model::ControlRecord& c = controls.CONTROLS[n];
    // The data pointer counts from 1, with 0 for no data: pointer 11 and size 5 fill bytes 10 to
    // 14 of the area. Testing for 0 first keeps the unsigned at - 1 from wrapping.
    const std::size_t size = c.P2_C_DATA_LENGTH, at = c.P2_C_DATA_POINTER;
    // Only a field that lies wholly inside the area is filled.
    if (size == 0 || at == 0 || at - 1 + size > length) continue;
    unsigned char* field = panel4 + at - 1;
    const char kind = c.P2_C_DATA_TYPE;
    // The control type is looked at before the data type, so images and progress bars get their
    // own samples whatever their data type. An image field holds X'FF', then the picture's name,
    // then zeros; a field of one byte holds just the X'FF'.
    if (c.P2_C_CONTROL_TYPE == ControlType::kStaticImage) {
      std::memset(field, 0, size);
      field[0] = 0xFF;
      std::memcpy(field + 1, kSplashPicture.data(), std::min(size - 1, kSplashPicture.size()));
    } else if (c.P2_C_CONTROL_TYPE == ControlType::kProgress) {
      // At most three bytes are written; the rest of a longer field stays as the caller left it.
      std::memcpy(field, kProgressSample.data(), std::min(size, kProgressSample.size()));
    } else if (kind == 'A' || kind == 'B' || kind == 'C' || kind == '9' || kind == 'H') {
      repeatOver(field, size, kSampleText);
    } else if (kind == 'S' || (kind >= 0 && kind <= 18)) {
      // Fills the field with the digit character "5", not the value 5. Fields of other data types
      // are left untouched.
      std::memset(field, '5', size);
    }
  }
}

}  // namespace qv::design
