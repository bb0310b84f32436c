// What the preparation of the model gathers before anything is written: the fields in field
// order, the shared fonts and masks, the list blocks of panel-3, the menu switches, the string
// places of panel-1, and the image header with every offset and area length. The image, the test
// areas and every area writer of the copybook read the same layout from here.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor/model/list_records.h"
#include "runtime/records/panel_definition.h"

namespace qv::generator {

// What the image carries of one control beyond its record's first 53 bytes.
struct ControlPlan {
  std::uint8_t font = 0;         // font-table number; 0 the panel's font
  std::uint8_t mask = 0;         // mask number of the control's own data; 0 none
  std::int32_t definition = -1;  // its type record's offset within the control definitions; -1 none
  std::int32_t listOffset = -1;  // its list block's offset in panel-3; -1 none
  // Mask numbers that go into the type record: (offset in the record, mask number).
  std::vector<std::pair<int, std::uint8_t>> recordMasks;
};

// A list control's block in panel-3, in field order.
struct ListPlan {
  int control = 0;
  std::int32_t offset = 0;      // from the first byte of panel-3
  std::int32_t heapOffset = 0;  // where the model keeps the control's list data
  std::int16_t keyLength = 0;   // list views: the key length
  qv::model::ListSizes sizes{};
};

// A menu element whose two switch characters panel-1 holds.
struct SwitchPlan {
  int element = 0;
  std::int32_t pointer = 0;  // 1-based offset of the first switch character in panel-1
  bool pushButton = false;   // the element is a push button's own
};

// A string's place in the strings part of panel-1.
struct StringPlace {
  std::int32_t offset = 0;  // 1-based within the strings part; 0 for an empty string
  std::int16_t length = 0;
};

struct PreparedPanel {
  PanelDefinitionHeader header{};     // the image's header: lengths, offsets, counts
  std::vector<int> fields;            // control numbers in field-number order
  std::vector<ControlPlan> controls;  // control n at [n - 1]
  std::vector<ListPlan> lists;
  std::vector<SwitchPlan> switches;              // in menu-table order
  std::vector<FontEntry> fonts;                  // font n at [n - 1], handles zero
  std::vector<std::vector<std::uint8_t>> masks;  // mask n at [n - 1]
  std::vector<StringPlace> strings;              // cell c at [c - 1], every language
  std::vector<int> namedColors;                  // entries of NAMED-COLOR-TABLE in use, 0-based
  std::vector<int> statusCells;                  // status-bar cells (1-based) with a panel-1 item
  std::int32_t stringsLength = 0;
  std::int16_t status = 0;  // kSaveDone, or why the panel cannot be built
  std::string problem;      // a line for the message and the trace

  bool mainPanel() const { return isMainPanelType(header.P2_TYPE); }
};

}  // namespace qv::generator
