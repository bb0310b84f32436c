// QVE-PASTE-STICK: the menu branch of a "QVMN" block added to the menu being edited, below an
// element or as its branch; its first element keeps its event id unless the panel has it already.
#include "editor/model/clipboard_entries.h"
#include "editor/model/event_ids.h"
#include "editor/model/menu_table.h"
#include "editor/model/pasted_items.h"
#include "editor/model/store_results.h"

namespace qv::model {
namespace {

// The next menu element item; in a blind menu, elements without an event id are passed over
// together with their strings.
std::optional<BlockReader::Item> nextElement(PasteTarget& t, bool blind) {
  while (auto item = t.reader.nextWithTag(kTagMenuElement)) {
    if (!blind || blockElement(*item).P2_ME_ID != 0) return item;
    t.readMenuStrings(0);
  }
  return std::nullopt;
}

int levelOf(const MenuElement& e) {
  return e.P2_ME_LEVEL >= '1' && e.P2_ME_LEVEL <= '9' ? e.P2_ME_LEVEL - '0' : 1;
}

// The branch's first element, attached to the target or, in an empty menu, added; n returns it.
std::int16_t addFirst(PasteTarget& t, const BlockReader::Item& item, std::int16_t target, char placement,
                      char menuType, std::int16_t owner, std::int16_t& n, int& noted) {
  const MenuElement fromBlock = blockElement(item);
  MenuElement given = pastedElement(fromBlock, noted);
  given.P2_ME_ID = fromBlock.P2_ME_ID;
  const bool blind = menuType == kMenuBlind;
  const char mode = blind || placement == 'S' ? '0' : '1';
  const std::int16_t rc = target > 0 ? QVE_MENU_ADD_ATTACH(*t.p.header, *t.p.cells, *t.p.pool, *t.p.controls,
                                                           *t.p.menus, n, given, "", "", target, mode)
                                     : QVE_MENU_ADD(*t.p.header, *t.p.cells, *t.p.pool, *t.p.controls,
                                                    *t.p.menus, n, given, "", "");
  if (rc != kDone) return rc;
  MenuElement& e = element(*t.p.menus, n);
  if (blind) e.P2_ME_LEVEL = '1';
  if (e.P2_ME_TYPE != menuType) {
    e.P2_ME_ID = 0;
    e.P2_ME_TYPE = menuType;
  }
  if (target == 0 && e.P2_ME_TYPE == kMenuControlContext && isControl(*t.p.header, owner)) {
    control(*t.p.controls, owner).P2_C_MENU_ELEMENT = static_cast<std::uint16_t>(n);
    e.OWNER_CONTROL = owner;
  }
  if (e.P2_ME_TYPE == kMenuControlContext && owner > 0) e.P2_ME_TOOLBAR = owner;
  // Counted over the panel as it now stands, the new element with the id it holds included.
  std::int16_t id = fromBlock.P2_ME_ID;
  QVE_GVNT_PRESERVE(id, kMenuEventId);
  e.P2_ME_ID = id;
  keepConditionName(e, n);
  t.readMenuStrings(n);
  return kDone;
}

}  // namespace

std::int16_t QVE_PASTE_STICK(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                             StringTextPool& pool, ControlTable& controls, ControlDefinitionArea& definitions,
                             ControlHeap& heap, PropertySheetPageTable& pages, MenuTable& menus,
                             std::span<const std::uint8_t> block, std::int16_t target, char placement,
                             char menuType, std::int16_t owner) {
  PasteTarget t{
      panelRecords(file, header, cells, pool, controls, definitions, heap, pages, menus), {}, kDone};
  const std::int16_t opened = t.reader.open(block, kMenuMagic);
  if (opened != kDone) return opened;
  if (target < 0 || target > t.menuCount()) return kOutOfRange;
  const bool blind = menuType == kMenuBlind;
  const auto first = nextElement(t, blind);
  if (!first) return t.reader.cut() ? kBlockCut : kDone;
  std::int16_t n = 0;
  int noted = 1;
  if (const std::int16_t rc = addFirst(t, *first, target, placement, menuType, owner, n, noted); rc != kDone)
    return rc;
  MenuRun run;
  run.flat = blind;
  run.start(n, levelOf(element(menus, n)), noted);
  while (const auto item = nextElement(t, blind)) {
    int level = 1;
    const MenuElement given = pastedElement(blockElement(*item), level);
    std::int16_t k = 0;
    if (const std::int16_t rc = run.place(t, given, level, k); rc != kDone) return rc;
    MenuElement& e = element(menus, k);
    e.P2_ME_TYPE = menuType;
    e.P2_ME_ID = newEventId(kMenuEventId);
    if (e.P2_ME_TYPE == kMenuControlContext && owner > 0) e.P2_ME_TOOLBAR = owner;
    keepConditionName(e, k);
    t.readMenuStrings(k);
  }
  return t.reader.cut() ? kBlockCut : t.stringResult;
}

}  // namespace qv::model
