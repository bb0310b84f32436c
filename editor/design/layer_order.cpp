// Layer moves by order key: the sort renumbers every key to the control's place afterwards, so
// Send Back and Bring Forward always act from the control's place now.
#include "editor/design/layer_order.h"

#include <algorithm>

#include "editor/design/drawing_objects.h"
#include "editor/design/window/design_context.h"
#include "editor/model/control_table.h"
#include "editor/model/font_handles.h"
#include "editor/model/reading_order.h"
#include "runtime/entries/win.h"

namespace qv::design {
namespace {

constexpr std::int16_t kSendBack = 8253, kSendWayBack = 8254, kBringForward = 8255, kBringFrontmost = 8256;
// Keys equal places after a sort, so a control at place 12 gets key 7 from Send Back and 17 from
// Bring Forward; one at place 3 gets -2 from Send Back.
constexpr std::int16_t kStep = 5, kBackmost = 0, kFrontmost = 1000;

const DebugBlock& block() { return designTrace().block(); }

// Zeroing the handle makes a second call on the same slot do nothing.
void dropBrush(model::ColorSlot& slot) {
  if (slot.OBJECT != 0) win::deleteObject(block(), slot.OBJECT);
  slot.OBJECT = 0;
}

}  // namespace

// Works on the control's key alone and leaves the new order to the sort. An event outside the four
// also returns false, with the selection already changed but no key touched and no sort run.
bool layerMove(const model::PanelRecords& m, DesignRecord& design, std::int16_t event) {
  const int n = design.DR_DESIGN_STATE.DS_CONTROL_INDEX;
  if (!model::isControl(*m.header, n)) return false;
  const int count = std::clamp<int>(m.header->P2_CONTROL_COUNT, 0, model::kControlLimit);
  for (int k = 1; k <= count; ++k) model::control(*m.controls, k).CTL_SELECTED = k == n ? 'Y' : '\0';
  std::int16_t& key = model::control(*m.controls, n).CTL_ORDER_KEY;
  switch (event) {
    case kSendBack: key = static_cast<std::int16_t>(key - kStep); break;
    case kSendWayBack: key = kBackmost; break;
    case kBringForward: key = static_cast<std::int16_t>(key + kStep); break;
    case kBringFrontmost: key = kFrontmost; break;
    default: return false;
  }
  // Traced before the sort, because `key` refers to a slot of the table and the sort renumbers the
  // keys.
  designTrace().line("Layer move (Event/Control/Key)", TraceValue::number(event), TraceValue::number(n),
                     TraceValue::number(key));
  model::withRecords(m, model::QVE_SORT);
  return true;
}

// Walks the controls in use, with the count clamped to the table's limit. Handles that are zero
// are passed over, so controls that were never drawn do no harm.
void releaseDrawing(const model::PanelRecords& m) {
  const int count = std::clamp<int>(m.header->P2_CONTROL_COUNT, 0, model::kControlLimit);
  for (int k = 1; k <= count; ++k) {
    model::ControlRecord& r = model::control(*m.controls, k);
    if (r.FONT_ENTRY.FNT_HFONT != 0) model::QVE_DEL_FONT_HANDLE(r.FONT_ENTRY);
    dropBrush(r.FIRST_COLOR);
    dropBrush(r.SECOND_COLOR);
    // The design window is closed by now, so the control's window handle no longer names anything.
    r.CTL_DESIGN_WINDOW = 0;
  }
  remakeBackgroundBrush(*m.header, block());
}

}  // namespace qv::design
