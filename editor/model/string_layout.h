// The cell layout of the string store, shared by the stores that move strings in runs (menus,
// controls): class counts, positions within a language's block, and room checks.
#pragma once

#include <array>

#include "editor/model/panel_records.h"
#include "editor/model/string_records.h"

namespace qv::model {

struct StringLayout {
  std::array<int, 8> counts{};  // classes '1' to '8'
  int perLanguage = 0;          // K
  int languages = 1;            // L

  static bool validClass(char cls) { return cls >= kClassTitle && cls <= kClassStatusBar; }
  int count(char cls) const { return counts[cls - kClassTitle]; }
  // Position of string `number` of the class within a language's block, from 1.
  int position(char cls, int number) const;
  int cell(int language, char cls, int number) const {
    return (language - 1) * perLanguage + position(cls, number);
  }
  int total() const { return perLanguage * languages; }
};

// Recounts from the header: a language count below 1 becomes 1, and the cells per language are
// stored back into P2_PER_LANG_SPT_COUNT.
StringLayout recount(PanelHeaderRecord& header);

// Whether `extraCells` more cells per language and `poolBytes` more text fit the records.
bool stringRoom(const PanelHeaderRecord& header, int extraCells, int poolBytes);

// Removes strings first to first + count - 1 of a class in every language, as that many deletes
// of string `first` would.
void removeStrings(PanelHeaderRecord& header, StringPointerTable& cells, char cls, int first, int count);

// Rotates strings first to last of a class in every language so that string `middle` comes first.
void rotateStrings(PanelHeaderRecord& header, StringPointerTable& cells, char cls, int first, int middle,
                   int last);

}  // namespace qv::model
