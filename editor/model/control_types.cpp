// The capability table of the 23 control types and the lookup QVE-CTLS.
#include "editor/model/control_types.h"

#include <cstring>

namespace qv::model {
namespace {

struct TypeRow {
  const char* flags;  // flags 1 to 10
  std::int16_t imageLength;
  std::int16_t editorLength;
};

// Types 11 to 15 carry flag 2 (and 11 and 15 flag 5) but no block length, so they get neither a
// definition block nor list data.
constexpr TypeRow kTypes[kTypeLimit] = {
    {"YNN0NNYNYN", 0, 0},       // 1 edit
    {"YNY0NYNNYN", 0, 0},       // 2 check box
    {"YNN0NNNNYN", 0, 0},       // 3 multi-line edit
    {"YNY0NYNNYN", 0, 0},       // 4 radio button
    {"YYN1YNNYYN", 22, 61},     // 5 list box
    {"YYN1YNYNYN", 20, 20},     // 6 combo box
    {"NNY0NNNNNN", 0, 0},       // 7 static text
    {"NNY0NNNNNN", 0, 0},       // 8 push button
    {"YYN0NNNNYN", 40, 40},     // 9 static image
    {"NNY0NNNNNN", 0, 0},       // 10 group box
    {"YYN1YNNNNN", 0, 0},       // 11 multi-select list
    {"YYN0NNNNNN", 0, 0},       // 12 rich edit
    {"YYN0NNNNNN", 0, 0},       // 13 scroll bar
    {"YYN0NNNNNN", 0, 0},       // 14 date-time
    {"YYN2YNNNNN", 0, 0},       // 15 drag list
    {"YYN2YNNMYN", 358, 1282},  // 16 list view
    {"YYN2YNNMYN", 37, 115},    // 17 tree view
    {"NNN0NNNNNN", 0, 0},       // 18 horizontal line
    {"NNN0NNNNNN", 0, 0},       // 19 vertical line
    {"YYN0YNYNYN", 21, 21},     // 20 validated edit
    {"YYN1YNYNYN", 20, 20},     // 21
    {"YNN0NNYNNN", 0, 0},       // 22 selector
    {"YNN0NNNNNN", 0, 0},       // 23 progress control
};

}  // namespace

void QVE_CTLS(std::int16_t type, ControlTypeCapabilities& capabilities) {
  std::memset(&capabilities, 0, sizeof capabilities);
  if (type < 1 || type > kTypeLimit) return;
  const TypeRow& row = kTypes[type - 1];
  std::memcpy(&capabilities.DATA_ITEM, row.flags, 10);
  if (capabilities.DEFINITION_BLOCK == 'Y') {
    capabilities.IMAGE_BLOCK_LENGTH = row.imageLength;
    capabilities.EDITOR_BLOCK_LENGTH = row.editorLength;
  }
}

ControlTypeCapabilities capabilitiesOf(int type) {
  ControlTypeCapabilities c;
  QVE_CTLS(static_cast<std::int16_t>(type < -32768 || type > 32767 ? 0 : type), c);
  return c;
}

}  // namespace qv::model
