// Gathering, control by control in table order: fonts and masks are shared between controls that
// have equal ones, references that name nothing are cleared, and the fields get their panel-4
// positions in field order, so that the image and the copybook's panel-4 layout agree.
#include "editor/generator/panel_preparation.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "editor/generator/save_status.h"
#include "editor/model/control_types.h"
#include "editor/model/list_data.h"
#include "editor/model/list_segments.h"
#include "runtime/records/panel_areas.h"

namespace qv::generator {
namespace {

using namespace qv::model;

constexpr int kTableLimit = 255;               // fonts and masks are numbered by one byte
constexpr std::int32_t kGroupStart = 0x20000;  // WS_GROUP
constexpr std::int32_t kMainGlobalsLength = sizeof(MainPanelGlobals);
constexpr std::int32_t kMainSignLength = 6;

void refuse(PreparedPanel& p, std::int16_t status, std::string problem) {
  if (p.status != kSaveDone) return;
  p.status = status;
  p.problem = std::move(problem);
}

// The number of an entry equal to the bytes, appended when new; 0 when the table is full.
template <class Table, class Entry>
std::uint8_t shared(PreparedPanel& p, Table& table, const Entry& entry, const char* what) {
  const auto found = std::find(table.begin(), table.end(), entry);
  if (found != table.end()) return static_cast<std::uint8_t>(found - table.begin() + 1);
  if (static_cast<int>(table.size()) >= kTableLimit) {
    refuse(p, kSaveTableFull, std::string("more than 255 ") + what);
    return 0;
  }
  table.push_back(entry);
  return static_cast<std::uint8_t>(table.size());
}

struct FontKey {
  qv::FontEntry entry;
  bool operator==(const FontKey& o) const {
    return std::memcmp(&entry, &o.entry, model::kFontDescriptionLength) == 0;
  }
};

std::uint8_t fontNumber(PreparedPanel& p, std::vector<FontKey>& keys, const model::FontEntry& font) {
  if (!hasOwnFont(font)) return 0;
  FontKey key{};
  std::memcpy(&key.entry, &font, model::kFontDescriptionLength);
  const std::uint8_t n = shared(p, keys, key, "fonts");
  if (n > p.fonts.size()) p.fonts.push_back(key.entry);
  return n;
}

// A mask is the used part of a field's 38 edit-option bytes; all zeros is no mask.
std::uint8_t maskNumber(PreparedPanel& p, const char (&options)[38]) {
  std::vector<std::uint8_t> bytes(options, options + sizeof options);
  while (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
  if (bytes.empty()) return 0;
  return shared(p, p.masks, bytes, "edit masks");
}

// The masks of a list type's entry descriptions, and where their numbers go in its type record.
void entryMasks(PreparedPanel& p, ControlPlan& plan, int type, const ListDefinition& d) {
  const auto put = [&](int recordOffset, const FieldDescription& f) {
    plan.recordMasks.emplace_back(recordOffset, maskNumber(p, f.EDIT_OPTIONS));
  };
  if (type == kTypeListBox) {
    put(offsetof(ListBoxDefinition, LIST_MASK_NUMB), d.LIST_BOX.ENTRY_FIELD);
  } else if (type == kTypeTreeView) {
    put(offsetof(TreeViewDefinition, TREE_MASK_NUMB), d.TREE_VIEW.DATA_FIELD);
    put(offsetof(TreeViewDefinition, TREE_EXTR_MASK), d.TREE_VIEW.EXTRA_FIELD);
  } else if (type == kTypeListView) {
    const ListViewDefinition& v = d.LIST_VIEW;
    put(offsetof(ListViewDefinition, LVEW_KEY_MASK), v.KEY_FIELD);
    for (int k = 0; k < std::clamp<int>(v.LVEW_COLUMNS, 0, kListViewColumnLimit); ++k)
      put(static_cast<int>(offsetof(ListViewDefinition, LVEW_COLUMN) + k * sizeof(ListViewColumn) +
                           offsetof(ListViewColumn, LVEW_COL_MASK)),
          v.COLUMN_FIELDS[k].FIELD);
  }
}

void gatherControls(SaveRecords& r, PreparedPanel& p) {
  std::vector<FontKey> fontKeys;
  HeapRecords heap{r.header, r.controls, r.definitions, r.heap};
  const int menus = r.menuCount();
  for (int n = 1; n <= r.controlCount(); ++n) {
    ControlRecord& c = control(r.controls, n);
    ControlPlan& plan = p.controls[static_cast<std::size_t>(n - 1)];
    const ControlTypeCapabilities caps = capabilitiesOf(c.P2_C_CONTROL_TYPE);
    plan.font = fontNumber(p, fontKeys, c.FONT_ENTRY);
    if (hasDataItem(caps)) p.fields.push_back(n);
    if (caps.EDIT_MASK == 'Y') plan.mask = maskNumber(p, c.CTL_EDIT_OPTIONS);
    ListDefinition d;
    if ((caps.TYPED_ENTRIES == 'Y' || caps.TYPED_ENTRIES == 'M') &&
        storedDefinition(heap, c, caps.EDITOR_BLOCK_LENGTH, d))
      entryMasks(p, plan, c.P2_C_CONTROL_TYPE, d);
    // Only push buttons and controls with context menus name menu elements.
    if (c.P2_C_MENU_ELEMENT > menus || (c.P2_C_CONTROL_TYPE != kTypePushButton && caps.CONTEXT_MENU != 'Y'))
      c.P2_C_MENU_ELEMENT = 0;
  }
}

std::int64_t distanceSquared(const ControlRecord& c) {
  const std::int64_t x = static_cast<std::int32_t>(c.P2_C_X), y = static_cast<std::int32_t>(c.P2_C_Y);
  return x * x + y * y;
}

// The group-start bit of each radio-button group goes to the button nearest the panel's origin,
// when any button of the group had it.
void settleRadioGroups(SaveRecords& r) {
  constexpr int kRadioButton = 4;
  std::map<int, std::vector<ControlRecord*>> groups;
  std::vector<int> order;
  for (int n = 1; n <= r.controlCount(); ++n) {
    ControlRecord& c = control(r.controls, n);
    if (c.P2_C_CONTROL_TYPE != kRadioButton || c.CTL_GROUP_NUMBER == 0) continue;
    auto& members = groups[c.CTL_GROUP_NUMBER];
    if (members.empty()) order.push_back(c.CTL_GROUP_NUMBER);
    members.push_back(&c);
  }
  for (int group : order) {
    auto& members = groups[group];
    bool hadStart = false;
    std::int64_t nearest = INT64_MAX;
    for (ControlRecord* c : members) {
      hadStart = hadStart || (c->P2_C_STYLE & kGroupStart) != 0;
      nearest = std::min(nearest, distanceSquared(*c));
      c->P2_C_STYLE &= ~kGroupStart;
    }
    if (!hadStart) continue;
    for (ControlRecord* c : members)
      if (distanceSquared(*c) == nearest) c->P2_C_STYLE |= kGroupStart;
  }
}

// A menu element of an unknown kind or level becomes a blind element (kind '9') at level 1; a
// push button's element that its button does not name loses the binding.
void settleMenuElements(SaveRecords& r) {
  constexpr std::string_view kKinds = "012789";
  for (int e = 1; e <= r.menuCount(); ++e) {
    model::MenuElement& m = element(r.menus, e);
    if (kKinds.find(m.P2_ME_TYPE) == std::string_view::npos || m.P2_ME_TYPE == '\0')
      m.P2_ME_TYPE = kMenuBlind;
    if (m.P2_ME_LEVEL < '1' || m.P2_ME_LEVEL > '9') {
      m.P2_ME_TYPE = kMenuBlind;
      m.P2_ME_LEVEL = '1';
    }
    if (m.P2_ME_TYPE == kMenuPushButton && m.OWNER_CONTROL != 0) {
      const int b = m.OWNER_CONTROL;
      const bool names = isControl(r.header, b) &&
                         control(r.controls, b).P2_C_CONTROL_TYPE == kTypePushButton &&
                         control(r.controls, b).P2_C_MENU_ELEMENT == e;
      if (!names) m.OWNER_CONTROL = 0;
    }
  }
}

// Fields in field-number order get consecutive panel-4 positions, behind a main panel's global
// items; the list controls among them get their panel-3 blocks in the same order, behind a main
// panel's sign characters.
void placeFields(SaveRecords& r, PreparedPanel& p, bool mainPanel) {
  std::stable_sort(p.fields.begin(), p.fields.end(), [&r](int a, int b) {
    return control(r.controls, a).P2_C_ATTRIB_NUMB < control(r.controls, b).P2_C_ATTRIB_NUMB;
  });
  std::int64_t position = mainPanel ? kMainGlobalsLength + 1 : 1;
  std::int64_t block = mainPanel ? kMainSignLength : 0;
  HeapRecords heap{r.header, r.controls, r.definitions, r.heap};
  for (int n : p.fields) {
    ControlRecord& c = control(r.controls, n);
    c.P2_C_DATA_POINTER = c.P2_C_DATA_LENGTH > 0 ? static_cast<std::uint32_t>(position) : 0;
    position += c.P2_C_DATA_LENGTH;
    const ControlTypeCapabilities caps = capabilitiesOf(c.P2_C_CONTROL_TYPE);
    ListDefinition d;
    if (!hasListData(caps) || !storedDefinition(heap, c, caps.EDITOR_BLOCK_LENGTH, d)) continue;
    ListPlan list{n, static_cast<std::int32_t>(block), d.HEAD.LIST_OFFSET, 0, {}};
    if (c.P2_C_CONTROL_TYPE == kTypeListView)
      list.keyLength = std::max<std::int16_t>(d.LIST_VIEW.LVEW_KEY_LNGTH, 0);
    QVE_LSSZ(c, d, list.sizes);
    if (list.sizes.TOTAL_LENGTH < 0) list.sizes.TOTAL_LENGTH = 0;
    p.controls[static_cast<std::size_t>(n - 1)].listOffset = list.offset;
    block += list.sizes.TOTAL_LENGTH;
    p.lists.push_back(list);
  }
}

void gatherPanel1Parts(SaveRecords& r, PreparedPanel& p) {
  for (int e = 1; e <= r.menuCount(); ++e) {
    const model::MenuElement& m = element(r.menus, e);
    if (m.SWITCH_FLAG == 'Y') p.switches.push_back({e, 0, m.P2_ME_TYPE == kMenuPushButton});
  }
  const int colors = std::clamp<int>(r.colors.COUNT, 0, kNamedColorLimit);
  for (int i = 0; i < colors; ++i)
    if (definedColor(r.colors.ENTRIES[i])) p.namedColors.push_back(i);
  constexpr std::int16_t kUserManagedCell = 15;
  const int cells = std::clamp<int>(r.header.P2_STATUSBAR_CELLS, 0, 20);
  for (int k = 1; k <= cells; ++k) {
    const StatusBarCellDefinition& cell = r.header.STATUS_BAR_CELLS[k - 1];
    if (cell.CELL_USAGE == kUserManagedCell && cell.CELL_SIZE > 0) p.statusCells.push_back(k);
  }
}

}  // namespace

PreparedPanel preparePanel(SaveRecords& r) {
  PreparedPanel p;
  p.header.P2_TYPE = r.header.P2_TYPE;
  p.controls.resize(static_cast<std::size_t>(r.controlCount()));
  gatherControls(r, p);
  settleRadioGroups(r);
  settleMenuElements(r);
  placeFields(r, p, p.mainPanel());
  gatherPanel1Parts(r, p);
  layOutPanel(r, p);
  return p;
}

}  // namespace qv::generator
