// CONTROL-TYPE-CAPABILITIES and QVE-CTLS: what the editor does with a control of each type, asked
// of one table instead of tested by type code.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::model {

#pragma pack(push, 1)
struct ControlTypeCapabilities {
  std::int16_t IMAGE_BLOCK_LENGTH;   // bytes of the block the definition image carries
  std::int16_t EDITOR_BLOCK_LENGTH;  // bytes of the block in CONTROL-DEFINITION-AREA
  char DATA_ITEM;                    // flag 1: a panel-4 data item, a field number, field help
  char DEFINITION_BLOCK;             // flag 2: the type may have a definition block
  char CAPTION;                      // flag 3: its class-'3' string is a caption
  char LIST_KIND;                    // flag 4: '1' or '2' for the list types, '0' otherwise
  char LIST_DATA;                    // flag 5: the block is a LIST-DEFINITION with heap data
  char ONE_DIGIT_DATA;               // flag 6: the data item is always one digit
  char EDIT_MASK;                    // flag 7: the data passes through an edit mask
  char TYPED_ENTRIES;                // flag 8: 'Y' one FIELD-DESCRIPTION, 'M' several
  char CONTEXT_MENU;                 // flag 9: the control may have a context menu
  char FLAG_10;                      // 'N' for every type
};
#pragma pack(pop)
QV_RECORD_SIZE(ControlTypeCapabilities, 14);
QV_FIELD_AT(ControlTypeCapabilities, DATA_ITEM, 4);
QV_FIELD_AT(ControlTypeCapabilities, LIST_DATA, 8);
QV_FIELD_AT(ControlTypeCapabilities, CONTEXT_MENU, 12);

// Control type codes the model's programs name.
constexpr int kTypeEdit = 1;
constexpr int kTypeListBox = 5;
constexpr int kTypeComboBox = 6;
constexpr int kTypeStaticText = 7;
constexpr int kTypePushButton = 8;
constexpr int kTypeStaticImage = 9;
constexpr int kTypeListView = 16;
constexpr int kTypeTreeView = 17;
constexpr int kTypeValidatedEdit = 20;
constexpr int kTypeLimit = 23;

// Fills the capabilities of a type; 14 zero bytes for a type outside 1 to 23.
void QVE_CTLS(std::int16_t type, ControlTypeCapabilities& capabilities);

// The capabilities as a value, and the four facts the stores ask most.
ControlTypeCapabilities capabilitiesOf(int type);
inline bool hasDataItem(const ControlTypeCapabilities& c) {
  return c.DATA_ITEM == 'Y';
}
inline bool hasListData(const ControlTypeCapabilities& c) {
  return c.LIST_DATA == 'Y' && c.EDITOR_BLOCK_LENGTH > 0;
}
inline bool hasCaption(const ControlTypeCapabilities& c) {
  return c.CAPTION == 'Y';
}
inline bool hasOneDigitData(const ControlTypeCapabilities& c) {
  return c.ONE_DIGIT_DATA == 'Y';
}

}  // namespace qv::model
