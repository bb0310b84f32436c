// What finish() holds a description to before it is saved: each check adds the reasons it finds,
// so that one run of the forge names every broken promise of a panel at once.
#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/list_records.h"
#include "editor/model/list_segments.h"
#include "editor/model/menu_table.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::forge {
namespace {

using namespace qv::model;

constexpr int kLargestDialogExtent = 10000;  // the runtime keeps a dialog's place and size below it

// The event ids a menu element, a push button or a view may report: the application's own, and
// the runtime's help and window commands, which it shows itself. Ids 1000 to 4999 are the hot
// returns and return characters of fields, 8000 to 9019 the runtime's own events.
bool reportable(std::int16_t id) {
  return (id >= 1 && id <= 999) || (id >= 5001 && id <= 7999) ||
         (id >= EventId::kHelpContents && id <= EventId::kHelpOnHelp) ||
         (id >= EventId::kCascade && id <= EventId::kCloseAll);
}

std::string nameOf(const model::MenuElement& e) {
  return std::string(trimmed(e.ME_88_NAME));
}

std::string nameOf(const ControlRecord& c) {
  return std::string(trimmed(c.CTL_DATA_NAME));
}

bool opensMenu(const model::MenuElement& e) {
  return (e.P2_ME_FLAGS & kMenuPopupFlag) != 0;
}

}  // namespace

bool PanelForge::finish() {
  // A popup with no place of its own is centred over its owner; one placed opens exactly there.
  if (m_.header.P2_TYPE == PanelType::kPopup && !placed_) m_.header.P2_STYLE |= style::kCentred;
  if (m_.header.P2_TYPE == PanelType::kPopup && placed_) m_.header.P2_PRIVATE_STYLES |= PrivateStyle::kExactPosition;
  if (array_ > 0) fail("an array was begun and never ended");
  checkFields();
  checkRadioGroups();
  checkEvents();
  checkMenus();
  checkLists();
  checkLayout();
  return ok();
}

void PanelForge::checkFields() {
  // Every data control counts one field; a field help stored for a number above the fields made
  // so far counts one too many.
  if (m_.header.P2_FIELD_COUNT != static_cast<int>(fieldNumbers_.size()))
    fail("the panel counts " + std::to_string(m_.header.P2_FIELD_COUNT) + " fields for its " +
         std::to_string(fieldNumbers_.size()) + ": give a field its help once all fields are made");
  std::vector<int> numbers = fieldNumbers_;
  std::sort(numbers.begin(), numbers.end());
  for (std::size_t i = 0; i < numbers.size(); ++i)
    if (numbers[i] != static_cast<int>(i + 1)) {
      fail("the fields are not numbered 1 to " + std::to_string(numbers.size()) + " without a gap");
      break;
    }
}

// The editor reads a radio group back as the buttons from one that starts a group to the next,
// and a save starts each group at its button nearest the panel's origin: so a group's buttons lie
// together, the nearest first.
void PanelForge::checkRadioGroups() {
  std::map<int, const ControlRecord*> first;
  int current = 0;
  const auto distance = [](const ControlRecord& c) {
    const std::int64_t x = static_cast<std::int32_t>(c.P2_C_X), y = static_cast<std::int32_t>(c.P2_C_Y);
    return x * x + y * y;
  };
  for (int n = 1; n <= m_.header.P2_CONTROL_COUNT; ++n) {
    const ControlRecord& c = model::control(m_.controls, n);
    if (c.P2_C_CONTROL_TYPE != ControlType::kRadioButton) continue;
    const int group = c.CTL_GROUP_NUMBER;
    if (group != current && first.count(group) != 0)
      fail("radio button " + nameOf(c) + " of group " + std::to_string(group) +
           " lies apart from the group's others");
    if (first.count(group) == 0) first[group] = &c;
    current = group;
    if (distance(c) < distance(*first[group]))
      fail("radio button " + nameOf(c) + " lies nearer the panel's origin than " + nameOf(*first[group]) +
           ", the first of group " + std::to_string(group));
  }
}

void PanelForge::checkEvents() {
  // Selector fields report 6000 + their number; no element may report the same.
  std::set<int> selectorEvents;
  for (int n = 1; n <= m_.header.P2_CONTROL_COUNT; ++n) {
    const ControlRecord& c = model::control(m_.controls, n);
    if (c.P2_C_CONTROL_TYPE == ControlType::kSelector) selectorEvents.insert(6000 + c.P2_C_ATTRIB_NUMB);
  }
  std::map<int, std::string> owners;  // id -> what reports it
  const auto claim = [&](std::int16_t id, const std::string& what, bool key) {
    if (!reportable(id) || selectorEvents.count(id) != 0) {
      fail(what + " reports event " + std::to_string(id) +
           ", outside the ids an element may report (1-999, 5001-7999, "
           "the runtime's help and window commands) or a selector's");
      return;
    }
    const auto found = owners.find(id);
    // A key may stand for the command of a menu item or button; two of anything else may not.
    if (found != owners.end() && !(key && found->second.rfind("key", 0) != 0)) {
      fail(what + " reports event " + std::to_string(id) + ", as " + found->second + " does");
      return;
    }
    if (found == owners.end()) owners[id] = what;
  };
  for (int e = 1; e <= m_.header.P2_MENU_ITEM_COUNT; ++e) {
    const model::MenuElement& m = model::element(m_.menus, e);
    if (m.P2_ME_TYPE != kMenuBlind && m.P2_ME_TYPE != kMenuPushButton && m.P2_ME_ID == 0)
      continue;  // opens a menu; checkMenus() sees to it
    const bool key = m.P2_ME_TYPE == kMenuBlind;
    const std::string what = (key                               ? "key "
                              : m.P2_ME_TYPE == kMenuPushButton ? "button "
                                                                : "menu item ") +
                             nameOf(m);
    claim(m.P2_ME_ID, what, key);
  }
  for (int n = 1; n <= m_.header.P2_CONTROL_COUNT; ++n) {
    const ControlRecord& c = model::control(m_.controls, n);
    std::vector<std::int16_t> ids;
    if (c.P2_C_CONTROL_TYPE == ControlType::kListView) {
      ListViewDefinition v;
      std::memcpy(&v, m_.definitions.BYTES + c.P2_C_CTRL_OFFSET, sizeof v);
      ids = {v.LVEW_EVNT_GET, v.LVEW_EVNT_STRT, v.LVEW_EVNT_COL1, v.LVEW_EVNT_SELL};
    } else if (c.P2_C_CONTROL_TYPE == ControlType::kTreeView) {
      TreeViewDefinition t;
      std::memcpy(&t, m_.definitions.BYTES + c.P2_C_CTRL_OFFSET, sizeof t);
      ids = {t.TREE_EVNT_SNGL, t.TREE_EVNT_DBLC, t.TREE_EVNT_TPBT};
    }
    for (std::int16_t id : ids)
      if (id != 0) claim(id, "view " + nameOf(c), false);
  }
}

void PanelForge::checkMenus() {
  // Each menu's elements in table order form trees: a level one deeper than the element before
  // opens below it, and the element above a deeper one opens a menu and reports nothing. The menu
  // bar, the panel's context menu and each control's context menu (by its owner) are checked apart.
  const auto checkMenu = [&](char kind, std::int16_t owner) {
    std::vector<const model::MenuElement*> menu;
    for (int e = 1; e <= m_.header.P2_MENU_ITEM_COUNT; ++e) {
      const model::MenuElement& m = model::element(m_.menus, e);
      if (m.P2_ME_TYPE == kind && (kind != kMenuControlContext || m.P2_ME_TOOLBAR == owner)) menu.push_back(&m);
    }
    char previous = '0';
    for (std::size_t i = 0; i < menu.size(); ++i) {
      const model::MenuElement& m = *menu[i];
      if (m.P2_ME_LEVEL > previous + 1)
        fail("menu item " + nameOf(m) + " is at level " + m.P2_ME_LEVEL + " below an item of level " +
             previous);
      previous = m.P2_ME_LEVEL;
      const bool parent = i + 1 < menu.size() && menu[i + 1]->P2_ME_LEVEL > m.P2_ME_LEVEL;
      if (parent && (!opensMenu(m) || m.P2_ME_ID != 0))
        fail("menu item " + nameOf(m) +
             " has items below it: it opens a menu (flag 0x10) and reports no event");
      if (!parent && opensMenu(m)) fail("menu item " + nameOf(m) + " opens a menu with no items");
      if (!parent && !opensMenu(m) && m.P2_ME_ID == 0) fail("menu item " + nameOf(m) + " reports no event");
    }
  };
  checkMenu(kMenuBar, 0);
  checkMenu(kMenuPanelContext, 0);
  for (int n = 1; n <= m_.header.P2_CONTROL_COUNT; ++n)
    if (model::control(m_.controls, n).P2_C_MENU_ELEMENT != 0) checkMenu(kMenuControlContext, static_cast<std::int16_t>(n));
}

void PanelForge::checkLists() {
  HeapRecords heap{m_.header, m_.controls, m_.definitions, m_.heap};
  for (int n = 1; n <= m_.header.P2_CONTROL_COUNT; ++n) {
    ControlRecord& c = model::control(m_.controls, n);
    const ControlTypeCapabilities caps = capabilitiesOf(c.P2_C_CONTROL_TYPE);
    ListDefinition d;
    if (!hasListData(caps) || !storedDefinition(heap, c, caps.EDITOR_BLOCK_LENGTH, d)) continue;
    // Entries without a data type show as "0": a list says what its entries are.
    bool typed = true;
    if (c.P2_C_CONTROL_TYPE == ControlType::kListBox) typed = d.LIST_BOX.LIST_DATA_TYPE != '\0';
    if (c.P2_C_CONTROL_TYPE == ControlType::kTreeView) typed = d.TREE_VIEW.TREE_DATA_TYPE != '\0';
    if (c.P2_C_CONTROL_TYPE == ControlType::kListView)
      for (int k = 0; k < std::clamp<int>(d.LIST_VIEW.LVEW_COLUMNS, 0, kListViewColumnLimit); ++k)
        typed = typed && d.LIST_VIEW.LVEW_COLUMN[k].LVEW_COL_TYPE != '\0';
    if (!typed) fail("list " + nameOf(c) + " gives its entries no data type ('A' for text, '9' for digits)");
  }
}

void PanelForge::checkLayout() {
  const PanelHeaderRecord& h = m_.header;
  if (h.TIMEOUT_TYPE != '\0' && (h.TIMEOUT_TYPE < '1' || h.TIMEOUT_TYPE > '3'))
    fail("a time-out is of type '1', '2' or '3'");
  if (h.P2_PAGE_COUNT > 0 && h.P2_TYPE != PanelType::kPropertySheet) fail("only a property sheet has pages");
  if (!isMainPanelType(h.P2_TYPE) && (h.P2_MAX_WIDTH < 0 || h.P2_MAX_WIDTH >= kLargestDialogExtent ||
                                      h.P2_MAX_HEIGHT < 0 || h.P2_MAX_HEIGHT >= kLargestDialogExtent))
    fail("the panel's size " + std::to_string(h.P2_MAX_WIDTH) + " x " + std::to_string(h.P2_MAX_HEIGHT) +
         " is beyond the 9999 dialog units a window takes");
  if (!ok()) return;
  // The save's own limits: the areas and the image as the runtime takes them.
  const generator::CopybookBuild b = build();
  if (b.status != 0) return;
  for (const auto& [field, offset] : panel4Places_) {
    const ControlRecord* found = nullptr;
    for (int n = 1; n <= h.P2_CONTROL_COUNT; ++n) {
      const ControlRecord& c = model::control(m_.controls, n);
      if (hasDataItem(capabilitiesOf(c.P2_C_CONTROL_TYPE)) && c.P2_C_ATTRIB_NUMB == field) found = &c;
    }
    if (found == nullptr) {
      fail("no field " + std::to_string(field) + " for its stated panel-4 place +" + std::to_string(offset));
    } else if (static_cast<int>(found->P2_C_DATA_POINTER) - 1 != offset) {
      fail("field " + std::to_string(field) + " " + nameOf(*found) + " lies at panel-4 +" +
           std::to_string(static_cast<int>(found->P2_C_DATA_POINTER) - 1) + ", not at the stated +" +
           std::to_string(offset));
    }
  }
}

}  // namespace qv::forge
