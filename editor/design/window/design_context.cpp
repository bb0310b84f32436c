// The design window's trace and the pixel rectangle of a control on its surface.
#include "editor/design/window/design_context.h"

#include "editor/model/program_trace.h"

namespace qv::design {

ProgramTrace& designTrace() {
  static ProgramTrace t = model::editorTrace("QV_11P");
  return registered(t);
}

const DebugBlock& DesignContext::block() const { return designTrace().block(); }
ProgramTrace& DesignContext::trace() const { return designTrace(); }

RECT controlRect(const DesignContext& c, const model::ControlRecord& r) {
  const BaseUnitsPx u = c.units();
  const auto x = static_cast<std::int32_t>(r.P2_C_X), y = static_cast<std::int32_t>(r.P2_C_Y);
  const std::int32_t h = c.cell->WC_HSCROLL_POS, v = c.cell->WC_VSCROLL_POS;
  return RECT{pixelsX(x, u) - h, pixelsY(y, u) - v, pixelsX(x + r.P2_C_CXDLGUNITS, u) - h,
              pixelsY(y + r.P2_C_CYDLGUNITS, u) - v};
}

}  // namespace qv::design
