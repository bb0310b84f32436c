// QVE-ESTG: the extra-string store, class '6' strings of the current panel for callers that do not
// carry the model. QVE-ESTG-POINT records the current panel's records; the other entries use them.
#pragma once

#include <cstdint>

#include "common/record_layout.h"
#include "editor/model/panel_model.h"

namespace qv::model {

#pragma pack(push, 1)
struct ExtraStringRequest {
  std::int16_t NUMBER;    // 0 in a put asks for a new extra string; the put returns the number used
  std::int16_t LANGUAGE;  // 0 or above the panel's count = the editor's current language
  char TEXT[500];         // ends at its first X'00'
};
#pragma pack(pop)
QV_RECORD_SIZE(ExtraStringRequest, 504);

void QVE_ESTG_POINT(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                    StringTextPool& pool, ControlTable& controls, ControlDefinitionArea& definitions,
                    ControlHeap& heap, PropertySheetPageTable& pages, MenuTable& menus);

// Each returns the string store's code; kOutOfRange when no panel has been made current yet.
std::int16_t QVE_EXTRA_STRING_GET(ExtraStringRequest& request);
// Texts are kept to 499 characters, so that every text comes back whole with its X'00'.
std::int16_t QVE_EXTRA_STRING_PUT(ExtraStringRequest& request);
std::int16_t QVE_EXTRA_STRING_DEL(ExtraStringRequest& request);

}  // namespace qv::model
