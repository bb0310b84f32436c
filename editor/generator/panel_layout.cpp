// The layout: panel-1's variable parts in the order the copybook writes them (pages, attribute
// table, named colours, menu switches, status-bar cells, strings, time-outs), the lengths of
// panel-3 and panel-4, and the image's tables each starting where the previous one ends.
#include <algorithm>
#include <cstring>

#include "editor/generator/panel_preparation.h"
#include "editor/generator/save_status.h"
#include "editor/model/control_types.h"
#include "editor/model/string_layout.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/panel_areas.h"

namespace qv::generator {
namespace {

using namespace qv::model;

// Held in 64 bits so that the products with table sizes below are computed without overflowing 32
// bits.
constexpr std::int64_t kPointerEntry = sizeof(StringPointerEntry);
constexpr std::int64_t kTimeoutLength = 6;  // type and five digits of seconds
constexpr int kArrayLimit = 9;

// A count out of range is treated as no arrays at all: 10 gives 0, not 9. The colour count below
// is instead clamped to its limit.
int arrayCount(const PanelHeaderRecord& h) {
  return h.ARRAY_COUNT >= 0 && h.ARRAY_COUNT <= kArrayLimit ? h.ARRAY_COUNT : 0;
}

int colorCount(const PanelHeaderRecord& h) {
  return std::clamp<int>(h.P2_24BIT_COLOR_COUNT, 0, kPanelColorLimit);
}

// Every cell of every language: a string that does not lie inside the pool counts as empty.
void placeStrings(SaveRecords& r, PreparedPanel& p, const StringLayout& layout) {
  const int total = std::min(layout.total(), kStringCellLimit);
  p.strings.resize(static_cast<std::size_t>(total));
  // Positions count from 1 within the string part, not from the start of panel-1.
  std::int32_t at = 1, longest = 0;
  for (int c = 1; c <= total; ++c) {
    const StringCell& cell = r.strings.CELLS[c - 1];
    // The model's offset also counts from 1, so the end of the string is offset - 1 + length.
    // Widening before the addition keeps a damaged offset near the 32-bit limit from wrapping and
    // passing the test.
    const bool inPool =
        cell.LENGTH > 0 && cell.OFFSET >= 1 && std::int64_t{cell.OFFSET} - 1 + cell.LENGTH <= kStringPoolSize;
    // A skipped cell keeps its place in the table and takes no room in the string part, so the
    // cell numbers of the strings behind it do not shift.
    if (!inPool) continue;
    // Lengths 4, 0 and 6 place the first string at 1 and the third at 5; `at` ends at 11 and the
    // total length is 10.
    p.strings[static_cast<std::size_t>(c - 1)] = {at, cell.LENGTH};
    at += cell.LENGTH;
    longest = std::max<std::int32_t>(longest, cell.LENGTH);
  }
  p.stringsLength = at - 1;
  p.header.P2_LONGEST_STRING = longest;
  r.header.P2_LONGEST_STRING = longest;
}

std::int64_t layOutPanel1(const SaveRecords& r, PreparedPanel& p) {
  PanelDefinitionHeader& h = p.header;
  std::int64_t at = kPanel1FixedLength;
  h.PANEL_1_OFFSETS.OFFSET_1_VARIABLE = static_cast<std::int32_t>(at);
  // Only a property sheet has this part. The page count was already clamped to 32 by
  // copyHeaderWords, which therefore has to run first.
  if (h.P2_TYPE == PanelType::kPropertySheet) at += 2 + h.P2_PAGE_COUNT;
  h.PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES = static_cast<std::int32_t>(at);
  at += 5 * std::max<std::int64_t>(r.header.P2_FIELD_COUNT, 0);
  // An absent part gets offset 0 and leaves `at` where it was, so 0 means "not there" and the next
  // part closes the gap. The order of the calls below is the order in storage.
  const auto part = [&at](std::int32_t& offset, std::int64_t length) {
    offset = length > 0 ? static_cast<std::int32_t>(at) : 0;
    at += length;
  };
  // RESTORE-DEFAULT-COLOR comes first in the named colours.
  part(h.PANEL_1_OFFSETS.OFFSET_1_COLOR_NAMES,
       p.namedColors.empty() ? 0 : 2 + 2 * std::int64_t(p.namedColors.size()));
  part(h.PANEL_1_OFFSETS.OFFSET_1_MENU_SWITCHES, 2 * std::int64_t(p.switches.size()));
  std::int64_t cells = 0;
  // Status cells are numbered from 1 while the record's array starts at 0.
  for (int k : p.statusCells) cells += r.header.STATUS_BAR_CELLS[k - 1].CELL_SIZE;
  part(h.PANEL_1_OFFSETS.OFFSET_1_STATUSBAR_DEF, cells);
  part(h.PANEL_1_OFFSETS.OFFSET_1_STRINGS, p.stringsLength);
  part(h.PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS, kTimeoutLength);
  // Two switch characters per element: the pointer names the first, counted from 1.
  for (std::size_t k = 0; k < p.switches.size(); ++k)
    p.switches[k].pointer = h.PANEL_1_OFFSETS.OFFSET_1_MENU_SWITCHES + 1 + 2 * static_cast<std::int32_t>(k);
  return at;
}

std::int64_t panel3Length(const PreparedPanel& p) {
  // Without lists the area still has a minimum length, 6 bytes for a main panel and 1 for others.
  if (p.lists.empty()) return p.mainPanel() ? 6 : 1;
  // The end of the last list is taken as the end of the area, which requires the lists to be held
  // in ascending order of offset.
  const ListPlan& last = p.lists.back();
  return std::int64_t{last.offset} + last.sizes.TOTAL_LENGTH;
}

std::int64_t panel4Length(const SaveRecords& r, const PreparedPanel& p) {
  std::int64_t length = p.mainPanel() ? sizeof(MainPanelGlobals) : 0;
  for (int n : p.fields) length += control(r.controls, n).P2_C_DATA_LENGTH;
  // A panel with neither globals nor field data still counts 1 byte, the filler that
  // DataArea::write declares.
  return std::max<std::int64_t>(length, 1);
}

// The body tables in image order; returns the image length.
std::int64_t layOutImage(const SaveRecords& r, PreparedPanel& p, const StringLayout& layout) {
  PanelDefinitionHeader& h = p.header;
  std::int64_t at = sizeof(PanelDefinitionHeader);
  // The stored offset is capped so that the conversion to 32 bits cannot wrap, while `at` goes on
  // with the true sum, which checkLimit needs to see. Unlike the parts of panel-1, an empty table
  // still gets an offset, the same one as the table after it.
  const auto table = [&at](std::int32_t& offset, std::int64_t length) {
    offset = static_cast<std::int32_t>(std::min<std::int64_t>(at, INT32_MAX));
    at += length;
  };
  table(h.PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE, kPointerEntry * std::int64_t(p.masks.size()));
  table(h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE, kPointerEntry * std::int64_t(p.strings.size()));
  // These tables take no room of their own: each points into the pointer table that begins at the
  // title, so that offset must be set first. A class whose first string has position 4 starts
  // three entries after the title.
  const auto classTable = [&](std::int32_t& offset, char cls) {
    offset = h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE +
             static_cast<std::int32_t>(kPointerEntry * (layout.position(cls, 1) - 1));
  };
  classTable(h.PANEL_2_OFFSETS.OFFSET_2_SPT_MENU, kClassMenuText);
  classTable(h.PANEL_2_OFFSETS.OFFSET_2_SPT_CONTROL_LABELS, kClassLabel);
  classTable(h.PANEL_2_OFFSETS.OFFSET_2_SPT_FIELD_HELP, kClassFieldHelp);
  classTable(h.PANEL_2_OFFSETS.OFFSET_2_SPT_PAGE_TITLES, kClassPageTitle);
  classTable(h.PANEL_2_OFFSETS.OFFSET_2_SPT_EXTRA_STRINGS, kClassExtra);
  classTable(h.PANEL_2_OFFSETS.OFFSET_2_SPT_TOOLTIPS, kClassTooltip);
  classTable(h.PANEL_2_OFFSETS.OFFSET_2_SPT_STATUSBAR, kClassStatusBar);
  table(h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE,
        std::int64_t{sizeof(ControlOffsetEntry)} * r.controlCount());
  table(h.PANEL_2_OFFSETS.OFFSET_2_MENU_DEFINITIONS, std::int64_t{sizeof(qv::MenuElement)} * r.menuCount());
  table(h.PANEL_2_OFFSETS.OFFSET_2_PSPAGE_TABLE,
        std::int64_t{sizeof(PropertySheetPageEntry)} * r.pageCount());
  std::int64_t definitions = 0;
  for (int n = 1; n <= r.controlCount(); ++n) {
    const int length = capabilitiesOf(control(r.controls, n).P2_C_CONTROL_TYPE).IMAGE_BLOCK_LENGTH;
    // Controls without a block in the image are passed over and their definition offset is not
    // touched.
    if (length <= 0) continue;
    // The offset is relative to the start of the control definitions. Block lengths of 40, 0 and
    // 60 put the first control at 0 and the third at 40, with 100 bytes in all.
    p.controls[static_cast<std::size_t>(n - 1)].definition = static_cast<std::int32_t>(definitions);
    definitions += length;
  }
  table(h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS, definitions);
  std::int64_t maskBytes = 0;
  for (const auto& m : p.masks) maskBytes += static_cast<std::int64_t>(m.size());
  table(h.PANEL_2_OFFSETS.OFFSET_2_MASK_DEFINITIONS, maskBytes);
  table(h.PANEL_2_OFFSETS.OFFSET_2_STATUS_BAR_DEF,
        std::int64_t{sizeof(StatusBarCell)} * h.P2_STATUSBAR_CELLS);
  table(h.PANEL_2_OFFSETS.OFFSET_2_FONT_TABLE,
        std::int64_t{sizeof(qv::FontEntry)} * std::int64_t(p.fonts.size()));
  // The head is counted even when there are no arrays, so this table is never empty.
  table(h.PANEL_2_OFFSETS.OFFSET_2_ARRAY_TABLE,
        sizeof(ArrayTableHead) + std::int64_t{sizeof(ArrayEntry)} * arrayCount(r.header));
  // The colour table is left out altogether when there are no colours, and 0 marks that; table()
  // would have stored a position.
  h.PANEL_2_OFFSETS.OFFSET_2_COLOR_TABLE = 0;
  if (const int colors = colorCount(r.header); colors > 0)
    table(h.PANEL_2_OFFSETS.OFFSET_2_COLOR_TABLE,
          sizeof(ColorTableHead) + std::int64_t{sizeof(ColorRgb) + 4} * colors);
  return at;
}

// The header words the image takes from the model as they stand.
void copyHeaderWords(const PanelHeaderRecord& m, PanelDefinitionHeader& h, const StringLayout& layout) {
  h.P2_STRUCTURE_TYPE = kCurrentStructureType;
  h.P2_PACKED_LENGTH = 0;
  h.P2_TYPE = m.P2_TYPE;
  h.P2_VERSION = static_cast<std::uint16_t>(m.P2_VERSION);
  h.P2_PRIVATE_STYLES = m.P2_PRIVATE_STYLES;
  h.P2_LANGUAGE_COUNT = static_cast<std::uint16_t>(layout.languages);
  // The counts are brought into range before being narrowed, so that a large or negative model
  // value cannot turn into a different valid-looking one.
  h.P2_PAGE_COUNT = static_cast<std::uint16_t>(std::clamp<int>(m.P2_PAGE_COUNT, 0, 32));
  h.P2_CONTROL_COUNT = static_cast<std::int16_t>(std::clamp<int>(m.P2_CONTROL_COUNT, 0, kControlLimit));
  h.P2_FIELD_COUNT = m.P2_FIELD_COUNT;
  h.P2_MENU_ITEM_COUNT =
      static_cast<std::int16_t>(std::clamp<int>(m.P2_MENU_ITEM_COUNT, 0, kMenuElementLimit));
  h.P2_PAINT_COUNT = m.P2_PAINT_COUNT;
  h.P2_EXTRA_STRING_COUNT = m.P2_EXTRA_STRING_COUNT;
  h.P2_PER_LANG_SPT_COUNT = layout.perLanguage;
  // The same cap as in placeStrings, so the count in the header matches the entries in the string
  // table.
  h.P2_STRING_COUNT = std::min(layout.total(), kStringCellLimit);
  h.P2_STYLE_EX = static_cast<std::uint32_t>(m.P2_STYLE_EX);
  h.P2_STYLE = static_cast<std::uint32_t>(m.P2_STYLE);
  h.P2_MAX_WIDTH = m.P2_MAX_WIDTH;
  h.P2_MAX_HEIGHT = m.P2_MAX_HEIGHT;
  h.P2_CUST_TABBING = m.P2_CUST_TABBING;
  h.P2_MODAL_SWITCH = m.P2_MODAL_SWITCH;
  h.P2_ACCELERATORS_SW = m.P2_ACCELERATORS_SW;
  h.P2_MSGBOX_EXTRA_STRNG = m.P2_MSGBOX_EXTRA_STRNG;
  h.P2_BASE_COLOR = m.P2_BASE_COLOR;
  h.P2_EDIT_PIXLS_WIDTH = m.P2_EDIT_PIXLS_WIDTH;
  h.P2_EDIT_PIXLS_HEIGHT = m.P2_EDIT_PIXLS_HEIGHT;
  // The size copied is that of the image's field, so the model's field must be at least as large.
  // The same holds for the two copies below.
  std::memcpy(h.P2_SPARE_SWITCHES, &m.P2_SPARE_SWITCHES, sizeof h.P2_SPARE_SWITCHES);
  h.P2_TOOL_TIP_COUNT = m.P2_TOOL_TIP_COUNT;
  h.P2_STATUSBAR_CELLS = static_cast<std::int16_t>(std::clamp<int>(m.P2_STATUSBAR_CELLS, 0, 20));
  h.P2_FIRST_MAIN_MENU_CELL = m.P2_FIRST_MAIN_MENU_CELL;
  h.P2_24BIT_COLOR_COUNT = static_cast<std::int16_t>(colorCount(m));
  std::memcpy(h.P2_SPARE_COUNTER, m.P2_SPARE_COUNTERS, sizeof h.P2_SPARE_COUNTER);
  std::memcpy(h.P2_SPARE_FIXED_PART, m.P2_SPARE_FIXED_PART, sizeof h.P2_SPARE_FIXED_PART);
}

// The model keeps the image's offsets as the image holds them.
void storeOffsets(PanelHeaderRecord& m, const PanelDefinitionHeader& h) {
  m.PANEL_1_OFFSETS = h.PANEL_1_OFFSETS;
  m.PANEL_2_OFFSETS = h.PANEL_2_OFFSETS;
}

void checkLimit(PreparedPanel& p, std::int64_t length, std::uint32_t limit, const char* area) {
  // Only the first problem is kept: once the status is no longer kSaveDone, later checks leave it
  // and its message alone.
  if (length <= limit || p.status != kSaveDone) return;
  p.status = kSaveTooLarge;
  p.problem = std::string(area) + " would be " + std::to_string(length) + " bytes, above the " +
              std::to_string(limit) + " the runtime takes";
}

}  // namespace

// The caller must have filled in the masks, fonts, fields, lists, colours, switches and status
// cells. The order here matters: the header words come first because the layouts read the type and
// the clamped counts from them, and the strings are placed before panel-1 and the image, which use
// their length and number.
void layOutPanel(SaveRecords& r, PreparedPanel& p) {
  const StringLayout layout = recount(r.header);
  copyHeaderWords(r.header, p.header, layout);
  placeStrings(r, p, layout);
  p.header.P2_MASK_COUNT = static_cast<std::int16_t>(p.masks.size());
  p.header.P2_FONT_COUNT = static_cast<std::int16_t>(p.fonts.size());
  const std::int64_t p1 = layOutPanel1(r, p);
  const std::int64_t p3 = panel3Length(p);
  const std::int64_t p4 = panel4Length(r, p);
  const std::int64_t image = layOutImage(r, p, layout);
  // When several areas are too large the image is the one reported, as it is checked first. The
  // lengths and offsets are still stored afterwards, so the status has to be looked at before they
  // are used.
  checkLimit(p, image, kLargestImage, "The panel image");
  checkLimit(p, p1, kLargestPanel1, "The panel-1 area");
  checkLimit(p, p3, kLargestPanel3, "The panel-3 area");
  checkLimit(p, p4, kLargestPanel4, "The panel-4 area");
  // Capping avoids a wrapped, small-looking length in the header when the real one does not fit 32
  // bits.
  p.header.P2_LENGTH = static_cast<std::uint32_t>(std::min<std::int64_t>(image, UINT32_MAX));
  p.header.P1_LENGTH = static_cast<std::uint32_t>(std::min<std::int64_t>(p1, UINT32_MAX));
  p.header.P3_LENGTH = static_cast<std::uint32_t>(p3);
  p.header.P4_LENGTH = static_cast<std::uint32_t>(p4);
  // This comes last because both layouts must have set their offsets in the prepared header before
  // they are copied back to the model.
  storeOffsets(r.header, p.header);
}

}  // namespace qv::generator
