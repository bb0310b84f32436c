// QV_11E: the keys and focus changes that end an in-place edit, and the commit of its text as the
// control's label (class '3') or the current column's title (class '6').
#include "editor/design/window/label_edit.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/design/window/design_context.h"
#include "editor/design/window/surface_controls.h"
#include "editor/model/control_types.h"
#include "editor/model/editor_variables.h"
#include "editor/model/extra_strings.h"
#include "editor/model/list_records.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"
#include "runtime/entries/win.h"

namespace qv::design {
namespace {

// The buffer in commit is one byte longer and filled with zeros, so the text read into it is
// always terminated.
constexpr int kTextLimit = 32767;

ProgramTrace& trace() {
  static ProgramTrace t = editorTrace("QV_11E");
  return registered(t);
}
const DebugBlock& block() { return trace().block(); }

// Gives null for a number that is no control of the panel, so every caller tests the result before
// using it.
model::ControlRecord* controlNumbered(const DesignContext& c, int n) {
  return model::isControl(*c.m.header, n) ? &model::control(*c.m.controls, n) : nullptr;
}
// The control the edit labels, as the design window named it when it made the box.
model::ControlRecord* editedRecord(const DesignContext& c) { return controlNumbered(c, editedControl(*c.g)); }

// Undoes the disabling done on WM_SETFOCUS. It may run twice for one edit, once from finish and
// again from WM_DESTROY, which does no harm.
void enableEdited(const DesignContext& c) {
  if (const model::ControlRecord* r = editedRecord(c); r != nullptr && r->CTL_DESIGN_WINDOW != 0)
    win::enableWindow(block(), r->CTL_DESIGN_WINDOW, TRUE);
}
void focusEdited(const DesignContext& c) {
  if (const model::ControlRecord* r = editedRecord(c); r != nullptr && r->CTL_DESIGN_WINDOW != 0)
    win::setFocus(block(), r->CTL_DESIGN_WINDOW);
}

// Columns count from 1, so column 3 is LVEW_COLUMN[2]. The column number is handed back even when
// the result is null, which happens when it lies outside the fixed limit or beyond the columns
// this list has.
model::ListViewColumn* currentColumn(const DesignContext& c, const model::ControlRecord& r, int& column) {
  std::int16_t k = 0;
  model::QVE_VARG_GET_COLUMN(k);
  column = k;
  if (k < 1 || k > model::kListViewColumnLimit) return nullptr;
  // The whole definition must fit in the definitions area from this offset on before the bytes
  // there may be read as one.
  if (r.P2_C_CTRL_OFFSET + sizeof(model::ListViewDefinition) > sizeof c.m.definitions->BYTES) return nullptr;
  auto& v = *reinterpret_cast<model::ListViewDefinition*>(c.m.definitions->BYTES + r.P2_C_CTRL_OFFSET);
  return k <= v.LVEW_COLUMNS ? &v.LVEW_COLUMN[k - 1] : nullptr;
}

// A column without a title string yet gets a new extra string, which its entry then names.
std::int16_t putColumnTitle(const DesignContext& c, model::ListViewColumn& entry, const std::string& text) {
  if (entry.LVEW_COL_STRNG == 0) {
    // The put below receives nothing but the request, so the panel's storage has to be named
    // first.
    model::QVE_ESTG_POINT(*c.m.file, *c.m.header, *c.m.cells, *c.m.pool, *c.m.controls, *c.m.definitions, *c.m.heap,
                          *c.m.pages, *c.m.menus);
    model::ExtraStringRequest request{};
    // Longer text is cut so that the last byte of TEXT stays zero from the initialisation and ends
    // the string.
    const std::size_t n = std::min(text.size(), sizeof request.TEXT - 1);
    std::copy_n(text.data(), n, request.TEXT);
    const std::int16_t rc = model::QVE_EXTRA_STRING_PUT(request);
    // The number is kept only on success; after a failure the entry still holds 0 and the next
    // edit asks for a new string again.
    if (rc == model::kDone) entry.LVEW_COL_STRNG = request.NUMBER;
    return rc;
  }
  // The sign is no part of the string's number: entries of 12 and -12 both lead to string 12.
  const int number = entry.LVEW_COL_STRNG < 0 ? -entry.LVEW_COL_STRNG : entry.LVEW_COL_STRNG;
  model::StringKey key{0, '6', static_cast<std::uint16_t>(number), 0};
  return model::QVE_STRING_PUT(*c.m.header, *c.m.cells, *c.m.pool, key, text);
}

// Stores the text first and changes the visible control only if that worked, so the design window
// does not show a label the panel does not hold. The edit box must still exist, since the text is
// read from it.
void commit(DesignContext& c) {
  DesignState& d = *c.ds;
  if (d.DS_EDIT_WINDOW == 0 || !win::isWindow(block(), d.DS_EDIT_WINDOW)) return;
  std::vector<char> buffer(kTextLimit + 1, '\0');
  win::getDlgItemText(block(), c.window, kLabelEditId, buffer.data(), kTextLimit);
  const std::string text(buffer.data());
  model::ControlRecord* r = controlNumbered(c, d.DS_EDIT_CONTROL);
  if (r == nullptr) return;
  const bool list = r->P2_C_CONTROL_TYPE == model::kTypeListView;
  int column = 0;
  // Stays in force when a list has no valid current column, so that case is handled as a failed
  // store.
  std::int16_t rc = model::kNoRoom;
  if (list) {
    if (model::ListViewColumn* entry = currentColumn(c, *r, column)) rc = putColumnTitle(c, *entry, text);
  } else {
    model::StringKey key{0, '3', static_cast<std::uint16_t>(d.DS_EDIT_CONTROL), 0};
    rc = model::QVE_STRING_PUT(*c.m.header, *c.m.cells, *c.m.pool, key, text);
  }
  trace().line("Label stored        (ID/Col/RC)   ", TraceValue::number(d.DS_EDIT_CONTROL), TraceValue::number(column),
               TraceValue::number(rc));
  if (rc != model::kDone) {
    // The panel's strings are full: the user is told that the text was not kept.
    QVE_EMSG(messageLines("QVE-EDIT-Label", "The text was not stored: the panel's strings are full."));
  } else if (r->CTL_DESIGN_WINDOW != 0) {
    if (list) {
      LVCOLUMNA title{};
      // With only the text flag set, the column's width and alignment stay as they are.
      title.mask = LVCF_TEXT;
      title.pszText = const_cast<char*>(text.c_str());
      title.cchTextMax = 255;
      // The list view counts columns from 0, so column 1 is sent as index 0.
      win::sendMessage(block(), r->CTL_DESIGN_WINDOW, LVM_SETCOLUMNA, column - 1, &title);
    } else {
      win::setWindowText(block(), r->CTL_DESIGN_WINDOW, text.c_str());
    }
  }
  // Also reached after a failed store, so the control does not stay disabled.
  if (r->CTL_DESIGN_WINDOW != 0) win::enableWindow(block(), r->CTL_DESIGN_WINDOW, TRUE);
}

// Enter breaks the line in the labels that hold several lines.
bool enterBreaksLine(const model::ControlRecord& r) {
  const int type = r.P2_C_CONTROL_TYPE;
  if (type == model::kTypeStaticText || type == 3) return true;
  // The style bit is tested only after the type, because the same bit means something else in
  // other window classes.
  return (type == 4 || type == model::kTypePushButton) && (r.P2_C_STYLE & BS_MULTILINE) != 0;
}

// Hands a message to the procedure the box had before, which does the actual editing.
LRESULT passOn(const DesignContext& c, HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
  if (c.cell->WC_EDITOR_OLD_PROC == 0) return 0;
  return win::callWindowProc(block(), static_cast<std::int32_t>(c.cell->WC_EDITOR_OLD_PROC), edit, message,
                             static_cast<std::int32_t>(wparam), static_cast<std::int32_t>(lparam));
}

// The order matters: the text is read while the box exists, and the control is enabled before it
// gets the focus, because a disabled window cannot take it. Moving the focus sends WM_KILLFOCUS to
// the box while this runs; dispatch ignores it because the edited control is gaining the focus.
// The box goes last.
void finish(DesignContext& c, HWND edit, bool store, bool focus) {
  if (store) commit(c);
  else enableEdited(c);
  if (focus) focusEdited(c);
  win::destroyWindow(block(), edit);
}

LRESULT dispatch(DesignContext& c, HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETFOCUS:
      if (const model::ControlRecord* r = editedRecord(c); r != nullptr && r->CTL_DESIGN_WINDOW != 0)
        win::enableWindow(block(), r->CTL_DESIGN_WINDOW, FALSE);
      return passOn(c, edit, message, wparam, lparam);
    case WM_CHAR: {
      const model::ControlRecord* r = controlNumbered(c, c.ds->DS_EDIT_CONTROL);
      // The character codes of Enter and Escape equal their virtual key codes, so the VK_ names
      // serve here too.
      if (wparam == VK_RETURN && (r == nullptr || !enterBreaksLine(*r))) {
        finish(c, edit, true, true);
        return 1;
      }
      if (wparam == VK_ESCAPE) {
        finish(c, edit, false, true);
        return 1;
      }
      return passOn(c, edit, message, wparam, lparam);
    }
    case WM_KEYDOWN:
      // Tab stores the text for every type, including labels where Enter only breaks the line.
      if (wparam == VK_TAB) {
        finish(c, edit, true, true);
        return 1;
      }
      return passOn(c, edit, message, wparam, lparam);
    case WM_KILLFOCUS: {
      const auto gaining = reinterpret_cast<HWND>(wparam);
      const model::ControlRecord* r = editedRecord(c);
      if (c.ds->DS_EDIT_WINDOW != itemOf(edit)) return 1;  // ended from outside: it is being destroyed
      // Without this test, the focus change made by finish would store the text and destroy the
      // box a second time.
      if (r != nullptr && gaining != nullptr && itemOf(gaining) == r->CTL_DESIGN_WINDOW) return 1;
      // The focus is left where the user moved it. A null gaining window, as when another program
      // is activated, also stores the text.
      finish(c, edit, true, false);
      return 1;
    }
    case WM_DESTROY:
      // Covers a box destroyed without finish, which would otherwise leave its control disabled.
      enableEdited(c);
      return passOn(c, edit, message, wparam, lparam);
    default:
      return passOn(c, edit, message, wparam, lparam);
  }
}

}  // namespace

LRESULT CALLBACK QV_11E(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
  DesignContext c;
  try {
    if (!surfaceContextOf(edit, c)) {
      // A box whose design window is closing still has its own procedure in the cell.
      if (c.cell != nullptr && c.cell->WC_EDITOR_OLD_PROC != 0)
        return win::callWindowProc(block(), static_cast<std::int32_t>(c.cell->WC_EDITOR_OLD_PROC), edit, message,
                                   static_cast<std::int32_t>(wparam), static_cast<std::int32_t>(lparam));
      return 1;
    }
    return dispatch(c, edit, message, wparam, lparam);
  } catch (...) {
    // Windows calls this procedure, so no exception may leave it; the failure is traced and the
    // message counts as handled.
    trace().line("QV_11E failed (Msg)", TraceValue::hex(static_cast<std::int32_t>(message)));
    return 1;
  }
}

}  // namespace qv::design
