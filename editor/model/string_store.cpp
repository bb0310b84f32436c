// The entries of QVE-STRG: get, get the n-th, get the cell, put, delete, delete a language and
// swap, over the pointer table and the text pool that the caller passes.
#include "editor/model/string_store.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/model/control_types.h"
#include "editor/model/editor_variables.h"
#include "editor/model/list_records.h"
#include "editor/model/store_results.h"
#include "editor/model/string_cells.h"

namespace qv::model {
namespace {

// The key's language when the panel has it, else the editor's current language, else 1.
int selectLanguage(int keyLanguage, int languages) {
  if (keyLanguage >= 1 && keyLanguage <= languages) return keyLanguage;
  // Stays 0, and so leads to language 1, if the call does not set it.
  std::int16_t current = 0;
  QVE_VARG_GET_LANGUAGE(current);
  return current >= 1 && current <= languages ? current : 1;
}

// The key's number when its class holds it; 0 otherwise. The title is always number 1.
int checkedNumber(const StringLayout& layout, char cls, int number) {
  if (!StringLayout::validClass(cls)) return 0;
  // Number 0 is accepted for the title too, and becomes 1.
  if (cls == kClassTitle) return number <= 1 ? 1 : 0;
  return number >= 1 && number <= layout.count(cls) ? number : 0;
}

bool cellInTable(int cell) {
  return cell >= 1 && cell <= kStringCellLimit;
}

// The cell must already lie in 1 to kStringCellLimit; nothing is checked here.
StringCell& cellAt(StringPointerTable& t, int cell) {
  return t.CELLS[cell - 1];
}

// A cell's text as far as it lies inside the pool.
std::string_view cellText(const StringCell& c, const StringTextPool& pool) {
  if (c.LENGTH < 1 || c.OFFSET < 1 || c.OFFSET > kStringPoolSize) return {};
  // A text running over the pool's end is cut: offset 32760 with length 20 yields 32767 - 32760 +
  // 1 = 8 characters. The view points into the pool, so it must be used before the pool changes.
  const int length = std::min<int>(c.LENGTH, kStringPoolSize - c.OFFSET + 1);
  return std::string_view(pool.TEXT + c.OFFSET - 1, static_cast<std::size_t>(length));
}

void copyResult(std::span<char> area, std::string_view text) {
  copyTerminated(area, text);
}

std::int16_t getAt(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool, StringKey& key,
                   std::span<char>* text) {
  const StringLayout layout = recount(header);
  const int language = selectLanguage(key.LANGUAGE, layout.languages);
  const int number = checkedNumber(layout, key.CLASS, key.NUMBER);
  if (number == 0) return kOutOfRange;
  const int cell = layout.cell(language, key.CLASS, number);
  if (!cellInTable(cell)) return kOutOfRange;
  // Set even when no text is wanted; a refused key keeps its old CELL.
  key.CELL = static_cast<std::uint16_t>(cell);
  if (text == nullptr) return kDone;
  StringCell& c = cellAt(cells, cell);
  // recount() may find more cells than the stored total covers, for instance after a class count
  // was raised elsewhere. Such a cell holds no string yet, so it is cleared rather than shown with
  // leftover contents.
  if (cell > header.P2_STRING_COUNT) c = StringCell{0, 0};
  copyResult(*text, cellText(c, pool));
  return kDone;
}

// The class and number of position n within a language, from the block starts.
void classOfPosition(const StringLayout& layout, int n, char& cls, int& number) {
  cls = kClassTitle;
  number = 1;
  int start = 1;
  // The last class whose start lies below n wins, which also passes over empty classes. With 3
  // menu texts and 2 labels, n = 5 first gives menu text 4, then label 1, as labels start behind
  // position 4. A position of 1 or less stays the title, and one past the end comes out as class
  // '8'.
  for (char c = kClassMenuText; c <= kClassStatusBar; ++c) {
    if (n > start) {
      cls = c;
      number = n - start;
    }
    start += layout.count(c);
  }
}

// Renumbers the references to extra strings behind a deleted one; references to the deleted
// string itself are cleared, so nothing shows another string's text in its place.
void renumberExtraReferences(PanelHeaderRecord& header, ControlTable& controls,
                             ControlDefinitionArea& definitions, int deleted) {
  // With string 3 deleted, reference 5 becomes 4, 3 becomes 0 and 2 stays.
  const auto renumbered = [deleted](int reference) {
    return reference == deleted ? 0 : reference > deleted ? reference - 1 : reference;
  };
  // The count is already the one after the deletion, so removing the last extra string clears the
  // message-box reference whatever it held.
  header.P2_MSGBOX_EXTRA_STRNG = header.P2_EXTRA_STRING_COUNT > 0
                                     ? static_cast<std::int16_t>(renumbered(header.P2_MSGBOX_EXTRA_STRNG))
                                     : 0;
  const int length = capabilitiesOf(kTypeListView).EDITOR_BLOCK_LENGTH;
  const long long areaEnd = std::clamp<long long>(header.DEFINITION_AREA_USED, 0, kDefinitionAreaSize);
  for (int n = 1; n <= std::min<int>(header.P2_CONTROL_COUNT, kControlLimit); ++n) {
    const ControlRecord& r = control(controls, n);
    if (r.P2_C_CONTROL_TYPE != kTypeListView || r.P2_C_CTRL_OFFSET + static_cast<long long>(length) > areaEnd)
      continue;
    ListViewDefinition block;
    // The block is edited in a copy, since it starts at an arbitrary byte offset in the area, and
    // is written back only if a title changed.
    std::memcpy(&block, definitions.BYTES + r.P2_C_CTRL_OFFSET, sizeof block);
    bool changed = false;
    // The stored column count is limited to the array's size before it is used as a loop bound.
    for (int k = 0; k < std::clamp<int>(block.LVEW_COLUMNS, 0, kListViewColumnLimit); ++k) {
      std::int16_t& title = block.LVEW_COLUMN[k].LVEW_COL_STRNG;
      const int now = renumbered(title);
      if (now != title) title = static_cast<std::int16_t>(now), changed = true;
    }
    if (changed) std::memcpy(definitions.BYTES + r.P2_C_CTRL_OFFSET, &block, sizeof block);
  }
}

}  // namespace

std::int16_t QVE_STRING_GET(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                            StringKey& key, std::span<char> text) {
  return getAt(header, cells, pool, key, &text);
}

std::int16_t QVE_STRING_GET_NTH(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                                StringKey& key, std::span<char> text) {
  const StringLayout layout = recount(header);
  std::int32_t n = 0;
  // NUMBER and CELL are adjacent in the packed key, and memcpy reads the unaligned 4 bytes. A
  // small position therefore needs CELL = 0. A successful call overwrites both fields, so the key
  // must be filled again before the next position is asked for.
  std::memcpy(&n, reinterpret_cast<const char*>(&key) + offsetof(StringKey, NUMBER), sizeof n);
  char cls = kClassTitle;
  int number = 1;
  classOfPosition(layout, n, cls, number);
  key.CLASS = cls;
  key.NUMBER = static_cast<std::uint16_t>(number);
  // A position behind the last class string names no string, however many digits it has.
  if (n > layout.perLanguage) return kOutOfRange;
  return getAt(header, cells, pool, key, &text);
}

std::int16_t QVE_STRING_GET_SPT_CELL(PanelHeaderRecord& header, StringPointerTable& cells,
                                     StringTextPool& pool, StringKey& key) {
  // Without a text area getAt() stops once CELL is set, so neither the cell table nor the pool is
  // read.
  return getAt(header, cells, pool, key, nullptr);
}

std::int16_t QVE_STRING_PUT(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                            StringKey& key, std::string_view text) {
  // The cut to the pool size also keeps the length within the 16-bit LENGTH of a cell.
  text = untilNul(text.data(), std::min<std::size_t>(text.size(), kStringPoolSize));
  StringLayout layout = recount(header);
  const char cls = key.CLASS;
  if (!StringLayout::validClass(cls)) return kOutOfRange;
  const int number = cls == kClassTitle ? 1 : key.NUMBER;
  if (number < 1 || number > kStringNumberLimit) return kOutOfRange;

  // Only a language above the panel's count and within kLanguageLimit adds languages; a higher one
  // is resolved by selectLanguage() like 0.
  const bool addsLanguages = key.LANGUAGE > layout.languages && key.LANGUAGE <= kLanguageLimit;
  const int languages = addsLanguages ? key.LANGUAGE : layout.languages;
  const int language = addsLanguages ? key.LANGUAGE : selectLanguage(key.LANGUAGE, layout.languages);
  // Writing number 6 in a class of 3 grows it by 3, leaving numbers 4 and 5 as empty strings.
  const int growth = std::max(0, number - layout.count(cls));

  // Room first: a refused put leaves every record as it was.
  const long long cellsNeeded = static_cast<long long>(layout.perLanguage + growth) * languages;
  const bool oldCell = growth == 0 && language <= layout.languages;
  const int oldCellNumber = oldCell ? layout.cell(language, cls, number) : 0;
  if (cellsNeeded > kStringCellLimit || (oldCell && !cellInTable(oldCellNumber))) return kNoRoom;
  StringCell current{0, 0};
  if (oldCell && oldCellNumber <= header.P2_STRING_COUNT) current = cellAt(cells, oldCellNumber);
  const int length = static_cast<int>(text.size());
  // A text no longer than the present one overwrites it in place; a longer one goes to the end of
  // the pool. LENGTH is the only measure of the old room, so after 10 characters were replaced by
  // 4, a text of 8 is appended.
  const bool reuses = length <= current.LENGTH && current.OFFSET >= 1 &&
                      current.OFFSET + static_cast<long long>(length) - 1 <= kStringPoolSize;
  if (length > 0 && !reuses && !stringRoom(header, 0, length)) return kNoRoom;

  // New languages come before class growth, so that insertCells() widens their blocks as well.
  // They lie behind the existing cells and only need clearing: 6 cells per language going from 1
  // to 3 languages clears cells 7 to 18.
  if (addsLanguages) {
    const int oldTotal = layout.total();
    header.P2_LANGUAGE_COUNT = static_cast<std::int16_t>(languages);
    layout = recount(header);
    std::memset(cells.CELLS + oldTotal, 0, sizeof(StringCell) * (layout.total() - oldTotal));
  }
  if (growth > 0) {
    // The insertion needs the layout with the old class count, so the count is stored only
    // afterwards and the layout taken anew.
    insertCells(cells, layout, layout.position(cls, layout.count(cls)), growth);
    setClassCount(header, cls, number);
    layout = recount(header);
  }
  const int cell = layout.cell(language, cls, number);
  key.CELL = static_cast<std::uint16_t>(cell);
  StringCell& c = cellAt(cells, cell);
  // P2_STRING_COUNT still holds the total from before this put, so this must come before
  // storeTotals().
  if (cell > header.P2_STRING_COUNT) c = StringCell{0, 0};
  if (length > 0 && !reuses) {
    // Offsets count from 1: with 100 bytes used, the text starts at 101. Replaced and deleted
    // texts keep their bytes, as no entry here lowers STRING_POOL_USED.
    c.OFFSET = header.STRING_POOL_USED + 1;
    header.STRING_POOL_USED += length;
  }
  c.LENGTH = static_cast<std::int16_t>(length);
  // An empty string may have OFFSET 0, which would point before the pool, so nothing is copied for
  // it.
  if (length > 0) std::memcpy(pool.TEXT + c.OFFSET - 1, text.data(), text.size());
  storeTotals(header);
  return kDone;
}

std::int16_t QVE_STRING_DEL(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool&,
                            ControlTable& controls, ControlDefinitionArea& definitions, StringKey& key) {
  const StringLayout layout = recount(header);
  const int number = checkedNumber(layout, key.CLASS, key.NUMBER);
  // The title is the one string every panel has; deleting it would shift every cell behind it.
  if (number == 0 || key.CLASS == kClassTitle) return kOutOfRange;
  const int language = selectLanguage(key.LANGUAGE, layout.languages);
  // Taken before the removal: it is the cell the string had, which may hold its successor
  // afterwards.
  key.CELL = static_cast<std::uint16_t>(layout.cell(language, key.CLASS, number));
  removeStrings(header, cells, key.CLASS, number, 1);
  // Must follow removeStrings(), because the renumbering reads the reduced count of extra strings.
  if (key.CLASS == kClassExtra) renumberExtraReferences(header, controls, definitions, number);
  return kDone;
}

std::int16_t QVE_STRING_DEL_LANG(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool&,
                                 ControlTable&, ControlDefinitionArea&, StringKey& key) {
  StringLayout layout = recount(header);
  // A language the panel does not have is not taken to mean the current one.
  if (key.LANGUAGE > layout.languages || layout.languages == 1) return kLanguageKept;
  // Within the panel's range by now, so only language 0 still resolves to the editor's current
  // one.
  const int language = selectLanguage(key.LANGUAGE, layout.languages);
  const int k = layout.perLanguage, total = layout.total();
  // Closes the gap with the later blocks: with 6 cells per language and 3 languages, deleting
  // language 2 moves cells 13 to 18 to 7 to 12, and the last block is then cleared.
  std::memmove(cells.CELLS + (language - 1) * k, cells.CELLS + language * k,
               sizeof(StringCell) * (total - language * k));
  std::memset(cells.CELLS + total - k, 0, sizeof(StringCell) * k);
  // The names shift along with the blocks, so name l keeps belonging to language l. This loop and
  // the clearing of the last name need the old language count, which is lowered after them.
  for (int l = language; l < layout.languages; ++l)
    std::memcpy(header.LANGUAGE_NAMES[l - 1], header.LANGUAGE_NAMES[l], sizeof header.LANGUAGE_NAMES[l]);
  setText(header.LANGUAGE_NAMES[layout.languages - 1], "");
  --header.P2_LANGUAGE_COUNT;
  storeTotals(header);
  return kDone;
}

std::int16_t QVE_STRING_SWAP(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool&,
                             StringKey& key) {
  const StringLayout layout = recount(header);
  const int a = checkedNumber(layout, key.CLASS, key.NUMBER);
  // LANGUAGE carries the second string's number here, so it is checked like a number and no
  // language is selected.
  const int b = checkedNumber(layout, key.CLASS, key.LANGUAGE);
  if (a == 0 || b == 0) return kOutOfRange;
  for (int l = layout.languages; l >= 1; --l) {
    // Only offsets and lengths change places; the texts stay where they are in the pool.
    std::swap(cellAt(cells, layout.cell(l, key.CLASS, a)), cellAt(cells, layout.cell(l, key.CLASS, b)));
  }
  return kDone;
}

std::string stringText(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool, char cls,
                       int number, int language) {
  StringKey key = stringKey(cls, number, language);
  // Looking up the cell instead of calling QVE_STRING_GET avoids a fixed text area that could cut
  // the result. The returned copy stays valid when a later put changes the pool.
  if (QVE_STRING_GET_SPT_CELL(header, cells, pool, key) != kDone || key.CELL > header.P2_STRING_COUNT)
    return {};
  return std::string(cellText(cellAt(cells, key.CELL), pool));
}

}  // namespace qv::model
