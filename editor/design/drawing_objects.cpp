// The drawing objects of the panel's model released before its design window is made anew.
#include "editor/design/drawing_objects.h"

#include <windows.h>

#include <algorithm>

#include "editor/model/control_records.h"
#include "editor/model/font_handles.h"
#include "runtime/entries/win.h"

namespace qv::design {

// The session's closeDesignWindow() calls this after the window's close call, when the window no
// longer draws with these objects.
void releaseDrawingObjects(const model::PanelRecords& panel, const DebugBlock& b) {
  const int count = std::clamp<int>(panel.header->P2_CONTROL_COUNT, 0, model::kControlLimit);
  for (int n = 1; n <= count; ++n) {
    model::ControlRecord& r = model::control(*panel.controls, n);
    if (r.FONT_ENTRY.FNT_HFONT != 0) model::QVE_DEL_FONT_HANDLE(r.FONT_ENTRY);
    for (model::ColorSlot* slot : {&r.FIRST_COLOR, &r.SECOND_COLOR}) {
      if (slot->OBJECT != 0) win::deleteObject(b, slot->OBJECT);
      // The colour bytes stay, so a brush can be made from them again; the 0 keeps a second
      // release from deleting the same handle twice.
      slot->OBJECT = 0;
    }
  }
  remakeBackgroundBrush(*panel.header, b);
}

void remakeBackgroundBrush(model::PanelHeaderRecord& header, const DebugBlock& b) {
  model::ColorSlot& back = header.PHR_BACK_COLOR;
  // The old brush goes while the slot still holds its handle, which the next statement overwrites.
  if (back.OBJECT != 0) win::deleteObject(b, back.OBJECT);
  back.OBJECT = model::noColor(back)
                    ? 0
                    : static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(
                          win::createSolidBrush(b, RGB(back.RED, back.GREEN, back.BLUE))));
}

}  // namespace qv::design
