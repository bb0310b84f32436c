// The arrays of a panel as the copybook declares them: a group of OCCURS levels over its first
// occurrence's fields, used by the attribute table of panel-1 and by panel-4 alike. An array is
// declared so only when its fields lie together in field order, occurrence after occurrence with
// equal lengths; otherwise its fields are written one by one, where the data positions put them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/generator/prepared_panel.h"
#include "editor/generator/save_records.h"

namespace qv::generator {

struct ArrayGroup {
  int number = 0;          // 1 to 9
  std::string name;        // trailing blanks dropped
  std::uint8_t order = 0;  // 0: the outer occurrences are rows; 1: columns
  int outer = 1, inner = 1;
  int subitems = 1;       // fields of one occurrence
  std::size_t first = 0;  // the first field's place in the field order
  std::size_t count = 0;  // the array's fields, every occurrence
};

struct ArrayPlan {
  std::vector<ArrayGroup> groups;
  // The group whose fields begin at this place in the field order; nullptr for none.
  const ArrayGroup* startingAt(std::size_t place) const;
  // The group a place in the field order belongs to; nullptr for a field of its own.
  const ArrayGroup* covering(std::size_t place) const;
};

// The array a control belongs to: 0 none.
int arrayNumber(const model::ControlRecord& c);

ArrayPlan planArrays(const SaveRecords& r, const PreparedPanel& p);

}  // namespace qv::generator
