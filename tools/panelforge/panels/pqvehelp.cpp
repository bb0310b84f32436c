// PQVEHELP, the editor's "Help Edit Screen": the help text of the panel, a control or a menu element
// (field 1, 8000 characters, hot when changed), the language (field 2, a drop-down list reporting
// its choice), the additional help address (3), the texts shown before and after it (selectors 4
// and 5) chosen from the link list (field 6, a list view over field 1 that the program fills page by
// page), the keywords (7), the buttons Cancel (1), OK (2), Delete This Help (3) and Apply (4), and a
// status bar: the cell naming the item being edited and the messages.
#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {
constexpr std::int32_t kStaticEdge = 0x20000;  // WS_EX_STATICEDGE
}  // namespace

PanelForge describePQVEHELP() {
  PanelForge f(PanelType::kPopup, "PQVEHELP", "Help Edit Screen");
  f.staticText({6, 4, 271, 34},
               "Enter the help text for this item.  This text is used for HELP requests, and will be displayed by "
               "the help subsystem when the user requests help via the function key reserved for help, or the "
               "optional Question Mark button on the  panel title bar.");
  const int language = f.comboBox(2, {6, 44, 60, 80}, "HELP-LANGUAGE", 10, 10, style::kDropDownList);
  f.reportsSelection(language);
  f.staticText({100, 40, 150, 8}, "In Addition to the text below...");
  f.staticText({100, 54, 30, 8}, "Pre-Pend");
  f.selector(4, {132, 52, 40, 12}, "HELP-PREPEND", 4, "None");
  f.staticText({182, 54, 28, 8}, "Append");
  f.selector(5, {212, 52, 40, 12}, "HELP-APPEND", 4, "None");
  const int text = f.multiLineEdit(1, {6, 70, 271, 166}, "HELP-TEXT", 8000,
                                   style::kVerticalScroll | style::kAutoVerticalScroll | style::kWantReturn);
  f.hot(text, true);
  const int links = f.listView(6, {6, 70, 271, 166}, "HELP-LINKS", 20, 4, {{"Field Name", 30, 200}},
                               {.getRows = 5006, .firstRows = 5007, .select = 5005}, true);
  model::control(f.model().controls, links).P2_C_STYLEEX |= kStaticEdge;
  f.reportsSelection(links);
  f.staticText({6, 244, 80, 8}, "Additional Help URL:");
  f.edit(3, {88, 242, 189, 12}, "HELP-ADDRESS", 250);
  f.staticText({6, 260, 271, 8}, "Key Words (comma separated list for keyword search terms)");
  f.edit(7, {6, 270, 271, 12}, "HELP-KEYWORDS", 99);
  const struct {
    const char* label;
    std::int16_t event;
    const char* name;
    const char* prompt;
    Place at;
  } buttons[] = {{"OK", 2, "OK", "Save your text and exit this panel", {6, 290, 60, 14}},
                 {"Apply", 4, "APPLY", "", {76, 290, 60, 14}},
                 {"Delete This Help", 3, "DELETE", "This will delete this entire help record for this entity.",
                  {146, 290, 70, 14}},
                 {"Cancel", 1, "CANCEL", "Abandon your changes and close the panel.", {226, 290, 51, 14}}};
  for (const auto& b : buttons) {
    const int button = f.pushButton(b.at, b.label, b.event, b.name, b.event == 2);
    if (*b.prompt != '\0') f.tooltip(button, b.prompt);
  }
  f.statusCell(50, 15);
  f.statusCell(60, 8);  // the messages and the buttons' prompts
  f.extraString("Warning...");
  f.fieldHelp(2, "Select the language you want to edit here.");
  f.fieldHelp(3, "Optional web or file based help (Points to another source of help)");
  f.fieldHelp(4, "Prepend Help text from another control on this panel...");
  f.fieldHelp(5, "Append Help Text from another control on this panel");
  f.panel4At(1, 0);
  f.panel4At(2, 8000);
  f.panel4At(3, 8010);
  f.panel4At(4, 8260);
  f.panel4At(5, 8264);
  f.panel4At(6, 8268);
  f.panel4At(7, 8277);
  f.size(283, 329);
  return f;
}

}  // namespace qv::forge
