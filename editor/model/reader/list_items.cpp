// Panel-3: each list container belongs to the next list control in field order; its list gets
// the next stretch of the heap, whose offset its definition block then holds (the image holds
// the list's panel-3 offset), and the DAT items that follow fill the stretch. List-view column
// items give the columns their names.
#include <algorithm>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/model/control_types.h"
#include "editor/model/list_data.h"
#include "editor/model/list_segments.h"
#include "editor/model/picture_builder.h"
#include "editor/model/reader/load_run.h"
#include "floor/copybook/picture_shape.h"

namespace qv::reader {
namespace {

using namespace qv::model;
using copybook::Figurative;
using Kind = copybook::ItemValue::Kind;

constexpr std::string_view kContainers[] = {"-LISTBOX.",  "-LISTVIEW.", "-COMBOBOX.", "-MULTISEL.",
                                            "-DRAGLIST.", "-TREEVIEW.", "-VALIDATE.", "-VALIDATED."};
constexpr std::string_view kNotColumns[] = {"--SELECT", "--COLOR", "--F-",      "--B-",    "--FONT",
                                            "--ICON",   "--KEY",   "--PERCENT", "--NUMB()"};
constexpr std::size_t kColumnNameWidth = 20;

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool isContainer(std::string_view name) {
  return std::count_if(std::begin(kContainers), std::end(kContainers),
                       [name](std::string_view c) { return contains(name, c); }) == 1;
}

// "DAT--o-n": the panel-3 position and the length the item was written for.
bool datPosition(std::string_view name, long long& position, long long& length) {
  if (name.substr(0, 5) != "DAT--") return false;
  const std::size_t dash = name.find('-', 5);
  if (dash == std::string_view::npos) return false;
  const auto p = copybook::numberOf(name.substr(5, dash - 5));
  const auto n = copybook::numberOf(name.substr(dash + 1));
  if (!p || !n) return false;
  position = *p;
  length = *n;
  return true;
}

}  // namespace

void LoadRun::panel3Item(const ItemLine& item) {
  const std::string_view name = copybook::withoutPeriod(item.name);
  if (item.level == 5 && isContainer(item.name)) return listContainer(item);
  if (item.level == 10 && name.size() > 4 && name.substr(name.size() - 4) == "-TBL")
    listBase_ = std::string(name.substr(0, name.size() - 4));
  if (item.picture.empty()) return;
  if (item.level == 20) listColumn(item);
  if (name.substr(0, 4) == "DAT-" && name.size() > 4 && name[4] == '-') listData(item);
}

void LoadRun::listContainer(const ItemLine&) {
  ++containers_;
  listControl_ = 0;
  listShift_ = 0;
  listBase_.clear();
  nextColumn_ = 0;
  int seen = 0, n = 0;
  for (int f = 1; f <= kFieldNumberLimit && n == 0; ++f)
    if (owners_[f].control != 0 && owners_[f].lists && ++seen == containers_) n = owners_[f].control;
  if (n == 0) return;
  ControlRecord& c = control(r.controls, n);
  const int length = capabilitiesOf(c.P2_C_CONTROL_TYPE).EDITOR_BLOCK_LENGTH;
  HeapRecords heap{r.header, r.controls, r.definitions, r.heap};
  ListDefinition d;
  if (!storedDefinition(heap, c, length, d)) return;
  ListSizes sizes;
  QVE_LSSZ(c, d, sizes);
  const long long start = heapAt_ - 1;
  // A list the heap cannot hold leaves the panel without a place for its entries: the model
  // cannot hold this panel.
  if (sizes.HEADER_LENGTH < 0 || sizes.ENTRIES_LENGTH < 0 ||
      start + sizes.HEADER_LENGTH + sizes.ENTRIES_LENGTH > kControlHeapSize) {
    r.file.PFB_LOAD_STATUS = kLoadUnreadable;
    ended_ = true;
    return;
  }
  listShift_ = d.HEAD.LIST_OFFSET - start;
  const std::int32_t heapOffset = static_cast<std::int32_t>(start);
  std::memcpy(r.definitions.BYTES + c.P2_C_CTRL_OFFSET + offsetof(ListDefinitionHead, LIST_OFFSET), &heapOffset,
              sizeof heapOffset);
  heapAt_ += sizes.HEADER_LENGTH;
  listControl_ = n;
}

void LoadRun::listColumn(const ItemLine& item) {
  if (listControl_ == 0) return;
  ControlRecord& c = control(r.controls, listControl_);
  if (c.P2_C_CONTROL_TYPE != kTypeListView) return;
  std::string_view name = copybook::withoutPeriod(item.name);
  for (std::string_view no : kNotColumns)
    if (contains(name, no)) return;
  auto& v = *reinterpret_cast<ListViewDefinition*>(r.definitions.BYTES + c.P2_C_CTRL_OFFSET);
  const int columns = std::clamp<int>(v.LVEW_COLUMNS, 0, kListViewColumnLimit);
  while (nextColumn_ < columns && v.LVEW_COLUMN[nextColumn_].LVEW_COL_LNGTH <= 0) ++nextColumn_;
  if (nextColumn_ >= columns) return;
  // The item is named after the list and the column; a column without a name of its own is
  // written as COL and its number.
  if (!listBase_.empty() && name.size() > listBase_.size() + 1 && name.substr(0, listBase_.size()) == listBase_ &&
      name[listBase_.size()] == '-')
    name.remove_prefix(listBase_.size() + 1);
  if (name == "COL" + std::to_string(nextColumn_ + 1)) name = {};
  setText(v.COLUMN_FIELDS[nextColumn_].DATA_NAME, name.substr(0, std::min(name.size(), kColumnNameWidth)));
  // The column's PICTURE is written from its definition: one changed by hand is told of.
  std::int16_t length = v.LVEW_COLUMN[nextColumn_].LVEW_COL_LNGTH;
  FieldDescription field = v.COLUMN_FIELDS[nextColumn_].FIELD;
  std::string defined = elementPicture(length, field);
  if (defined.empty()) defined = characterPicture(v.LVEW_COLUMN[nextColumn_].LVEW_COL_LNGTH);
  if (copybook::shapeDisagreement(copybook::shapeOf(item.picture), copybook::shapeOf(defined)))
    pictureChange(copybook::withoutPeriod(item.name), item.picture, defined);
  ++nextColumn_;
}

void LoadRun::listData(const ItemLine& item) {
  target_ = Target::ListData;
  pictureLength_ = copybook::pictureLength(item.picture);
  long long expected = 0, length = 0;
  const std::string_view name = copybook::withoutPeriod(item.name);
  if (!datPosition(name, expected, length) || r.header.PACKER_REVISION < 23) return;
  const long long actual = heapAt_ + listShift_;
  if (expected == actual && length == pictureLength_) return;
  repair({"List fields in Panel-3 area were inconsistant", "with expected position. Lists may be corrupt.",
          std::string(name) + " " + zeroPadded(expected, 9) + " != " + zeroPadded(actual, 5) + " or " +
              zeroPadded(length, 9) + " != " + zeroPadded(pictureLength_, 5)});
}

// Each list data item fills its PICTURE's length of the heap, whatever its value holds.
void LoadRun::takeListData() {
  const std::size_t length = static_cast<std::size_t>(std::max(pictureLength_, 0));
  std::string bytes;
  if (value_.complete()) {
    switch (value_.kind()) {
      case Kind::Text:
        bytes = value_.bytes();
        bytes.resize(length, ' ');
        break;
      case Kind::Hex:
        bytes = value_.bytes();
        break;
      case Kind::Figurative: {
        const Figurative f = copybook::figurativeOf(value_.word());
        const char fill = f == Figurative::Zero ? '0' : f == Figurative::Space ? ' ' : f == Figurative::HighValues ? '\xFF' : '\0';
        bytes.assign(length, fill);
        break;
      }
      default:
        bytes = value_.word();
        bytes.resize(length, ' ');
        break;
    }
  }
  bytes.resize(length, '\0');
  // The position runs on past a full heap, so that the names of later items still agree with it.
  if (!putBounded(r.heap.BYTES, kControlHeapSize, heapAt_, bytes) && !heapFull_) {
    repair({"List data of panel-3 exceeds the heap of 131068 bytes;", "the rest was dropped."});
    heapFull_ = true;
  }
  heapAt_ += static_cast<std::int64_t>(bytes.size());
}

}  // namespace qv::reader
