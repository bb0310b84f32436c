// The tables of panel types, control types and menu element kinds as the help files name them.
#include "editor/tools/help_writer/help_codes.h"

#include <algorithm>
#include <iterator>

namespace qv::help {
namespace {

// Turns the codes of panel types, control types and menu elements into the words shown for them.
// Each of the three tables is searched from its start, and the functions below choose the answer
// for a code that is not listed: a general word, an empty name or false. A menu element takes two
// steps: eventKind reduces its four-character code to one digit, and eventLabel or eventKindName
// looks that digit up. Nothing here keeps state.
struct PanelType {
  char digit;
  std::string_view name;
};

constexpr PanelType kPanelTypes[] = {
    {'1', "Base Panel"},     {'2', "Pop-Up Window"},  {'3', "MDI Window"},           {'4', "Embedded Window"},
    {'5', "Property Sheet"}, {'6', "Main (container)"}, {'7', "MDI Main (container)"},
};

struct ControlType {
  // Compared as text in full, so the leading zeros count: "1" does not find "0001".
  std::string_view code;
  std::string_view name;
  bool screenName;  // its page heading names the screen name, not the item's picture
  bool indexed;     // its caption is an index keyword
};

// The codes have gaps: "0007", for instance, finds no row, so it has no name and both its flags
// read as false.
constexpr ControlType kControlTypes[] = {
    {"0001", "Edit Control", false, true},    {"0002", "Checkbox", true, false},
    {"0003", "MultiLineTxt", false, true},    {"0004", "Radiobutton", true, false},
    {"0005", "Listbox", false, false},        {"0006", "Combobox", false, false},
    {"0008", "Pushbutton", true, false},      {"0009", "Image", false, false},
    {"0010", "Groupbox", false, false},       {"0012", "RichEdit", false, false},
    {"0016", "Listview", false, false},       {"0017", "Treeview", false, false},
    {"0020", "Validated Edit", false, false}, {"0022", "Selector Field", false, true},
    {"0023", "Progress Meter", false, false},
};

struct EventKind {
  char kind;
  std::string_view label;     // on the page
  std::string_view contents;  // in the contents, after the name
};

// Kinds '1' and '2' differ on the page but share one name in the contents. '3' to '7' have no row
// and get the fallbacks of eventLabel and eventKindName.
constexpr EventKind kEventKinds[] = {
    {'0', "Menu Item Text:", "Menu Item"},           {'9', "Key Combo:", "Keyboard Event"},
    {'2', "Context Menu:", "Context Menu"},          {'1', "Default Context Menu:", "Context Menu"},
    {'8', "Button:", "PushButton"},
};

// The pointer leads into the constant table and stays valid; nullptr means that the code is not
// listed, which each caller must test.
const ControlType* controlType(std::string_view code) {
  const auto t = std::find_if(std::begin(kControlTypes), std::end(kControlTypes),
                              [code](const ControlType& c) { return c.code == code; });
  return t == std::end(kControlTypes) ? nullptr : &*t;
}

const EventKind* eventKindOf(char kind) {
  const auto e = std::find_if(std::begin(kEventKinds), std::end(kEventKinds),
                              [kind](const EventKind& k) { return k.kind == kind; });
  return e == std::end(kEventKinds) ? nullptr : &*e;
}

}  // namespace

std::string_view panelTypeName(char digit) {
  for (const PanelType& t : kPanelTypes)
    if (t.digit == digit) return t.name;
  return "Unknown";
}

// Tested apart from the table, so another container type must be added both here and in
// kPanelTypes.
bool isMainPanelType(char digit) {
  return digit == '6' || digit == '7';
}

std::string_view controlTypeName(std::string_view code) {
  const ControlType* t = controlType(code);
  return t == nullptr ? std::string_view() : t->name;
}

bool showsScreenName(std::string_view code) {
  const ControlType* t = controlType(code);
  return t != nullptr && t->screenName;
}

bool isIndexedField(std::string_view code) {
  const ControlType* t = controlType(code);
  return t != nullptr && t->indexed;
}

// The result 0 is the null character, not the digit '0', which is itself a kind (menu item).
// "0909" gives '9', "0002" gives '2', and "0100" or a code of another length gives 0.
char eventKind(std::string_view code) {
  if (code.size() != 4 || code[3] < '0' || code[3] > '9') return 0;
  if (code.substr(0, 3) == "090" || code.substr(0, 3) == "000") return code[3];
  return 0;
}

std::string_view eventLabel(char kind) {
  const EventKind* e = eventKindOf(kind);
  return e == nullptr ? "Other Event:" : e->label;
}

std::string_view eventKindName(char kind) {
  const EventKind* e = eventKindOf(kind);
  return e == nullptr ? std::string_view() : e->contents;
}

}  // namespace qv::help
