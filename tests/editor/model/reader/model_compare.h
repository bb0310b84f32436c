// What a copybook carries of a model, compared between the model written and the model read:
// one line per difference, so that a failing round trip names what was lost.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/model/control_types.h"
#include "editor/model/list_data.h"
#include "editor/model/list_segments.h"
#include "editor/model/panel_model.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/model/reader/copybook_composer.h"

namespace qv::test {

// Compares two models part by part, from the header through strings, named colours and menu
// elements to the controls with their lists, and returns one line for each difference, or an empty
// string when none is found. The first model leads: its type, counts and control types decide what
// is compared in the second. Differing counts of menu elements or controls are reported first, and
// the loops then stop at the smaller one.
inline std::string modelDifferences(model::PanelModel& a, model::PanelModel& b) {
  using namespace qv::model;
  std::string out;
  // Compares with ==, which on character arrays would compare addresses. Fields therefore go
  // through text or a std::string first, and memory blocks through memcmp, whose result is held
  // against 0.
  const auto differ = [&out](const std::string& what, const auto& x, const auto& y) {
    if (!(x == y)) out += what + " differs\n";
  };
  // Trimmed, so that a difference in padding alone is not reported.
  const auto text = [](const auto& field) { return std::string(trimmed(field)); };
  const PanelHeaderRecord &h = a.header, &g = b.header;
  differ("type", h.P2_TYPE, g.P2_TYPE);
  differ("x position", h.PHR_X_POSITION, g.PHR_X_POSITION);
  differ("y position", h.PHR_Y_POSITION, g.PHR_Y_POSITION);
  differ("width", h.P2_MAX_WIDTH, g.P2_MAX_WIDTH);
  differ("height", h.P2_MAX_HEIGHT, g.P2_MAX_HEIGHT);
  differ("time-out type", h.TIMEOUT_TYPE, g.TIMEOUT_TYPE);
  differ("time-out seconds", std::string(h.TIMEOUT_SECONDS, 5), std::string(g.TIMEOUT_SECONDS, 5));
  differ("description", text(h.PHR_DESCRIPTION), text(g.PHR_DESCRIPTION));
  differ("languages", h.P2_LANGUAGE_COUNT, g.P2_LANGUAGE_COUNT);
  for (int l = 0; l < std::min<int>(h.P2_LANGUAGE_COUNT, kLanguageLimit); ++l)
    differ("language name " + std::to_string(l + 1), text(h.LANGUAGE_NAMES[l]), text(g.LANGUAGE_NAMES[l]));
  // The lead takes 2 bytes and each colour 3 right behind it, so 6 colours compare 20 bytes. Both
  // sides use the first model's count, to compare stretches of equal length.
  differ("colour table", std::string(reinterpret_cast<const char*>(&h.COLOR_TABLE_LEAD), 2 + 3 * h.P2_24BIT_COLOR_COUNT),
         std::string(reinterpret_cast<const char*>(&g.COLOR_TABLE_LEAD), 2 + 3 * h.P2_24BIT_COLOR_COUNT));
  differ("page flags", std::memcmp(&a.pages, &b.pages, sizeof a.pages), 0);
  // The registry keys and help settings are compared only for a main panel type without fields;
  // for other panels a difference in them is not reported.
  if (isMainPanelType(h.P2_TYPE) && h.P2_FIELD_COUNT == 0) {
    differ("company key", text(h.PHR_COMPANY_KEY), text(g.PHR_COMPANY_KEY));
    differ("application key", text(h.PHR_APPLICATION_KEY), text(g.PHR_APPLICATION_KEY));
    differ("help style", text(h.PHR_HELP_STYLE), text(g.PHR_HELP_STYLE));
    differ("help location", text(h.PHR_HELP_LOCATION), text(g.PHR_HELP_LOCATION));
  }
  const int cells = h.P2_PER_LANG_SPT_COUNT * h.P2_LANGUAGE_COUNT;
  differ("string cells", cells, g.P2_PER_LANG_SPT_COUNT * g.P2_LANGUAGE_COUNT);
  // Cells count from 1 and run through all languages: 12 cells per language and 2 languages give
  // cells 1 to 24, up to the table's limit.
  for (int c = 1; c <= std::min(cells, kStringCellLimit); ++c)
    differ("string cell " + std::to_string(c), cellText(a, c), cellText(b, c));
  for (int i = 0; i < kNamedColorLimit; ++i) {
    const NamedColorEntry &x = a.colors.ENTRIES[i], &y = b.colors.ENTRIES[i];
    // Entries the first model does not define are skipped, whatever the second holds there.
    if (!definedColor(x)) continue;
    differ("named colour " + std::to_string(i + 1),
           text(x.NAME) + std::to_string(x.FOREGROUND_VALUE) + "/" + std::to_string(x.BACKGROUND_VALUE),
           text(y.NAME) + std::to_string(y.FOREGROUND_VALUE) + "/" + std::to_string(y.BACKGROUND_VALUE));
  }
  differ("menu elements", h.P2_MENU_ITEM_COUNT, g.P2_MENU_ITEM_COUNT);
  for (int e = 1; e <= std::min<int>(h.P2_MENU_ITEM_COUNT, g.P2_MENU_ITEM_COUNT); ++e) {
    const model::MenuElement &x = element(a.menus, e), &y = element(b.menus, e);
    // Only the first 16 bytes are compared as raw memory; the 88-level name is compared as text
    // below, and only for elements whose id is not 0.
    differ("menu element " + std::to_string(e), std::memcmp(&x, &y, 16), 0);
    if (x.P2_ME_ID != 0) differ("88-name of element " + std::to_string(e), text(x.ME_88_NAME), text(y.ME_88_NAME));
  }
  differ("controls", h.P2_CONTROL_COUNT, g.P2_CONTROL_COUNT);
  HeapRecords ha{a.header, a.controls, a.definitions, a.heap}, hb{b.header, b.controls, b.definitions, b.heap};
  for (int n = 1; n <= std::min<int>(h.P2_CONTROL_COUNT, g.P2_CONTROL_COUNT); ++n) {
    const ControlRecord &x = control(a.controls, n), &y = control(b.controls, n);
    const std::string what = "control " + std::to_string(n) + " ";
    // Taken from the first model's control and used for both sides, even after a difference in
    // type has been reported.
    const ControlTypeCapabilities caps = capabilitiesOf(x.P2_C_CONTROL_TYPE);
    differ(what + "type", x.P2_C_CONTROL_TYPE, y.P2_C_CONTROL_TYPE);
    if (!hasDataItem(caps)) continue;
    differ(what + "data name", text(x.CTL_DATA_NAME), text(y.CTL_DATA_NAME));
    differ(what + "picture", text(x.CTL_PICTURE), text(y.CTL_PICTURE));
    if (!hasOneDigitData(caps)) differ(what + "value", text(x.CTL_VALUE), text(y.CTL_VALUE));
    ListDefinition dx, dy;
    const int type = x.P2_C_CONTROL_TYPE;
    // The definitions are used only after storedDefinition has succeeded for both sides. The
    // column count is clamped, so a damaged one cannot index past COLUMN_FIELDS.
    if (type == kTypeListView && storedDefinition(ha, x, caps.EDITOR_BLOCK_LENGTH, dx) &&
        storedDefinition(hb, y, caps.EDITOR_BLOCK_LENGTH, dy))
      for (int k = 0; k < std::clamp<int>(dx.LIST_VIEW.LVEW_COLUMNS, 0, kListViewColumnLimit); ++k)
        differ(what + "column " + std::to_string(k + 1), text(dx.LIST_VIEW.COLUMN_FIELDS[k].DATA_NAME),
               text(dy.LIST_VIEW.COLUMN_FIELDS[k].DATA_NAME));
    // List views were handled above by their columns, and tree views are left out; for the rest dx
    // and dy are filled here before their sizes are worked out.
    if (!hasListData(caps) || type == kTypeListView || type == kTypeTreeView ||
        !storedDefinition(ha, x, caps.EDITOR_BLOCK_LENGTH, dx) || !storedDefinition(hb, y, caps.EDITOR_BLOCK_LENGTH, dy))
      continue;
    ListSizes sx, sy;
    QVE_LSSZ(x, dx, sx);
    QVE_LSSZ(y, dy, sy);
    // Each side finds its entries through its own offset and header length: offset 100 with a
    // header of 6 starts at byte 106. Lists may so lie at different places in the two heaps and
    // still be equal.
    differ(what + "list entries",
           std::string(reinterpret_cast<const char*>(a.heap.BYTES) + dx.HEAD.LIST_OFFSET + sx.HEADER_LENGTH,
                       static_cast<std::size_t>(sx.ENTRIES_LENGTH)),
           std::string(reinterpret_cast<const char*>(b.heap.BYTES) + dy.HEAD.LIST_OFFSET + sy.HEADER_LENGTH,
                       static_cast<std::size_t>(sy.ENTRIES_LENGTH)));
  }
  return out;
}

}  // namespace qv::test
