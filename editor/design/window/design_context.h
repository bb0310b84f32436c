// What the design window's procedures reach on every message: the window's cell with the runtime's
// globals and the class storage it names, the design panel's areas, the edited panel's model
// records and its design state, all found anew from the cell; and the class storage's layout.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/record_layout.h"
#include "editor/design/design_record.h"
#include "editor/design/window/design_units.h"
#include "editor/model/current_panel.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/event_slot.h"
#include "runtime/records/runtime_globals.h"
#include "runtime/records/trace_line.h"
#include "runtime/records/window_cell.h"

namespace qv::design {

#pragma pack(push, 1)

// The class storage of the design windows' class (the runtime's 259 bytes for it), filled once.
struct DesignClassData {
  char WCD_READY;                  // 'Y' once filled
  char WCD_INSTANCE_COUNT[2];      // two digits: calls in progress
  std::int32_t WCD_PENS[5];        // solid, dotted, dashed, dash-dot blue; dash-dot-dot red
  char RESERVED_23[4];             // the runtime's registration word
  std::int32_t WCD_TOOL_CURSORS[30];  // entry t-1: the tool of control type t
  std::int32_t WCD_STD_CURSORS[13];
  std::int32_t WCD_DESIGN_CURSORS[8];
  char RESERVED_231[24];
  std::int32_t WCD_IMAGE_BITMAP;
};
QV_RECORD_SIZE(DesignClassData, 259);
QV_FIELD_AT(DesignClassData, WCD_TOOL_CURSORS, 27);
QV_FIELD_AT(DesignClassData, WCD_STD_CURSORS, 147);
QV_FIELD_AT(DesignClassData, WCD_DESIGN_CURSORS, 199);
QV_FIELD_AT(DesignClassData, WCD_IMAGE_BITMAP, 255);

#pragma pack(pop)

// The order of the system cursors in WCD-STD-CURSORS.
namespace StdCursor {
constexpr int kArrow = 0, kIBeam = 1, kWait = 2, kCross = 3, kUpArrow = 4, kSizeNwse = 5, kSizeNesw = 6,
              kSizeWe = 7, kSizeNs = 8, kSizeAll = 9, kNo = 10, kAppStarting = 11, kHelp = 12;
}

// Window kinds of a design window's cell.
namespace DesignKind {
constexpr char kMdiChild = '2', kDialog = '5', kSheetPage = '8';
}

// The cell's fields under the names the design window gives them: the runtime's cell keeps them
// at these places for every window of the design class.
//   WC-WINDOW WC_HWND, WC-PARENT WC_OWNER_HWND, WC-MOUSE-WINDOW WC_REFOCUS_CONTROL, WC-CURSOR
//   RESERVED_48, WC-WINDOW-MENU WC_POPUP_MENU, WC-IMAGE-OWNED WC_DEFINITION_ALLOCATED, WC-PAGE
//   WC_PAGE_NUMBER, WC-PAGE-HANDLES WC_PAGE_RECORD, WC-SAVED-EDIT-PROC WC_EDITOR_OLD_PROC,
//   WC-SUPPRESS-FLAG WC_FRESH_FLAG, WC-MENU-FLAG WC_ACCELERATORS_ON, WC-EXTENT-WIDTH/HEIGHT
//   WC_PANEL_WIDTH/HEIGHT.
inline std::int32_t& cellCursor(WindowCell& c) { return *reinterpret_cast<std::int32_t*>(c.RESERVED_48); }
// RGD-EDIT-CONTROL: the control whose label the design window edits in place.
inline std::int16_t& editedControl(RuntimeGlobalData& g) { return *reinterpret_cast<std::int16_t*>(g.RESERVED_76); }

struct DesignContext {
  HWND window = nullptr;
  WindowCell* cell = nullptr;
  RuntimeGlobalData* g = nullptr;
  DesignClassData* cls = nullptr;
  Panel1Fixed* p1 = nullptr;        // the design panel's panel-1
  unsigned char* image = nullptr;   // its panel-2, unpacked
  model::PanelRecords m;            // the edited panel
  DesignState* ds = nullptr;

  bool valid() const { return cell != nullptr && cell->WC_STATE != 'I' && cell->WC_STATE != 'C' && ds != nullptr; }
  BaseUnitsPx units() const { return {g->DIALOG_BASE_X, g->DIALOG_BASE_Y}; }
  const DebugBlock& block() const;
  ProgramTrace& trace() const;
};

ProgramTrace& designTrace();

// An area of no length (a panel-4 the runtime keeps no length for) only has to be there.
bool readable(const void* p, std::int32_t length);

// The cell of a design window: its dialog extra bytes, else its user data; null when neither
// names a readable cell.
WindowCell* designCellOf(HWND designWindow);
// The context's records from the cell (none when the cell is invalid or closing); the model's
// addresses from the design panel's panel-4, the design state from the panel file block.
void attachDesignCell(DesignContext& c, WindowCell* cell);
void loadDesignModel(DesignContext& c);
// The context of the design window that is the parent of a window of its surface (a control or
// the in-place edit box): false when the parent has no usable cell.
bool surfaceContextOf(HWND child, DesignContext& c);

// The events the design window and its surface report through the runtime's slot, which keeps an
// event already waiting there; the cell's flag byte is a space afterwards.
void raiseEvent(DesignContext& c, int event, std::int16_t kind = EventKind::kInternal);

// A control's rectangle on the surface in pixels: its place less the scroll positions; right and
// bottom from X + width and Y + height in one step.
RECT controlRect(const DesignContext& c, const model::ControlRecord& r);

// The window's extra-bytes item of a handle or an address.
inline std::int32_t itemOf(const void* p) { return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(p)); }
template <class T>
T* addressed(std::int32_t item) {
  return reinterpret_cast<T*>(static_cast<std::intptr_t>(item));
}

}  // namespace qv::design
