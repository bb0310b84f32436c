// QV_11S: hit zones and cursors, marking, the move and size steps, the release, the context menu,
// the selection frames, list-view column widths and the status-bar texts of the design surface.
#include "editor/design/window/control_subclass.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/design/window/design_bars.h"
#include "editor/design/window/surface_controls.h"
#include "editor/model/control_types.h"
#include "editor/model/list_records.h"
#include "editor/model/menu_records.h"
#include "editor/model/string_store.h"
#include "floor/program_trace.h"
#include "runtime/entries/win.h"
#include "runtime/records/private_messages.h"

namespace qv::design {
namespace {

// Turns the mouse and paint messages of controls on the design surface into marking, moving,
// sizing, a context menu and selection frames. QV_11S finds the control's record anew for each
// message and dispatch picks the handler; what is not handled goes to the control's own procedure.
// A drag spans several messages: a hover stores the hit zone, the press stores the screen point,
// moves with the button down change the records step by step, and the release clears zone and
// state. That progress lives in the window's DesignState and in one Memory shared by all design
// windows, so the handlers depend on this order.
constexpr std::int32_t kNoAnchor = 999999999;
// Parts count from 0. Part 5 is never written by showTexts, so the snap state stays when the other
// eight texts change.
constexpr int kStatusPartCount = 9, kSnapPart = 5;
constexpr int kPenMarked = 1, kPenAligned = 3, kPenLocked = 4;  // dotted blue, dash-dot blue, dash-dot-dot red
namespace DesignCursor {
constexpr int kMove = 0, kSnapCoarse = 1, kSnapFine = 2, kLock = 6, kBound = 7;
}

ProgramTrace& trace() {
  static ProgramTrace t = editorTrace("QV_11S");
  return registered(t);
}
const DebugBlock& block() { return trace().block(); }

// What outlives a message, for every control of every design window: the click flag ('I' after a
// press that marked or picked, and after a drag step; 'U' after a release) and the last minimum.
struct Memory {
  // A first press on an unmarked control sets 'I', so its release only returns the flag to 'U'. A
  // second click finds the control marked, leaves 'U' in place, and its release opens the text
  // edit.
  char click = 'U';
  MinimumSize least{};
  int movedBox = 0;  // a group box the drag moved, told to the controller on the release
};
Memory& memory() {
  static Memory m;
  return m;
}

// The message's surface: the design window's context and the control's record and number.
struct Surface {
  DesignContext c;
  HWND control = nullptr;
  model::ControlRecord* r = nullptr;
  int n = 0;
};

model::ControlRecord& recordOf(const DesignContext& c, int n) { return model::control(*c.m.controls, n); }
// The header's count is capped at the table's limit, so loops from 1 to this count stay within the
// control table.
int controlCount(const DesignContext& c) { return std::min<int>(c.m.header->P2_CONTROL_COUNT, model::kControlLimit); }

// The search starts at the control found last: the messages of a step over many controls come
// for one control after the other in table order.
bool findSurface(Surface& s, HWND control) {
  static int last = 1;
  s.control = control;
  if (!surfaceContextOf(control, s.c)) return false;
  const int count = controlCount(s.c);
  for (int i = 0; i < count; ++i) {
    // The numbers wrap round once: with 7 controls and 5 found last, the order is 5, 6, 7, 1, 2,
    // 3, 4. The remainder also brings a `last` left by a larger panel back into range (9 of 7
    // starts at 2), and a count of 0 never reaches the division.
    const int n = (last - 1 + i) % count + 1;
    if (recordOf(s.c, n).CTL_DESIGN_WINDOW == itemOf(control)) {
      s.n = last = n;
      s.r = &recordOf(s.c, n);
      return true;
    }
  }
  return false;
}

// Hands the message to the procedure the control had before; a record without one gives 0, which
// the caller returns as the answer.
LRESULT passOn(const Surface& s, UINT message, WPARAM wparam, LPARAM lparam) {
  const WNDPROC own = ownProcedureOf(*s.r);
  if (own == nullptr) return 0;
  return win::callWindowProc(block(), itemOf(reinterpret_cast<const void*>(own)), s.control, message,
                             static_cast<std::int32_t>(wparam), static_cast<std::int32_t>(lparam));
}

// A message while the design window's cell is not usable (being made or closed): the control's
// own procedure, found in the records as far as they are there, still paints and ends it.
LRESULT passOnUnfound(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
  const HWND parent = win::getParent(block(), control);
  WindowCell* cell = parent != nullptr ? designCellOf(parent) : nullptr;
  if (cell == nullptr || cell->WC_PANEL_4 == 0) return 1;
  // The cell leads to a list of 32-bit addresses, of which entry 1 is the panel header and entry 4
  // the control table. Both are tested with readable before the count is taken from the header, as
  // the panel's storage may not be there at this moment.
  const auto* addresses = addressed<std::int32_t>(static_cast<std::int32_t>(cell->WC_PANEL_4));
  const auto* header = addressed<model::PanelHeaderRecord>(addresses[1]);
  const auto* controls = addressed<model::ControlTable>(addresses[4]);
  if (!readable(header, sizeof *header) || !readable(controls, sizeof(model::ControlRecord))) return 1;
  for (int n = 1; n <= std::min<int>(header->P2_CONTROL_COUNT, model::kControlLimit); ++n) {
    const model::ControlRecord& r = model::control(*controls, n);
    if (r.CTL_DESIGN_WINDOW != itemOf(control)) continue;
    const WNDPROC own = ownProcedureOf(r);
    if (own == nullptr) return 1;
    return win::callWindowProc(block(), itemOf(reinterpret_cast<const void*>(own)), control, message,
                               static_cast<std::int32_t>(wparam), static_cast<std::int32_t>(lparam));
  }
  return 1;
}

POINT pointOf(LPARAM lparam) {
  // The halves are read as signed 16-bit numbers: a screen left of or above the main one gives
  // negative places, and 0xFFFB must become -5, not 65531.
  return {static_cast<std::int16_t>(LOWORD(lparam)), static_cast<std::int16_t>(HIWORD(lparam))};
}

POINT cursorPosition() {
  POINT p{};
  win::getCursorPos(block(), &p);
  return p;
}

// ---- Cursors ----------------------------------------------------------------------------------

std::int32_t designCursor(const DesignContext& c, int k) { return c.cls->WCD_DESIGN_CURSORS[k]; }
std::int32_t stdCursorOf(const DesignContext& c, int k) { return c.cls->WCD_STD_CURSORS[k]; }

// WM_SETCURSOR is answered with 1 in dispatch, so Windows does not put the class cursor back. The
// cursor kept in the cell is therefore shown by hand wherever it changes.
void showCellCursor(const DesignContext& c) { win::setCursor(block(), cellCursor(*c.cell)); }

void setCellCursor(DesignContext& c, std::int32_t cursor) {
  cellCursor(*c.cell) = cursor;
  showCellCursor(c);
}

// ---- Marks --------------------------------------------------------------------------------------

bool marked(const model::ControlRecord& r) { return r.CTL_SELECTED == 'Y'; }

// A control whose marking changed is drawn again: where its frame lies on what the design window
// paints (labels, images, buttons of the check kinds, group boxes) that area, else the control.
void redraw(const DesignContext& c, int n) {
  const model::ControlRecord& r = recordOf(c, n);
  const int type = r.P2_C_CONTROL_TYPE;
  const bool onSurface = type == 7 || type == 9 || type == 4 || type == 2 || type == 10;
  if (!marked(r) && onSurface) {
    const RECT p = controlRect(c, r);
    win::invalidateRect(block(), c.window, &p, TRUE);
  } else if (r.CTL_DESIGN_WINDOW != 0) {
    win::invalidateRect(block(), windowOf(r), nullptr, TRUE);
  }
}

// Only ever lowers the anchors, so the caller must first set them to a real control's place or to
// kNoAnchor. The unsigned record fields are compared as signed numbers.
void lowerAnchors(DesignState& d, const model::ControlRecord& r) {
  d.DS_SELECTION_LEFT = std::min(d.DS_SELECTION_LEFT, static_cast<std::int32_t>(r.P2_C_X));
  d.DS_SELECTION_TOP = std::min(d.DS_SELECTION_TOP, static_cast<std::int32_t>(r.P2_C_Y));
}

// A click elsewhere ends the label edit and stores nothing: the box no longer named, its end
// commits nothing.
void destroyLabelEdit(const DesignContext& c) {
  const std::int32_t edit = c.ds->DS_EDIT_WINDOW;
  c.ds->DS_EDIT_WINDOW = 0;
  // The box may already have been destroyed by other means, so the remembered handle is tested
  // first.
  if (edit != 0 && win::isWindow(block(), edit)) win::destroyWindow(block(), edit);
}

// A plain press on an unmarked control marks it with its bind group and unmarks every other.
void markAlone(Surface& s) {
  DesignContext& c = s.c;
  DesignState& d = *c.ds;
  s.r->CTL_SELECTED = 'Y';
  memory().click = 'I';
  d.DS_CONTROL_INDEX = static_cast<std::int16_t>(s.n);
  redraw(c, s.n);
  // The anchors start at the pressed control and are then lowered by its group: pressed at 40,20
  // with a member at 10,30 they end at 10,20. Set after the loop, they would lose the members'
  // places, and moveStep would let those members pass the surface's edge.
  d.DS_SELECTION_LEFT = static_cast<std::int32_t>(s.r->P2_C_X);
  d.DS_SELECTION_TOP = static_cast<std::int32_t>(s.r->P2_C_Y);
  // Group 0 means unbound; without the test for it below, all unbound controls would count as one
  // group.
  const std::uint8_t group = model::bindGroupOf(*s.r);
  for (int k = 1; k <= controlCount(c); ++k) {
    model::ControlRecord& other = recordOf(c, k);
    if (k == s.n) continue;
    if (group != 0 && model::bindGroupOf(other) == group) {
      other.CTL_SELECTED = 'Y';
      redraw(c, k);
      lowerAnchors(d, other);
    } else if (marked(other)) {
      // Unmarked is a NUL, not a blank: onPress compares with '\0' to decide whether a press marks
      // the control.
      other.CTL_SELECTED = '\0';
      redraw(c, k);
    }
  }
}

// Ctrl on the release: the control toggles (marked with its whole bind group); the anchors are the
// smallest place of every control marked afterwards.
void toggle(Surface& s) {
  DesignContext& c = s.c;
  DesignState& d = *c.ds;
  // The state is taken before the loop, which changes this very mark when it reaches the control;
  // members later in the table would otherwise see the new one. Unmarking takes the mark from this
  // control alone and leaves the rest of its bind group marked.
  const bool wasMarked = marked(*s.r);
  const std::uint8_t group = model::bindGroupOf(*s.r);
  for (int k = 1; k <= controlCount(c); ++k) {
    model::ControlRecord& r = recordOf(c, k);
    if (k == s.n) {
      r.CTL_SELECTED = wasMarked ? '\0' : 'Y';
      redraw(c, k);
    } else if (!wasMarked && group != 0 && model::bindGroupOf(r) == group && !marked(r)) {
      r.CTL_SELECTED = 'Y';
      redraw(c, k);
    }
  }
  // Lowering alone could not raise an anchor after the leftmost control was unmarked, so both
  // start again from a value beyond any real place. With nothing marked they stay there.
  d.DS_SELECTION_LEFT = d.DS_SELECTION_TOP = kNoAnchor;
  for (int k = 1; k <= controlCount(c); ++k)
    if (marked(recordOf(c, k))) lowerAnchors(d, recordOf(c, k));
}

// ---- Status bar ---------------------------------------------------------------------------------

struct TypeName {
  int type;
  const char* name;
};
// A type missing from this table leaves the type part of the status bar empty.
constexpr TypeName kTypeNames[] = {
    {1, "Edit Control"},     {2, "Checkbox"},        {3, "Multiline Edit Control"}, {4, "Radio Button"},
    {5, "Listbox"},          {6, "Combobox"},        {7, "Static Text"},            {8, "Pushbutton"},
    {9, "Static Image"},     {10, "Groupbox"},       {16, "Listview"},              {17, "Treeview"},
    {18, "Horizontal Line"}, {19, "Vertical Line"},  {20, "Validated Edit Control"}, {22, "Selector"},
    {23, "Progress Bar"},
};

bool among(int type, std::initializer_list<int> types) { return std::find(types.begin(), types.end(), type) != types.end(); }

// For fixed-width record fields: the width bounds the text, which is also stripped of trailing
// blanks, so a blank field gives an empty string.
std::string trimmed(const char* text, std::size_t width) {
  std::string t(untilNul(text, width));
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// The push button's own menu element, 0 when it has none within the panel's elements.
int buttonElement(const DesignContext& c, const model::ControlRecord& r) {
  if (r.P2_C_CONTROL_TYPE != model::kTypePushButton) return 0;
  const int e = r.P2_C_MENU_ELEMENT;
  return e >= 1 && e <= c.m.header->P2_MENU_ITEM_COUNT && e <= model::kMenuElementLimit ? e : 0;
}

std::string fontText(const model::FontEntry& f) {
  if (!model::hasOwnFont(f)) return "Default Font";
  char size[8];
  // A negative height is a character height in pixels, turned into points at 96 pixels to the
  // inch: -16 gives 12 and the text " 12pt ". The remainder by 1000 keeps the number short enough
  // for the 8-byte buffer.
  std::snprintf(size, sizeof size, "%3d", nearest(-f.FNT_HEIGHT, 72, 96) % 1000);
  std::string text = std::string(size) + "pt " + trimmed(f.FNT_FACENAME, sizeof f.FNT_FACENAME);
  // The bounds themselves are regular: a weight of 600 or 300 reads " Reg.", 700 " Bold" and 200 "
  // Lite".
  return text + (f.FNT_WEIGHT > 600 ? " Bold" : f.FNT_WEIGHT < 300 ? " Lite" : " Reg.");
}

void showTexts(const DesignContext& c, StatusTexts& t) {
  if (c.g->MAIN_STATUSBAR_HWND == 0) return;
  for (int part = 0; part < kStatusPartCount; ++part) {
    // Unused parts are still sent as empty strings, which wipes what the previous control left
    // there; the snap part alone is passed over.
    if (part == kSnapPart) continue;
    win::sendMessage(block(), c.g->MAIN_STATUSBAR_HWND, SB_SETTEXTA, part, t.part[part].data());
  }
}

void showStatus(const DesignContext& c, int n) {
  if (c.g->MAIN_STATUSBAR_HWND == 0) return;
  StatusTexts t = statusTexts(c, n);
  showTexts(c, t);
}

// ---- Drag steps ---------------------------------------------------------------------------------

std::int32_t snapped(std::int32_t v, std::int32_t step) { return step > 0 ? nearest(v, 1, step) * step : v; }

// The mouse's travel since the press in dialog units, snapped to the steps.
POINT dragUnits(const DesignContext& c) {
  const POINT p = cursorPosition();
  const DesignState& d = *c.ds;
  // A dialog unit is a quarter of the base width and an eighth of the base height. With a base
  // width of 8, a travel of 22 pixels is 11 units, and a snap of 4 makes it 12. Too small a travel
  // gives 0; the callers then leave the press point alone, so slow movement adds up until it
  // reaches a step. The lower bound of 1 prevents a division by zero.
  POINT du{nearest(p.x - d.DS_PRESS_X, 4, std::max<int>(c.g->DIALOG_BASE_X, 1)),
           nearest(p.y - d.DS_PRESS_Y, 8, std::max<int>(c.g->DIALOG_BASE_Y, 1))};
  du.x = snapped(du.x, d.DS_SNAP_X);
  du.y = snapped(du.y, d.DS_SNAP_Y);
  return du;
}

void moveStep(DesignContext& c) {
  DesignState& d = *c.ds;
  // State 2 is moving and 3, set in sizeStep, is sizing; the release looks for these two to end a
  // drag.
  d.DS_WINDOW_STATE = 2;
  if (d.DS_SNAP_X > 0 || d.DS_SNAP_Y > 0)
    setCellCursor(c, designCursor(c, d.DS_SNAP_X < 8 ? DesignCursor::kSnapFine : DesignCursor::kSnapCoarse));
  POINT du = dragUnits(c);
  // The travel is limited by the anchors, the smallest left and top of the marked controls, so
  // that the whole selection stops together: -15 with a left anchor of 10 becomes -10. The anchors
  // then follow by the same amount, which the next step relies on.
  if (du.x < 0 && -du.x > d.DS_SELECTION_LEFT) du.x = -d.DS_SELECTION_LEFT;
  if (du.y < 0 && -du.y > d.DS_SELECTION_TOP) du.y = -d.DS_SELECTION_TOP;
  d.DS_SELECTION_LEFT += du.x;
  d.DS_SELECTION_TOP += du.y;
  bool moved = false;
  POINT travel{};
  if (du.x != 0 || du.y != 0) {
    const BaseUnitsPx u = c.units();
    // The surface is drawn once after the step, over the places the controls left and took: one
    // redraw of many controls instead of one for each.
    win::sendMessageByContent(block(), c.window, WM_SETREDRAW, FALSE, 0);
    RECT touched{};
    bool any = false;
    const auto add = [&](const RECT& r) {
      // The first rectangle is taken as it is; joined to the empty starting one, the area would
      // always reach back to the corner 0,0.
      touched = any ? RECT{std::min(touched.left, r.left), std::min(touched.top, r.top), std::max(touched.right, r.right),
                           std::max(touched.bottom, r.bottom)}
                    : r;
      any = true;
    };
    for (int k = 1; k <= controlCount(c); ++k) {
      model::ControlRecord& r = recordOf(c, k);
      // A locked control may be marked together with others, but it stays where it is while they
      // move.
      if (!marked(r) || model::isLocked(r)) continue;
      auto x = static_cast<std::int32_t>(r.P2_C_X), y = static_cast<std::int32_t>(r.P2_C_Y);
      // Array members are not snapped one by one, as this would change the gaps between them: with
      // a step of 4, members at 9 and 15 would go to 8 and 16.
      if (model::arrayOf(r) == 0) {
        x = snapped(x, d.DS_SNAP_X);
        y = snapped(y, d.DS_SNAP_Y);
      }
      // The start is measured after the snap, so `travel` holds only the drag and not the jump
      // onto the grid.
      const POINT from{pixelsX(x, u), pixelsY(y, u)};
      // The old place must be collected before the record changes and the new one after
      // placeWindow; without the first, the image of the control would stay behind on the surface.
      add(controlRect(c, r));
      x += du.x;
      y += du.y;
      r.P2_C_X = static_cast<std::uint32_t>(x);
      r.P2_C_Y = static_cast<std::uint32_t>(y);
      placeWindow(c, r, true);
      add(controlRect(c, r));
      // When several group boxes move together, the last one in table order is kept and named in
      // the event on the release.
      if (r.P2_C_CONTROL_TYPE == 10) memory().movedBox = k;
      // Pixels are taken from the rounded places, not from the mouse, so the pointer follows what
      // the control really did. The last control moved decides for all.
      travel = {pixelsX(x, u) - from.x, pixelsY(y, u) - from.y};
      moved = true;
    }
    // Drawing has to be on again before the invalidation below, or the design window would not
    // paint the step.
    win::sendMessageByContent(block(), c.window, WM_SETREDRAW, TRUE, 0);
    if (any) {
      win::invalidateRect(block(), c.window, &touched, TRUE);
      for (int k = 1; k <= controlCount(c); ++k) {
        const model::ControlRecord& r = recordOf(c, k);
        if (marked(r) && !model::isLocked(r) && r.CTL_DESIGN_WINDOW != 0) win::invalidateRect(block(), windowOf(r), nullptr, TRUE);
      }
      // The step is painted before the next message is taken: left to the message loop, paints
      // asked for from outside meanwhile (a redraw of the window) would draw each control twice.
      win::updateWindow(block(), c.window);
    }
  }
  trace().line("Move step       (dX/dY/Moved)     ", TraceValue::number(du.x), TraceValue::number(du.y),
               TraceValue::number(moved ? 1 : 0));
  // The press point advances by the distance moved and the pointer is put on it, so the next step
  // counts from there. A step that moved nothing leaves both alone and keeps the small travel.
  if (moved) {
    d.DS_PRESS_X += travel.x;
    d.DS_PRESS_Y += travel.y;
    win::setCursorPos(block(), d.DS_PRESS_X, d.DS_PRESS_Y);
  }
  win::sendMessageByContent(block(), c.window, PrivateMessage::kUpdatePosition, 0, 0);
}

MinimumSize dialogFontMinimum(const DesignContext& c, int type) {
  TEXTMETRICA m{};
  // The metrics are copied out of the stored bytes, limited to the smaller of the two sizes; if
  // the store were shorter, the remaining members would stay 0.
  std::memcpy(&m, c.g->RUNTIME_FONT_METRICS, std::min(sizeof m, sizeof c.g->RUNTIME_FONT_METRICS));
  return mouseMinimum(type, m.tmAveCharWidth, m.tmHeight + m.tmExternalLeading);
}

void sizeStep(Surface& s) {
  DesignContext& c = s.c;
  DesignState& d = *c.ds;
  // The state is set before the test for a lock, so the release also ends a sizing that a locked
  // control refused.
  d.DS_WINDOW_STATE = 3;
  showCellCursor(c);
  model::ControlRecord& r = *s.r;
  if (model::isLocked(r)) return;
  POINT du = dragUnits(c);
  const MinimumSize least = memory().least = dialogFontMinimum(c, r.P2_C_CONTROL_TYPE);
  auto x = static_cast<std::int32_t>(r.P2_C_X), y = static_cast<std::int32_t>(r.P2_C_Y);
  std::int32_t cx = r.P2_C_CXDLGUNITS, cy = r.P2_C_CYDLGUNITS;
  // Sizing concerns this one control, even when others are marked, so the anchors are set to its
  // place alone.
  d.DS_SELECTION_LEFT = x;
  d.DS_SELECTION_TOP = y;
  trace().line("Size step       (ID/dX/dY)        ", TraceValue::number(s.n), TraceValue::number(du.x), TraceValue::number(du.y));
  if (du.x == 0 && du.y == 0) return;
  const char zone = d.DS_HIT_ZONE;
  // An edge stopped at the minimum moves only as far as the minimum lets it, so that the
  // opposite edge stays where it was.
  if (zone == '1' || zone == '5' || zone == '7') {
    cx -= du.x;
    if (cx < least.width) du.x = r.P2_C_CXDLGUNITS - least.width, cx = least.width;
    x += du.x;
  }
  // On the right side the place does not change, so holding the width at the minimum is enough.
  // Corner zones pass through one width and one height branch, which is how both sizes change at
  // once.
  if (zone == '2' || zone == '6' || zone == '8') cx = std::max<std::int32_t>(cx + du.x, least.width);
  if (zone == '3' || zone == '5' || zone == '6') {
    cy -= du.y;
    if (cy < least.height) du.y = r.P2_C_CYDLGUNITS - least.height, cy = least.height;
    y += du.y;
  }
  if (zone == '4' || zone == '7' || zone == '8') cy = std::max<std::int32_t>(cy + du.y, least.height);
  const RECT before = controlRect(c, r);
  r.P2_C_X = static_cast<std::uint32_t>(x);
  r.P2_C_Y = static_cast<std::uint32_t>(y);
  r.P2_C_CXDLGUNITS = cx;
  r.P2_C_CYDLGUNITS = cy;
  placeWindow(c, r, true);
  const RECT after = controlRect(c, r);
  // If the left edge stayed, the right one was dragged and the change of width is the travel;
  // otherwise it is the change of the left edge. Measured on the placed rectangles, it keeps the
  // pointer on the edge even when the minimum stopped the drag. The next line does the same for
  // top and height.
  d.DS_PRESS_X += after.left == before.left ? (after.right - after.left) - (before.right - before.left) : after.left - before.left;
  d.DS_PRESS_Y += after.top == before.top ? (after.bottom - after.top) - (before.bottom - before.top) : after.top - before.top;
  win::setCursorPos(block(), d.DS_PRESS_X, d.DS_PRESS_Y);
}

// ---- Messages -----------------------------------------------------------------------------------

LRESULT onHitTest(Surface& s, UINT message, WPARAM wparam, LPARAM lparam) {
  DesignContext& c = s.c;
  POINT at = pointOf(lparam);
  win::screenToClient(block(), s.control, &at);
  // No hover messages come (the tracking request is left out): the status text comes here.
  if (c.cell->WC_REFOCUS_CONTROL != static_cast<std::uint32_t>(itemOf(s.control))) {
    c.cell->WC_REFOCUS_CONTROL = static_cast<std::uint32_t>(itemOf(s.control));
    showStatus(c, s.n);
  }
  RECT r{};
  win::getClientRect(block(), s.control, &r);
  // A band of 8 pixels, 14 at the top, is claimed as client area whatever the control's own
  // procedure would say. A group box, which normally answers that it is transparent, can thus be
  // gripped at its frame while its inside still lets the mouse through. In a control less than 16
  // pixels wide the band covers everything: at width 12 the inside would run from 8 to 4.
  const RECT inner{r.left + 8, r.top + 14, r.right - 8, r.bottom - 8};
  if (at.x < inner.left || at.x > inner.right || at.y < inner.top || at.y > inner.bottom) return HTCLIENT;
  return passOn(s, message, wparam, lparam);
}

std::int32_t zoneCursor(const DesignContext& c, char zone) {
  switch (zone) {
    case '1': case '2': return stdCursorOf(c, StdCursor::kSizeWe);
    case '3': case '4': return stdCursorOf(c, StdCursor::kSizeNs);
    case '5': case '8': return stdCursorOf(c, StdCursor::kSizeNwse);
    case '6': case '7': return stdCursorOf(c, StdCursor::kSizeNesw);
    default: return 0;
  }
}

// Runs while no button is down and leaves the zone that the next press and drag work with. The
// edges are tested before the lock, so a locked control still shows the size cursor there and the
// lock cursor only inside.
void hover(Surface& s, LPARAM lparam) {
  DesignContext& c = s.c;
  RECT client{};
  win::getClientRect(block(), s.control, &client);
  const int type = s.r->P2_C_CONTROL_TYPE;
  const char zone = hitZone(type, client, pointOf(lparam));
  const char* name = nullptr;
  if (zone != 'M') {
    c.ds->DS_HIT_ZONE = zone;
    setCellCursor(c, zoneCursor(c, zone));
    name = "size";
  } else if (model::isLocked(*s.r)) {
    setCellCursor(c, designCursor(c, DesignCursor::kLock));
    name = "lock";
  } else {
    c.ds->DS_HIT_ZONE = 'M';
    const bool bound = model::bindGroupOf(*s.r) != 0;
    setCellCursor(c, designCursor(c, bound ? DesignCursor::kBound : DesignCursor::kMove));
    name = bound ? "bound" : "move";
  }
  const POINT at = pointOf(lparam);
  trace().line("Hit zone       (ID/Zone/Cursor/XY)", TraceValue::number(s.n), TraceValue::text(std::string(1, zone)),
               TraceValue::text(name), TraceValue::number(at.x), TraceValue::number(at.y));
}

LRESULT onMouseMove(Surface& s, WPARAM wparam, LPARAM lparam) {
  DesignContext& c = s.c;
  if ((wparam & MK_LBUTTON) == 0) {
    hover(s, lparam);
    return 1;
  }
  // While the tab order is being picked, a press only chooses controls, and moving with the button
  // down must not drag them.
  if (c.ds->DS_TAB_ORDER_EVENT == SurfaceEvent::kTabPick) return 0;
  // A move report with the mouse still where it was pressed (the system sends such) is no step.
  const POINT p = cursorPosition();
  // This also drops the report caused by setCursorPos at the end of a step, since the pointer was
  // put exactly on the new press point.
  if (p.x == c.ds->DS_PRESS_X && p.y == c.ds->DS_PRESS_Y) return 0;
  // From here on the gesture is a drag, even if snapping reduces it to nothing, so the release
  // does not open the text edit.
  memory().click = 'I';
  const char zone = c.ds->DS_HIT_ZONE;
  if (zone == 'M') moveStep(c);
  else if (zone >= '1' && zone <= '8') {
    sizeStep(s);
    // moveStep sends this itself; sizeStep does not, so it is sent here. A zone cleared by the
    // last release matches neither branch and changes nothing.
    win::sendMessageByContent(block(), c.window, PrivateMessage::kUpdatePosition, 0, 0);
  }
  showStatus(c, s.n);
  return 0;
}

LRESULT onPress(Surface& s, WPARAM wparam) {
  DesignContext& c = s.c;
  DesignState& d = *c.ds;
  const POINT p = cursorPosition();
  // Screen coordinates are kept because the control moves under the mouse during the drag, which
  // would shift any point measured within it.
  d.DS_PRESS_X = p.x;
  d.DS_PRESS_Y = p.y;
  memory().movedBox = 0;
  // With the capture, moves and the release still come to this control when the mouse outruns it
  // or leaves the window.
  win::setCapture(block(), s.control);
  // With Ctrl the marks are left alone here, as toggle changes them on the release; marking now
  // would make it see the wrong state.
  if ((wparam & MK_CONTROL) != 0) {
    trace().line("Press           (ID/Mark/Zone)    ", TraceValue::number(s.n), TraceValue::text(std::string(1, s.r->CTL_SELECTED)),
                 TraceValue::text("Ctrl"));
    return 0;
  }
  destroyLabelEdit(c);
  if (d.DS_TAB_ORDER_EVENT == SurfaceEvent::kTabPick) {
    s.r->CTL_SELECTED = 'T';
    memory().click = 'I';
    d.DS_CONTROL_INDEX = static_cast<std::int16_t>(s.n);
    raiseEvent(c, SurfaceEvent::kTabPick);
  } else if (s.r->CTL_SELECTED == '\0') {
    markAlone(s);
  }
  // The changed marks are painted at once, before the first step of a drag.
  win::updateWindow(block(), c.window);
  if (d.DS_HIT_ZONE == 'M') cellCursor(*c.cell) = designCursor(c, DesignCursor::kMove);
  showCellCursor(c);
  trace().line("Press           (ID/Mark/Zone)    ", TraceValue::number(s.n), TraceValue::text(std::string(1, s.r->CTL_SELECTED)),
               TraceValue::text(std::string(1, d.DS_HIT_ZONE)));
  return 0;
}

void traceRelease(const Surface& s, bool control) {
  trace().line("Release         (ID/Mark/Ctrl)    ", TraceValue::number(s.n), TraceValue::text(std::string(1, s.r->CTL_SELECTED)),
               TraceValue::number(control ? 1 : 0));
}

LRESULT onRelease(Surface& s, WPARAM wparam) {
  DesignContext& c = s.c;
  DesignState& d = *c.ds;
  win::releaseCapture(block());
  // Without a zone no further move counts as a drag step until a hover has found one again.
  d.DS_HIT_ZONE = '\0';
  if (d.DS_WINDOW_STATE == 2 || d.DS_WINDOW_STATE == 3) {
    trace().line(d.DS_WINDOW_STATE == 2 ? ">>MOVING OFF" : ">>SIZING OFF");
    d.DS_WINDOW_STATE = 0;
    for (int k = 1; k <= controlCount(c); ++k)
      if (marked(recordOf(c, k))) redraw(c, k);
    if (memory().movedBox != 0) {
      // The event speaks of the control in DS_CONTROL_INDEX, so the moved box must be entered
      // there before it is raised.
      d.DS_CONTROL_INDEX = static_cast<std::int16_t>(memory().movedBox);
      raiseEvent(c, SurfaceEvent::kBoxMoved);
    }
  }
  memory().movedBox = 0;
  if ((wparam & MK_CONTROL) == 0) {
    // 'U' at this point means the press neither marked nor picked and no drag followed: a click on
    // a control that was already marked. The old edit is closed before the new one is asked for,
    // as both use the same window field.
    if (memory().click == 'U') {
      destroyLabelEdit(c);
      d.DS_CONTROL_INDEX = d.DS_EDIT_CONTROL = static_cast<std::int16_t>(s.n);
      win::sendMessageByContent(block(), c.window, PrivateMessage::kEditText, s.n, 0);
    } else {
      memory().click = 'U';
      destroyLabelEdit(c);
    }
    traceRelease(s, false);
    return 0;
  }
  memory().click = 'U';
  destroyLabelEdit(c);
  toggle(s);
  traceRelease(s, true);
  return 0;
}

// ---- Context menu -------------------------------------------------------------------------------

struct MenuRow {
  const char* text;
  int event;
};

bool panelUntitled(const DesignContext& c) {
  // The whole field goes into the string, any blanks included, so only these two exact spellings
  // count as untitled; contextMenu then leaves out the help entry.
  const std::string name(c.m.header->PHR_PANEL_NAME, sizeof c.m.header->PHR_PANEL_NAME);
  return name == "Untitled" || name == "UNTITLED";
}

// Builds the menu for the control's type and state, waits for the choice and returns its event
// number, or 0 when the menu was closed without one. Raising the event is left to onContextMenu.
int contextMenu(Surface& s, POINT at) {
  DesignContext& c = s.c;
  const model::ControlRecord& r = *s.r;
  const int type = r.P2_C_CONTROL_TYPE;
  const bool member = model::arrayOf(r) != 0, box = type == 10, locked = model::isLocked(r);
  model::ControlTypeCapabilities caps{};
  model::QVE_CTLS(static_cast<std::int16_t>(type), caps);
  const bool flag1 = caps.DATA_ITEM == 'Y', flag9 = caps.CONTEXT_MENU == 'Y';
  const HMENU popup = win::createPopupMenu(block());
  const auto item = [&](HMENU menu, const char* text, int event, bool greyed = false) {
    appendItem(c, menu, MF_STRING | (greyed ? MF_GRAYED : 0u), event, text, &trace());
  };
  const auto submenu = [&](const char* title, std::initializer_list<MenuRow> rows, int greyedEvent = 0) {
    const HMENU sub = win::createMenu(block());
    for (const MenuRow& row : rows) item(sub, row.text, row.event, row.event == greyedEvent);
    appendItem(c, popup, MF_POPUP, itemOf(sub), title, &trace());
  };
  const auto separator = [&] { appendItem(c, popup, MF_SEPARATOR, 0, "", &trace()); };
  trace().line("Control context menu     (ID/Type) ", TraceValue::number(s.n), TraceValue::number(type));
  if (!box) item(popup, "&Properties...", SurfaceEvent::kProperties, member);
  if (member && !box) item(popup, "&Array Properties...", SurfaceEvent::kArray);
  // Undo entries appear only while the stored place differs from the present one; the next test
  // does the same for the size.
  if (r.CTL_UNDO_POSITION.X != static_cast<std::int32_t>(r.P2_C_X) || r.CTL_UNDO_POSITION.Y != static_cast<std::int32_t>(r.P2_C_Y))
    item(popup, "Undo Move ", SurfaceEvent::kUndoMove);
  if (r.CTL_UNDO_POSITION.CX != r.P2_C_CXDLGUNITS || r.CTL_UNDO_POSITION.CY != r.P2_C_CYDLGUNITS)
    item(popup, "Undo Resize ", SurfaceEvent::kUndoResize);
  if (box) item(popup, "Bind contents ", SurfaceEvent::kBindContents);
  // Images, lines and progress bars have no font entry, just as statusTexts shows no font for
  // them. Font effects, offered for static text, stay grey until the control has a font handle of
  // its own.
  if (!among(type, {9, 18, 19, 23})) {
    if (type == model::kTypeStaticText)
      submenu("&Font", {{"Select &Font...", SurfaceEvent::kFont}, {"Use Windows font", SurfaceEvent::kWindowsFont},
                        {"FontEffects", SurfaceEvent::kFontEffects}},
              r.FONT_ENTRY.FNT_HFONT == 0 ? SurfaceEvent::kFontEffects : 0);
    else
      submenu("&Font", {{"Select &Font...", SurfaceEvent::kFont}, {"Use Windows font", SurfaceEvent::kWindowsFont}});
  }
  if (type == 7 || type == 9)
    submenu("&Layer", {{"Send Back", SurfaceEvent::kSendBack}, {"Send Way Back", SurfaceEvent::kSendWayBack},
                       {"Bring Forward", SurfaceEvent::kBringForward}, {"Bring Frontmost", SurfaceEvent::kBringFrontmost}});
  if (!among(type, {6, 8, 9, 18, 19, 22}))
    submenu("&Colors", {{"Foreground color...", SurfaceEvent::kForeground}, {"Background color...", SurfaceEvent::kBackground},
                        {"Use Windows Foreground color", SurfaceEvent::kWindowsForeground},
                        {"Use Windows Background Color", SurfaceEvent::kWindowsBackground}});
  if (flag9) item(popup, "Context &menu...", SurfaceEvent::kContextMenu);
  if (flag1 && type != 9 && type != 23) item(popup, "Edit &Tips...", SurfaceEvent::kTips);
  if ((flag1 || type == model::kTypePushButton) && !panelUntitled(c)) {
    item(popup, "Edit &Help...", SurfaceEvent::kHelp);
    separator();
  }
  // A member of an array gets the way to the array's definition instead of locking and binding;
  // for the same reason its deletion is greyed below.
  if (member)
    submenu("Bind/Lock", {{"&Array Definition...", SurfaceEvent::kArray}});
  else
    submenu("Bind/Lock", {{"&Lock this item", SurfaceEvent::kLock}, {"&UnLock this item", SurfaceEvent::kUnlock},
                          {"Bind selected", SurfaceEvent::kBind}, {"Un&Bind this item", SurfaceEvent::kUnbind}});
  if (type == 4) item(popup, "Show Group", SurfaceEvent::kShowGroup);
  item(popup, "Copy", SurfaceEvent::kCopy);
  item(popup, "Delete", SurfaceEvent::kDelete, locked || member);
  // The chosen number comes back as the result and no command message is sent, so the event goes
  // out by one path only.
  const int chosen = win::trackPopupMenuEx(block(), popup, TPM_RIGHTBUTTON | TPM_NONOTIFY | TPM_RETURNCMD, at.x, at.y,
                                           c.window, nullptr);
  // This also frees the submenus, which belong to the popup once they are attached.
  win::destroyMenu(block(), popup);
  return chosen;
}

LRESULT onContextMenu(Surface& s, LPARAM lparam) {
  s.c.ds->DS_CONTROL_INDEX = static_cast<std::int16_t>(s.n);
  const int chosen = contextMenu(s, pointOf(lparam));
  // The menu's own loop ran: the records are looked up again before the event goes out.
  Surface again;
  // If the control vanished while the menu was open, the choice is dropped.
  if (chosen != 0 && findSurface(again, s.control)) raiseEvent(again.c, chosen);
  return 1;
}

// ---- Painting -----------------------------------------------------------------------------------

void drawFrame(const Surface& s) {
  const model::ControlRecord& r = *s.r;
  int pen = -1;
  // A locked control shows its lock only while it is marked. 'E' has its own pen, and any other
  // mark, such as the 'T' of a tab pick, gets no frame.
  if (r.CTL_SELECTED == 'Y') pen = model::isLocked(r) ? kPenLocked : kPenMarked;
  else if (r.CTL_SELECTED == 'E') pen = kPenAligned;
  if (pen < 0) return;
  RECT client{};
  win::getClientRect(block(), s.control, &client);
  const HDC dc = win::getDc(block(), s.control);
  if (dc == nullptr) return;
  // The hollow brush keeps the rectangle from filling over what the control has just painted.
  const HGDIOBJ oldBrush = win::selectObject(block(), dc, itemOf(win::getStockObject(block(), NULL_BRUSH)));
  const HGDIOBJ oldPen = win::selectObject(block(), dc, s.c.cls->WCD_PENS[pen]);
  win::rectangle(block(), dc, client.left, client.top, client.right, client.bottom);
  // The pen belongs to the class data and serves other controls too, so the old objects go back
  // before the device context is released.
  win::selectObject(block(), dc, oldPen);
  win::selectObject(block(), dc, oldBrush);
  win::releaseDc(block(), s.control, dc);
}

// Widths the user drags in a list view's header go into its definition.
void keepColumnWidths(const Surface& s) {
  const model::ControlRecord& r = *s.r;
  if (r.P2_C_CONTROL_TYPE != model::kTypeListView) return;
  // A definition that would reach past the end of the definition bytes is left alone, since the
  // record is written in place.
  if (r.P2_C_CTRL_OFFSET + sizeof(model::ListViewDefinition) > sizeof s.c.m.definitions->BYTES) return;
  auto& v = *reinterpret_cast<model::ListViewDefinition*>(s.c.m.definitions->BYTES + r.P2_C_CTRL_OFFSET);
  trace().line("Save listview column widths  (CTL)", TraceValue::number(s.n));
  const int count = std::clamp<int>(v.LVEW_COLUMNS, 0, model::kListViewColumnLimit);
  for (int k = 1; k <= count; ++k) {
    const std::int32_t w = win::sendMessageByContent(block(), s.control, LVM_GETCOLUMNWIDTH, k - 1, 0);
    // A failed query or a column of width 0 keeps the width already stored.
    if (w <= 0) continue;
    std::int32_t d = nearest(w, 4, std::max<int>(s.c.g->DIALOG_BASE_X, 1));
    // A column wider than the whole control is stored as 12 units: at a base width of 8, 90 pixels
    // are 45 units, which in a control 40 wide becomes 12.
    if (d > r.P2_C_CXDLGUNITS) d = 12;
    v.LVEW_COLUMN[k - 1].LVEW_COL_WIDTH = static_cast<std::int16_t>(d);
  }
}

LRESULT dispatch(Surface& s, UINT message, WPARAM wparam, LPARAM lparam) {
  DesignContext& c = s.c;
  switch (message) {
    case WM_NCHITTEST: return onHitTest(s, message, wparam, lparam);
    case WM_SETCURSOR: return 1;
    case WM_MOUSEMOVE: return onMouseMove(s, wparam, lparam);
    case WM_LBUTTONDOWN: return onPress(s, wparam);
    case WM_LBUTTONUP: return onRelease(s, wparam);
    case WM_LBUTTONDBLCLK:
      c.ds->DS_CONTROL_INDEX = static_cast<std::int16_t>(s.n);
      raiseEvent(c, SurfaceEvent::kProperties);
      return 1;
    case WM_RBUTTONDOWN: {
      // Only the point is kept; the press is not passed on, so the control does not react to it by
      // itself.
      const POINT p = cursorPosition();
      c.ds->DS_PRESS_X = p.x;
      c.ds->DS_PRESS_Y = p.y;
      return 0;
    }
    case WM_CONTEXTMENU: return onContextMenu(s, lparam);
    case WM_PAINT: {
      // The control paints first and the frame goes over it; in the other order its own painting
      // would cover the frame.
      const LRESULT result = passOn(s, message, wparam, lparam);
      drawFrame(s);
      keepColumnWidths(s);
      return result;
    }
    case WM_MOUSEHOVER:
      if (c.cell->WC_REFOCUS_CONTROL != static_cast<std::uint32_t>(itemOf(s.control))) showStatus(c, s.n);
      return 0;
    case WM_MOUSELEAVE:
      // Forgetting the control makes the next hit test show the texts again, even when the mouse
      // returns to the same one.
      c.cell->WC_REFOCUS_CONTROL = 0;
      setCellCursor(c, stdCursorOf(c, StdCursor::kArrow));
      return 0;
    default: return passOn(s, message, wparam, lparam);
  }
}

}  // namespace

char hitZone(int type, RECT client, POINT at) {
  // The grip is 3 pixels wide on every side, but 9 at the top of a group box. In a client area 100
  // wide, x 98 lies beyond 97 and is the right edge.
  const RECT z{client.left + 3, client.top + (type == 10 ? 9 : 3), client.right - 3, client.bottom - 3};
  const bool corners = !among(type, {1, 18, 19, 20});
  // Single-line edits and horizontal lines change only in width, a vertical line only in height. A
  // line one pixel thick lies wholly within the grip of its long sides, so without these
  // exceptions it could never be moved.
  const bool vertical = !among(type, {1, 18, 20});
  const bool horizontal = type != 19;
  const bool left = at.x < z.left, right = at.x > z.right, top = at.y < z.top, bottom = at.y > z.bottom;
  // Corners come before edges because a corner point also fulfils both edge tests.
  if (corners && left && top) return '5';
  if (corners && right && bottom) return '8';
  if (corners && right && top) return '6';
  if (corners && left && bottom) return '7';
  if (vertical && top) return '3';
  if (vertical && bottom) return '4';
  if (horizontal && left) return '1';
  if (horizontal && right) return '2';
  return 'M';
}

// `a` is a character width and `h` a line height. With 6 and 16 a checkbox gets 12 by 12 and a
// push button 12 by 14; multiplying before dividing keeps the fraction until the end.
MinimumSize mouseMinimum(int type, std::int32_t a, std::int32_t h) {
  switch (type) {
    case 2: case 4: return {2 * a, 3 * h / 4};
    case 8: case 22: return {2 * a, 7 * h / 8};
    case 10: case 17: return {4 * a, 3 * h / 4};
    case 7: case 9: return {3, 3};
    case 18: return {2, 1};
    case 19: return {1, 2};
    case 23: return {8, 8};
    default: return {a, 3 * h / 4};  // the edits, lists and the types the table leaves open
  }
}

StatusTexts statusTexts(const DesignContext& c, int n) {
  StatusTexts t;
  model::ControlRecord& r = recordOf(c, n);
  const int type = r.P2_C_CONTROL_TYPE;
  // The place is shown as a signed number, so a control slightly off the surface reads -3 and not
  // 4294967293.
  t.part[0] = "Origin=" + std::to_string(static_cast<std::int32_t>(r.P2_C_X)) + "," +
              std::to_string(static_cast<std::int32_t>(r.P2_C_Y));
  t.part[1] = "Width/Height=" + std::to_string(r.P2_C_CXDLGUNITS) + "x" + std::to_string(r.P2_C_CYDLGUNITS);
  for (const TypeName& name : kTypeNames)
    if (name.type == type) t.part[2] = name.name;
  const bool data = among(type, {1, 2, 3, 4, 5, 6, 9, 16, 17, 20, 22, 23});
  const int element = buttonElement(c, r);
  // Types with a data item show its name; a push button shows the panel name and its 88-name
  // joined by a hyphen. Other types leave the part empty.
  if (data) t.part[3] = trimmed(r.CTL_DATA_NAME, sizeof r.CTL_DATA_NAME);
  else if (element != 0)
    t.part[3] = trimmed(c.m.header->PHR_PANEL_NAME, sizeof c.m.header->PHR_PANEL_NAME) + "-" +
                trimmed(c.m.menus->ELEMENTS[element - 1].ME_88_NAME, sizeof c.m.menus->ELEMENTS[element - 1].ME_88_NAME);
  if (among(type, {1, 2, 3, 4, 5, 6, 9, 20, 22, 23})) t.part[4] = "PIC " + trimmed(r.CTL_PICTURE, sizeof r.CTL_PICTURE);
  if (data && r.P2_C_MENU_ELEMENT > 0) t.part[6] = "Menu";
  std::size_t tip = 0;
  // For an image a text of one character does not count as a tip; for the other data types any
  // text does.
  if (data && r.P2_C_ATTRIB_NUMB > 0)
    tip = model::stringText(*c.m.header, *c.m.cells, *c.m.pool, '4', r.P2_C_ATTRIB_NUMB).size() > (type == 9 ? 1u : 0u);
  else if (element != 0)
    tip = !model::stringText(*c.m.header, *c.m.cells, *c.m.pool, '7', element).empty();
  if (tip != 0) t.part[7] = "Tip";
  if (!among(type, {9, 18, 19, 23})) t.part[8] = fontText(r.FONT_ENTRY);
  for (std::string& p : t.part)
    if (p.size() > 255) p.resize(255);
  return t;
}

LRESULT CALLBACK QV_11S(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
  // A fresh Surface for every call matters because messages sent from a handler can come back in
  // here before it returns; only Memory and the window's own state are shared between the nested
  // calls.
  Surface s;
  try {
    if (!findSurface(s, control)) return passOnUnfound(control, message, wparam, lparam);
    return dispatch(s, message, wparam, lparam);
  } catch (...) {
    trace().line("QV_11S failed (Msg)", TraceValue::hex(static_cast<std::int32_t>(message)));
    return 1;
  }
}

// The mouse left the controls: no part but the snap state describes one any longer.
void clearStatus(const DesignContext& c) {
  StatusTexts none;
  showTexts(c, none);
}

}  // namespace qv::design
