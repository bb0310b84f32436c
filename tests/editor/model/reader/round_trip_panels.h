// The panels the reader's round trips go through, made in the model through its own entries:
// every panel type, one language and three, every list control, menus with switches, status-bar
// cells, pages, fonts, edit masks, colour numbers, a colour table and named colours, and strings
// with blanks, both quotes, a genuine X'FF' byte and a line break.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "runtime/records/panel_definition.h"
#include "tests/editor/generator/panel_maker.h"

namespace qv::test {

// Supplies the named panels for the reader's round trips, each paired with a function that makes
// it. Calling make builds a fresh panel and returns it by value, so one test can change its copy
// without touching another's. The builders for pop-up, child, embedded and main panels first run a
// shared step that fills header values and named colours, then add their own titles, controls or
// menus. The property sheet and the bare base panel skip that step. Numbers handed back by the
// panel maker count from 1 and are used to reach the control or page just made.
struct RoundTripPanel {
  const char* name;
  std::function<PanelMaker()> make;
};

namespace round_trip {

namespace PT = qv::PanelType;

// Writes plain header and colour fields without adding a string or control, so it can run before
// the title and the controls are put.
inline void decorate(PanelMaker& p) {
  PanelModel& m = p.m;
  m.header.PHR_X_POSITION = 30;
  m.header.PHR_Y_POSITION = -12;
  m.header.TIMEOUT_TYPE = '2';
  std::memcpy(m.header.TIMEOUT_SECONDS, "00045", 5);
  setText(m.header.PHR_DESCRIPTION, "A panel read back as it was written");
  m.header.P2_PRIVATE_STYLES = 0x0001;
  // A colour table of three, the background counted from its leading value.
  m.header.P2_24BIT_COLOR_COUNT = 3;
  m.header.COLOR_TABLE_LEAD = 1;
  const std::uint8_t triples[3][3] = {{0x10, 0x20, 0x30}, {0x40, 0x50, 0x60}, {0x70, 0x80, 0x90}};
  std::memcpy(m.header.COLOR_TRIPLES, triples, sizeof triples);
  m.header.P2_BASE_COLOR = 1;
  setText(m.colors.ENTRIES[0].NAME, "CREDIT-COLOR");
  // Foreground 1 and background 3 both lie within the three colours of the table, unlike the two
  // values of the next entry.
  m.colors.ENTRIES[0].FOREGROUND_VALUE = 1;
  m.colors.ENTRIES[0].BACKGROUND_VALUE = 3;
  // Values that name no colour of the table: the name stays.
  setText(m.colors.ENTRIES[1].NAME, "WARNING-COLOR");
  m.colors.ENTRIES[1].FOREGROUND_VALUE = 0;
  m.colors.ENTRIES[1].BACKGROUND_VALUE = 200;
}

// The language count must be from 1 to 3: it picks that many texts from a list of three, and a
// larger count would run past its end.
inline PanelMaker fields(std::int16_t type, const char* name, int languages) {
  PanelMaker p(type, name, languages);
  decorate(p);
  // The blank after \xFF ends the hex escape; a hex digit placed directly behind it would be read
  // as part of the escape.
  const std::vector<std::string> titles = {"Customer's \"details\"", "Klant \xFF details", "Kunde\r\nDetails"};
  p.title(std::vector<std::string>(titles.begin(), titles.begin() + languages));
  p.staticText({10, 10, 50, 10}, "&Name:  with  blanks");
  const int edit = p.edit({60, 8, 100, 12}, "CUST-NAME", 20, "SMITH & SONS");
  ControlRecord& e = control(p.m.controls, edit);
  // Copies three bytes without a closing zero, the middle one a byte that does not print.
  std::memcpy(e.CTL_EDIT_OPTIONS, "U\x01X", 3);
  e.FONT_ENTRY.FNT_HEIGHT = -13;
  e.FONT_ENTRY.FNT_WEIGHT = 700;
  setText(e.FONT_ENTRY.FNT_FACENAME, "Arial");
  e.P2_C_COLOR_DATA[0] = 2;
  e.P2_C_COLOR_DATA[1] = 145;
  // The help text is filed under the control's P2_C_ATTRIB_NUMB, not under its control number, so
  // the record has to be read first.
  p.put(kClassFieldHelp, control(p.m.controls, edit).P2_C_ATTRIB_NUMB, "Type the customer's name");
  p.edit({60, 24, 100, 12}, "CUST-TOWN", 15, "SPACES");
  p.edit({60, 40, 60, 12}, "CUST-DUE", 7, "ZERO");
  // The number returned for this field was not kept. It is the control added last, so the control
  // count is its number, as long as no other control is added in between.
  control(p.m.controls, p.m.header.P2_CONTROL_COUNT).P2_C_DATA_TYPE = 'N';
  setText(control(p.m.controls, p.m.header.P2_CONTROL_COUNT).CTL_PICTURE, "9(5)V99");
  p.checkBox({10, 58, 80, 10}, "CUST-ACTIVE", "&Active");
  p.radio({100, 58, 50, 10}, "CUST-KIND-A", "Kind A", 1);
  p.radio({150, 58, 50, 10}, "CUST-KIND-B", "Kind B", 1);
  // These entries bring an apostrophe and an X'FF' byte into the one-language panels too, whose
  // title list is cut to its first text.
  p.listBox({10, 72, 90, 50}, "CUST-REGION", 6, 12, {"North", "South", "It's east", "West\xFF"});
  p.comboBox({110, 72, 90, 60}, "CUST-GRADE", 3, 8, {"Gold", "Silver", "Bronze"});
  const int view = p.listView({10, 126, 190, 50}, "CUST-ORDERS", 6, {10, 8}, 4);
  {
    ControlRecord& v = control(p.m.controls, view);
    // The list's definition is changed in place, in the panel's byte area at the offset its
    // control holds. Column 1 gets a field name; the second column stays as the maker left it.
    auto& d = *reinterpret_cast<ListViewDefinition*>(p.m.definitions.BYTES + v.P2_C_CTRL_OFFSET);
    setText(d.COLUMN_FIELDS[0].DATA_NAME, "ORDER-NUMBER");
  }
  p.treeView({210, 8, 90, 100}, "CUST-TREE", 5, 12);
  p.groupBox({205, 112, 100, 50}, "Notes");
  p.pushButton({210, 170, 45, 14}, "OK", 201, "PUSH-OK");
  p.pushButton({260, 170, 45, 14}, "Cancel", 202, "PUSH-CANCEL");
  p.menu(kMenuControlContext, '1', 0, "Case", "");
  p.menu(kMenuControlContext, '2', 7002, "Upper", "CASE-UPPER");
  p.menu(kMenuBlind, '1', 301, "Refresh", "KEY-REFRESH");
  // The farthest edges are 260 + 45 = 305 across and 170 + 14 = 184 down, so 320 by 200 holds all
  // the controls above.
  p.m.header.P2_MAX_WIDTH = 320;
  p.m.header.P2_MAX_HEIGHT = 200;
  return p;
}

// Makes a main window with a menu bar and status cells but no controls; it is fixed at three
// languages to match its three titles.
inline PanelMaker mainPanel(std::int16_t type, const char* name) {
  PanelMaker p(type, name, 3);
  decorate(p);
  p.title({"Main window", "Hoofdvenster", "Hauptfenster"});
  p.m.header.P2_STYLE = 0x00CF0000;
  p.m.header.P2_MAX_WIDTH = 400;
  p.m.header.P2_MAX_HEIGHT = 260;
  p.menu(kMenuBar, '1', 0, "&File", "MENU-FILE", false, 0x10);
  p.menu(kMenuBar, '2', 101, "&Open", "MENU-OPEN", true);
  p.menu(kMenuBar, '2', 102, "E&xit", "MENU-EXIT");
  // Two items share the number 102 and differ in text and name, so the number alone does not tell
  // menu items apart here.
  p.menu(kMenuBar, '2', 102, "&Quit", "MENU-EXIT-1");
  p.menu(kMenuBar, '1', 0, "&Help", "MENU-HELP", false, 0x10);
  p.menu(kMenuBar, '2', 103, "&About", "MENU-ABOUT");
  // The bar's items are the first menu entries put into this panel, hence cell 1.
  p.m.header.P2_FIRST_MAIN_MENU_CELL = 1;
  p.statusCell(20, 15);
  p.statusCell(10, 13);
  setText(p.m.header.PHR_COMPANY_KEY, "Quorvel Test Co");
  setText(p.m.header.PHR_APPLICATION_KEY, "Round Trip");
  setText(p.m.header.PHR_HELP_STYLE, "CHM");
  setText(p.m.header.PHR_HELP_LOCATION, "C:\\HELPDOCS\\");
  return p;
}

inline PanelMaker sheet() {
  PanelMaker p(PT::kPropertySheet, "PRSHEET", 3);
  p.title({"Customer sheet", "Klantblad", "Kundenblatt"});
  p.m.header.P2_STYLE = 0;
  for (const char* title : {"General", "Address", "Notes"}) {
    const int page = p.page(title);
    // The flags differ from page to page, 0x20, 0x40 and 0x60 for pages 1 to 3, so pages read back
    // in the wrong order would show. Page numbers count from 1, the array from 0.
    p.m.pages.PAGE_FLAGS[page - 1] = 0x20 * page;
    const int field = p.edit({10, 10 + 20 * page, 100, 12}, std::string("PAGE-FIELD-") + std::to_string(page), 10,
                             std::string("Page ") + std::to_string(page));
    // Ties the field to its page; the maker is not given the page when the field is added.
    control(p.m.controls, field).P2_C_PSPAGEID = static_cast<std::uint16_t>(page);
  }
  return p;
}

}  // namespace round_trip

inline std::vector<RoundTripPanel> roundTripPanels() {
  namespace R = round_trip;
  // The name stands twice in each entry, here and in the panel itself, and the two have to be kept
  // equal.
  return {
      {"PRBASE", [] { return PanelMaker(R::PT::kBase, "PRBASE"); }},
      {"PRPOPUP", [] { return R::fields(R::PT::kPopup, "PRPOPUP", 3); }},
      {"PRONE", [] { return R::fields(R::PT::kPopup, "PRONE", 1); }},
      {"PRCHILD", [] { return R::fields(R::PT::kMdiChild, "PRCHILD", 1); }},
      {"PREMBED", [] { return R::fields(R::PT::kEmbedded, "PREMBED", 3); }},
      {"PRMAIN", [] { return R::mainPanel(R::PT::kMain, "PRMAIN"); }},
      {"PRMDI", [] { return R::mainPanel(R::PT::kMdiMain, "PRMDI"); }},
      {"PRFIELDS", [] { return R::fields(R::PT::kMain, "PRFIELDS", 3); }},
      {"PRSHEET", R::sheet},
  };
}

}  // namespace qv::test
