// QVE-CTLG: the control table manager. It fetches, stores, exchanges and deletes controls with
// their definition blocks, list data, strings, field numbers and menu links.
#pragma once

#include <cstdint>
#include <span>

#include "editor/model/control_records.h"
#include "editor/model/menu_records.h"
#include "editor/model/panel_records.h"
#include "editor/model/string_records.h"

namespace qv::model {

constexpr int kDefinitionBufferSize = 5000;

// Control n and its definition block (the block's length in bytes of the buffer).
std::int16_t QVE_CONTROL_GET(PanelHeaderRecord& header, ControlTable& controls,
                             ControlDefinitionArea& definitions, ControlRecord& record, std::int16_t n,
                             std::span<std::uint8_t> buffer);
// Stores a new control (n 0 or less, or above the count: appended, n returns its number) or
// replaces control n. kListNotDefined when the heap cannot take its list data, kNoRoom when the
// table, the definition area or the string store is full, kOutOfRange for an unknown type; a refused
// put changes nothing and says why in a box.
std::int16_t QVE_CONTROL_PUT(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                             ControlTable& controls, ControlDefinitionArea& definitions, ControlHeap& heap,
                             MenuTable& menus, ControlRecord& record, std::int16_t& n,
                             std::span<std::uint8_t> buffer);
std::int16_t QVE_CONTROL_SWAP(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                              ControlTable& controls, ControlDefinitionArea& definitions, MenuTable& menus,
                              std::int16_t n, std::int16_t m);
// Deletes control n; the record and the buffer receive its last state.
std::int16_t QVE_CONTROL_DEL(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                             ControlTable& controls, ControlDefinitionArea& definitions, ControlHeap& heap,
                             MenuTable& menus, ControlRecord& record, std::int16_t n,
                             std::span<std::uint8_t> buffer);

}  // namespace qv::model
