// The help editor's item: its key in the help-text file, its help number and its description.
#include "editor/dialogs/help_item.h"

#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/menu_records.h"

namespace qv::dialogs {
namespace {

// The help numbers handed out; it lives as long as the editor and only grows.
std::int16_t counter = 0;

// A menu element's type digit is added to this base, so an element of type '3' gets the code 903,
// while a control's code is its own type number.
constexpr int kElementTypeBase = 900;

}  // namespace

// The counter is shared by every panel edited in the session, so this only raises it. At zero it
// starts from the sum: 5 menu items and 12 controls give 17, and the next number handed out is 18.
// A later panel with 20 controls lifts 17 to 21.
void HelpItem::settleCounter(const model::PanelHeaderRecord& h) {
  if (counter == 0) counter = static_cast<std::int16_t>(h.P2_MENU_ITEM_COUNT + h.P2_CONTROL_COUNT);
  if (h.P2_MENU_ITEM_COUNT > counter) counter = static_cast<std::int16_t>(h.P2_MENU_ITEM_COUNT + 1);
  if (h.P2_CONTROL_COUNT > counter) counter = static_cast<std::int16_t>(h.P2_CONTROL_COUNT + 1);
}

// The result refers into the model, so assigning to it changes the control or element itself. It
// must not be called for the panel, whose element index is zero or less; helpNumber() returns
// before that can happen.
std::int16_t& HelpItem::storedNumber() {
  if (isControl()) return model::control(*m_.controls, r_.CONTROL).CTL_HELP_NUMBER;
  return model::element(*m_.menus, r_.ELEMENT).HELP_NUMBER;
}

int HelpItem::helpNumber() {
  if (isPanel()) return 0;
  std::int16_t& n = storedNumber();
  // A number is taken only while the counter is below 9999, because the key has four digits. After
  // that an item without a number returns its stored zero or negative value.
  if (n <= 0 && counter < kHighestHelpNumber) n = ++counter;
  return n;
}

std::string HelpItem::description() const {
  if (isControl()) return std::string(trimmed(model::control(*m_.controls, r_.CONTROL).CTL_DATA_NAME));
  if (!isPanel()) return std::string(trimmed(model::element(*m_.menus, r_.ELEMENT).ME_88_NAME));
  return "Panel Help for " + std::string(trimmed(m_.header->PHR_PANEL_NAME));
}

// Building a key can change the model: helpNumber() gives an item without a number a new one,
// which is why this method is not const.
model::HelpTextKey HelpItem::key(int language) {
  model::HelpTextKey k;
  setText(k.PANEL_NAME, trimmed(m_.header->PHR_PANEL_NAME));
  setDigits(k.LANGUAGE, language);
  setText(k.KIND, kind());
  if (isPanel()) setText(k.NUMBER, "");
  else setDigits(k.NUMBER, helpNumber());
  return k;
}

void HelpItem::describe(model::HelpTextRecord& r, bool created) const {
  if (created) {
    // Only the last decimal digit of the type is kept, so 12 is stored as '2'.
    r.PANEL_TYPE = static_cast<char>('0' + m_.header->P2_TYPE % 10);
    setText(r.ELEMENT_TYPE, "0000");
  }
  if (isControl()) {
    const model::ControlRecord& c = model::control(*m_.controls, r_.CONTROL);
    if (created) setDigits(r.ELEMENT_TYPE, c.P2_C_CONTROL_TYPE % 10000);
    if (c.P2_C_CONTROL_TYPE == model::kTypePushButton) {
      setText(r.FIRST_LABEL, "A Push Button");
      const int e = c.P2_C_MENU_ELEMENT;
      // The element number must lie within both the panel's count and the table's limit before it
      // is used as an index; otherwise the label stays blank.
      const bool linked = e >= 1 && e <= m_.header->P2_MENU_ITEM_COUNT && e <= model::kMenuElementLimit;
      setText(r.SECOND_LABEL, linked ? trimmed(model::element(*m_.menus, e).ME_88_NAME) : std::string_view());
    } else {
      setText(r.FIRST_LABEL, std::string_view(c.CTL_PICTURE, sizeof c.CTL_PICTURE));
      setText(r.SECOND_LABEL, trimmed(c.CTL_DATA_NAME));
    }
  } else if (!isPanel()) {
    const model::MenuElement& e = model::element(*m_.menus, r_.ELEMENT);
    const int type = e.P2_ME_TYPE >= '0' && e.P2_ME_TYPE <= '9' ? e.P2_ME_TYPE - '0' : 0;
    setDigits(r.ELEMENT_TYPE, kElementTypeBase + type);
    setText(r.FIRST_LABEL, "Menu Element");
    setText(r.SECOND_LABEL, trimmed(e.ME_88_NAME));
  } else {
    setText(r.SECOND_LABEL, "Panel");
  }
}

}  // namespace qv::dialogs
