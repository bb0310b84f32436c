// The entries of QVE-MENU. A move rotates the block between the branches at once, elements and
// strings alike, which leaves the table as stepping the elements past each other one by one would.
#include "editor/model/menu_table.h"

#include <algorithm>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/model/help_text_link.h"
#include "editor/model/store_results.h"
#include "editor/model/string_layout.h"
#include "editor/model/string_store.h"

namespace qv::model {
namespace {

// Bundles one panel's tables for the helpers. `controls` is null in the entries that change no
// owner links (get, find, add empty); remove dereferences it unchecked, so its callers must supply
// it.
struct MenuRecords {
  PanelHeaderRecord& header;
  StringPointerTable& cells;
  StringTextPool& pool;
  ControlTable* controls;
  MenuTable& menus;

  // Clamped so that a bad header count cannot lead a loop past the table.
  int count() const { return std::clamp<int>(header.P2_MENU_ITEM_COUNT, 0, kMenuElementLimit); }
  // May be lower than the element count, because tooltip cells are counted separately;
  // roomForElement and move make up the difference.
  int tooltips() const { return std::max<int>(header.P2_TOOL_TIP_COUNT, 0); }
  MenuElement& at(int e) { return element(menus, e); }
};

bool inTable(const MenuRecords& r, int e) {
  return e >= 1 && e <= r.count();
}

std::int16_t putString(MenuRecords& r, char cls, int number, std::string_view text) {
  StringKey key = stringKey(cls, number);
  return QVE_STRING_PUT(r.header, r.cells, r.pool, key, text);
}

// Stores the element's index into its owner control, or drops an owner that names no control.
void linkOwner(MenuRecords& r, int e) {
  // The link runs both ways: OWNER_CONTROL names the control, and the control holds the element's
  // index. Whenever elements change their index this must run again, or the controls would point
  // at the wrong elements.
  MenuElement& m = r.at(e);
  if (isControl(r.header, m.OWNER_CONTROL) && r.controls != nullptr)
    control(*r.controls, m.OWNER_CONTROL).P2_C_MENU_ELEMENT = static_cast<std::uint16_t>(e);
  else
    m.OWNER_CONTROL = 0;
}

int levelOf(const MenuElement& m) {
  return m.P2_ME_LEVEL - '0';
}
bool digitLevel(const MenuElement& m) {
  return m.P2_ME_LEVEL >= '0' && m.P2_ME_LEVEL <= '9';
}

// A branch to move: the element and every following element of a greater level.
int moveBranch(MenuRecords& r, int e) {
  // With levels 1, 2, 3, 2, 1 the branch of the first element is 4 long. The kind is not compared
  // here, unlike in deletionBranch.
  int end = e + 1;
  while (end <= r.count() && r.at(end).P2_ME_LEVEL > r.at(e).P2_ME_LEVEL) ++end;
  return end - e;
}

// A branch to delete: the element and every following element of its kind at a deeper level.
int deletionBranch(MenuRecords& r, int e) {
  const MenuElement& root = r.at(e);
  // A following element of another kind ends the branch even if its level is deeper, and so does a
  // level that is not a digit.
  int end = e + 1;
  while (end <= r.count() && r.at(end).P2_ME_TYPE == root.P2_ME_TYPE && digitLevel(r.at(end)) &&
         r.at(end).P2_ME_LEVEL > root.P2_ME_LEVEL)
    ++end;
  return end - e;
}

// A control's context menu: the element and every following control-menu element that belongs to
// no other control. A push button's element stands alone.
int contextRun(MenuRecords& r, int e) {
  const MenuElement& root = r.at(e);
  if (root.P2_ME_TYPE == kMenuPushButton) return 1;
  // Levels play no part here. With a root owned by control 5, followed by owners 0, 5 and 7, the
  // run is 3 long.
  int end = e + 1;
  while (end <= r.count() && r.at(end).P2_ME_TYPE == kMenuControlContext &&
         (r.at(end).OWNER_CONTROL == 0 || r.at(end).OWNER_CONTROL == root.OWNER_CONTROL))
    ++end;
  return end - e;
}

// Room for one more element with its two strings in every language.
bool roomForElement(const MenuRecords& r, std::size_t textBytes) {
  const int m = r.count();
  // Tooltip cells must reach up to the new element: with 10 elements and 7 tooltips, 4 tooltip
  // cells are needed, so 5 cells in all with the menu text.
  const int tooltipGrowth = std::max(0, m + 1 - r.tooltips());
  return m < kMenuElementLimit && stringRoom(r.header, 1 + tooltipGrowth, static_cast<int>(textBytes));
}

void initialiseElement(MenuElement& m, int number) {
  std::memset(&m, 0, sizeof m);
  m.P2_ME_TYPE = kMenuPushButton;
  m.P2_ME_LEVEL = '1';
  m.SWITCH_FLAG = ' ';
  setText(m.ME_88_NAME, zeroPadded(number, 4));
}

// Callers check roomForElement first. The new index is taken before the strings are put, since no
// line here raises P2_MENU_ITEM_COUNT; only the string calls receive the header and can change it.
std::int16_t addEmpty(MenuRecords& r, std::int16_t& n) {
  const int m = r.count() + 1;
  putString(r, kClassMenuText, m, "");
  putString(r, kClassTooltip, m, "");
  initialiseElement(r.at(m), m);
  n = static_cast<std::int16_t>(m);
  return kDone;
}

// The text is cut at the first NUL before the limit applies, so bytes behind a terminator count
// neither for length nor for room.
std::string_view limited(std::string_view text, int limit) {
  text = untilNul(text.data(), text.size());
  return text.substr(0, std::min<std::size_t>(text.size(), limit));
}

std::int16_t add(MenuRecords& r, std::int16_t& n, const MenuElement& element, std::string_view text,
                 std::string_view tooltip) {
  const MenuElement given = element;  // it may be a stale copy in the slot about to be used
  text = limited(text, kMenuTextLimit);
  tooltip = limited(tooltip, kTooltipLimit);
  // Checked with the shortened texts and before anything changes, so kNoRoom leaves the table and
  // `n` as they were.
  if (!roomForElement(r, text.size() + tooltip.size())) return kNoRoom;
  addEmpty(r, n);
  if (!text.empty()) putString(r, kClassMenuText, n, text);
  if (!tooltip.empty()) putString(r, kClassTooltip, n, tooltip);
  // The level and help number are not taken from the given element: a new one starts at level '1'
  // with no help texts, and move sets the level afterwards.
  MenuElement& m = r.at(n);
  m.P2_ME_ID = given.P2_ME_ID;
  m.P2_ME_ACCELERATOR = given.P2_ME_ACCELERATOR;
  m.P2_ME_FLAGS = given.P2_ME_FLAGS;
  m.OWNER_CONTROL = given.OWNER_CONTROL;
  m.SWITCH_FLAG = given.SWITCH_FLAG;
  std::memcpy(m.ME_88_NAME, given.ME_88_NAME, sizeof m.ME_88_NAME);
  m.P2_ME_TYPE = given.P2_ME_TYPE;
  m.P2_ME_BMP = given.P2_ME_BMP;
  m.P2_ME_BMP_CHKED = given.P2_ME_BMP_CHKED;
  m.P2_ME_TOOLBAR = given.P2_ME_TOOLBAR;
  linkOwner(r, n);
  std::memcpy(m.RESERVED_1, given.RESERVED_1, sizeof m.RESERVED_1);
  std::memcpy(m.RESERVED_2, given.RESERVED_2, sizeof m.RESERVED_2);
  return kDone;
}

// Brings elements first..last into the order middle..last, first..middle-1, with their strings.
void rotateBlock(MenuRecords& r, int first, int middle, int last) {
  // Example: first 2, middle 4, last 6 gives the order 4, 5, 6, 2, 3. Both string classes must be
  // rotated alike, as strings are found by element number.
  std::rotate(&r.at(first), &r.at(middle), &r.at(last) + 1);
  rotateStrings(r.header, r.cells, kClassMenuText, first, middle, last);
  rotateStrings(r.header, r.cells, kClassTooltip, first, middle, last);
  for (int e = first; e <= last; ++e) linkOwner(r, e);
}

// With `beside` false the block goes right behind the branch of p at p's own level; with true it
// goes one level deeper, as the last child of p. Checks come before changes to elements, so a
// refused move leaves their order and levels alone.
std::int16_t move(MenuRecords& r, std::int16_t& n, int p, bool beside) {
  if (!inTable(r, n) || !inTable(r, p)) return kOutOfRange;
  const int s = moveBranch(r, n), t = moveBranch(r, p);
  // A branch cannot be moved to a target inside itself, nor to its own root.
  if (n <= p && p <= n + s - 1) return kMoveOntoItself;
  // Moving a level 3 element under a level 1 parent gives 1 - 3 + 1 = -1. The whole branch shifts
  // by the same amount, so its inner shape is kept.
  const int shift = levelOf(r.at(p)) - levelOf(r.at(n)) + (beside ? 1 : 0);
  for (int e = n; e < n + s; ++e) {
    const int level = levelOf(r.at(e)) + shift;
    if (level < 1 || level > 9) return kOutOfRange;
  }
  // Every element of the block must carry a tooltip cell for the strings to move with it.
  if (r.tooltips() < r.count()) {
    if (!stringRoom(r.header, r.count() - r.tooltips(), 0)) return kNoRoom;
    putString(r, kClassTooltip, r.count(), "");
  }
  // Read before the rotation, after which slot p may hold another element.
  const char kind = r.at(p).P2_ME_TYPE;
  int first = n, target = p;
  if (n < p) {
    // Example: n 2 with 2 elements and p 5 with 3 rotates slots 2 to 7; the block lands at 6 and p
    // slides down to 3.
    rotateBlock(r, n, n + s, p + t - 1);
    first = p + t - s;
    target = p - s;
  } else if (n > p + t) {
    // Here p stays where it is, as only slots behind its branch rotate. A block already starting
    // at p + t needs no rotation.
    rotateBlock(r, p + t, n, n + s - 1);
    first = p + t;
  }
  for (int e = first; e < first + s; ++e) {
    r.at(e).P2_ME_TYPE = kind;
    r.at(e).P2_ME_LEVEL = static_cast<char>(r.at(e).P2_ME_LEVEL + shift);
  }
  MenuElement& parent = r.at(target);
  // An element that gains a child becomes a submenu: it gives up its event id and gets the popup
  // flag. A push button's element is exempt.
  if (beside && parent.P2_ME_TYPE != kMenuPushButton) {
    parent.P2_ME_ID = 0;
    parent.P2_ME_FLAGS |= kMenuPopupFlag;
    if (parent.SWITCH_FLAG == '\0') setText(parent.ME_88_NAME, kNoConditionName);
  }
  // Hands the caller the block's new index, since the old one may now belong to another element.
  n = static_cast<std::int16_t>(first);
  return kDone;
}

std::int16_t remove(MenuRecords& r, int n, int k) {
  const int m = r.count();
  // The first element's owner loses its link; so does the owner of any other element deleted.
  for (int e = n; e < n + k; ++e) {
    const int owner = r.at(e).OWNER_CONTROL;
    if (!isControl(r.header, owner)) continue;
    std::uint16_t& link = control(*r.controls, owner).P2_C_MENU_ELEMENT;
    if (e == n || link == e) link = 0;
  }
  // Owners and help numbers are read from the slots, so both loops must run before the memmove
  // overwrites them.
  for (int e = n; e < n + k; ++e) deleteHelpTexts(r.header, kHelpOfMenuElement, r.at(e).HELP_NUMBER);
  // With 10 elements, removing 2 from 3 on moves elements 5 to 10, which is 10 - 3 - 2 + 1 = 6.
  // The slots left over at the end are not cleared.
  std::memmove(&r.at(n), &r.at(n + k), sizeof(MenuElement) * (m - n - k + 1));
  // Uses the count saved at the start. Each element that moved up has a new index, which its owner
  // must learn.
  for (int e = n; e <= m - k; ++e) linkOwner(r, e);
  removeStrings(r.header, r.cells, kClassMenuText, n, k);
  removeStrings(r.header, r.cells, kClassTooltip, n, k);
  return kDone;
}

}  // namespace

std::int16_t QVE_MENU_GET(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                          MenuTable& menus, std::int16_t& n, MenuElement& element, std::span<char> text,
                          std::span<char> tooltip) {
  MenuRecords r{header, cells, pool, nullptr, menus};
  if (!inTable(r, n)) return kOutOfRange;
  for (auto [cls, area] : {std::pair{kClassMenuText, text}, std::pair{kClassTooltip, tooltip}}) {
    StringKey key = stringKey(cls, n);
    // A string that cannot be read gives an empty text, not an error; the call still ends with
    // kDone.
    if (QVE_STRING_GET(header, cells, pool, key, area) != kDone && !area.empty()) area[0] = '\0';
  }
  element = r.at(n);
  return kDone;
}

std::int16_t QVE_MENU_FIND_ID(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                              MenuTable& menus, std::int16_t& n, MenuElement& element, std::span<char> text,
                              std::span<char> tooltip) {
  MenuRecords r{header, cells, pool, nullptr, menus};
  // `n` comes in as the event id and goes out as the index of the first element with it. When
  // there is none, `n` is 0 and the result still kDone, so callers must test `n`; the other
  // outputs are then untouched.
  const std::int16_t id = n;
  n = 0;
  for (int e = 1; e <= r.count(); ++e) {
    if (r.at(e).P2_ME_ID != id) continue;
    n = static_cast<std::int16_t>(e);
    return QVE_MENU_GET(header, cells, pool, menus, n, element, text, tooltip);
  }
  return kDone;
}

std::int16_t QVE_MENU_ADD_EMPTY(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                                MenuTable& menus, std::int16_t& n) {
  MenuRecords r{header, cells, pool, nullptr, menus};
  // Only cells are needed, no text bytes, as both strings are empty.
  if (!roomForElement(r, 0)) return kNoRoom;
  return addEmpty(r, n);
}

std::int16_t QVE_MENU_ADD(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                          ControlTable& controls, MenuTable& menus, std::int16_t& n,
                          const MenuElement& element, std::string_view text, std::string_view tooltip) {
  MenuRecords r{header, cells, pool, &controls, menus};
  return add(r, n, element, text, tooltip);
}

std::int16_t QVE_MENU_ADD_ATTACH(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                                 ControlTable& controls, MenuTable& menus, std::int16_t& n,
                                 const MenuElement& element, std::string_view text, std::string_view tooltip,
                                 std::int16_t p, char mode) {
  MenuRecords r{header, cells, pool, &controls, menus};
  // A target that does not exist is refused before anything is added.
  if (!inTable(r, p)) return kOutOfRange;
  const std::int16_t rc = add(r, n, element, text, tooltip);
  // Mode '0' places the new element behind p's branch at the same level, '1' below p; with another
  // mode it stays at the end at level '1'.
  if (rc != kDone || (mode != '0' && mode != '1')) return rc;
  // A refused move does not undo the add: with p at level 9 and mode '1' the result is
  // kOutOfRange, yet the element remains at the end and `n` names it.
  return move(r, n, p, mode == '1');
}

std::int16_t QVE_MENU_MOVE_BELOW(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                                 ControlTable& controls, MenuTable& menus, std::int16_t& n, std::int16_t p) {
  MenuRecords r{header, cells, pool, &controls, menus};
  // Gives the block the level of p itself, as a sibling behind p's branch.
  return move(r, n, p, false);
}

std::int16_t QVE_MENU_MOVE_BESIDE(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                                  ControlTable& controls, MenuTable& menus, std::int16_t& n, std::int16_t p) {
  MenuRecords r{header, cells, pool, &controls, menus};
  // Gives the block a level one deeper than p, so p becomes its parent.
  return move(r, n, p, true);
}

std::int16_t QVE_MENU_DEL(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                          ControlTable& controls, ControlDefinitionArea&, MenuTable& menus, std::int16_t n) {
  MenuRecords r{header, cells, pool, &controls, menus};
  if (!inTable(r, n)) return kOutOfRange;
  // Deletes the element together with its submenus, as far as deletionBranch reaches.
  return remove(r, n, deletionBranch(r, n));
}

std::int16_t QVE_MENU_DEL_CONTEXT(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                                  ControlTable& controls, ControlDefinitionArea&, MenuTable& menus,
                                  std::int16_t n) {
  MenuRecords r{header, cells, pool, &controls, menus};
  if (!inTable(r, n)) return kOutOfRange;
  // Differs from QVE_MENU_DEL only in how the run is measured: by owner control, not by level.
  return remove(r, n, contextRun(r, n));
}

}  // namespace qv::model
