// The design window's trace and the pixel rectangle of a control on its surface.
#include "editor/design/window/design_context.h"

#include "floor/program_trace.h"
#include "runtime/entries/win.h"

namespace qv::design {

// Turns a window handle into the records the design procedures work on. designCellOf reads the
// cell's address from the window, attachDesignCell follows the addresses in the cell, and
// loadDesignModel those in panel-4; surfaceContextOf starts from a child and takes its parent.
// raiseEvent and controlRect expect a context filled this way. All of them share the one trace
// made here on first use.
ProgramTrace& designTrace() {
  static ProgramTrace t = editorTrace("QV_11P");
  return registered(t);
}

const DebugBlock& DesignContext::block() const { return designTrace().block(); }
ProgramTrace& DesignContext::trace() const { return designTrace(); }

namespace {
constexpr std::int32_t kCellLength = 440;
const SlotRules kDesignSlot{SlotPolicy::KeepPending};
}  // namespace

bool readable(const void* p, std::int32_t length) {
  return p != nullptr && (length <= 0 || !win::isBadReadPtr(designTrace().block(), p, length));
}

WindowCell* designCellOf(HWND w) {
  const DebugBlock& b = designTrace().block();
  std::int32_t item = win::getWindowLong(b, w, DWL_USER);
  if (item == 0) item = win::getWindowLong(b, w, GWL_USERDATA);
  auto* cell = addressed<WindowCell>(item);
  // A window without a cell gives null silently; only an address that cannot be read is traced.
  if (cell != nullptr && !readable(cell, kCellLength)) {
    designTrace().line(">>>>> Window Extra Is Invalid!!!");
    return nullptr;
  }
  return cell;
}

void loadDesignModel(DesignContext& c) {
  const auto* a = addressed<std::int32_t>(static_cast<std::int32_t>(c.cell->WC_PANEL_4));
  if (a == nullptr) {
    c.ds = nullptr;
    return;
  }
  // Panel-4 is read as nine addresses in a fixed order, which must stay in step with the members
  // of PanelRecords.
  c.m = model::PanelRecords{addressed<model::PanelFileBlock>(a[0]),          addressed<model::PanelHeaderRecord>(a[1]),
                            addressed<model::StringPointerTable>(a[2]),      addressed<model::StringTextPool>(a[3]),
                            addressed<model::ControlTable>(a[4]),            addressed<model::ControlDefinitionArea>(a[5]),
                            addressed<model::ControlHeap>(a[6]),             addressed<model::PropertySheetPageTable>(a[7]),
                            addressed<model::MenuTable>(a[8])};
  // File block, header and control table are the least a design state needs; without them ds is
  // null and valid() refuses the context.
  c.ds = c.m.file != nullptr && c.m.header != nullptr && c.m.controls != nullptr
             ? addressed<DesignState>(c.m.file->PFB_DESIGN_WINDOW)
             : nullptr;
}

void attachDesignCell(DesignContext& c, WindowCell* cell) {
  c.cell = cell;
  if (cell == nullptr) return;
  c.g = addressed<RuntimeGlobalData>(static_cast<std::int32_t>(cell->WC_GLOBAL_DATA));
  c.cls = addressed<DesignClassData>(static_cast<std::int32_t>(cell->WC_CLASS_DATA));
  c.p1 = addressed<Panel1Fixed>(static_cast<std::int32_t>(cell->WC_PANEL_1));
  c.image = addressed<unsigned char>(static_cast<std::int32_t>(cell->WC_PANEL_2));
  // Dropping the cell makes valid() false, so no caller goes on to use missing globals or class
  // storage.
  if (c.g == nullptr || c.cls == nullptr) {
    c.cell = nullptr;
    return;
  }
  // In the states 'I' and 'C' the model is not loaded, and m and ds keep what the context held
  // before.
  if (cell->WC_STATE != 'I' && cell->WC_STATE != 'C') loadDesignModel(c);
}

bool surfaceContextOf(HWND child, DesignContext& c) {
  const HWND parent = win::getParent(designTrace().block(), child);
  if (parent == nullptr) return false;
  c.window = parent;
  attachDesignCell(c, designCellOf(parent));
  return c.valid();
}

void raiseEvent(DesignContext& c, int event, std::int16_t kind) {
  const auto window = itemOf(c.window);
  writeEvent(designTrace(), *c.cell, *c.g, kDesignSlot, SlotEvent{static_cast<std::int16_t>(event), kind, window, window});
  c.cell->WC_FRESH_FLAG = ' ';
}

RECT controlRect(const DesignContext& c, const model::ControlRecord& r) {
  const BaseUnitsPx u = c.units();
  const auto x = static_cast<std::int32_t>(r.P2_C_X), y = static_cast<std::int32_t>(r.P2_C_Y);
  const std::int32_t h = c.cell->WC_HSCROLL_POS, v = c.cell->WC_VSCROLL_POS;
  // A control at X 10 with width 30 ends at the pixel of unit 40, exactly where one at X 40
  // begins. Converting place and width apart could round twice and leave a gap.
  return RECT{pixelsX(x, u) - h, pixelsY(y, u) - v, pixelsX(x + r.P2_C_CXDLGUNITS, u) - h,
              pixelsY(y + r.P2_C_CYDLGUNITS, u) - v};
}

}  // namespace qv::design
