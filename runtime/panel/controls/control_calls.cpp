// The wrapper calls of the control code: one place that turns handles into items and back.
#include "runtime/panel/controls/control_calls.h"

#include <vector>

#include "runtime/entries/internal/win.h"
#include "runtime/panel/controls/control_windows.h"
#include "runtime/panel/own_queue_post.h"

namespace qv::controls {

namespace {
// Gives the control code short calls that add the trace's debug block and convert between window
// handles and 32-bit items. Access by dialog and identifier runs through dialogItem, which
// remembers the windows it has found; the text and check-mark functions build on it and do
// nothing, or return an empty text, when there is no such control. The rest hand their arguments
// straight to the matching wrapper.
constexpr std::int32_t kTextRoom = 32767;
}  // namespace

std::int32_t itemOf(HWND window) {
  return win::item(window);
}
HWND windowOf(std::int32_t item) {
  return win::handle<HWND>(item);
}

// For messages whose lparam is a plain value. One that passes a buffer or structure needs
// sendAddress, as a 32-bit lparam cannot hold a pointer in a 64-bit process.
std::int32_t send(ProgramTrace& trace, HWND window, std::int32_t message, std::int32_t wparam,
                  std::int32_t lparam) {
  return win::sendMessageByContent(trace.block(), window, message, wparam, lparam);
}

std::int32_t sendAddress(ProgramTrace& trace, HWND window, std::int32_t message, std::int32_t wparam,
                         void* lparam) {
  return win::sendMessage(trace.block(), window, message, wparam, lparam);
}

bool post(ProgramTrace& trace, HWND window, std::int32_t message, std::int32_t wparam, std::int32_t lparam) {
  return postToOwnQueue(trace, itemOf(window), message, wparam, lparam);
}

// A kept window is returned without asking Windows again, so the kept entry has to match the
// control that currently has this identifier.
HWND dialogItem(ProgramTrace& trace, HWND dialog, std::int32_t identifier) {
  if (const HWND kept = keptControlWindow(dialog, identifier)) return kept;
  const HWND control = win::getDlgItem(trace.block(), dialog, identifier);
  keepControlWindow(dialog, identifier, control);
  return control;
}

// The text of a dialog item goes through its kept window, as GetDlgItemText and SetDlgItemText
// would send it, without their search of the panel's children for each field.
std::string dialogItemText(ProgramTrace& trace, HWND dialog, std::int32_t identifier) {
  const HWND control = dialogItem(trace, dialog, identifier);
  if (control == nullptr) return {};
  // The buffer is allocated once per thread and reused; the caller gets its own copy, which later
  // calls do not change.
  thread_local std::vector<char> text(kTextRoom + 1, '\0');
  text[0] = '\0';
  // WM_GETTEXT takes a size that includes the closing NUL but returns a count without it, hence
  // the extra byte. A count outside 0 to 32767 is treated as an empty text.
  std::int32_t count = sendAddress(trace, control, WM_GETTEXT, kTextRoom + 1, text.data());
  if (count < 0 || count > kTextRoom) count = 0;
  return std::string(text.data(), static_cast<std::size_t>(count));
}

void setDialogItemText(ProgramTrace& trace, HWND dialog, std::int32_t identifier, const std::string& text) {
  const HWND control = dialogItem(trace, dialog, identifier);
  if (control == nullptr) return;
  win::setWindowText(trace.block(), control, text.c_str());
}

bool enabled(ProgramTrace& trace, HWND window) {
  return win::isWindowEnabled(trace.block(), window);
}

void enable(ProgramTrace& trace, HWND window, bool on) {
  win::enableWindow(trace.block(), window, on ? TRUE : FALSE);
}

bool visible(ProgramTrace& trace, HWND window) {
  return win::isWindowVisible(trace.block(), window);
}

void show(ProgramTrace& trace, HWND window, std::int32_t command) {
  win::showWindow(trace.block(), window, command);
}

std::int32_t windowLong(ProgramTrace& trace, HWND window, std::int32_t index) {
  return win::getWindowLong(trace.block(), window, index);
}

// Returns the previous value, as Windows does.
std::int32_t setWindowLong(ProgramTrace& trace, HWND window, std::int32_t index, std::int32_t value) {
  return win::setWindowLong(trace.block(), window, index, value);
}

// A null area means the whole client area; the background is erased as well.
void invalidate(ProgramTrace& trace, HWND window, const RECT* area) {
  win::invalidateRect(trace.block(), window, area, TRUE);
}

// CheckDlgButton and CheckRadioButton send BM_SETCHECK; through the kept windows, without
// CheckDlgButton's search of the panel's children for the button, nor CheckRadioButton's walk over
// every child window of the panel, each display.
void checkButton(ProgramTrace& trace, HWND dialog, std::int32_t identifier, std::int32_t state) {
  if (const HWND button = dialogItem(trace, dialog, identifier)) send(trace, button, BM_SETCHECK, state);
}

// Identifiers from first to last must belong to the group, since each one is set or cleared: 101
// to 103 with 102 checked clears 101 and 103. A `checked` outside the range clears them all.
void checkRadioGroup(ProgramTrace& trace, HWND dialog, std::int32_t first, std::int32_t last,
                     std::int32_t checked) {
  for (std::int32_t identifier = first; identifier <= last; ++identifier)
    checkButton(trace, dialog, identifier, identifier == checked ? BST_CHECKED : BST_UNCHECKED);
}

HWND nextTabItem(ProgramTrace& trace, HWND dialog, HWND control) {
  return win::getNextDlgTabItem(trace.block(), dialog, control, FALSE);
}

// Windows reports the focus only for the calling thread, so the result is null while another
// thread's window has it.
HWND focusWindow(ProgramTrace& trace) {
  return win::getFocus(trace.block());
}

std::int32_t controlId(ProgramTrace& trace, HWND window) {
  return win::getDlgCtrlId(trace.block(), window);
}

void beep(ProgramTrace& trace, std::int32_t type) {
  win::messageBeep(trace.block(), type);
}

}  // namespace qv::controls
