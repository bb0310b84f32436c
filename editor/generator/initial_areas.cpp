// Panel-1: the fixed part's initial values, the variable parts at the layout's offsets, the
// strings and the time-out. Panel-3: each list block with its -MAX word, cleared selection flags
// and the entries the model holds (list and tree views get none: their table is input only).
// Panel-4: a main panel's global items, then each field's initial value at its position.
#include "editor/generator/initial_areas.h"

#include <algorithm>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/model/control_types.h"
#include "runtime/records/panel_areas.h"

namespace qv::generator {
namespace {

using namespace qv::model;

template <class T>
void put(std::vector<char>& area, std::int64_t at, const T& value) {
  if (at < 0 || static_cast<std::size_t>(at) + sizeof value > area.size()) return;
  std::memcpy(area.data() + at, &value, sizeof value);
}

void fill(std::vector<char>& area, std::int64_t at, std::int64_t n, char c) {
  if (at < 0 || n <= 0 || static_cast<std::size_t>(at + n) > area.size()) return;
  std::memset(area.data() + at, c, static_cast<std::size_t>(n));
}

void panel1Fixed(std::vector<char>& area, const SaveRecords& r, const PreparedPanel& p,
                 std::string_view name) {
  Panel1Fixed f;
  std::memset(&f, 0, sizeof f);
  setText(f.PANEL_NAME, name);
  f.WORKING_SET = 1;
  f.DISPLAY_OPTION = p.mainPanel() ? DisplayOption::kDisplayAndReturn : DisplayOption::kDisplay;
  setText(f.ACTIVATED_PANEL_NAME, "");
  f.FIELD_COUNT = r.header.P2_FIELD_COUNT;
  f.LANGUAGE_SELECTED = 1;
  setText(f.MESSAGE_TEXT, "");
  f.X_POSITION = r.header.PHR_X_POSITION;
  f.Y_POSITION = r.header.PHR_Y_POSITION;
  f.WIDTH = r.header.P2_MAX_WIDTH;
  f.HEIGHT = r.header.P2_MAX_HEIGHT;
  put(area, 0, f);
}

void panel1Variable(std::vector<char>& area, const SaveRecords& r, const PreparedPanel& p) {
  const PanelDefinitionHeader& h = p.header;
  if (h.P2_TYPE == PanelType::kPropertySheet)
    put(area, h.PANEL_1_OFFSETS.OFFSET_1_VARIABLE, static_cast<std::int16_t>(h.P2_PAGE_COUNT));
  if (h.PANEL_1_OFFSETS.OFFSET_1_COLOR_NAMES > 0) {
    std::int64_t at = h.PANEL_1_OFFSETS.OFFSET_1_COLOR_NAMES + 2;  // RESTORE-DEFAULT-COLOR stays X'0000'
    for (int i : p.namedColors) {
      put(area, at, namedColourCode(r.colors.ENTRIES[i]));
      at += 2;
    }
  }
  if (h.PANEL_1_OFFSETS.OFFSET_1_MENU_SWITCHES > 0)
    fill(area, h.PANEL_1_OFFSETS.OFFSET_1_MENU_SWITCHES, 2 * std::int64_t(p.switches.size()), ' ');
  if (h.PANEL_1_OFFSETS.OFFSET_1_STATUSBAR_DEF > 0) {
    std::int64_t cells = 0;
    for (int k : p.statusCells) cells += r.header.STATUS_BAR_CELLS[k - 1].CELL_SIZE;
    fill(area, h.PANEL_1_OFFSETS.OFFSET_1_STATUSBAR_DEF, cells, ' ');
  }
  if (h.PANEL_1_OFFSETS.OFFSET_1_STRINGS > 0)
    for (std::size_t c = 0; c < p.strings.size(); ++c) {
      const StringPlace& s = p.strings[c];
      if (s.length <= 0) continue;
      std::memcpy(area.data() + h.PANEL_1_OFFSETS.OFFSET_1_STRINGS + s.offset - 1,
                  r.pool.TEXT + r.strings.CELLS[c].OFFSET - 1, static_cast<std::size_t>(s.length));
    }
  char timeout[6];
  timeout[0] = r.header.TIMEOUT_TYPE;
  const bool digits = digitsValue(textOf(r.header.TIMEOUT_SECONDS)).has_value();
  std::memcpy(timeout + 1, digits ? r.header.TIMEOUT_SECONDS : "00000", 5);
  put(area, h.PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS, timeout);
}

void panel3Lists(std::vector<char>& area, const SaveRecords& r, const PreparedPanel& p) {
  if (p.mainPanel()) std::memcpy(area.data(), kSignCharacters, std::min(area.size(), sizeof kSignCharacters));
  const std::int64_t heapUsed = std::clamp<std::int64_t>(r.header.HEAP_USED, 0, kControlHeapSize);
  for (const ListPlan& l : p.lists) {
    const int type = control(r.controls, l.control).P2_C_CONTROL_TYPE;
    const ListSizes& s = l.sizes;
    if (type == kTypeListView) {
      // The command block: X'00' switches, the scroll key HIGH-VALUES, the -MAX word last.
      fill(area, l.offset + 5, l.keyLength, '\xFF');
      put(area, l.offset + s.OFST_SELS - 2, s.MAX_ITEMS);
      continue;
    }
    put(area, l.offset, s.MAX_ITEMS);
    if (type == kTypeTreeView) continue;
    const std::int64_t from = std::int64_t{l.heapOffset} + s.HEADER_LENGTH;
    const std::int64_t n = std::min<std::int64_t>(s.ENTRIES_LENGTH, heapUsed - from);
    const std::int64_t to = std::int64_t{l.offset} + s.HEADER_LENGTH;
    if (from >= 0 && n > 0 && static_cast<std::size_t>(to + n) <= area.size())
      std::memcpy(area.data() + to, r.heap.BYTES + from, static_cast<std::size_t>(n));
  }
}

void mainGlobals(std::vector<char>& area, const PanelHeaderRecord& h) {
  MainPanelGlobals g;
  std::memset(&g, 0, sizeof g);
  // The copybook gives the handle no VALUE: a compiler starts such an item with blanks.
  std::memset(&g.HINSTANCE, ' ', sizeof g.HINSTANCE);
  g.MULTIPLE_INSTANCE = 'N';
  if (holdsText(h.PHR_COMPANY_KEY))
    std::memcpy(g.COMPANY_NAME_KEY, h.PHR_COMPANY_KEY, sizeof g.COMPANY_NAME_KEY);
  if (holdsText(h.PHR_APPLICATION_KEY))
    std::memcpy(g.APPLICATION_NAME_KEY, h.PHR_APPLICATION_KEY, sizeof g.APPLICATION_NAME_KEY);
  std::memcpy(&g.RUNTIME_VERSION_MAJOR, "00000", 5);
  if (holdsText(h.PHR_HELP_STYLE))
    std::memcpy(g.HELP_SUBSYSTEM_TYPE, h.PHR_HELP_STYLE, sizeof g.HELP_SUBSYSTEM_TYPE);
  else
    setText(g.HELP_SUBSYSTEM_TYPE, "");
  if (holdsText(h.PHR_HELP_LOCATION)) std::memcpy(g.HELP_ROOT, h.PHR_HELP_LOCATION, sizeof g.HELP_ROOT);
  std::memcpy(g.CLIENT_PORT, "00000", sizeof g.CLIENT_PORT);
  put(area, 0, g);
}

bool figurative(std::string_view value, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (value.size() == w.size() && std::equal(w.begin(), w.end(), value.begin(), [](char a, char b) {
          return a == (b >= 'a' && b <= 'z' ? static_cast<char>(b - 32) : b);
        }))
      return true;
  return false;
}

// A field's initial value: a figurative constant fills it, any other text is copied into it and
// space-filled to its length.
void fieldValue(std::vector<char>& area, const ControlRecord& c) {
  const std::int64_t at = std::int64_t{c.P2_C_DATA_POINTER} - 1, length = c.P2_C_DATA_LENGTH;
  if (c.P2_C_DATA_POINTER == 0 || length <= 0 || static_cast<std::size_t>(at + length) > area.size()) return;
  const std::string_view value = trimmed(c.CTL_VALUE);
  char* field = area.data() + at;
  if (hasOneDigitData(capabilitiesOf(c.P2_C_CONTROL_TYPE))) {
    // A check box or radio button starts off, whatever its value text says.
    std::memset(field, '0', static_cast<std::size_t>(length));
  } else if (figurative(value, {"SPACE", "SPACES"})) {
    std::memset(field, ' ', static_cast<std::size_t>(length));
  } else if (figurative(value, {"ZERO", "ZEROS", "ZEROES"})) {
    std::memset(field, '0', static_cast<std::size_t>(length));
  } else if (figurative(value, {"LOW-VALUE", "LOW-VALUES"})) {
    std::memset(field, 0, static_cast<std::size_t>(length));
  } else {
    setText(std::span<char>(field, static_cast<std::size_t>(length)),
            std::string_view(c.CTL_VALUE,
                             std::min<std::size_t>(sizeof c.CTL_VALUE, static_cast<std::size_t>(length))));
  }
}

void panel4Values(std::vector<char>& area, const SaveRecords& r, const PreparedPanel& p) {
  if (p.mainPanel()) mainGlobals(area, r.header);
  for (int n : p.fields) fieldValue(area, control(r.controls, n));
}

}  // namespace

InitialAreas buildInitialAreas(const SaveRecords& r, const PreparedPanel& p, std::string_view panelName) {
  InitialAreas a;
  a.panel1.assign(p.header.P1_LENGTH, '\0');
  a.panel3.assign(p.header.P3_LENGTH, '\0');
  a.panel4.assign(p.header.P4_LENGTH, '\0');
  panel1Fixed(a.panel1, r, p, panelName);
  panel1Variable(a.panel1, r, p);
  panel3Lists(a.panel3, r, p);
  panel4Values(a.panel4, r, p);
  // The one-byte filler of an area with nothing else has no VALUE: a compiler starts it blank.
  if (p.lists.empty() && !p.mainPanel()) fill(a.panel3, 0, 1, ' ');
  if (p.fields.empty() && !p.mainPanel()) fill(a.panel4, 0, 1, ' ');
  return a;
}

}  // namespace qv::generator
