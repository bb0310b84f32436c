// The panel window procedure on a standard panel window (kind '4') whose records this test keeps
// itself: the cell found at creation, the answers by kind, activation and the close box.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <vector>

#include "runtime/entries.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/private_messages.h"
#include "runtime/records/runtime_globals.h"
#include "runtime/records/window_cell.h"
#include "tools/panelforge/panel_builder.h"

namespace {

namespace EV = qv::EventId;

// A panel's areas and the records a window of it reaches through its cell.
struct OwnRecords {
  // Declared first because the areas below are initialised from it, and members are initialised in
  // the order of their declaration.
  qv::builder::BuiltPanel built;
  std::vector<char> panel1, panel3, panel4;
  std::vector<std::uint8_t> panel2;
  qv::RuntimeGlobalData globals{};
  qv::WindowClassData classData{};
  qv::WindowCell cell{};
  // The cell's address as a 32-bit number. Window creation passes a pointer to this item, and the
  // window keeps the item's value as its user data.
  std::uint32_t cellItem = 0;

  OwnRecords()
      : built(qv::builder::PanelBuilder(qv::PanelType::kPopup, "POWN").title({"Own"}).size(100, 60).build()),
        panel1(built.panel1),
        panel3(built.panel3()),
        panel4(built.panel4()),
        panel2(built.image) {
    // Has to come before the addresses are taken: growing a vector can move its storage, and the
    // cell would keep the old place. For the same reason none of the areas may be resized after
    // this constructor.
    panel1.resize(400, '\0');
    std::memcpy(cell.WC_PANEL_NAME, "POWN    ", 8);
    cell.WC_CELL_NUMBER = 3;
    cell.WC_WORKING_SET = 2;
    cell.WC_PANEL_TYPE = qv::PanelType::kPopup;
    cell.WC_CLASS_DATA = address(&classData);
    cell.WC_GLOBAL_DATA = address(&globals);
    cell.WC_PANEL_1 = address(panel1.data());
    cell.WC_PANEL_2 = address(panel2.data());
    cell.WC_PANEL_3 = address(panel3.data());
    cell.WC_PANEL_4 = address(panel4.data());
    cell.WC_PANEL_4_LENGTH = static_cast<std::int32_t>(panel4.size());
    cellItem = address(&cell);
  }
  // The records hold addresses in 32 bits, so an address survives this cast only in a process with
  // 32-bit pointers.
  static std::uint32_t address(const void* p) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p));
  }
  qv::Panel1Fixed& p1() { return *reinterpret_cast<qv::Panel1Fixed*>(panel1.data()); }
};

const char* panelWindowClass() {
  // Registered once for the whole process, since a second class of the same name would be refused.
  // A failure gives null, at which SetUp stops the test.
  static const bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = QV_20P;
    // The extra bytes per window that the system's dialog handling expects when a program
    // registers the class itself.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QVOWN20P";
    return RegisterClassA(&wc) != 0;
  }();
  return registered ? "QVOWN20P" : nullptr;
}

class StandardPanelWindow : public testing::Test {
 protected:
  // Lives until after TearDown, so the messages of the window's destruction still reach a live
  // cell.
  std::unique_ptr<OwnRecords> r = std::make_unique<OwnRecords>();
  HWND window = nullptr;
  void SetUp() override {
    ASSERT_NE(panelWindowClass(), nullptr);
    window = CreateWindowExA(0, panelWindowClass(), "Own", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 10, 10,
                             200, 120, nullptr, nullptr, GetModuleHandleA(nullptr), &r->cellItem);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    // The cancelled-window test has already destroyed its window by now.
    if (IsWindow(window)) DestroyWindow(window);
  }
  std::int32_t item() const { return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window)); }
};

TEST_F(StandardPanelWindow, FindsItsCellThroughTheCreationData) {
  EXPECT_EQ(r->cell.WC_WINDOW_KIND, qv::WindowKind::kPanelWindow);
  EXPECT_EQ(r->cell.WC_HWND, static_cast<std::uint32_t>(item()));
  EXPECT_EQ(static_cast<std::uint32_t>(GetWindowLongA(window, GWL_USERDATA)), r->cellItem);
  EXPECT_EQ(r->cell.WC_FRESH_FLAG, 'C');
  EXPECT_EQ(r->cell.WC_STATUSBAR_OWNER, 'M');
  EXPECT_EQ(std::string(r->classData.NESTING_COUNT, 2), "00") << "every call left again";
}

TEST_F(StandardPanelWindow, AnswersThatItHasNoDefaultButton) {
  EXPECT_EQ(SendMessageA(window, DM_GETDEFID, 0, 0), 0);
}

struct ActivationCase {
  std::int16_t set, before, after;
};

TEST_F(StandardPanelWindow, ActivationKeepsAnEventThatAnotherSetPreloaded) {
  // The event already in panel-1 stays only in the first case, set 2 with 1234. No event, the 8000
  // of the third case, or working set 0 lets the activation write its own event.
  const ActivationCase cases[] = {
      {2, 1234, 1234}, {2, 0, EV::kActivated}, {2, 8000, EV::kActivated}, {0, 1234, EV::kActivated}};
  for (const ActivationCase& c : cases) {
    r->cell.WC_WORKING_SET = c.set;
    r->p1().EVENT_ID = c.before;
    // Sent directly, so the test does not depend on which window the system holds active.
    SendMessageA(window, WM_NCACTIVATE, TRUE, 0);
    EXPECT_EQ(r->p1().EVENT_ID, c.after) << c.set << "/" << c.before;
    EXPECT_EQ(r->globals.ACTIVE_PANEL_HWND, item());
    EXPECT_EQ(std::string(r->globals.ACTIVATING_PANEL_NAME, 8), "POWN    ");
    EXPECT_EQ(r->globals.ACTIVATING_WORKING_SET, c.set);
  }
}

TEST_F(StandardPanelWindow, TheCloseBoxReportsOnlyForTheActivePanelWindow) {
  // A handle other than this window's, which makes this window an inactive one.
  r->globals.ACTIVE_PANEL_HWND = 0x4444;
  EXPECT_EQ(SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_EQ(r->globals.PENDING_EVENT.MESSAGE, 0) << "an inactive window's close waits";
  EXPECT_EQ(r->cell.WC_PENDING_CLOSE, EV::kCloseWindow);

  // The next panel update posts the waiting close once.
  SendMessageA(window, qv::PrivateMessage::kPanelUpdate, 0, 0);
  EXPECT_EQ(r->globals.PENDING_EVENT.EVENT_ID, EV::kCloseWindow);
  EXPECT_EQ(r->cell.WC_PENDING_CLOSE, 0);
  // Emptied by hand, since the test calls no display manager that would take the event; a close
  // posted a second time would fill the slot again.
  r->globals.PENDING_EVENT = {};
  SendMessageA(window, qv::PrivateMessage::kPanelUpdate, 0, 0);
  EXPECT_EQ(r->globals.PENDING_EVENT.MESSAGE, 0);

  r->globals.ACTIVE_PANEL_HWND = item();
  EXPECT_EQ(SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
  EXPECT_TRUE(IsWindow(window)) << "the application decides";
  const qv::PendingEvent& e = r->globals.PENDING_EVENT;
  EXPECT_EQ(e.WINDOW, item());
  EXPECT_EQ(e.MESSAGE, qv::PrivateMessage::kReturnEvent);
  EXPECT_EQ(e.EVENT_ID, EV::kCloseWindow);
  EXPECT_EQ(e.EVENT_KIND, qv::EventKind::kSystem);
  EXPECT_EQ(e.CELL_NUMBER, 3);
  EXPECT_EQ(e.WORKING_SET, 2);
}

TEST_F(StandardPanelWindow, HotEventsAreSwitchedByTheDisplayManager) {
  SendMessageA(window, qv::PrivateMessage::kDisableHot, 0, 0);
  EXPECT_EQ(r->cell.WC_STATE, '3');
  SendMessageA(window, qv::PrivateMessage::kEnableHot, 0, 0);
  EXPECT_EQ(r->cell.WC_STATE, 'H');
}

TEST_F(StandardPanelWindow, ACancelledWindowReportsOnceAndIsLeftToTheDefault) {
  r->globals.PENDING_EVENT = qv::PendingEvent{1, qv::PrivateMessage::kReturnEvent, 1105, 5, 3, 2};
  // State 'I' turns into 'C' at the next message, which also posts the cancellation. WM_NULL asks
  // for nothing itself, so what changes comes from the state.
  r->cell.WC_STATE = 'I';
  SendMessageA(window, WM_NULL, 0, 0);
  EXPECT_EQ(r->cell.WC_STATE, 'C');
  const qv::PendingEvent& e = r->globals.PENDING_EVENT;
  EXPECT_EQ(e.MESSAGE, qv::PrivateMessage::kCancelWindow) << "the cancellation replaces the waiting event";
  EXPECT_EQ(e.EVENT_ID, 0);
  EXPECT_EQ(e.EVENT_KIND, qv::EventKind::kInternal);
  EXPECT_EQ(e.CELL_NUMBER, 3);
  // Active and with an empty slot, the window would post this close, as the close-box test shows,
  // so only state 'C' can hold it back.
  r->globals.ACTIVE_PANEL_HWND = item();
  r->globals.PENDING_EVENT = {};
  SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(r->globals.PENDING_EVENT.MESSAGE, 0) << "a cancelled window posts nothing more";
  DestroyWindow(window);
  EXPECT_EQ(r->cell.WC_DESTROYING, 'D') << "its teardown still runs";
}

}  // namespace
