// The image is laid out in the current header first and cut back to the old one afterwards, so
// that every offset it holds is the one the old layout had.
#include "tests/editor/model/reader/legacy_image.h"

#include <cstring>

#include "runtime/records/panel_definition.h"

namespace qv::test {

// Builds the definition image of a panel with one language whose string cells are the title and
// one label per control. A running offset adds up the sizes, so the header learns where a table
// lies before the buffer exists; header, title cell, offset entries and control blocks are then
// copied to those places. Tables that hold nothing get the offset at which the next part begins.
// The revision decides the length of an offset entry and, below 12, the shorter header cut at the
// end.
std::vector<std::uint8_t> legacyImage(const LegacyPanel& panel, int revision) {
  PanelDefinitionHeader h{};
  const int controls = static_cast<int>(panel.controls.size());
  const int perLanguage = 1 + controls;  // the title and the control labels
  h.P2_STRUCTURE_TYPE = kCurrentStructureType;
  h.P2_TYPE = panel.type;
  h.P2_LANGUAGE_COUNT = 1;
  h.P2_CONTROL_COUNT = static_cast<std::int16_t>(controls);
  h.P2_PER_LANG_SPT_COUNT = perLanguage;
  h.P2_STRING_COUNT = perLanguage;
  h.P2_MAX_WIDTH = panel.width;
  h.P2_MAX_HEIGHT = panel.height;
  std::int32_t at = sizeof h;
  h.PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE = at;
  h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE = at;
  h.PANEL_2_OFFSETS.OFFSET_2_SPT_MENU = h.PANEL_2_OFFSETS.OFFSET_2_SPT_CONTROL_LABELS = at + 6;
  h.PANEL_2_OFFSETS.OFFSET_2_SPT_FIELD_HELP = h.PANEL_2_OFFSETS.OFFSET_2_SPT_PAGE_TITLES =
      h.PANEL_2_OFFSETS.OFFSET_2_SPT_EXTRA_STRINGS = h.PANEL_2_OFFSETS.OFFSET_2_SPT_TOOLTIPS =
          h.PANEL_2_OFFSETS.OFFSET_2_SPT_STATUSBAR = at + 6 * perLanguage;
  at += 6 * perLanguage;
  // An entry is the first 42 to 53 bytes of the current record, so two controls of revision 4 take
  // 98 bytes. The copy loop below has to step by the same length, or the second entry would start
  // in the wrong place.
  const int entry = revision >= 5 ? 53 : revision == 4 ? 49 : revision == 3 ? 46 : 42;
  h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE = at;
  at += entry * controls;
  h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS = at;
  std::vector<std::uint8_t> blocks;
  std::vector<ControlOffsetEntry> entries;
  for (const LegacyControl& c : panel.controls) {
    ControlOffsetEntry e = c.entry;
    // Counted from the start of the control definitions, not of the image: blocks of 9 and 20
    // bytes get the offsets 0 and 9, and cutting the header leaves them right.
    e.P2_C_CTRL_OFFSET = static_cast<std::uint32_t>(blocks.size());
    entries.push_back(e);
    blocks.insert(blocks.end(), c.block.begin(), c.block.end());
  }
  at += static_cast<std::int32_t>(blocks.size());
  h.PANEL_2_OFFSETS.OFFSET_2_MENU_DEFINITIONS = h.PANEL_2_OFFSETS.OFFSET_2_PSPAGE_TABLE =
      h.PANEL_2_OFFSETS.OFFSET_2_MASK_DEFINITIONS = h.PANEL_2_OFFSETS.OFFSET_2_STATUS_BAR_DEF =
          h.PANEL_2_OFFSETS.OFFSET_2_FONT_TABLE = at;
  h.P2_LENGTH = static_cast<std::uint32_t>(at);
  std::vector<std::uint8_t> image(static_cast<std::size_t>(at), 0);
  std::memcpy(image.data(), &h, sizeof h);
  const StringPointerEntry title{1, static_cast<std::int16_t>(panel.titleLength)};
  std::memcpy(image.data() + h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE, &title, sizeof title);
  for (int i = 0; i < controls; ++i)
    std::memcpy(image.data() + h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE + entry * i,
                &entries[static_cast<std::size_t>(i)], static_cast<std::size_t>(entry));
  std::memcpy(image.data() + h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS, blocks.data(), blocks.size());
  if (revision < 12) {
    // No packed length: the panel type is the first word, and every table six bytes nearer.
    std::int32_t* offsets =
        &reinterpret_cast<PanelDefinitionHeader*>(image.data())->PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE;
    for (int k = 0; k < 16; ++k)
      if (offsets[k] > 0) offsets[k] -= 6;
    std::memcpy(image.data(), &h.P2_TYPE, sizeof h.P2_TYPE);
    image.erase(image.begin() + 6, image.begin() + 12);
    // Taken after the erase, so that it is the length of the shorter image.
    const std::uint32_t length = static_cast<std::uint32_t>(image.size());
    std::memcpy(image.data() + 2, &length, sizeof length);
  }
  return image;
}

}  // namespace qv::test
