// HELP-EDIT-REQUEST, the one item of the help text editor QVE-HELP, which the editing session and
// the menu editor pass: the item whose help is edited and whether its help file changed.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::model {

#pragma pack(push, 1)
// A control above 0, else a menu element above 0, else the panel.
struct HelpEditRequest {
  std::int16_t CONTROL;
  std::int16_t ELEMENT;
  char CHANGED;  // 'N' in, 'Y' out when a write or a deletion reached the help file
};
#pragma pack(pop)
QV_RECORD_SIZE(HelpEditRequest, 5);

constexpr char kHelpChanged = 'Y';
constexpr char kHelpUnchanged = 'N';

}  // namespace qv::model
