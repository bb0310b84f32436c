// A paste of a controls block that is taken whole or not at all: when the checked paste refuses the
// block part-way (a cut or crafted block from another program, a full record), the panel's records
// are put back as they stood, so that nothing of such a block stays in the panel.
#pragma once

#include <cstdint>
#include <span>

#include "editor/model/clipboard_block.h"
#include "editor/model/current_panel.h"

namespace qv::model {

// QVE-PASTE-FROM-CLIP's code; anything but kDone leaves every record of the panel as it was. New
// event ids come from the event-id store's current panel, which the caller has made this one.
std::int16_t pasteControlsWhole(const PanelRecords& panel, std::span<const std::uint8_t> block,
                                const PastePoint& point);

}  // namespace qv::model
