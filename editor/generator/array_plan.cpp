// An array is declared by OCCURS only when that layout gives every field the place the data
// positions give it: contiguous fields, as many as its occurrences times the fields of one, and
// each occurrence's fields as long as the first occurrence's.
#include "editor/generator/array_plan.h"

#include <algorithm>

#include "common/fixed_text.h"

namespace qv::generator {
namespace {

constexpr int kArrayLimit = 9;

bool layoutHolds(const SaveRecords& r, const PreparedPanel& p, const ArrayGroup& g) {
  if (g.subitems < 1 || g.count != static_cast<std::size_t>(g.outer * g.inner * g.subitems)) return false;
  for (std::size_t k = 0; k < g.count; ++k) {
    const int n = p.fields[g.first + k];
    if (arrayNumber(model::control(r.controls, n)) != g.number) return false;
    const int source = p.fields[g.first + k % static_cast<std::size_t>(g.subitems)];
    if (model::control(r.controls, n).P2_C_DATA_LENGTH != model::control(r.controls, source).P2_C_DATA_LENGTH)
      return false;
  }
  return true;
}

}  // namespace

int arrayNumber(const model::ControlRecord& c) {
  return static_cast<unsigned char>(c.CTL_SUBCLASS_CODE[2]);
}

const ArrayGroup* ArrayPlan::startingAt(std::size_t place) const {
  for (const ArrayGroup& g : groups)
    if (g.first == place) return &g;
  return nullptr;
}

const ArrayGroup* ArrayPlan::covering(std::size_t place) const {
  for (const ArrayGroup& g : groups)
    if (place >= g.first && place < g.first + g.count) return &g;
  return nullptr;
}

ArrayPlan planArrays(const SaveRecords& r, const PreparedPanel& p) {
  ArrayPlan plan;
  const int arrays =
      r.header.ARRAY_COUNT >= 0 && r.header.ARRAY_COUNT <= kArrayLimit ? r.header.ARRAY_COUNT : 0;
  for (int a = 1; a <= arrays; ++a) {
    const model::ArrayDefinition& d = r.header.ARRAYS[a - 1];
    ArrayGroup g;
    g.number = a;
    g.name = std::string(trimmed(r.header.ARRAY_NAME_TABLE[a - 1].NAME));
    g.order = d.ARRAY_KIND;
    // The image keeps the inner occurrence count first, then the outer one.
    g.inner = std::max<int>(d.ROW_COUNT, 1);
    g.outer = std::max<int>(d.COLUMN_COUNT, 1);
    g.subitems = d.FIELDS_PER_OCCURRENCE;
    const auto first = std::find_if(p.fields.begin(), p.fields.end(),
                                    [&](int n) { return arrayNumber(model::control(r.controls, n)) == a; });
    if (first == p.fields.end()) continue;
    g.first = static_cast<std::size_t>(first - p.fields.begin());
    g.count = static_cast<std::size_t>(std::count_if(p.fields.begin(), p.fields.end(), [&](int n) {
      return arrayNumber(model::control(r.controls, n)) == a;
    }));
    if (g.first + g.count <= p.fields.size() && layoutHolds(r, p, g)) plan.groups.push_back(g);
  }
  return plan;
}

}  // namespace qv::generator
