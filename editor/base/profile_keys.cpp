// The table of the profile file: section names, the comment lines the writer adds, and the keys of
// each section with the record field each is bound to.
#include "editor/base/profile_keys.h"

#include <array>

#include "common/display_number.h"

namespace qv::profile {
namespace {

using enum Section;
using enum ValueKind;

// Kept in the order of the Section enumerators, since sectionName indexes this table by the
// enumerator's value; a name out of place would put its section's keys under the wrong header.
constexpr std::array<std::string_view, kSectionCount> kSectionNames = {
    "FILELOCATIONS", "FILES", "LANGUAGES", "PANELS", "CONTROLS", "TOOLS", "ADDINS", "DEFAULT MENU ITEMS"};

// The texts stand as users have always seen them, spelling included.
constexpr std::array<std::string_view, 4> kLocationComments = {
    "; Directory Names.",
    "; If running on a network use UNC names: \\\\machine\\drive\\directory",
    "; Panel locks are only effective if all users share the same",
    "; locks directory and if [PANEL] Histories=ON",
};
constexpr std::array<std::string_view, 2> kLanguageComments = {
    "; Setting language order before adding multilingual support",
    "; prevents language sequence errors.",
};
// The range 01-20 told to the user here is the one the MenuItem row's count of 20 produces; the
// two change together.
constexpr std::array<std::string_view, 9> kMenuItemComments = {
    "; Causes the insertion of menu elements on all newly created panels.",
    "; Intended for system-wide menu elements.",
    "; NOTE: list must be in tree structured order",
    "; Line consists of SEQUENCE (01-20), level(1-9), event 88-name,text label",
    ";                   optional elements are:",
    ";                            bmp # when checed   (no bmp used if zero)",
    ";                            bmp # when UNcheced (no bmp used if zero)",
    ";                            TOOL BAR SEQUENCE (not on toolbar if zero)",
    ";                            Note: above not yet implimented.",
};

// One row per key, or per numbered family of keys: a count above 1 numbers the stem from 1
// ("Recent1"), or, with an empty stem, as two digits ("01"); the index grows with the number.
struct KeyRow {
  Section section;
  ValueKind kind;
  std::string_view name;
  // Zero-based, and read according to the kind: a directory, a panel type less 1, an option. In a
  // numbered family it belongs to the first key.
  int index;
  // With 1 the name is taken as it stands, without a number, so a family needs at least two keys.
  int count = 1;
};

// Row order is the order of the keys in the file and is independent of the index: ConvertQC2 (3)
// stands before CodeGenOut (2). A control's index is its type less 1, so the step from 19 to 21
// leaves type 21 without a key. Names are unique only within a section: AddIn1 to AddIn6 occur
// under both Tools and AddIns, with different kinds, so a key must be looked up by section and
// name together.
constexpr KeyRow kKeyRows[] = {
    {FileLocations, Directory, "PanelSource", 0},
    {FileLocations, Directory, "PanelBak", 1},
    {FileLocations, Directory, "ConvertQC2", 3},
    {FileLocations, Directory, "CodeGenOut", 2},
    {Files, Extension, "Extension", 0},
    {Files, SourceFormat, "COBOLFormat 7-TO-72", 0},
    {Files, SourceFormat, "COBOLFormat 1-TO-74", 1},
    {Files, SourceFormat, "COBOLFormat 1-TO-128", 2},
    {Files, Recent, "Recent", 0, 12},
    {Languages, Language, "Language", 0, 10},
    {Panels, DefaultType, "Default TYPE", 0},
    {Panels, PanelType, "FULL-SCREEN Default", 0},
    {Panels, PanelType, "POPUP-WINDOW Default", 1},
    {Panels, PanelType, "MDI-SCREEN Default", 2},
    {Panels, PanelType, "EMBEDED-WINDOW Default", 3},
    {Panels, PanelType, "PROPERTY-SHEET Default", 4},
    {Panels, PanelType, "MAIN Default", 5},
    {Panels, PanelType, "MAIN-MDI Default", 6},
    {Panels, Histories, "Histories", 0},
    {Panels, OldContinuation, "OldContinue", 0},
    {Controls, ControlType, "EDIT", 0},
    {Controls, ControlType, "CHECKBOX", 1},
    {Controls, ControlType, "MULTILINE-EDIT", 2},
    {Controls, ControlType, "RADIOBUTTON", 3},
    {Controls, ControlType, "LISTBOX", 4},
    {Controls, ControlType, "COMBOBOX", 5},
    {Controls, ControlType, "STATIC-TEXT", 6},
    {Controls, ControlType, "PUSHBUTTON", 7},
    {Controls, ControlType, "STATIC-IMAGE", 8},
    {Controls, ControlType, "GROUPBOX", 9},
    {Controls, ControlType, "MULTI-SELECT-LIST", 10},
    {Controls, ControlType, "RICH-EDIT", 11},
    {Controls, ControlType, "SCROLL-BAR", 12},
    {Controls, ControlType, "DATE-TIME", 13},
    {Controls, ControlType, "DRAG-LIST", 14},
    {Controls, ControlType, "LISTVIEW-CONTROL", 15},
    {Controls, ControlType, "TREEVIEW", 16},
    {Controls, ControlType, "HORIZONTAL-LINE", 17},
    {Controls, ControlType, "VERTICAL-LINE", 18},
    {Controls, ControlType, "VALIDATED-EDIT", 19},
    {Controls, ControlType, "SELECTOR", 21},
    {Controls, ControlType, "PROGRESS-CONTROL", 22},
    {Tools, OptionFlag, "Suppress Splash", 0},
    {Tools, OptionFlag, "Spare Editor Option", 1},
    {Tools, OptionCharacter, "Snap", 0},
    {Tools, OptionCharacter, "AutoGroup", 1},
    {Tools, OptionCharacter, "ShowValues", 2},
    {Tools, OptionCharacter, "EditorOptionFuture", 3, 5},
    {Tools, AutoLaunch, "AddIn", 0, 6},
    {AddIns, AddIn, "AddIn", 0, 6},
    {DefaultMenuItems, MenuItem, "", 0, 20},
};

// Turns the rows into one entry per key, keeping their order. Each entry owns its name as a
// string, because the numbered names exist only once they are put together here.
std::vector<ProfileKey> expandRows() {
  std::vector<ProfileKey> keys;
  for (const KeyRow& row : kKeyRows) {
    if (row.count == 1) {
      keys.push_back({row.section, std::string(row.name), row.kind, row.index});
      continue;
    }
    for (int n = 1; n <= row.count; ++n) {
      // Recent gives "Recent1" to "Recent12" without padding; the menu items, having no stem, give
      // "01" to "20".
      const std::string number = row.name.empty() ? zeroPadded(n, 2) : std::to_string(n);
      // The number starts at 1 but the index at the row's own, hence the - 1: EditorOptionFuture1
      // gets 3 + 1 - 1 = 3, the update-check option, and EditorOptionFuture5 gets 7.
      keys.push_back({row.section, std::string(row.name) + number, row.kind, row.index + n - 1});
    }
  }
  return keys;
}

}  // namespace

std::string_view sectionName(Section section) {
  return kSectionNames[static_cast<int>(section)];
}

std::span<const std::string_view> sectionComments(Section section) {
  switch (section) {
    case FileLocations:
      return kLocationComments;
    case Languages:
      return kLanguageComments;
    case DefaultMenuItems:
      return kMenuItemComments;
    // The other sections yield an empty span, so a loop over the comments simply does nothing for
    // them.
    default:
      return {};
  }
}

const std::vector<ProfileKey>& profileKeys() {
  // Expanded once, on the first call; later calls return the same vector, so references to its
  // entries stay valid while the program runs.
  static const std::vector<ProfileKey> keys = expandRows();
  return keys;
}

}  // namespace qv::profile
