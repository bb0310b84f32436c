// The page area of a property sheet grown to the size of its pages: the sheet converts the page
// template with its own font, the pages lay their controls out with the runtime's font.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/records/trace_line.h"

namespace qv {

// Grows the hidden sheet, its tab control and its pages until the display area holds `cx` by `cy`
// dialog units of the page font, and moves the sheet's buttons along; never shrinks it.
void fitSheetToPages(ProgramTrace& trace, std::int32_t sheet, std::int32_t cx, std::int32_t cy);

}  // namespace qv
