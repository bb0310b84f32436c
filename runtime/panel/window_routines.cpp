// The panel window's routines that every control paragraph shares: answers in the form of the
// window's kind, the redraw switch of a control and the panel's display texts.
#include <cstring>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/win.h"
#include "runtime/panel/panel_window_parts.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/string_request.h"

namespace qv {
namespace {

constexpr std::int32_t kDialogResultIndex = 0;  // DWL_MSGRESULT

// A context without a cell counts as an ordinary window, so its answers are returned directly.
bool dialogWindow(const WindowContext& c) {
  return c.cell != nullptr && isDialogKind(c.cell->WC_WINDOW_KIND);
}

void setDialogResult(const WindowContext& c, LRESULT value) {
  win::setWindowLong(panelTrace().block(), c.item(), kDialogResultIndex, static_cast<std::int32_t>(value));
}

}  // namespace

MessageAnswer answerTrue(WindowContext& c) {
  if (dialogWindow(c)) setDialogResult(c, 1);
  return {1, false};
}

// What a dialog procedure returns mostly tells whether it handled the message; the result itself
// goes into the window's result slot. Zero for a dialog is therefore a stored 0 and a returned 1,
// as a returned 0 would let the default handling run.
MessageAnswer answerZero(WindowContext& c) {
  if (!dialogWindow(c)) return {0, false};
  setDialogResult(c, 0);
  return {1, false};
}

// A value of 5 is returned as 5 by an ordinary window; a dialog stores 5 and returns 1. The stored
// value is cut to 32 bits.
MessageAnswer answerValue(WindowContext& c, LRESULT value) {
  if (!dialogWindow(c)) return {value, false};
  setDialogResult(c, value);
  return {1, false};
}

// Leaves the dialog's result slot as it is, unlike the answers above.
MessageAnswer handledByKind(const WindowContext& c) {
  return {dialogWindow(c) ? 1 : 0, false};
}

void redrawOff(ProgramTrace& trace, HWND control) {
  const std::int32_t window = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(control));
  win::sendMessageByContent(trace.block(), window, WM_SETREDRAW, FALSE, 0);
}

void redrawOn(ProgramTrace& trace, HWND control, const RECT* area) {
  const std::int32_t window = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(control));
  win::sendMessageByContent(trace.block(), window, WM_SETREDRAW, TRUE, 0);
  // Switching redraw on does not repaint what changed while it was off, so the area is invalidated
  // afterwards, with its background erased.
  win::invalidateRect(trace.block(), window, area, TRUE);
  trace.line("FIELD-PAINT-ENABLE", TraceValue::hex(window));
}

std::string displayText(const void* panel1, const void* panel2, std::int16_t language, StringKind kind,
                        std::int16_t number) {
  thread_local std::vector<char> buffer(kStringBufferLength + 1, '\0');
  const StringRequest request = stringRequest(language, kind, number);
  // The buffer is kept from call to call on each thread. Emptying it first keeps the previous text
  // from being returned when the call writes nothing.
  buffer[0] = '\0';
  QV_GETSTRING(&request, buffer.data(), panel1, panel2);
  buffer[kStringBufferLength] = '\0';
  return std::string(untilNul(buffer.data(), kStringBufferLength));
}

std::string panelString(ProgramTrace&, const WindowContext& c, StringKind kind, std::int16_t number) {
  // The language comes from the globals, so without them there is no text to ask for and the
  // result is empty.
  if (c.cell == nullptr || c.globals == nullptr) return {};
  return displayText(c.p1, c.image, c.globals->LANGUAGE_INDEX, kind, number);
}

}  // namespace qv
