// The push button's element and the image's tooltip around their property dialogs: what a fetch
// cannot read is said in a warning and the dialog starts without it; what a store cannot keep is
// said too, as the user confirmed it.
#include "editor/design/window/outside_items.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/model/menu_table.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"
#include "floor/message_boxes.h"

namespace qv::design {
namespace {

// Carries a push button's and an image's outside items from the model into flat dialog buffers and
// back again. PropertyDialog calls fetch just before the dialog program, which edits the buffers
// in place, and store only after the confirmed control is in the table, since store reads the
// element or field number from that record. Strings are keyed by class and by that same number. A
// failed read or write ends in a warning and does not stop the dialog or the control.
constexpr char kButtonTitle[] = "QVE-EDIT-Button-Edit";
constexpr char kNewName[] = "<88 Name Required>";

// Element numbers start at 1, so 0 is no element. The count is capped by the table's limit, so a
// damaged header cannot lead past the table.
bool isElement(const model::PanelRecords& m, int e) {
  return e >= 1 && e <= std::min<int>(m.header->P2_MENU_ITEM_COUNT, model::kMenuElementLimit);
}

// Digits that give no value become id 0; four digits reach at most 9999, which fits the 16-bit id.
std::int16_t idOf(const char (&digits)[kButtonIdDigits]) {
  const auto value = digitsValue(std::string_view(digits, kButtonIdDigits));
  return static_cast<std::int16_t>(value.value_or(0));
}

// A string of the current language into `text`, ended by X'00'; false when the store has none.
bool fetched(const model::PanelRecords& m, char cls, int number, std::span<char> text) {
  model::StringKey key = model::stringKey(cls, number);
  return model::QVE_STRING_GET(*m.header, *m.cells, *m.pool, key, text) == model::kDone;
}

bool put(const model::PanelRecords& m, char cls, int number, std::string_view text) {
  model::StringKey key = model::stringKey(cls, number);
  return model::QVE_STRING_PUT(*m.header, *m.cells, *m.pool, key, text) == model::kDone;
}

}  // namespace

void ButtonItems::fetch(const model::PanelRecords& m, const DesignRecord& d) {
  std::memset(tip, 0, sizeof tip);
  // The name is padded with spaces and has no ending X'00', so it must be read by its width.
  std::memset(name88, ' ', sizeof name88);
  switched = '\0';
  key = 0;
  // Clamping keeps the text at exactly four characters, as the copy needs: 37 gives 0037, -5 gives
  // 0000 and 12000 gives 9999.
  const auto setId = [&](int id) {
    const std::string shown = zeroPadded(std::clamp(id, 0, 9999), kButtonIdDigits);
    std::memcpy(eventId, shown.data(), sizeof eventId);
  };
  const auto setName = [&](std::string_view name) {
    std::memcpy(name88, name.data(), std::min(name.size(), sizeof name88));
  };
  // Result '0' means a control just being placed, so the copy's element number is not looked at.
  if (d.DR_DIALOG_RESULT == '0') {
    setId(0);
    setName(kNewName);
    return;
  }
  const int e = d.DR_DESIGN_STATE.DS_CONTROL_COPY.P2_C_MENU_ELEMENT;
  if (!isElement(m, e)) {
    QVE_WMSG(messageLines(kButtonTitle, "Button lost assiciated menu element. Recreating...",
                                        "Panel may have corrupted elements."));
    std::int16_t id = 0;
    std::memcpy(&id, d.DR_DIALOG_TEXT, sizeof id);
    setId(id);
    // setId must come first, as the name is built from its digits: id 37 gives BUTTON-EVENT-0037,
    // 17 of the 21 characters.
    setName("BUTTON-EVENT-" + std::string(eventId, sizeof eventId));
    return;
  }
  const model::MenuElement& element = model::element(*m.menus, e);
  setId(element.P2_ME_ID);
  std::memcpy(name88, element.ME_88_NAME, sizeof name88);
  switched = element.SWITCH_FLAG;
  key = element.P2_ME_ACCELERATOR;
  if (!fetched(m, model::kClassTooltip, e, tip)) {
    std::memset(tip, 0, sizeof tip);
    QVE_WMSG(messageLines(kButtonTitle, "Unable to Fetch Tool tip string. Continuing..."));
  }
}

void ButtonItems::store(const model::PanelRecords& m, int n) const {
  if (!model::isControl(*m.header, n)) return;
  model::ControlRecord& button = model::control(*m.controls, n);
  const std::string_view name(name88, sizeof name88);
  // The data name ends at the first space; a name filling all 21 characters has none and is taken
  // whole.
  setText(button.CTL_DATA_NAME, name.substr(0, std::min(name.find(' '), name.size())));
  const std::string_view tooltip = untilNul(tip, sizeof tip);
  const int e = button.P2_C_MENU_ELEMENT;
  // Reached by a new button and by one whose element was lost.
  if (!isElement(m, e)) {
    model::MenuElement element{};
    element.P2_ME_TYPE = model::kMenuPushButton;
    element.P2_ME_ID = idOf(eventId);
    element.P2_ME_ACCELERATOR = key;
    element.SWITCH_FLAG = switched;
    std::memcpy(element.ME_88_NAME, name88, sizeof name88);
    element.OWNER_CONTROL = static_cast<std::int16_t>(n);
    std::int16_t added = 0;
    // The new element names its button (the button's link is set with it).
    if (model::QVE_MENU_ADD(*m.header, *m.cells, *m.pool, *m.controls, *m.menus, added, element, "", tooltip) !=
        model::kDone)
      QVE_WMSG(messageLines(kButtonTitle, "No room for the button's menu element:",
                                          "its event id, 88-name, key and tooltip are not kept."));
    return;
  }
  model::MenuElement& element = model::element(*m.menus, e);
  element.P2_ME_TYPE = model::kMenuPushButton;
  element.P2_ME_ID = idOf(eventId);
  std::memcpy(element.ME_88_NAME, name88, sizeof name88);
  element.SWITCH_FLAG = switched;
  element.P2_ME_ACCELERATOR = key;
  // The element's own items are already written here. A failed menu text skips the tooltip, so one
  // warning covers both.
  if (!put(m, model::kClassMenuText, e, "") || !put(m, model::kClassTooltip, e, tooltip))
    QVE_WMSG(messageLines(kButtonTitle, "No room for the button's tooltip: it is not kept."));
}

void ImageTip::fetch(const model::PanelRecords& m, const DesignRecord& d) {
  std::memset(tip, 0, sizeof tip);
  const int field = d.DR_DESIGN_STATE.DS_CONTROL_COPY.P2_C_ATTRIB_NUMB;
  // Without result 'I' and a positive field number there is no string to look up, and the dialog
  // starts with an empty tooltip.
  if (d.DR_DIALOG_RESULT != 'I' || field <= 0) return;
  if (!fetched(m, model::kClassFieldHelp, field, std::span<char>(tip, kImageTipRead))) {
    std::memset(tip, 0, sizeof tip);
    QVE_WMSG(messageLines("QVE-EDIT-IMAGE-tip", "Unable to Fetch Tool tip string. Continuing..."));
  }
}

void ImageTip::store(const model::PanelRecords& m, int n) const {
  if (!model::isControl(*m.header, n)) return;
  const int field = model::control(*m.controls, n).P2_C_ATTRIB_NUMB;
  // At most the first 300 characters are stored, the same limit as in fetch; an image without a
  // field number has no key to store under.
  if (field > 0 && !put(m, model::kClassFieldHelp, field, untilNul(tip, kImageTipRead)))
    QVE_WMSG(messageLines("QVE-EDIT-IMAGE-tip", "No room for the image's tooltip: it is not kept."));
}

}  // namespace qv::design
