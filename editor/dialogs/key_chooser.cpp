// QXCHGKEY: the key list of PQVEKEYS built from the key table, the warning of the selected key
// shown after every return, and the choice handed back on OK. The Alt check box only redisplays.
#include "editor/dialogs/key_chooser.h"

#include <cstring>

#include "common/fixed_text.h"
#include "editor/dialogs/panels/PQVEKEYS.h"
#include "editor/model/key_equivalents.h"
#include "editor/model/key_table.h"
#include "floor/compiled_panel.h"

namespace qv::dialogs {
namespace {

namespace P = PQVEKEYS;
static_assert(P::KEYS_LIST_ITM.count == model::kAcceleratorLineCount &&
              P::KEYS_LIST_ITM.length == model::kAcceleratorLineWidth);
static_assert(P::KEYS_WARNING.length == model::kKeyMessageWidth);
static_assert(P::PQVEKEYS_OK == 7001 && P::PQVEKEYS_CANCEL == 7002);

constexpr std::string_view kNoKeyRow = "NoKbd Equivalence";
constexpr std::string_view kSomeLost =
    "Note: Some Windows interface functionality will be unavailable if you select this key.";
constexpr std::string_view kCriticalLost =
    "Warning: Critical Windows keyboard functions will be unavailable if you select this key.";

std::string_view warningOf(char flag) {
  return flag == 'S' ? kSomeLost : flag == 'R' ? kCriticalLost : std::string_view{};
}

// Row 1 is "NoKbd Equivalence", row k + 2 the table's key k; the key passed in is selected.
void buildRows(const CompiledPanel& d, int current) {
  std::memset(d.at(P::KEYS_LIST_LISTBOX), 0, P::KEYS_LIST_LISTBOX.length);
  d.setNumber(P::KEYS_LIST_MAX, model::kAcceleratorLineCount);
  d.put(P::KEYS_LIST_ITM, kNoKeyRow, 1);
  const auto keys = model::keyTable();
  for (int k = 0; k < model::kKeyCount; ++k) {
    d.put(P::KEYS_LIST_ITM, model::acceleratorLineText(keys[k]), k + 2);
    if (current != 0 && keys[k].number == current) {
      d.setFlag(P::KEYS_LIST_SEL, 'S', k + 2);
      d.put(P::KEYS_WARNING, warningOf(keys[k].flag));
    }
  }
}

// The row the user selected: 0 for "NoKbd Equivalence", k + 1 for key k, -1 for none.
int selectedRow(const CompiledPanel& d) {
  for (int row = 1; row <= model::kAcceleratorLineCount; ++row)
    if (d.flag(P::KEYS_LIST_SEL, row) == 'S') return row - 1;
  return -1;
}

bool ends(std::int16_t event) {
  return event == P::PQVEKEYS_OK || event == P::PQVEKEYS_CANCEL || event == P::PQVEKEYS_EVENT_CLOSE_WINDOW ||
         event == P::PQVEKEYS_EVENT_CLOSE_AND_STOP || event == 0;
}

void chooseKey(std::int16_t& number, char* name) {
  CompiledPanel d(P::kAreas);
  d.put(P::KEYS_WARNING, "");
  buildRows(d, number);
  int chosen = 0;  // the key number the selection stands for
  std::int16_t event = 0;
  for (;;) {
    event = d.show(DisplayOption::kDisplay);
    d.put(P::KEYS_WARNING, "");
    const int row = selectedRow(d);
    chosen = 0;
    if (row >= 1 && row <= model::kKeyCount) {
      const model::KeyEquivalent& key = model::keyTable()[row - 1];
      chosen = key.number;
      d.put(P::KEYS_WARNING, warningOf(key.flag));
    }
    if (ends(event)) break;
  }
  if (event == P::PQVEKEYS_OK) {
    number = static_cast<std::int16_t>(chosen);
    char keyName[model::kKeyNameWidth];
    model::QVE_KEQV_NAME(number, keyName);
    std::memcpy(name, keyName, sizeof keyName);
  }
  d.show(DisplayOption::kClose);
}

}  // namespace
}  // namespace qv::dialogs

extern "C" void QXCHGKEY(std::int16_t* number, char* name) try {
  qv::dialogs::chooseKey(*number, name);
} catch (...) {
}
