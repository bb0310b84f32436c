// QVE-ORDR: the copybook order of the panel's data fields chosen in PQVEORDR. The fields moved to
// the right list are numbered first, in its order, then those left on the left; the field help
// follows its field in every language. "Reset copybook to physical." orders them by page, top to
// bottom and left to right, each array's fields kept together where its first field stands.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/dialogs/panels/PQVEORDR.h"
#include "editor/dialogs/two_lists.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/string_store.h"
#include "floor/compiled_panel.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"

namespace qv::dialogs {
namespace {

namespace P = PQVEORDR;
// Two lists of 516 rows fill the runtime's panel-3; a panel with more data fields opens no dialog.
constexpr std::size_t kRows = 516;
constexpr std::int16_t kWorkingSet = 2229;
static_assert(P::ORDR_CURRENT_ITM.count == kRows && P::ORDR_DESIRED_ITM.count == kRows);
static_assert(P::ORDR_CURRENT_ITM.length == 30);
static_assert(P::PQVEORDR_TO_LEFT == 1 && P::PQVEORDR_TO_RIGHT == 2 && P::PQVEORDR_OK == 3 && P::PQVEORDR_CANCEL == 4 &&
              P::PQVEORDR_RESET == 5);
constexpr std::int16_t kLeftChanged = 1001, kRightChanged = 1002;

ProgramTrace& ordrTrace() {
  static ProgramTrace trace = editorTrace("QVE-ORDR");
  return registered(trace);
}

// A data field as the dialog found it at its start.
struct Field {
  int control;
  int number;  // its field number then
  int array;   // 0 none
  int page;
  std::int32_t x, y;
  std::string name;
};

// The panel's array the field belongs to (CR-ARRAY-MEMBER), 0 none.
int arrayOf(const model::ControlRecord& r) {
  const int a = static_cast<unsigned char>(r.CTL_SUBCLASS_CODE[2]);
  return a >= 1 && a <= 9 ? a : 0;
}

class FieldOrder {
 public:
  FieldOrder(const model::PanelRecords& m, std::vector<Field> fields)
      : m_(m), fields_(std::move(fields)), d_(P::kAreas), left_(kRows), right_(kRows) {}
  void run();

 private:
  const Field& fieldOfRow(const ListRow& r) const { return fields_[static_cast<std::size_t>(r.tag)]; }
  ListRow rowOf(std::size_t k) const { return {true, false, fields_[k].name, static_cast<int>(k)}; }
  void start();
  void reset();
  void wholeArrays(ListColumn& list) const;
  void show() const {
    showList(d_, P::ORDR_CURRENT_SEL, P::ORDR_CURRENT_ITM, left_);
    showList(d_, P::ORDR_DESIRED_SEL, P::ORDR_DESIRED_ITM, right_);
  }
  void renumber();

  model::PanelRecords m_;
  std::vector<Field> fields_;
  CompiledPanel d_;
  ListColumn left_, right_;
};

// The fields in their copybook order on the left, the right list empty.
void FieldOrder::start() {
  left_.clear();
  right_.clear();
  std::vector<std::size_t> order(fields_.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return fields_[a].number < fields_[b].number; });
  for (const std::size_t k : order) left_.append(rowOf(k));
}

// Every field on the right by page, Y and X; an array's fields come as one block where its first
// field stands, in their own order, so that the copybook's OCCURS still covers them.
void FieldOrder::reset() {
  left_.clear();
  right_.clear();
  std::vector<std::size_t> order(fields_.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Field &p = fields_[a], &q = fields_[b];
    if (p.page != q.page) return p.page < q.page;
    if (p.y != q.y) return p.y < q.y;
    return p.x < q.x;
  });
  std::set<int> placed;
  for (const std::size_t k : order) {
    const int array = fields_[k].array;
    if (array == 0) {
      right_.append(rowOf(k));
      continue;
    }
    if (!placed.insert(array).second) continue;
    std::vector<std::size_t> members;
    for (std::size_t j = 0; j < fields_.size(); ++j)
      if (fields_[j].array == array) members.push_back(j);
    std::stable_sort(members.begin(), members.end(),
                     [&](std::size_t a, std::size_t b) { return fields_[a].number < fields_[b].number; });
    for (const std::size_t j : members) right_.append(rowOf(j));
  }
}

// A mark on one field of an array marks all of that array's fields in the list.
void FieldOrder::wholeArrays(ListColumn& list) const {
  std::set<int> arrays;
  for (const ListRow& r : list.rows())
    if (r.used && r.marked && fieldOfRow(r).array > 0) arrays.insert(fieldOfRow(r).array);
  for (ListRow& r : list.rows())
    if (r.used && arrays.count(fieldOfRow(r).array) > 0) r.marked = true;
}

void FieldOrder::renumber() {
  model::PanelHeaderRecord& h = *m_.header;
  std::vector<int> newNumber(fields_.size(), 0);
  int next = 1;
  for (const ListColumn* list : {&right_, &left_}) {
    for (const ListRow& r : list->rows()) {
      if (!r.used) continue;
      const Field& f = fieldOfRow(r);
      if (!model::isControl(h, f.control)) continue;
      model::ControlRecord& c = model::control(*m_.controls, f.control);
      if (std::string(c.CTL_DATA_NAME, sizeof c.CTL_DATA_NAME) != f.name) continue;
      c.P2_C_ATTRIB_NUMB = static_cast<std::uint16_t>(next);
      newNumber[static_cast<std::size_t>(r.tag)] = next++;
    }
  }
  // The field help of number o must stand under the field's new number: each target in turn takes
  // its string by one exchange, in every language.
  const int count = std::max<int>(h.P2_FIELD_COUNT, 0);
  std::vector<int> holds(static_cast<std::size_t>(count) + 1);  // the old number whose help stands at n
  for (int n = 0; n <= count; ++n) holds[static_cast<std::size_t>(n)] = n;
  for (std::size_t k = 0; k < fields_.size(); ++k) {
    const int target = newNumber[k], old = fields_[k].number;
    if (target < 1 || target > count || old < 1 || old > count) continue;
    const auto at = std::find(holds.begin() + 1, holds.end(), old) - holds.begin();
    if (at == target) continue;
    model::StringKey key = model::stringKey(model::kClassFieldHelp, target);
    key.LANGUAGE = static_cast<std::uint16_t>(at);  // the second number of the exchange
    model::QVE_STRING_SWAP(h, *m_.cells, *m_.pool, key);
    std::swap(holds[static_cast<std::size_t>(at)], holds[static_cast<std::size_t>(target)]);
  }
  ordrTrace().line("Fields renumbered       (Count)    ", TraceValue::number(next - 1));
}

void FieldOrder::run() {
  d_.fixed().WORKING_SET = kWorkingSet;
  start();
  for (;;) {
    show();
    const std::int16_t event = d_.show(DisplayOption::kDisplay);
    readMarks(d_, P::ORDR_CURRENT_SEL, left_);
    readMarks(d_, P::ORDR_DESIRED_SEL, right_);
    if (event == kLeftChanged) {
      wholeArrays(left_);
    } else if (event == kRightChanged) {
      wholeArrays(right_);
    } else if (event == P::PQVEORDR_TO_RIGHT) {
      wholeArrays(left_);
      moveMarked(left_, right_);
    } else if (event == P::PQVEORDR_TO_LEFT) {
      wholeArrays(right_);
      moveMarked(right_, left_);
    } else if (event == P::PQVEORDR_RESET) {
      reset();
    } else if (event == P::PQVEORDR_OK) {
      renumber();
      break;
    } else if (event == P::PQVEORDR_CANCEL) {
      break;
    }
  }
  d_.show(DisplayOption::kClose);
}

}  // namespace
}  // namespace qv::dialogs

extern "C" void QVE_ORDR(qv::model::PanelFileBlock* file, qv::model::PanelHeaderRecord* header,
                         qv::model::StringPointerTable* strings, qv::model::StringTextPool* pool,
                         qv::model::ControlTable* controls, qv::model::ControlDefinitionArea* definitions,
                         qv::model::ControlHeap* heap, qv::model::PropertySheetPageTable* pages,
                         qv::model::MenuTable* menus) try {
  using namespace qv;
  std::vector<dialogs::Field> fields;
  const int count = std::clamp<int>(header->P2_CONTROL_COUNT, 0, model::kControlLimit);
  for (int c = 1; c <= count; ++c) {
    const model::ControlRecord& r = model::control(*controls, c);
    if (!model::hasDataItem(model::capabilitiesOf(r.P2_C_CONTROL_TYPE))) continue;
    fields.push_back({c, r.P2_C_ATTRIB_NUMB, dialogs::arrayOf(r), r.P2_C_PSPAGEID, static_cast<std::int32_t>(r.P2_C_X),
                      static_cast<std::int32_t>(r.P2_C_Y), std::string(r.CTL_DATA_NAME, sizeof r.CTL_DATA_NAME)});
  }
  if (fields.size() > dialogs::kRows) {
    QVE_XMSG(messageLines("This panel has " + std::to_string(fields.size()) + " data fields.",
                                        "The field order dialog can order at most " + std::to_string(dialogs::kRows) +
                                            " fields; their order stays as it is."));
    return;
  }
  dialogs::FieldOrder({file, header, strings, pool, controls, definitions, heap, pages, menus}, std::move(fields))
      .run();
} catch (...) {
}
