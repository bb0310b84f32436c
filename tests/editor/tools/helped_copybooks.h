// Copybooks that carry help texts, as the editor saves them after the help text editor wrote the
// texts: the texts go into a help-text file beside the copybook under the items' help numbers,
// and the generator writes them into the copybook's help lines.
//
//   PanelMaker p(PanelType::kPopup, "ORDERS", 3);
//   HelpedPanel orders(folder, p);
//   orders.panelHelp(1, {.text = "Enter orders."});
//   orders.controlHelp(p.edit(...), 1, {.text = "The customer.", .keywords = "customer"});
//   orders.save();
#pragma once

#include <string>

#include "editor/model/control_table.h"
#include "editor/model/menu_table.h"
#include "tests/editor/tools/generated_copybooks.h"
#include "tests/editor/tools/help_records.h"

namespace qv::test {

struct HelpText {
  std::string text = {};
  std::string keywords = {};
  std::string address = {};
  std::string before = {}, after = {};  // the kind and help number of a linked text ("FT0002")
};

class HelpedPanel {
 public:
  HelpedPanel(const std::string& folder, PanelMaker& p)
      : folder_(folder), p_(p), name_(trimmed(p.m.header.PHR_PANEL_NAME)), texts_(folder, "AUTHOR.DAT") {}

  void panelHelp(int language, const HelpText& h) { fill(texts_.panel(name_, lang(language), ' ', ""), h); }
  // The control's help under its own number as its help number.
  void controlHelp(int control, int language, const HelpText& h) {
    model::control(p_.m.controls, control).CTL_HELP_NUMBER = static_cast<std::int16_t>(control);
    fill(texts_.field(name_, lang(language), control, "0000", "", ""), h);
  }
  void menuHelp(int element, int language, const HelpText& h) {
    model::element(p_.m.menus, element).HELP_NUMBER = static_cast<std::int16_t>(element);
    fill(texts_.event(name_, lang(language), element, "0000", "", ""), h);
  }
  std::string save(const HeaderNames& names = {}) { return saveCopybook(folder_, p_, names); }

 private:
  static std::string lang(int language) { return zeroPadded(language, 2); }
  static void fill(HelpRecord r, const HelpText& h) {
    r.text(h.text).keywords(h.keywords).address(h.address).links(h.before, h.after).write();
  }

  std::string folder_;
  PanelMaker& p_;
  std::string name_;
  HelpDatabase texts_;
};

}  // namespace qv::test
