// The two lists of the editor's resequence dialogs (pages, status-bar cells, the fields' copybook
// order): the rows of each list as the program keeps them, the one move of the marked rows from
// one list to the other, and the lists read from and shown in the dialog's panel-3.
//   ListColumn left(32), right(32);
//   readMarks(dialog, P::LEFT_SEL, left); readMarks(dialog, P::RIGHT_SEL, right);
//   moveMarked(left, right); left.closeUp(); moveMarked(right, left); right.closeUp();
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/copybook_item.h"
#include "floor/compiled_panel.h"

namespace qv::dialogs {

// A row of a list: its text and what the program knows it by (`tag`). A row not in use is a gap.
struct ListRow {
  bool used = false;
  bool marked = false;
  std::string text;
  int tag = 0;
};

class ListColumn {
 public:
  explicit ListColumn(std::size_t capacity) : rows_(capacity) {}

  std::vector<ListRow>& rows() { return rows_; }
  const std::vector<ListRow>& rows() const { return rows_; }
  // Rows from here on are free; those before it may hold gaps left by moves.
  std::size_t nextFree() const { return nextFree_; }
  std::size_t used() const;
  // Puts the row at the next free row; when the list's last row is taken, its gaps are closed
  // first, keeping the rows' order. False when every row is in use.
  bool append(ListRow row);
  // The rows in use moved to the front in their order, every mark cleared.
  void closeUp();
  void clear();

 private:
  std::vector<ListRow> rows_;
  std::size_t nextFree_ = 0;
};

// Moves every marked row of `from`, in list order, to the end of `to`, unmarked; each leaves a gap.
void moveMarked(ListColumn& from, ListColumn& to);

// The marks ('S') of the list whose mark bytes are the occurrences of `mark`.
void readMarks(const CompiledPanel& dialog, const copybook::Item& mark, ListColumn& list);
// The list into panel-3: each row's text cut to its item and filled with spaces, a gap or a free
// row all low-values, the marks as the rows hold them.
void showList(const CompiledPanel& dialog, const copybook::Item& mark, const copybook::Item& row,
              const ListColumn& list);

}  // namespace qv::dialogs
