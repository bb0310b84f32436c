// What the two pastes share: the target panel with the worst result met so far, string groups
// stored under the numbers their tags name, and menu elements taken from the block and placed.
#pragma once

#include <cstdint>

#include "editor/model/block_reader.h"
#include "editor/model/current_panel.h"
#include "editor/model/menu_records.h"

namespace qv::model {

// The numbers under which the items of a string group are stored, by tag; 0 drops an item.
struct StringNumbers {
  int label = 0;
  int fieldHelp = 0;
  int columnTitle = 0;
  int menuElement = 0;
};

struct PasteTarget {
  PanelRecords p;
  BlockReader reader;
  std::int16_t stringResult = 0;  // kNoRoom once a string could not be stored

  int menuCount() const;
  // Up to one string item per language of the block, each stored under its language, the class
  // of its tag and the number that tag names; a non-string item ends the group unread.
  void readStringGroup(const StringNumbers& numbers);
  // The menu-text and tooltip groups of element e.
  void readMenuStrings(int e);
};

// A menu element item as the block holds it, padded with blanks.
MenuElement blockElement(const BlockReader::Item& item);
// The element to add: its event id, owner control, toolbar field and reserved bytes cleared; the
// level digit it had in the block is returned.
MenuElement pastedElement(MenuElement element, int& notedLevel);

// Where the following elements of a pasted run go: right after the previous one, as its child when
// the block has them deeper, else at the same or a shallower level; levels keep their steps from
// the block, never rise above the run's first element and never drop more than one below the
// previous. A flat run (a blind menu) keeps every element at level 1.
struct MenuRun {
  std::int16_t previous = 0;
  int previousLevel = 1;
  int firstLevel = 1;
  int shift = 0;  // the first element's level in the target less its level in the block
  bool flat = false;

  void start(std::int16_t first, int level, int notedLevel);
  // Adds the element after the previous one; n returns its number. The menu store's code.
  std::int16_t place(PasteTarget& t, const MenuElement& element, int notedLevel, std::int16_t& n);
};

// A new automatic event id of the kind from the event-id store.
std::int16_t newEventId(char kind);

// The element's condition name when the block's was not of COBOL form: the one a new element gets.
void keepConditionName(MenuElement& element, int e);

}  // namespace qv::model
