// The fonts of a panel's font table, created for the window from the design surface's scale and
// kept in the font slots of the window's own copy of the definition.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/panel/window_context.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/trace_line.h"

namespace qv {

// The LOGFONT of one entry: height and width scaled from the design surface's character size
// to the runtime font's, when the panel records that size.
LOGFONTA logFontOf(const FontEntry& entry, const PanelDefinitionHeader& h, const RuntimeGlobalData& g);

// CREATE-FONTS: every entry gets its handle (0 when it cannot be made); FONT-COUNT follows. The
// panel window's teardown deletes them.
void createPanelFonts(ProgramTrace& trace, WindowContext& c);

}  // namespace qv
