// The model's dialog records onto their compiled panels: KeySelectionPanel keeps each row's state
// beside its text where the runtime's list keeps the states ahead of the rows, and the duplicate
// question's five digits are its only field.
#include "editor/dialogs/model_panels.h"

#include <cstring>

#include "editor/dialogs/panels/PQVEKEYS.h"
#include "editor/dialogs/panels/PQVEMNU2.h"
#include "editor/model/dialog_call.h"
#include "editor/model/event_ids.h"
#include "editor/model/key_equivalents.h"
#include "floor/compiled_panel.h"

namespace qv::dialogs {
namespace {

namespace K = PQVEKEYS;
namespace D = PQVEMNU2;
// The copies below move whole fields by the model's sizes and compare events by the model's codes,
// so a panel that disagrees with its record stops the build here.
static_assert(K::KEYS_LIST_ITM.count == model::kAcceleratorLineCount);
static_assert(K::KEYS_SHOW_ALT.length == 1 && K::KEYS_WARNING.length == model::kKeyMessageWidth);
static_assert(D::DUPLICATE_EVENT.length == sizeof(model::DuplicateEventPanel::DUPLICATE_EVENT));
static_assert(K::PQVEKEYS_OK == model::kKeyDialogOk && K::PQVEKEYS_CANCEL == model::kKeyDialogCancel);
static_assert(D::PQVEMNU2_AUTO == model::kDuplicateAuto && D::PQVEMNU2_DUPLICATES_OK == model::kDuplicatesOk);

// The record is copied into the panel, the panel displayed, and then only the row marks and the
// ALT switch are read back; texts and message go one way.
std::int16_t showKeys(model::KeySelectionPanel& r, std::int16_t option) {
  const CompiledPanel d(K::kAreas);
  // A close request returns before any copying, so the record keeps what the last display left in
  // it.
  if (option == model::kCloseWindow) return d.show(DisplayOption::kClose);
  // Zeroing has to come before the writes below, since a later clear would wipe whatever of them
  // lies in this block.
  std::memset(d.at(K::KEYS_LIST_LISTBOX), 0, K::KEYS_LIST_LISTBOX.length);
  d.setNumber(K::KEYS_LIST_MAX, model::kAcceleratorLineCount);
  // Panel rows count from 1 and LINES from 0, so row 1 is LINES[0].
  for (int k = 1; k <= model::kAcceleratorLineCount; ++k) {
    const model::AcceleratorLine& line = r.LINES[k - 1];
    d.setFlag(K::KEYS_LIST_SEL, line.SELECTED == 'S' ? 'S' : '\0', k);
    std::memcpy(d.at(K::KEYS_LIST_ITM, k), line.TEXT, sizeof line.TEXT);
  }
  std::memcpy(d.at(K::KEYS_WARNING), r.MESSAGE, sizeof r.MESSAGE);
  d.setFlag(K::KEYS_SHOW_ALT, r.SHOW_ALT_KEYS == '1' ? '1' : '0');
  const std::int16_t event = d.show(option);
  // The marks are read back whatever the event was, so the caller must check the event before
  // acting on them.
  for (int k = 1; k <= model::kAcceleratorLineCount; ++k)
    r.LINES[k - 1].SELECTED = d.flag(K::KEYS_LIST_SEL, k) == 'S' ? 'S' : '\0';
  r.SHOW_ALT_KEYS = d.flag(K::KEYS_SHOW_ALT) == '1' ? '1' : '0';
  return event;
}

// Nothing is read back here: the returned event is the user's whole answer.
std::int16_t showDuplicate(model::DuplicateEventPanel& r, std::int16_t option) {
  const CompiledPanel d(D::kAreas);
  if (option == model::kCloseWindow) return d.show(DisplayOption::kClose);
  std::memcpy(d.at(D::DUPLICATE_EVENT), r.DUPLICATE_EVENT, sizeof r.DUPLICATE_EVENT);
  return d.show(option);
}

}  // namespace

// The name alone decides the cast, so `data` must point to the record type that belongs to that
// panel.
std::int16_t showModelPanel(std::string_view panel, void* data, std::int16_t option) {
  if (panel == "PQVEKEYS") return showKeys(*static_cast<model::KeySelectionPanel*>(data), option);
  if (panel == "PQVEMNU2") return showDuplicate(*static_cast<model::DuplicateEventPanel*>(data), option);
  return 0;
}

void installModelPanels() {
  model::setDialogCall(showModelPanel);
}

}  // namespace qv::dialogs
