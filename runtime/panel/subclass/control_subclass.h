// The control subclass QV_20S: what one message of a panel control works on (the parent panel
// window's records and the control's entry), and the handlers of its dispatch table.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "runtime/panel/window_context.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/trace_line.h"

namespace qv::subclass {

struct ControlContext {
  WindowContext panel;  // the parent panel window: cell, globals, panel-1 and its definition copy
  HWND control = nullptr;
  std::int32_t number = 0;  // the control's entry number; 0 when the identifier names none
  ControlOffsetEntry* entry = nullptr;
  std::uint16_t type = 0;
  bool nested = false;

  std::int32_t item() const { return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(control)); }
  std::int32_t panelItem() const { return static_cast<std::int32_t>(panel.cell->WC_HWND); }
  // The cell is usable and the definition copy is still there, so the entry can be read.
  bool live() const { return entry != nullptr; }
  bool flag(int n) const { return entry != nullptr && fieldFlag(entry->P2_C_FLD_PROC_OP, n); }
  bool isActive() const { return panel.globals->ACTIVE_CONTROL_HWND == item(); }
  // Edits, multi-line edits and validated edits.
  bool isTextEdit() const {
    return type == ControlType::kEdit || type == ControlType::kMultiLineEdit ||
           type == ControlType::kValidatedEdit;
  }
  bool isButtonLike() const { return type == ControlType::kPushButton || type == ControlType::kSelector; }
  const PanelDefinitionHeader& header() const {
    return *reinterpret_cast<const PanelDefinitionHeader*>(panel.image);
  }
  MutableDefinitionView image() const {
    return MutableDefinitionView::ofImage(recordAt<std::uint8_t>(panel.cell->WC_PANEL_2));
  }
  // The control's 5-byte attribute entry in panel-1; nullptr for a control that is no field.
  unsigned char* attribute() const { return attributeOf(entry != nullptr ? entry->P2_C_ATTRIB_NUMB : 0); }
  unsigned char* attributeOf(int field) const;
  // The control's field in panel-4; empty when it has none or it lies outside the area.
  std::span<char> field() const;
  // The field's modified mark is set.
  bool modified() const {
    const unsigned char* a = attribute();
    return a != nullptr && a[4] == 'M';
  }
};

ProgramTrace& subclassTrace();

// Hands the message to the control's previous window procedure.
LRESULT forward(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);

// The subclass's own posting of an event of the control into PENDING-EVENT.
void postControlEvent(ControlContext& c, std::int16_t id, std::int16_t kind);
// WM_COMMAND with a subclass notification code to the panel window, for this control.
void notify(ControlContext& c, std::int32_t code);
// EN_USER-GETTEXT, for the controls whose text the panel window moves into panel-4.
void askForText(ControlContext& c);
// SendMessage to the control itself.
std::int32_t sendSelf(ControlContext& c, std::int32_t message, std::int32_t wparam, std::int32_t lparam);
// The control's window style.
std::uint32_t windowStyle(ControlContext& c);

// The handlers of the dispatch table.
LRESULT onChar(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onGetDialogCode(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onKeyDown(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onSysKeyDown(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onKeyUp(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onHelp(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onDoubleClick(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onClick(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onContextMenu(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onSetCheck(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onSetSelection(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onSetFocus(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onKillFocus(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onDestroy(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onButtonQuery(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onFocusRequest(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT onTestFull(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam);

// The full-field test after an accepted character.
void testFullField(ControlContext& c);
// The focus-gain routine of WM_SETFOCUS and WM_USER_SETFOCUS.
void gainFocus(ControlContext& c);
// The accelerator search on a key; returns the matching element's number, 0 for none.
int searchAccelerator(ControlContext& c, std::uint32_t key, bool posting);
// Puts WC-PERSISTENT-TEXT back into the message cells.
void restorePersistentText(ControlContext& c);

// List-view runtime record fields the subclass reads and writes.
namespace ListviewField {
constexpr std::size_t kColumns = 20;         // -LVEW-COLUMNS, 2 bytes
constexpr std::size_t kSelectionEvent = 28;  // -LVEW-EVNT-SELL, 2 bytes
constexpr std::size_t kCacheHandle = 237;    // 4 bytes
constexpr std::size_t kSelectionHandle = 294;
constexpr std::size_t kKeyDown = 309;        // 'K' while a navigation key is held
constexpr std::size_t kDeferredEvent = 310;  // 2 bytes
}  // namespace ListviewField

}  // namespace qv::subclass
