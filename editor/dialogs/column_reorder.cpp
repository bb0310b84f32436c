// PQVECSEQ: the list view's columns listed by number and data name, the marked ones exchanged
// between the two lists at each press, and OK numbering the new list's columns first, then those
// left in the current list.
#include "editor/dialogs/column_reorder.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/panels/PQVECSEQ.h"
#include "editor/dialogs/two_lists.h"
#include "floor/compiled_panel.h"

namespace qv::dialogs {
namespace {

namespace P = PQVECSEQ;
constexpr std::size_t kSlots = model::kListViewColumnLimit;
static_assert(P::CSEQ_CURRENT_ITM.count == kSlots && P::CSEQ_CURRENT_ITM.length == 34);
static_assert(P::CSEQ_CURRENT_LISTBOX.offset == 0 && P::CSEQ_NEW_LISTBOX.offset == 527);
static_assert(P::PQVECSEQ_OK == 1 && P::PQVECSEQ_CANCEL == 2 && P::PQVECSEQ_MOVE == 3);

std::string twoDigits(int n) { return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

// The old column number a row names by its first two digits, 0 when it names none.
int columnOf(const std::string& row) {
  if (row.size() < 2 || !std::isdigit(static_cast<unsigned char>(row[0])) ||
      !std::isdigit(static_cast<unsigned char>(row[1])))
    return 0;
  return (row[0] - '0') * 10 + (row[1] - '0');
}

}  // namespace

void applyColumnOrder(model::ListViewDefinition& d, const std::vector<int>& order) {
  const model::ListViewDefinition copy = d;
  int p = 0;
  for (int k : order) {
    if (k < 1 || k > model::kListViewColumnLimit || p >= model::kListViewColumnLimit) continue;
    d.LVEW_COLUMN[p] = copy.LVEW_COLUMN[k - 1];
    d.COLUMN_FIELDS[p] = copy.COLUMN_FIELDS[k - 1];
    ++p;
  }
}

bool reorderColumns(model::ListViewDefinition& d, int columns) {
  CompiledPanel dialog(P::kAreas);
  ListColumn current(kSlots), placed(kSlots);
  const int count = std::clamp(columns, 0, static_cast<int>(kSlots));
  for (int k = 1; k <= count; ++k)
    current.append({true, false, twoDigits(k) + " " + std::string(textOf(d.COLUMN_FIELDS[k - 1].DATA_NAME)), k});
  bool applied = false;
  for (;;) {
    showList(dialog, P::CSEQ_CURRENT_SEL, P::CSEQ_CURRENT_ITM, current);
    showList(dialog, P::CSEQ_NEW_SEL, P::CSEQ_NEW_ITM, placed);
    const std::int16_t event = dialog.show(P::PQVECSEQ_DO_DISPLAY);
    if (event == P::PQVECSEQ_MOVE) {
      // Both directions in one press: the left's marked rows go right, then the right's go left.
      readMarks(dialog, P::CSEQ_CURRENT_SEL, current);
      readMarks(dialog, P::CSEQ_NEW_SEL, placed);
      moveMarked(current, placed);
      current.closeUp();
      moveMarked(placed, current);
      placed.closeUp();
    } else if (event == P::PQVECSEQ_OK) {
      std::vector<int> order;
      for (const ListColumn* list : {&placed, &current})
        for (const ListRow& r : list->rows()) {
          if (!r.used) break;
          if (const int k = columnOf(r.text); k >= 1 && k <= count) order.push_back(k);
        }
      applyColumnOrder(d, order);
      applied = true;
      break;
    } else if (event == P::PQVECSEQ_CANCEL || event == P::PQVECSEQ_EVENT_CLOSE_WINDOW ||
               event == P::PQVECSEQ_EVENT_CLOSE_AND_STOP) {
      // The close box ends the dialog as Cancel does, rather than showing it again.
      break;
    }
  }
  dialog.show(P::PQVECSEQ_DO_CLOSE);
  return applied;
}

}  // namespace qv::dialogs
