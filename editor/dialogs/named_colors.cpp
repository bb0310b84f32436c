// The colour dialog's table edits. A colour's name is a COBOL word of at most 21 characters; with
// the panel's prefix of at most nine it stays within the generator's 30.
#include "editor/dialogs/named_colors.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/dialogs/palette_file.h"
#include "editor/generator/cobol_words.h"

namespace qv::dialogs {
namespace {

using model::NamedColorEntry;
using model::NamedColorTable;

// An entry without a name is a free slot, so zeroing one is all it takes to delete it.
void clear(NamedColorEntry& e) {
  std::memset(&e, 0, sizeof e);
}

}  // namespace

std::string_view colorName(std::string_view text) {
  // For blank text the search gives npos, which min() turns into the size, leaving an empty view.
  // "  SKY BLUE" becomes "SKY". The result points into `text`, which must outlive it.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return firstWord(text);
}

std::string colorNameProblem(std::string_view name) {
  if (name.size() > sizeof(NamedColorEntry::NAME)) return "the name is longer than 21 characters";
  const std::string_view problem = generator::cobolWordProblem(name);
  if (!problem.empty()) return std::string(problem);
  // front() needs at least one character, so this test has to stay after the word check.
  if (name.front() < 'A' || name.front() > 'Z') return "the name does not begin with a letter";
  return {};
}

// The caller's count is changed at once, before any OK; its entries are not.
NamedColorTable colorsForDialog(NamedColorTable& caller) {
  caller.COUNT = model::kNamedColorLimit;
  NamedColorTable copy = caller;
  for (NamedColorEntry& e : copy.ENTRIES)
    if (!holdsText(e.NAME)) clear(e);
  return copy;
}

// The first free slot is taken, so a deleted entry's place is used again and the other indexes
// stay valid.
int addColor(NamedColorTable& table) {
  for (int k = 0; k < model::kNamedColorLimit; ++k) {
    if (holdsText(table.ENTRIES[k].NAME)) continue;
    clear(table.ENTRIES[k]);
    setText(table.ENTRIES[k].NAME, "UN-NAMED");
    return k;
  }
  return -1;
}

// The gap stays until storeColors() closes it, and an index outside the table is ignored.
void deleteColor(NamedColorTable& table, int entry) {
  if (entry >= 0 && entry < model::kNamedColorLimit) clear(table.ENTRIES[entry]);
}

void deleteAllColors(NamedColorTable& table) {
  for (NamedColorEntry& e : table.ENTRIES) clear(e);
}

std::string renameColor(NamedColorTable& table, int entry, std::string_view typed) {
  // The empty result means "no message", so an index outside the table looks like success to the
  // caller.
  if (entry < 0 || entry >= model::kNamedColorLimit) return {};
  const std::string name = upperCase(colorName(typed));
  const std::string problem = colorNameProblem(name);
  if (!problem.empty())
    return "\"" + name + "\" cannot name a color: names must be legal COBOL data names beginning with a letter, "
           "at most 21 characters, and " + problem + ".";
  setText(table.ENTRIES[entry].NAME, name);
  return {};
}

// The result is gathered in a local array and copied at the end. Used entries 0, 2 and 5 become 0,
// 1 and 2.
void storeColors(const NamedColorTable& edited, NamedColorTable& caller) {
  int next = 0;
  NamedColorEntry stored[model::kNamedColorLimit];
  std::memset(stored, 0, sizeof stored);
  for (const NamedColorEntry& e : edited.ENTRIES) {
    if (!paletteColor(e)) continue;
    stored[next] = e;
    // The name is read from `e` because setText() overwrites the copy's own field.
    setText(stored[next].NAME, colorName(textOf(e.NAME)));
    ++next;
  }
  caller.COUNT = model::kNamedColorLimit;
  std::memcpy(caller.ENTRIES, stored, sizeof stored);
}

}  // namespace qv::dialogs
