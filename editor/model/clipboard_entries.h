// QVE-CLIP: the selected controls of a panel, or one branch of its menu table, as a self-contained
// clipboard block, and the contents of such a block added to a panel. Blocks to paste come from
// outside (any program can put one on the clipboard), so the pastes check every length they read.
#pragma once

#include <cstdint>
#include <span>

#include "editor/model/clipboard_block.h"
#include "editor/model/panel_model.h"

namespace qv::model {

// The size entries give the room a copy needs: 27 at least (the header and 3 spare bytes).
std::int16_t QVE_CALC_CLIP_SIZE(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                                StringTextPool& pool, ControlTable& controls,
                                ControlDefinitionArea& definitions, ControlHeap& heap,
                                PropertySheetPageTable& pages, MenuTable& menus, std::int32_t& size);
std::int16_t QVE_CALC_STICK_SIZE(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                                 StringTextPool& pool, ControlTable& controls,
                                 ControlDefinitionArea& definitions, ControlHeap& heap,
                                 PropertySheetPageTable& pages, MenuTable& menus, std::int32_t& size,
                                 std::int16_t root);

// The copies write the block into the room; kBlockOverrun, after a box that says so, when it does
// not fit, with nothing written past the room.
std::int16_t QVE_COPY_TO_CLIP(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                              StringTextPool& pool, ControlTable& controls,
                              ControlDefinitionArea& definitions, ControlHeap& heap,
                              PropertySheetPageTable& pages, MenuTable& menus, std::span<std::uint8_t> block);
std::int16_t QVE_COPY_STICK(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                            StringTextPool& pool, ControlTable& controls, ControlDefinitionArea& definitions,
                            ControlHeap& heap, PropertySheetPageTable& pages, MenuTable& menus,
                            std::span<std::uint8_t> block, std::int16_t root);

// The pastes: kWrongBlock (nothing changed) for a block of the other kind or none; kBlockCut when
// the block ends inside an item or before the length its header gives (what was pasted before
// stays); a refusal of the control or menu store ends the paste with the store's code, and a
// string the store could not take gives kNoRoom at the end. New event ids come from the event-id
// store's current panel, which the caller has made this one.
std::int16_t QVE_PASTE_FROM_CLIP(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                                 StringTextPool& pool, ControlTable& controls,
                                 ControlDefinitionArea& definitions, ControlHeap& heap,
                                 PropertySheetPageTable& pages, MenuTable& menus,
                                 std::span<const std::uint8_t> block, const PastePoint& point);

// Placement 'S' adds the branch below the target, any other value as the target's branch; a blind
// menu (type '9') takes the elements that have an event id, as a flat list. Target 0: the menu
// being edited is empty. The owner control is the control whose context menu is edited, 0 none.
std::int16_t QVE_PASTE_STICK(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                             StringTextPool& pool, ControlTable& controls, ControlDefinitionArea& definitions,
                             ControlHeap& heap, PropertySheetPageTable& pages, MenuTable& menus,
                             std::span<const std::uint8_t> block, std::int16_t target, char placement,
                             char menuType, std::int16_t ownerControl);

}  // namespace qv::model
