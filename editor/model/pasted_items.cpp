// String groups and menu elements of a pasted block, stored and placed through the string store
// and the menu table, so that their links and counts stay theirs to keep.
#include "editor/model/pasted_items.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/model/cobol_words.h"
#include "editor/model/event_ids.h"
#include "editor/model/menu_table.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"

namespace qv::model {
namespace {

// A tag without a case gives 0, which readStringGroup takes as "drop this item", so a new string
// tag needs a case here before its text is kept.
int numberFor(const StringNumbers& n, std::int16_t tag) {
  switch (tag) {
    case kTagLabel:
      return n.label;
    case kTagFieldHelp:
      return n.fieldHelp;
    case kTagColumnTitle:
      return n.columnTitle;
    case kTagMenuText:
    case kTagMenuTooltip:
      return n.menuElement;
    default:
      return 0;
  }
}

// Menu texts and tooltips keep the lengths the menu table holds them to.
std::string_view limitedText(std::int16_t tag, std::string_view text) {
  if (tag == kTagMenuText) return text.substr(0, std::min<std::size_t>(text.size(), kMenuTextLimit));
  if (tag == kTagMenuTooltip) return text.substr(0, std::min<std::size_t>(text.size(), kTooltipLimit));
  return text;
}

// Anything but 1 to 9, such as the blank left when a short item ends before its level, counts as
// level 1.
int levelDigit(char level) {
  return level >= '1' && level <= '9' ? level - '0' : 1;
}

}  // namespace

int PasteTarget::menuCount() const {
  return std::clamp<int>(p.header->P2_MENU_ITEM_COUNT, 0, kMenuElementLimit);
}

// The loop counter gives the language, not the item: the first item is language 1, the second
// language 2. An item dropped for number 0 is still consumed and uses up its language, so the
// later ones keep theirs. A failed store is noted in stringResult and reading goes on, which keeps
// the reader in step with the block.
void PasteTarget::readStringGroup(const StringNumbers& numbers) {
  for (int language = 1; language <= reader.languages(); ++language) {
    const auto item = reader.nextIf([](std::int16_t tag) { return classOfTag(tag) != '\0'; });
    if (!item) return;
    const int number = numberFor(numbers, item->tag);
    if (number <= 0) continue;
    const auto* bytes = reinterpret_cast<const char*>(item->data.data());
    const std::string_view text = limitedText(item->tag, untilNul(bytes, item->data.size()));
    StringKey key = stringKey(classOfTag(item->tag), number, language);
    if (QVE_STRING_PUT(*p.header, *p.cells, *p.pool, key, text) != kDone) stringResult = kNoRoom;
  }
}

// Both calls pass the same numbers, since each item's own tag decides how it is stored. The first
// group must hold an item for every language, or it would take the start of the second as its own.
void PasteTarget::readMenuStrings(int e) {
  StringNumbers numbers;
  numbers.menuElement = e;
  readStringGroup(numbers);
  readStringGroup(numbers);
}

MenuElement blockElement(const BlockReader::Item& item) {
  MenuElement m;
  std::memset(&m, ' ', sizeof m);
  std::memcpy(&m, item.data.data(), std::min(item.data.size(), sizeof m));
  return m;
}

// The level digit stays in the returned element as the block had it; MenuRun::place overwrites it
// once the element is in the table.
MenuElement pastedElement(MenuElement m, int& notedLevel) {
  notedLevel = levelDigit(m.P2_ME_LEVEL);
  m.P2_ME_ID = 0;
  m.OWNER_CONTROL = 0;
  m.P2_ME_TOOLBAR = 0;
  std::memset(m.RESERVED_1, 0, sizeof m.RESERVED_1);
  std::memset(m.RESERVED_2, 0, sizeof m.RESERVED_2);
  return m;
}

std::int16_t newEventId(char kind) {
  std::int16_t id = 0;
  QVE_GVNT(id, kind);
  return id;
}

void keepConditionName(MenuElement& m, int e) {
  if (!hasCobolName(m)) setText(m.ME_88_NAME, zeroPadded(e, 4));
}

// A first element noted at level 3 and put at level 1 gives a shift of -2, so one noted at level 4
// later aims for level 2.
void MenuRun::start(std::int16_t first, int level, int notedLevel) {
  previous = first;
  previousLevel = flat ? 1 : level;
  firstLevel = previousLevel;
  shift = previousLevel - notedLevel;
}

std::int16_t MenuRun::place(PasteTarget& t, const MenuElement& given, int notedLevel, std::int16_t& n) {
  // With a shift of -2, a first level of 1 and the previous element at level 1, a noted 5 aims for
  // 3 and is cut to 2, while a noted 2 aims for 0 and is raised to 1. The bounds stay in order
  // because previousLevel is never less than firstLevel.
  const int level = flat ? 1 : std::clamp(notedLevel + shift, firstLevel, std::min(9, previousLevel + 1));
  const bool child = level > previousLevel;
  const std::int16_t rc = QVE_MENU_ADD_ATTACH(*t.p.header, *t.p.cells, *t.p.pool, *t.p.controls, *t.p.menus,
                                              n, given, "", "", previous, child ? '1' : '0');
  // After a failed add the run is unchanged, so a further element would still go after the last
  // one placed.
  if (rc != kDone) return rc;
  // The add is told only child or not, so the exact level is written afterwards; 1 to 9 fits the
  // single digit.
  element(*t.p.menus, n).P2_ME_LEVEL = static_cast<char>('0' + level);
  previous = n;
  previousLevel = level;
  return kDone;
}

}  // namespace qv::model
