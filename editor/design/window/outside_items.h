// The items of the push button's and the image's property dialogs that live outside the control's
// record: the button's own menu element (event id, 88-name, switch, key and tooltip) and the
// image's tooltip, fetched from the model before the dialog and stored once the control is.
#pragma once

#include <cstdint>

#include "editor/design/design_record.h"
#include "editor/model/current_panel.h"

namespace qv::design {

constexpr int kOutsideTipLength = 500;  // the tooltip buffer of both dialogs
constexpr int kImageTipRead = 300;      // what the image dialog reads of it
constexpr int kButtonNameWidth = 21;    // the 88-name
constexpr int kButtonIdDigits = 4;      // the event id as display digits

// A push button's items. A new button starts with the defaults, an existing one with its element's
// items and tooltip; one whose element is lost with stand-ins (and a warning), and gets a new
// element when the dialog is confirmed.
struct ButtonItems {
  char tip[kOutsideTipLength];
  char name88[kButtonNameWidth];
  char eventId[kButtonIdDigits];
  char switched;  // 'Y': the program may switch the button
  std::int16_t key;

  void fetch(const model::PanelRecords& m, const DesignRecord& d);
  // After the confirmed copy is stored as control n: its name and its element.
  void store(const model::PanelRecords& m, int n) const;
};

// An image's tooltip, the field help string under its field number.
struct ImageTip {
  char tip[kOutsideTipLength];

  void fetch(const model::PanelRecords& m, const DesignRecord& d);
  void store(const model::PanelRecords& m, int n) const;
};

}  // namespace qv::design
