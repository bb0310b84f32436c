// The event slot's rules as the panel window writes it, and the answers the window gives in the
// form of its kind.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>

#include "runtime/panel/panel_hooks.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/private_messages.h"

namespace {

using qv::EventKind::kInternal;
using qv::EventKind::kMessageBoxAnswer;
using qv::EventKind::kPushButton;
using qv::EventKind::kSystem;

constexpr std::int32_t kThisWindow = 0x1234;

// The records one window posts through, filled with distinct numbers so a check can tell where a
// value came from. The context points at members of the same object, so a copy would still refer
// to the original's cell and globals.
struct Records {
  qv::RuntimeGlobalData globals{};
  qv::WindowCell cell{};
  qv::WindowContext context;
  qv::ProgramTrace trace{"PSTTEST", "101", QV_BUILD_STAMP};

  explicit Records(char kind = qv::WindowKind::kModelessDialog) {
    std::memcpy(cell.WC_PANEL_NAME, "PPOST   ", 8);
    cell.WC_CELL_NUMBER = 4;
    cell.WC_WORKING_SET = 2;
    cell.WC_WINDOW_KIND = kind;
    cell.WC_OWNER_HWND = 0x5678;
    context.window = reinterpret_cast<HWND>(static_cast<std::intptr_t>(kThisWindow));
    context.cell = &cell;
    context.globals = &globals;
  }
  qv::PendingEvent& slot() { return globals.PENDING_EVENT; }
};

struct PostCase {
  const char* what;
  std::int16_t waiting;  // event already in the slot; 0 for an empty slot
  std::int16_t id, kind;
  char fresh;
  std::int32_t activeWindow;
  std::int16_t expected;  // the slot's event afterwards; 0 for an empty slot
};

TEST(EventPosting, KeepsTheFirstEventExceptForAMessageBoxAnswer) {
  const PostCase cases[] = {
      {"an empty slot takes the event", 0, 8003, kSystem, ' ', kThisWindow, 8003},
      {"a full slot drops a second event", 1105, 8003, kSystem, ' ', kThisWindow, 1105},
      {"a full slot drops a push button too", 8003, 1105, kPushButton, ' ', kThisWindow, 8003},
      {"a message-box answer replaces the waiting event", 1105, 8055, kMessageBoxAnswer, ' ', kThisWindow,
       8055},
      {"a fresh window's inactivation is suppressed", 0, 8901, kInternal, 'C', kThisWindow, 0},
      {"the inactivation of a window that is not active is suppressed", 0, 8901, kInternal, ' ', 0x999, 0},
      {"the active window's inactivation is posted", 0, 8901, kInternal, ' ', kThisWindow, 8901},
      {"a fresh window posts other events", 0, 8903, kSystem, 'C', 0x999, 8903},
  };
  for (const PostCase& c : cases) {
    Records r;
    r.cell.WC_FRESH_FLAG = c.fresh;
    r.globals.ACTIVE_PANEL_HWND = c.activeWindow;
    if (c.waiting != 0) {
      // The numbers 0x42, 9 and 1 differ from this window's 0x1234, 4 and 2, so an event that is
      // only partly replaced shows up in the checks below.
      r.slot() = qv::PendingEvent{0x42, qv::PrivateMessage::kReturnEvent, c.waiting, kPushButton, 9, 1};
    }
    qv::postEvent(r.trace, r.context, c.id, c.kind);
    EXPECT_EQ(r.slot().EVENT_ID, c.expected) << c.what;
    // A MESSAGE of 0 marks an empty slot, so it has to agree with the event number in both
    // directions.
    EXPECT_EQ(r.slot().MESSAGE != 0, c.expected != 0) << c.what;
    EXPECT_EQ(r.cell.WC_FRESH_FLAG, ' ') << c.what << ": every attempt clears the flag";
    EXPECT_EQ(std::string(r.globals.LAST_EVENT_PANEL, 8), "PPOST   ") << c.what;
    EXPECT_EQ(std::string(r.globals.HELP_CONTROL_NUMBER, 4), "0000") << c.what;
    // Holds only where the new event was taken. In the second case 1105 stays and 8003 is dropped,
    // so these checks are passed over.
    if (c.expected == c.id) {
      EXPECT_EQ(r.slot().WINDOW, kThisWindow) << c.what;
      EXPECT_EQ(r.slot().MESSAGE, qv::PrivateMessage::kReturnEvent) << c.what;
      EXPECT_EQ(r.slot().EVENT_KIND, c.kind) << c.what;
      EXPECT_EQ(r.slot().CELL_NUMBER, 4) << c.what;
      EXPECT_EQ(r.slot().WORKING_SET, 2) << c.what;
    }
  }
}

TEST(EventPosting, APageReportsThroughItsSheet) {
  Records r(qv::WindowKind::kSheetPage);
  qv::postEvent(r.trace, r.context, 8020, kSystem);
  // The owner's handle from the cell, not 0x1234, the handle of the page itself.
  EXPECT_EQ(r.slot().WINDOW, 0x5678);
}

INT_PTR CALLBACK quietDialog(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG;
}

// A modeless dialog from a template in memory: the answers write its DWL_MSGRESULT.
HWND makeDialog() {
  // DLGTEMPLATE has to start on a DWORD boundary. It takes 18 bytes, and the zero words after it
  // stand for no menu, the default dialog class and no title. Without WS_VISIBLE the dialog stays
  // hidden.
  alignas(4) static WORD dialog[16] = {};
  auto* t = reinterpret_cast<DLGTEMPLATE*>(dialog);
  t->style = WS_POPUP;
  t->cx = 50;
  t->cy = 20;
  return CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t, nullptr, quietDialog, 0);
}

struct AnswerCase {
  char kind;
  qv::MessageAnswer (*answer)(qv::WindowContext&);
  LRESULT result, dialogResult;
};

// Binds the value 7, so that answerValue fits the one-parameter function pointer of the table.
qv::MessageAnswer answerSeven(qv::WindowContext& c) {
  return qv::answerValue(c, 7);
}

TEST(WindowAnswers, DialogsAnswerTrueAndLeaveTheValueInTheirResult) {
  // The dialog kinds return 1 whatever the answer and put the value in DWL_MSGRESULT. The panel
  // window kind returns the value itself, and its 99 is the number set before the call, left
  // untouched.
  const AnswerCase cases[] = {
      {qv::WindowKind::kModelessDialog, qv::answerZero, 1, 0},
      {qv::WindowKind::kModelessDialog, qv::answerTrue, 1, 1},
      {qv::WindowKind::kModelessDialog, answerSeven, 1, 7},
      {qv::WindowKind::kSheetPage, answerSeven, 1, 7},
      {qv::WindowKind::kPanelWindow, qv::answerZero, 0, 99},
      {qv::WindowKind::kPanelWindow, qv::answerTrue, 1, 99},
      {qv::WindowKind::kPanelWindow, answerSeven, 7, 99},
  };
  const HWND dialog = makeDialog();
  ASSERT_NE(dialog, nullptr);
  for (const AnswerCase& c : cases) {
    Records r(c.kind);
    // A real dialog replaces the invented handle, since DWL_MSGRESULT is kept in the window's
    // extra bytes. It serves the panel window cases as well: the form of the answer follows the
    // cell's kind, not the window.
    r.context.window = dialog;
    SetWindowLongA(dialog, DWL_MSGRESULT, 99);
    const qv::MessageAnswer a = c.answer(r.context);
    EXPECT_EQ(a.result, c.result) << c.kind;
    EXPECT_FALSE(a.toDefault) << c.kind;
    EXPECT_EQ(GetWindowLongA(dialog, DWL_MSGRESULT), c.dialogResult) << c.kind;
  }
  DestroyWindow(dialog);
}

}  // namespace
