// Entries of QV32: the edit masks.
// C linkage, caller pops, every item by reference; runtime/entries/masks.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

#define QV_FAMILY_ROWS "runtime/entries/masks.inc"
#include "runtime/entries/family_declarations.inc"

}  // extern "C"

namespace qv {
// The sizes of the areas QV_MASK and QV_DEMASK take: a caller with smaller items copies through
// areas of these sizes.
constexpr int kMaskCallTextLength = 5000;
constexpr int kMaskCallMaskLength = 1024;
}  // namespace qv
