// Class counts, cell positions and the block moves of the string store: cells are inserted,
// removed and rotated in every language with one move per language block.
#include "editor/model/string_layout.h"

#include <algorithm>
#include <cstring>

#include "editor/model/string_cells.h"

namespace qv::model {
namespace {

// A negative count in the header reads as 0, so the running sums behind cell positions cannot step
// backwards.
int positive(int v) {
  return v > 0 ? v : 0;
}

}  // namespace

int& statusBarStringCount() {
  // No header field holds class '8'; the count is the store's own and shared by all panels.
  static int count = 0;
  return count;
}

int classCount(const PanelHeaderRecord& h, char cls) {
  switch (cls) {
    case kClassTitle:
      return 1;
    case kClassMenuText:
      return positive(h.P2_MENU_ITEM_COUNT);
    case kClassLabel:
      return positive(h.P2_CONTROL_COUNT);
    case kClassFieldHelp:
      return positive(h.P2_FIELD_COUNT);
    case kClassPageTitle:
      return positive(h.P2_PAGE_COUNT);
    case kClassExtra:
      return positive(h.P2_EXTRA_STRING_COUNT);
    case kClassTooltip:
      return positive(h.P2_TOOL_TIP_COUNT);
    case kClassStatusBar:
      return statusBarStringCount();
    default:
      return 0;
  }
}

// The title has no stored count, so class '1' falls to the default and changes nothing. No cells
// move here: insertCells() and removeCells() need the layout taken before the count changes.
void setClassCount(PanelHeaderRecord& h, char cls, int value) {
  const auto v16 = static_cast<std::int16_t>(value);
  switch (cls) {
    case kClassMenuText:
      h.P2_MENU_ITEM_COUNT = v16;
      break;
    case kClassLabel:
      h.P2_CONTROL_COUNT = v16;
      break;
    case kClassFieldHelp:
      h.P2_FIELD_COUNT = v16;
      break;
    case kClassPageTitle:
      h.P2_PAGE_COUNT = v16;
      break;
    case kClassExtra:
      h.P2_EXTRA_STRING_COUNT = value;
      break;
    case kClassTooltip:
      h.P2_TOOL_TIP_COUNT = v16;
      break;
    case kClassStatusBar:
      statusBarStringCount() = value;
      break;
    default:
      break;
  }
}

// Sums the classes in front of cls, then adds the number: with 1 title and 3 menu texts, label 2
// lies at 1 + 3 + 2 = 6. Number 0 gives the position just before the class, the insertion point
// when the class is empty.
int StringLayout::position(char cls, int number) const {
  int start = 0;
  for (char c = kClassTitle; c < cls; ++c) start += count(c);
  return start + (cls == kClassTitle ? 1 : number);
}

StringLayout recount(PanelHeaderRecord& header) {
  if (header.P2_LANGUAGE_COUNT < 1) header.P2_LANGUAGE_COUNT = 1;
  StringLayout layout;
  layout.languages = header.P2_LANGUAGE_COUNT;
  for (char c = kClassTitle; c <= kClassStatusBar; ++c) {
    layout.counts[c - kClassTitle] = classCount(header, c);
    layout.perLanguage += layout.counts[c - kClassTitle];
  }
  // P2_STRING_COUNT stays untouched, because getAt() and QVE_STRING_PUT() compare cells with the
  // last stored total.
  header.P2_PER_LANG_SPT_COUNT = layout.perLanguage;
  return layout;
}

void storeTotals(PanelHeaderRecord& header) {
  const StringLayout layout = recount(header);
  header.P2_STRING_COUNT = layout.total();
}

bool stringRoom(const PanelHeaderRecord& header, int extraCells, int poolBytes) {
  // recount() writes to the header it gets, so the check runs on a copy.
  PanelHeaderRecord copy = header;
  const StringLayout layout = recount(copy);
  const long long cells = static_cast<long long>(layout.perLanguage + extraCells) * layout.languages;
  // A negative fill level counts as a full pool, so a request for more text is refused.
  const long long used = header.STRING_POOL_USED < 0 ? kStringPoolSize : header.STRING_POOL_USED;
  return cells <= kStringCellLimit && used + poolBytes <= kStringPoolSize;
}

void insertCells(StringPointerTable& t, const StringLayout& layout, int after, int count) {
  const int k = layout.perLanguage, wider = k + count;
  // Blocks move towards higher cells, so the last language goes first, and within a block the tail
  // goes before the head. With K = 4, after = 3 and count = 2, language 2 starts at index 6
  // instead of 4; moving its head first would overwrite its tail at index 7. The caller has
  // checked that the wider blocks fit.
  for (int l = layout.languages; l >= 1; --l) {
    StringCell* from = t.CELLS + (l - 1) * k;
    StringCell* to = t.CELLS + (l - 1) * wider;
    std::memmove(to + after + count, from + after, sizeof(StringCell) * (k - after));
    std::memmove(to, from, sizeof(StringCell) * after);
    std::memset(to + after, 0, sizeof(StringCell) * count);
  }
}

void removeCells(StringPointerTable& t, const StringLayout& layout, int first, int count) {
  const int k = layout.perLanguage, narrower = k - count;
  // Blocks move towards lower cells here, so the order is reversed: first language first, head
  // before tail.
  for (int l = 1; l <= layout.languages; ++l) {
    StringCell* from = t.CELLS + (l - 1) * k;
    StringCell* to = t.CELLS + (l - 1) * narrower;
    std::memmove(to, from, sizeof(StringCell) * (first - 1));
    std::memmove(to + first - 1, from + first - 1 + count, sizeof(StringCell) * (k - first + 1 - count));
  }
  std::memset(t.CELLS + narrower * layout.languages, 0, sizeof(StringCell) * count * layout.languages);
}

void removeStrings(PanelHeaderRecord& header, StringPointerTable& cells, char cls, int first, int count) {
  const StringLayout layout = recount(header);
  const int n = layout.count(cls);
  if (cls == kClassTitle || first < 1 || first > n) return;
  // A run past the end of the class is cut: with 5 strings, first 4 and count 10 remove 2.
  count = std::min(count, n - first + 1);
  if (count <= 0) return;
  removeCells(cells, layout, layout.position(cls, first), count);
  setClassCount(header, cls, n - count);
  storeTotals(header);
}

void rotateStrings(PanelHeaderRecord& header, StringPointerTable& cells, char cls, int first, int middle,
                   int last) {
  const StringLayout layout = recount(header);
  if (first < 1 || last > layout.count(cls) || middle < first || middle > last) return;
  for (int l = 1; l <= layout.languages; ++l) {
    // Cell numbers start at 1, so the cell of number 0 is also the array index of string 1.
    // Rotating 2 to 5 with middle 4 turns B C D E into D E B C.
    StringCell* base = cells.CELLS + layout.cell(l, cls, 0);
    std::rotate(base + first - 1, base + middle - 1, base + last);
  }
}

}  // namespace qv::model
