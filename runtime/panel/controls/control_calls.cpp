// The wrapper calls of the control code: one place that turns handles into items and back.
#include "runtime/panel/controls/control_calls.h"

#include <vector>

#include "runtime/entries.h"
#include "runtime/panel/own_queue_post.h"
#include "runtime/panel/controls/control_windows.h"

namespace qv::controls {

namespace {
constexpr std::int32_t kTextRoom = 32767;
}  // namespace

std::int32_t itemOf(HWND window) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window));
}
HWND windowOf(std::int32_t item) {
  return reinterpret_cast<HWND>(static_cast<std::intptr_t>(item));
}

std::int32_t send(ProgramTrace& trace, HWND window, std::int32_t message, std::int32_t wparam,
                  std::int32_t lparam) {
  const std::int32_t w = itemOf(window);
  std::int32_t result = 0;
  QX_SENDMESSAGEBYCONTENT(&trace.block(), &w, &message, &wparam, &lparam, &result);
  return result;
}

std::int32_t sendAddress(ProgramTrace& trace, HWND window, std::int32_t message, std::int32_t wparam,
                         void* lparam) {
  const std::int32_t w = itemOf(window);
  std::int32_t result = 0;
  QX_SENDMESSAGE(&trace.block(), &w, &message, &wparam, lparam, &result);
  return result;
}

bool post(ProgramTrace& trace, HWND window, std::int32_t message, std::int32_t wparam, std::int32_t lparam) {
  return postToOwnQueue(trace, itemOf(window), message, wparam, lparam);
}

HWND dialogItem(ProgramTrace& trace, HWND dialog, std::int32_t identifier) {
  if (const HWND kept = keptControlWindow(dialog, identifier)) return kept;
  const std::int32_t d = itemOf(dialog);
  std::int32_t result = 0;
  QX_GETDLGITEM(&trace.block(), &d, &identifier, &result);
  keepControlWindow(dialog, identifier, windowOf(result));
  return windowOf(result);
}

// The text of a dialog item goes through its kept window, as GetDlgItemText and SetDlgItemText
// would send it, without their search of the panel's children for each field.
std::string dialogItemText(ProgramTrace& trace, HWND dialog, std::int32_t identifier) {
  const HWND control = dialogItem(trace, dialog, identifier);
  if (control == nullptr) return {};
  thread_local std::vector<char> text(kTextRoom + 1, '\0');
  text[0] = '\0';
  std::int32_t count = sendAddress(trace, control, WM_GETTEXT, kTextRoom + 1, text.data());
  if (count < 0 || count > kTextRoom) count = 0;
  return std::string(text.data(), static_cast<std::size_t>(count));
}

void setDialogItemText(ProgramTrace& trace, HWND dialog, std::int32_t identifier, const std::string& text) {
  const HWND control = dialogItem(trace, dialog, identifier);
  if (control == nullptr) return;
  const std::int32_t w = itemOf(control);
  std::int32_t result = 0;
  QX_SETWINDOWTEXT(&trace.block(), &w, text.c_str(), &result);
}

bool enabled(ProgramTrace& trace, HWND window) {
  const std::int32_t w = itemOf(window);
  std::int32_t result = 0;
  QX_ISWINDOWENABLED(&trace.block(), &w, &result);
  return result != 0;
}

void enable(ProgramTrace& trace, HWND window, bool on) {
  const std::int32_t w = itemOf(window), flag = on ? TRUE : FALSE;
  std::int32_t result = 0;
  QX_ENABLEWINDOW(&trace.block(), &w, &flag, &result);
}

bool visible(ProgramTrace& trace, HWND window) {
  const std::int32_t w = itemOf(window);
  std::int32_t result = 0;
  QX_ISWINDOWVISIBLE(&trace.block(), &w, &result);
  return result != 0;
}

void show(ProgramTrace& trace, HWND window, std::int32_t command) {
  const std::int32_t w = itemOf(window);
  std::int32_t result = 0;
  QX_SHOWWINDOW(&trace.block(), &w, &command, &result);
}

std::int32_t windowLong(ProgramTrace& trace, HWND window, std::int32_t index) {
  const std::int32_t w = itemOf(window);
  std::int32_t result = 0;
  QX_GETWINDOWLONG(&trace.block(), &w, &index, &result);
  return result;
}

std::int32_t setWindowLong(ProgramTrace& trace, HWND window, std::int32_t index, std::int32_t value) {
  const std::int32_t w = itemOf(window);
  std::int32_t result = 0;
  QX_SETWINDOWLONG(&trace.block(), &w, &index, &value, &result);
  return result;
}

void invalidate(ProgramTrace& trace, HWND window) {
  const std::int32_t w = itemOf(window), erase = TRUE;
  std::int32_t result = 0;
  QX_INVALIDATERECT(&trace.block(), &w, nullptr, &erase, &result);
}

void checkButton(ProgramTrace& trace, HWND dialog, std::int32_t identifier, std::int32_t state) {
  const std::int32_t d = itemOf(dialog);
  std::int32_t result = 0;
  QX_CHECKDLGBUTTON(&trace.block(), &d, &identifier, &state, &result);
}

HWND nextTabItem(ProgramTrace& trace, HWND dialog, HWND control) {
  const std::int32_t d = itemOf(dialog), c = itemOf(control), previous = FALSE;
  std::int32_t result = 0;
  QX_GETNEXTDLGTABITEM(&trace.block(), &d, &c, &previous, &result);
  return windowOf(result);
}

HWND focusWindow(ProgramTrace& trace) {
  std::int32_t result = 0;
  QX_GETFOCUS(&trace.block(), &result);
  return windowOf(result);
}

std::int32_t controlId(ProgramTrace& trace, HWND window) {
  const std::int32_t w = itemOf(window);
  std::int32_t result = 0;
  QX_GETDLGCTRLID(&trace.block(), &w, &result);
  return result;
}

void beep(ProgramTrace& trace, std::int32_t type) {
  std::int32_t result = 0;
  QX_MESSAGEBEEP(&trace.block(), &type, &result);
}

}  // namespace qv::controls
