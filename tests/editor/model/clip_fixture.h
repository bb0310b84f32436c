// Panels for the clipboard-block tests: the test's own panel and a second one to paste into, each
// made current for the event ids before it is pasted into, short forms of the six entries, menu
// elements of a kind, and a block taken apart into its items.
#pragma once

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/clipboard_entries.h"
#include "editor/model/event_ids.h"
#include "tests/editor/model/model_fixture.h"

namespace qv::test {

struct ParsedItem {
  std::int16_t tag;
  std::vector<std::uint8_t> data;
  std::string text() const { return std::string(data.begin(), data.end()); }
};

// The header and the items of a well-formed block.
inline std::vector<ParsedItem> itemsOf(std::span<const std::uint8_t> block) {
  std::vector<ParsedItem> items;
  ClipboardBlockHeader header;
  std::memcpy(&header, block.data(), sizeof header);
  std::size_t at = sizeof header;
  while (at + sizeof(ClipboardItemHeader) <= static_cast<std::size_t>(header.TOTAL_LENGTH)) {
    ClipboardItemHeader item;
    std::memcpy(&item, block.data() + at, sizeof item);
    at += sizeof item;
    items.push_back(
        {item.TAG, std::vector<std::uint8_t>(block.begin() + at, block.begin() + at + item.LENGTH)});
    at += static_cast<std::size_t>(item.LENGTH);
  }
  return items;
}

inline ClipboardBlockHeader headerOf(std::span<const std::uint8_t> block) {
  ClipboardBlockHeader header;
  std::memcpy(&header, block.data(), sizeof header);
  return header;
}

inline std::int32_t clipSize(PanelModel& p) {
  std::int32_t size = 0;
  QVE_CALC_CLIP_SIZE(p.file, p.header, p.strings, p.pool, p.controls, p.definitions, p.heap, p.pages, p.menus,
                     size);
  return size;
}

// The selected controls' block, as the editor makes it: the size entry, then the copy.
inline std::vector<std::uint8_t> copyControls(PanelModel& p) {
  std::vector<std::uint8_t> block(static_cast<std::size_t>(clipSize(p)), 0xEE);
  EXPECT_EQ(QVE_COPY_TO_CLIP(p.file, p.header, p.strings, p.pool, p.controls, p.definitions, p.heap, p.pages,
                             p.menus, block),
            kDone);
  return block;
}

inline std::vector<std::uint8_t> copyBranch(PanelModel& p, int root) {
  std::int32_t size = 0;
  QVE_CALC_STICK_SIZE(p.file, p.header, p.strings, p.pool, p.controls, p.definitions, p.heap, p.pages,
                      p.menus, size, static_cast<std::int16_t>(root));
  std::vector<std::uint8_t> block(static_cast<std::size_t>(size), 0xEE);
  EXPECT_EQ(QVE_COPY_STICK(p.file, p.header, p.strings, p.pool, p.controls, p.definitions, p.heap, p.pages,
                           p.menus, block, static_cast<std::int16_t>(root)),
            kDone);
  return block;
}

inline void makeCurrent(PanelModel& p, EventIdCounters& counters) {
  QVE_GVNT_POINT(p.file, p.header, p.strings, p.pool, p.controls, p.definitions, p.heap, p.pages, p.menus,
                 counters);
}

inline std::int16_t pasteControls(PanelModel& p, std::span<const std::uint8_t> block,
                                  PastePoint point = {0, 0}) {
  return QVE_PASTE_FROM_CLIP(p.file, p.header, p.strings, p.pool, p.controls, p.definitions, p.heap, p.pages,
                             p.menus, block, point);
}

inline std::int16_t pasteBranch(PanelModel& p, std::span<const std::uint8_t> block, int target,
                                char placement, char menuType, int owner = 0) {
  return QVE_PASTE_STICK(p.file, p.header, p.strings, p.pool, p.controls, p.definitions, p.heap, p.pages,
                         p.menus, block, static_cast<std::int16_t>(target), placement, menuType,
                         static_cast<std::int16_t>(owner));
}

// Appends a menu element of the kind at the level, with its texts; returns its number.
inline int addElement(PanelModel& p, char type, char level, std::int16_t id, int owner, std::string_view text,
                      std::string_view tooltip = "") {
  MenuElement e;
  std::memset(&e, 0, sizeof e);
  e.P2_ME_TYPE = type;
  e.P2_ME_LEVEL = '1';
  e.P2_ME_ID = id;
  e.OWNER_CONTROL = static_cast<std::int16_t>(owner);
  e.SWITCH_FLAG = ' ';
  setText(e.ME_88_NAME, std::string(text) + "-CHOSEN");
  std::int16_t n = 0;
  EXPECT_EQ(QVE_MENU_ADD(p.header, p.strings, p.pool, p.controls, p.menus, n, e, text, tooltip), kDone);
  element(p.menus, n).P2_ME_LEVEL = level;
  return n;
}

inline std::string text(PanelModel& p, char cls, int number, int language = 1) {
  return stringText(p.header, p.strings, p.pool, cls, number, language);
}

// The list definition of control n of a panel.
inline ListDefinition listOf(PanelModel& p, int n) {
  ListDefinition d;
  std::memset(&d, 0, sizeof d);
  const ControlRecord& c = control(p.controls, n);
  const int length = capabilitiesOf(c.P2_C_CONTROL_TYPE).EDITOR_BLOCK_LENGTH;
  std::memcpy(d.BYTES, p.definitions.BYTES + c.P2_C_CTRL_OFFSET, static_cast<std::size_t>(length));
  return d;
}

// The test's panel m and a second panel to paste into, both new, one language each.
class ClipTest : public ModelTest {
 protected:
  ClipTest() : targetOwner_(newPanelModel()), target(*targetOwner_) { initialiseEmptyPanel(target); }

  std::int16_t paste(PanelModel& into, std::span<const std::uint8_t> block, PastePoint point = {0, 0}) {
    makeCurrent(into, &into == &m ? counters_ : targetCounters_);
    return pasteControls(into, block, point);
  }
  std::int16_t pasteMenu(PanelModel& into, std::span<const std::uint8_t> block, int targetElement,
                         char placement, char menuType, int owner = 0) {
    makeCurrent(into, &into == &m ? counters_ : targetCounters_);
    return pasteBranch(into, block, targetElement, placement, menuType, owner);
  }
  // A new control of the type, selected, at the position.
  int selected(int type, std::int32_t x, std::int32_t y, std::vector<std::uint8_t> block = {}) {
    const int n = addControl(type, std::move(block));
    EXPECT_GT(n, 0);
    control(m.controls, n).CTL_SELECTED = 'Y';
    control(m.controls, n).P2_C_X = static_cast<std::uint32_t>(x);
    control(m.controls, n).P2_C_Y = static_cast<std::uint32_t>(y);
    return n;
  }

 private:
  std::unique_ptr<PanelModel> targetOwner_;
  EventIdCounters counters_{};
  EventIdCounters targetCounters_{};

 protected:
  PanelModel& target;
};

}  // namespace qv::test
