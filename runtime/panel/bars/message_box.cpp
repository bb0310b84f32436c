// The message boxes a panel asks for through panel-1: the standard warning box and the custom box
// whose icon and buttons the two MESSAGE-DESTINATION characters choose, with its answer event.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/bars/status_cells.h"
#include "runtime/panel/own_queue_post.h"
#include "runtime/panel/panel_hooks.h"
#include "runtime/records/string_request.h"

namespace qv::bars {
namespace {

// Turns a panel's message request into a Windows message box and, for the custom box, its answer
// into an event. Main windows get a plain box that they own; panel windows go through a path that
// also flags the cell, handles popups and gives the focus back. The custom box takes icon and
// buttons from the two bytes of the destination field, so that field is decoded before the box and
// cleared only at the end. Both request functions leave it at zero.
constexpr std::size_t kBoxTextLength = 1023;  // texts go to the box X'00'-ended in 1024 bytes
constexpr std::int16_t kMainWindowAnswerKind = 7;

struct Answer {
  std::int32_t result;
  std::int16_t event;
};
constexpr Answer kAnswers[] = {
    {IDOK, EventId::kMessageBoxOk},         {IDCANCEL, EventId::kMessageBoxCancel},
    {IDABORT, EventId::kMessageBoxAbort},   {IDRETRY, EventId::kMessageBoxRetry},
    {IDIGNORE, EventId::kMessageBoxIgnore}, {IDYES, EventId::kMessageBoxYes},
    {IDNO, EventId::kMessageBoxNo},
};

// The copy also supplies the terminating NUL that a string_view lacks; a text of 1500 characters
// is cut to 1023.
std::string boxText(std::string_view text) {
  return std::string(text.substr(0, kBoxTextLength));
}

std::int32_t item(HWND window) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window));
}

// A box of a main window is owned by it and needs no other preparation.
std::int32_t plainBox(ProgramTrace& trace, std::int32_t owner, std::string_view text,
                      std::string_view caption, std::int32_t style) {
  const std::string t = boxText(text), c = boxText(caption);
  return win::messageBox(trace.block(), owner, t.c_str(), c.c_str(), style);
}

std::string errorCaption(const WindowContext& c) {
  return "Error/" + std::string(trimmed(textOf(c.cell->WC_PANEL_NAME)));
}

// The focus goes back to the control a modeless dialog had before the box; the post is repeated
// while the queue refuses it, a bounded number of times.
void refocusAfterBox(ProgramTrace& trace, WindowContext& c) {
  const WindowCell& cell = *c.cell;
  if (cell.WC_WINDOW_KIND != WindowKind::kModelessDialog || cell.WC_REFOCUS_CONTROL == 0) return;
  // TRUE as lParam makes WM_NEXTDLGCTL take wParam as a control's handle instead of a direction.
  // Going through the dialog manager also keeps the default button right, which a bare SetFocus
  // would not.
  postToOwnQueue(trace, c.item(), WM_NEXTDLGCTL, static_cast<std::int32_t>(cell.WC_REFOCUS_CONTROL), TRUE);
}

}  // namespace

std::int16_t answerEvent(std::int32_t boxResult) {
  for (const Answer& a : kAnswers) {
    if (a.result == boxResult) return a.event;
  }
  // This also covers a box that could not be shown, as MessageBox then returns 0, which the table
  // does not hold.
  return 0;
}

// Icon and button values occupy separate bits, so they combine with OR: '1' and '4' give
// MB_ICONWARNING | MB_YESNO, 0x30 | 0x04 = 0x34. An unknown icon character means no icon, an
// unknown button character a single OK.
std::int32_t customBoxStyle(char icon, char buttons) {
  std::int32_t style = 0;
  switch (icon) {
    case '0':
      style = MB_ICONINFORMATION;
      break;
    case '1':
      style = MB_ICONWARNING;
      break;
    case '2':
      style = MB_ICONQUESTION;
      break;
    case '3':
      style = MB_ICONERROR;
      break;
    default:
      break;
  }
  switch (buttons) {
    case '2':
      return style | MB_OKCANCEL;
    case '3':
      return style | MB_RETRYCANCEL;
    case '4':
      return style | MB_YESNO;
    case '5':
      return style | MB_YESNOCANCEL;
    case '6':
    case '7':
      return style | MB_ABORTRETRYIGNORE;
    default:
      return style | MB_OK;
  }
}

std::int32_t showMessageBox(ProgramTrace& trace, WindowContext& c, std::string_view text,
                            std::string_view caption, std::int32_t style) {
  trace.line("Displaying Message Box (internal)", TraceValue::text(caption.substr(0, 20)),
             TraceValue::text(text.substr(0, 20)));
  // The inactivation that the box causes is no event of the application's.
  c.cell->WC_FRESH_FLAG = 'C';
  const DebugBlock& b = trace.block();
  std::int32_t result = 0;
  // MessageBox disables only its owner. A popup's box is owned by the main window, so the popup
  // itself must be disabled by hand while the box is up.
  if (c.cell->WC_PANEL_TYPE == PanelType::kPopup) {
    const std::int32_t window = c.item();
    win::enableWindow(b, window, FALSE);
    result = plainBox(trace, c.globals->MAIN_HWND, text, caption, style);
    // Enabled again before it is activated, so that the popup can take input as soon as it is
    // active.
    win::enableWindow(b, window, TRUE);
    win::setActiveWindow(b, window);
  } else {
    result = plainBox(trace, item(c.window), text, caption, style);
  }
  // Must follow the box, since the focus can only go back once the box has closed.
  refocusAfterBox(trace, c);
  return result;
}

void standardMessageBox(ProgramTrace& trace, WindowContext& c, MessageOwner owner) {
  const std::string text(trimmed(textOf(c.p1->MESSAGE_TEXT)));
  if (isMainWindow(owner)) {
    plainBox(trace, c.item(), text, errorCaption(c), MB_ICONEXCLAMATION | MB_OK);
  } else {
    showMessageBox(trace, c, text, errorCaption(c), MB_ICONWARNING | MB_OK);
  }
  // Zero marks the request as done: the next updateMessage finds no destination and shows no box
  // again.
  c.p1->MESSAGE_DESTINATION = 0;
}

std::int16_t customMessageBox(ProgramTrace& trace, WindowContext& c, MessageOwner owner) {
  char choice[2];
  // Copied in memory order, so the first byte is the icon and the second the buttons whatever the
  // byte order of the number; the characters "14" give icon '1' and buttons '4'.
  std::memcpy(choice, &c.p1->MESSAGE_DESTINATION, sizeof choice);
  const std::int32_t style = customBoxStyle(choice[0], choice[1]);
  const std::string text(trimmed(textOf(c.p1->MESSAGE_TEXT)));
  const std::string caption = panelString(trace, c, StringKind::kExtraString, headerOf(c).P2_MSGBOX_EXTRA_STRNG);
  std::int16_t event = 0;
  if (isMainWindow(owner)) {
    event = answerEvent(plainBox(trace, c.item(), text, caption, style));
    trace.line("Custom MessageBox:         (Event) ", TraceValue::number(event));
    // The MDI frame's answer is written to its own event slot, with the frame as both windows of
    // the event; the single-document window reports through reportFrameEvent.
    if (owner == MessageOwner::MdiFrame) {
      const auto window = static_cast<std::int32_t>(c.cell->WC_HWND);
      writeEvent(trace, *c.cell, *c.globals, kMdiFrameSlot, SlotEvent{event, kMainWindowAnswerKind, window, window});
    } else {
      reportFrameEvent(trace, c, event, kMainWindowAnswerKind);
    }
  } else {
    // Only panel windows reset the bar colour here, before the box holds up this function until
    // the user answers.
    setBarColour(trace, c, CLR_DEFAULT);
    event = answerEvent(showMessageBox(trace, c, text, caption, style));
    postEvent(trace, c, event, EventKind::kMessageBoxAnswer);
  }
  c.p1->MESSAGE_DESTINATION = 0;
  return event;
}

}  // namespace qv::bars
