// The help generator's sample application: copybooks made by the generator with the help texts the
// developer wrote. MAINAPP, the main panel, with its File menu; ORDERS, a popup in three languages
// whose customer field links the text of its check box (captioned with markup and quotes) and has
// keywords and a web address; CUSTS, a popup that shares a keyword with ORDERS; and SECOND, a
// second main panel, saved only when asked.
#pragma once

#include <string>

#include "tests/editor/tools/helped_copybooks.h"

namespace qv::test {

inline void saveMainApp(const std::string& folder) {
  PanelMaker p(PanelType::kMain, "MAINAPP");
  setText(p.m.header.PHR_DESCRIPTION, "Order application");
  const int file = p.menu(kMenuBar, '1', 10, "&File", "MENU-FILE");
  const int exit = p.menu(kMenuBar, '2', 11, "E&xit", "MENU-EXIT");
  HelpedPanel h(folder, p);
  h.panelHelp(1, {.text = "The main window of the order application.\r\nStart here.", .keywords = "orders, start"});
  h.menuHelp(file, 1, {.text = "Opens and saves orders.", .keywords = "file"});
  h.menuHelp(exit, 1, {.text = "Ends the application."});
  h.save();
}

inline void saveOrders(const std::string& folder) {
  PanelMaker p(PanelType::kPopup, "ORDERS", 3);
  setText(p.m.header.PHR_DESCRIPTION, "Orders of the day");
  const int name = p.edit({10, 10, 80, 12}, "CUST-NAME", 20);
  const int urgent = p.checkBox({10, 30, 120, 12}, "ORDER-URGENT", "Use <b>bold</b> \"quotes\"");
  const int ok = p.pushButton({10, 50, 50, 14}, "OK", 1, "PUSH-OK");
  HelpedPanel h(folder, p);
  for (int l = 1; l <= 3; ++l) h.panelHelp(l, {.text = "Orders, language " + std::to_string(l) + "."});
  h.controlHelp(name, 1,
                {.text = "The customer's name, as on the order.",
                 .keywords = "customer, name",
                 .address = "http://example.com/orders.htm",
                 .before = "FT" + zeroPadded(urgent, 4)});
  h.controlHelp(urgent, 1, {.text = "Marks the order <i>urgent</i>."});
  h.controlHelp(ok, 1, {.text = "Takes the order."});
  h.save();
}

inline void saveCustomers(const std::string& folder) {
  PanelMaker p(PanelType::kPopup, "CUSTS");
  setText(p.m.header.PHR_DESCRIPTION, "Customers");
  const int number = p.edit({10, 10, 60, 12}, "CUST-NUMBER", 8);
  HelpedPanel h(folder, p);
  h.panelHelp(1, {.text = "All customers."});
  h.controlHelp(number, 1, {.text = "The customer's number.", .keywords = "customer"});
  h.save();
}

inline void saveSecondMain(const std::string& folder) {
  PanelMaker p(PanelType::kMdiMain, "SECOND");
  setText(p.m.header.PHR_DESCRIPTION, "The second application");
  HelpedPanel h(folder, p);
  h.panelHelp(1, {.text = "Another main window."});
  h.save();
}

// MAINAPP, ORDERS and CUSTS in the folder (ending in "\").
inline void saveSampleApplication(const std::string& folder) {
  saveMainApp(folder);
  saveOrders(folder);
  saveCustomers(folder);
}

}  // namespace qv::test
