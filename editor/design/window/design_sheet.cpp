// QV_11M: the design sheet's frame procedure (its current page's records found anew for every
// message that needs them), and QV_11MC, its creation callback.
#include "editor/design/window/design_sheet.h"

#include <prsht.h>

#include <cstring>

#include "editor/design/window/design_context.h"
#include "editor/design/window/design_window.h"
#include "editor/design/window/surface_controls.h"
#include "floor/program_trace.h"
#include "runtime/entries/win.h"
#include "runtime/records/private_messages.h"

namespace qv::design {
namespace {

// Serves a property sheet that stands as an MDI child in the editor. For a message that needs
// them, dispatch takes the sheet's current page, and recordsOf follows the page's cell to the
// sheet's cell and the shared records. The handlers note activation in panel-1 and the global
// data, send events through report, and leave the rest to the MDI or the dialog default procedure,
// as the window is both. QV_11MC has to run first, before the window exists, because the MDI
// default procedure expects a real MDI child.
constexpr std::int32_t kCellLength = 440, kModelAddresses = 36;
constexpr int kPostAttempts = 100;
const SlotRules kInactivationSlot{SlotPolicy::Overwrite};

ProgramTrace& trace() {
  static ProgramTrace t = editorTrace("QV_11M");
  return registered(t);
}
const DebugBlock& block() { return trace().block(); }

// The current page's context: its window, its cell, and through the sheet's cell the areas and
// the model. Found only when every record on the way can be read.
struct SheetRecords {
  DesignContext c;
  bool found = false;
  // A page can be found and still not be usable, when its cell is in state C or I. WM_DESTROY
  // tests found alone, so that such a cell still has its window handle cleared.
  bool usable() const { return found && c.cell->WC_STATE != 'C' && c.cell->WC_STATE != 'I'; }
};

SheetRecords recordsOf(HWND sheet) {
  SheetRecords s;
  const std::int32_t page = win::sendMessageByContent(block(), sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
  if (page == 0) return s;
  // The page's own WM_INITDIALOG handling stores the cell's address in DWL_USER. Each address is
  // tested for its length before it is followed, because the next one is read from it.
  auto* cell = addressed<WindowCell>(win::getWindowLong(block(), page, DWL_USER));
  if (!readable(cell, kCellLength)) return s;
  auto* sheetCell = addressed<WindowCell>(static_cast<std::int32_t>(cell->WC_SHEET_CELL));
  if (!readable(sheetCell, kCellLength)) return s;
  if (!readable(addressed<void>(static_cast<std::int32_t>(sheetCell->WC_PANEL_4)), kModelAddresses)) return s;
  s.c.window = addressed<HWND__>(page);
  attachDesignCell(s.c, cell);
  if (s.c.cell == nullptr) return s;
  // These three come from the sheet's cell and are set after attachDesignCell, so the handlers
  // write to the sheet's panel-1 while c.cell stays the page's cell. cls is not part of the found
  // test, so its users must test it for null.
  s.c.g = addressed<RuntimeGlobalData>(static_cast<std::int32_t>(sheetCell->WC_GLOBAL_DATA));
  s.c.cls = addressed<DesignClassData>(static_cast<std::int32_t>(sheetCell->WC_CLASS_DATA));
  s.c.p1 = addressed<Panel1Fixed>(static_cast<std::int32_t>(sheetCell->WC_PANEL_1));
  s.found = s.c.g != nullptr && s.c.p1 != nullptr && s.c.ds != nullptr;
  return s;
}

LRESULT mdiDefault(HWND sheet, UINT message, WPARAM wparam, LPARAM lparam) {
  return win::defMdiChildProc(block(), sheet, message, static_cast<std::int32_t>(wparam), static_cast<std::int32_t>(lparam));
}
LRESULT dialogDefault(HWND sheet, UINT message, WPARAM wparam, LPARAM lparam) {
  return win::defDlgProc(block(), sheet, message, static_cast<std::int32_t>(wparam), static_cast<std::int32_t>(lparam));
}

// The cast keeps a negative low half from borrowing from the high one: low -1 and high 2 give
// 65535 + 131072 = 196607, where a plain sum would give 131071 and turn the high half into 1.
std::int32_t highLow(int low, int high) { return static_cast<std::uint16_t>(low) + high * 65536; }

// 8901 goes straight into the slot, replacing what waits there (unless the flag byte holds it
// back); every other event is posted to the page, whose panel call's loop takes it.
void report(SheetRecords& s, int event, std::int16_t kind) {
  DesignContext& c = s.c;
  if (event == DesignEvent::kInactivated) {
    const auto page = itemOf(c.window);
    writeEvent(trace(), *c.cell, *c.g, kInactivationSlot, SlotEvent{static_cast<std::int16_t>(event), kind, page, page});
  } else {
    trace().line("Post event       (hWnd/Event/Kind) ", TraceValue::hex(itemOf(c.window)), TraceValue::number(event),
                 TraceValue::number(kind));
    // A failed post is tried again at once, up to 100 times, and then the event is given up. The
    // first word pair carries event and kind, the second the cell number and working set.
    for (int i = 0; i < kPostAttempts &&
                    !win::postMessage(block(), c.window, PrivateMessage::kReturnEvent, highLow(event, kind),
                                      highLow(c.cell->WC_CELL_NUMBER, c.cell->WC_WORKING_SET));
         ++i) {
    }
  }
  c.cell->WC_FRESH_FLAG = ' ';
}

void inactivated(SheetRecords& s) {
  s.c.p1->EVENT_ID = DesignEvent::kActivated;
  report(s, DesignEvent::kInactivated, EventKind::kInternal);
}

// The design panel is the one the user activated.
void activated(SheetRecords& s) {
  DesignContext& c = s.c;
  c.p1->EVENT_ID = DesignEvent::kActivated;
  std::memcpy(c.g->ACTIVATING_PANEL_NAME, c.p1->PANEL_NAME, 8);
  c.g->ACTIVATING_WORKING_SET = c.cell->WC_WORKING_SET;
}

LRESULT onSysCommand(HWND sheet, SheetRecords& s, WPARAM wparam, LPARAM lparam) {
  // Windows uses the low four bits of a system command itself, so they are masked off: 0xF063 is
  // still SC_CLOSE, 0xF060.
  switch (wparam & 0xFFF0) {
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
      return mdiDefault(sheet, WM_SYSCOMMAND, wparam, lparam);
    case SC_CLOSE:
      trace().line("System Close                       ");
      // The inactivation goes into the slot before the Close is posted. Returning without default
      // processing keeps the sheet standing until then.
      inactivated(s);
      report(s, DesignEvent::kClose, EventKind::kSystem);
      return 1;  // the controller closes the panel
    default:
      return dialogDefault(sheet, WM_SYSCOMMAND, wparam, lparam);
  }
}

LRESULT onKey(HWND sheet, SheetRecords& s, WPARAM wparam, LPARAM lparam) {
  const int key = static_cast<int>(wparam);
  if (key != VK_TAB && key != VK_RETURN && key != VK_LEFT && key != VK_RIGHT && key != VK_UP && key != VK_DOWN &&
      key != 'C' && key != 'V')
    return dialogDefault(sheet, WM_KEYDOWN, wparam, lparam);
  const bool tab = key == VK_TAB;
  // A negative answer means the key was not for the design, 0 that it was dealt with and raises
  // nothing, and a positive one is the event to report. After Tab the sheet is repainted even when
  // no event follows.
  const int event = designKey(s.c, key);
  if (event < 0) return 0;  // C or V without Ctrl
  if (tab) {
    win::invalidateRect(block(), sheet, nullptr, TRUE);
    win::updateWindow(block(), sheet);
  }
  if (event > 0) report(s, event, EventKind::kInternal);
  return 1;
}

LRESULT onDestroy(HWND sheet, SheetRecords& s, WPARAM wparam, LPARAM lparam) {
  DesignContext& c = s.c;
  win::sendMessageByContent(block(), c.g->MDI_CLIENT_HWND, WM_MDINEXT, 0, 0);
  for (int i = 0; i < kPostAttempts && !win::postMessage(block(), c.g->MAIN_HWND, PrivateMessage::kMdiClosed, 0, 0); ++i) {
  }
  // The cell is cleared before default processing, which works here because mdiDefault does not
  // look at the window kind.
  c.cell->WC_HWND = 0;
  c.cell->WC_WINDOW_KIND = '\0';
  return mdiDefault(sheet, WM_DESTROY, wparam, lparam);
}

LRESULT dispatch(HWND sheet, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CHILDACTIVATE: {
      SheetRecords s = recordsOf(sheet);
      if (s.usable()) activated(s);
      return mdiDefault(sheet, message, wparam, lparam);
    }
    case WM_MOUSEACTIVATE: {
      SheetRecords s = recordsOf(sheet);
      if (s.usable()) {
        s.c.cell->WC_FRESH_FLAG = ' ';
        activated(s);
      }
      return mdiDefault(sheet, message, wparam, lparam);
    }
    case WM_NCACTIVATE: {
      SheetRecords s = recordsOf(sheet);
      if (s.usable()) {
        if (wparam == 0) {
          s.c.cell->WC_FRESH_FLAG = ' ';
          inactivated(s);
        } else {
          activated(s);
        }
      }
      return mdiDefault(sheet, message, wparam, lparam);
    }
    case WM_MDIACTIVATE: {
      SheetRecords s = recordsOf(sheet);
      if (s.usable()) {
        // lparam names the child being activated. If it is another window, a drawing in progress
        // is dropped and the tool is put away, so coming back starts with the arrow.
        if (reinterpret_cast<HWND>(lparam) == sheet) {
          s.c.cell->WC_FRESH_FLAG = ' ';
        } else {
          s.c.ds->DS_WINDOW_STATE = 0;
          s.c.ds->DS_TOOL = 0;
          cellCursor(*s.c.cell) = s.c.cls != nullptr ? s.c.cls->WCD_STD_CURSORS[StdCursor::kArrow] : 0;
        }
      }
      return mdiDefault(sheet, message, wparam, lparam);
    }
    // Answered without passing it on, so neither default procedure alters the size limits.
    case WM_GETMINMAXINFO: return 1;
    case WM_MENUCHAR: case WM_MOVE: case WM_SIZE: case WM_SETFOCUS: case WM_KILLFOCUS:
      return mdiDefault(sheet, message, wparam, lparam);
    case WM_SYSCOMMAND: {
      SheetRecords s = recordsOf(sheet);
      if (!s.usable()) return mdiDefault(sheet, message, wparam, lparam);
      return onSysCommand(sheet, s, wparam, lparam);
    }
    case WM_GETDLGCODE: {
      SheetRecords s = recordsOf(sheet);
      // Without this answer the dialog handling would use up Tab, Enter and the arrows, and they
      // would not arrive as WM_KEYDOWN.
      return s.usable() ? DLGC_WANTALLKEYS : 0;
    }
    case WM_KEYDOWN: {
      SheetRecords s = recordsOf(sheet);
      return s.usable() ? onKey(sheet, s, wparam, lparam) : 0;
    }
    case WM_WINDOWPOSCHANGED: {
      SheetRecords s = recordsOf(sheet);
      if (s.usable() && lparam != 0) {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lparam);
        s.c.p1->X_POSITION = pos->x;
        s.c.p1->Y_POSITION = pos->y;
      }
      return dialogDefault(sheet, message, wparam, lparam);
    }
    case WM_DESTROY: {
      SheetRecords s = recordsOf(sheet);
      if (!s.found) return mdiDefault(sheet, message, wparam, lparam);
      return onDestroy(sheet, s, wparam, lparam);
    }
    default:
      break;
  }
  if (message == static_cast<UINT>(PrivateMessage::kForcePost)) {
    SheetRecords s = recordsOf(sheet);
    if (s.usable()) inactivated(s);
    return 0;
  }
  return dialogDefault(sheet, message, wparam, lparam);
}

}  // namespace

// Bits not named here are kept. A style of 0x90000000, popup and visible, becomes 0x44000000,
// child and clipping siblings.
SheetStyles mdiChildStyles(SheetStyles s) {
  s.exStyle |= WS_EX_MDICHILD;
  s.style &= ~static_cast<DWORD>(WS_POPUP | WS_VISIBLE);
  s.style |= WS_CHILD | WS_CLIPSIBLINGS;
  return s;
}

LRESULT CALLBACK QV_11M(HWND sheet, UINT message, WPARAM wparam, LPARAM lparam) {
  try {
    return dispatch(sheet, message, wparam, lparam);
  } catch (...) {
    // A C++ exception must not travel out through Windows' own calling code, so it ends here with
    // a trace line and the answer 0.
    trace().line("QV_11M failed (Msg)", TraceValue::hex(static_cast<std::int32_t>(message)));
    return 0;
  }
}

int CALLBACK QV_11MC(HWND sheet, UINT message, LPARAM lparam) {
  // At PSCB_PRECREATE there is no sheet window yet and lparam points to the dialog template in
  // memory, so what is changed there shapes the window.
  if (sheet != nullptr || message != PSCB_PRECREATE || lparam == 0) return 0;
  // Either template form: the extended one carries a help id before its styles.
  auto* bytes = reinterpret_cast<std::uint8_t*>(lparam);
  const auto* words = reinterpret_cast<const std::uint16_t*>(lparam);
  const bool extended = words[0] == 1 && words[1] == 0xFFFF;
  SheetStyles s{};
  // The two forms hold the words in opposite order: style then extended style at 0 and 4, or
  // extended style then style at 8 and 12.
  std::memcpy(&s.style, bytes + (extended ? 12 : 0), 4);
  std::memcpy(&s.exStyle, bytes + (extended ? 8 : 4), 4);
  trace().line("Creating the PS    (Style/StyleEx)", TraceValue::hex(static_cast<std::int32_t>(s.style)),
               TraceValue::hex(static_cast<std::int32_t>(s.exStyle)));
  s = mdiChildStyles(s);
  std::memcpy(bytes + (extended ? 12 : 0), &s.style, 4);
  std::memcpy(bytes + (extended ? 8 : 4), &s.exStyle, 4);
  return 0;
}

}  // namespace qv::design
