// The item whose help the help editor edits: the panel, a control or a menu element of the model,
// its record kind and help number (a new one from the editor's counter where it has none), and what
// its help records say of it.
#pragma once

#include <cstdint>
#include <string>

#include "editor/dialogs/help_editor.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/model/help_text_file.h"

namespace qv::dialogs {

constexpr int kHighestHelpNumber = 9999;  // the four digits of a help record's key

class HelpItem {
 public:
  HelpItem(const model::PanelRecords& m, const HelpEditRequest& request) : m_(m), r_(request) {}

  bool isPanel() const { return r_.CONTROL <= 0 && r_.ELEMENT <= 0; }
  bool isControl() const { return r_.CONTROL > 0; }
  // "AT" the panel, "FT" a control, "ET" a menu element.
  const char* kind() const { return isControl() ? "FT" : isPanel() ? "AT" : "ET"; }
  // The kind whose texts the link list offers: those of controls for a control, else of elements.
  const char* linkKind() const { return isControl() ? "FT" : "ET"; }
  // The item's help number, 0 for the panel; one the item lacks is taken from the counter and kept.
  int helpNumber();
  // What the status bar says of the item.
  std::string description() const;
  // The key of the item's record in `language` (from 1).
  model::HelpTextKey key(int language);
  // The fields a record of the item carries besides its text: item name and caption always, the panel
  // type and item type code when `created`.
  void describe(model::HelpTextRecord& r, bool created) const;

  // Raises the counter past the panel's controls and menu elements, as at the start of every call.
  static void settleCounter(const model::PanelHeaderRecord& header);

 private:
  std::int16_t& storedNumber();

  const model::PanelRecords& m_;
  const HelpEditRequest& r_;
};

}  // namespace qv::dialogs
