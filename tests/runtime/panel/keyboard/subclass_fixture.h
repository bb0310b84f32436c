// A popup panel shown through the panel call whose controls the test makes itself, each put
// behind the control subclass as the panel window does; the panel window's WM_COMMAND and
// WM_NOTIFY messages are recorded on the way.
#pragma once

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/panel/panel_hooks.h"
#include "runtime/records/definition_view.h"
#include "tests/runtime/panel/keyboard/keyboard_panels.h"

namespace qv::test {

struct Notice {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  std::string text;  // the label of an end-of-label-edit notification; "<null>" for none
  bool hasText = false;
};

inline std::vector<Notice>& notices() {
  static std::vector<Notice> n;
  return n;
}

inline WNDPROC& panelProcedure() {
  static WNDPROC p = nullptr;
  return p;
}

inline LRESULT CALLBACK recordingPanel(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_COMMAND) notices().push_back({m, wp, lp, {}, false});
  if (m == WM_NOTIFY) {
    const auto* h = reinterpret_cast<const NMHDR*>(lp);
    Notice n{m, wp, static_cast<LPARAM>(h->code), {}, false};
    if (h->code == TVN_ENDLABELEDITA) {
      const char* t = reinterpret_cast<const NMTVDISPINFOA*>(lp)->item.pszText;
      n.hasText = t != nullptr;
      if (t != nullptr) n.text = t;
    } else if (h->code == LVN_ENDLABELEDITA) {
      const char* t = reinterpret_cast<const NMLVDISPINFOA*>(lp)->item.pszText;
      n.hasText = t != nullptr;
      if (t != nullptr) n.text = t;
    }
    notices().push_back(n);
  }
  return CallWindowProcA(panelProcedure(), w, m, wp, lp);
}

// The subclass notification codes the panel window received, in order.
inline std::vector<int> noticeCodes() {
  std::vector<int> codes;
  for (const Notice& n : notices()) {
    if (n.message == WM_COMMAND && HIWORD(n.wparam) >= 0x201 && HIWORD(n.wparam) <= 0x203)
      codes.push_back(HIWORD(n.wparam));
  }
  return codes;
}

class SubclassedPanel : public testing::Test {
 protected:
  std::optional<BoxReporter> boxes{std::in_place};
  TestPanel main = mainPanel("PSCMAIN");
  std::optional<TestPanel> panel;
  HWND dialog = nullptr;

  void SetUp() override {
    ASSERT_EQ(main.call(DisplayOption::kDisplayAndReturn), 0);
    notices().clear();
  }
  void TearDown() override {
    if (panel && IsWindow(dialog)) {
      SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(panelProcedure()));
      panel->call(DisplayOption::kClose);
    }
    if (IsWindow(main.window())) main.call(DisplayOption::kClose);
  }

  // Shows the panel; its controls are made by make().
  void show(builder::PanelBuilder& b) {
    b.title({"Panel fields"}).size(200, 120).style(WS_POPUP | WS_CAPTION | WS_SYSMENU);
    panel.emplace(b.build());
    panel->p1().WORKING_SET = 1;
    ASSERT_EQ(panel->call(DisplayOption::kDisplayAndReturn), 0);
    dialog = panel->window();
    // The controls the panel window made give way to the ones the case makes with make(), so
    // that the dialog finds those by their identifiers and no focus rests on a control of its own.
    const int count = reinterpret_cast<const PanelDefinitionHeader*>(cell().WC_PANEL_2)->P2_CONTROL_COUNT;
    for (int n = 1; n <= count; ++n) {
      if (const HWND made = GetDlgItem(dialog, 100 + n)) DestroyWindow(made);
    }
    globals().ACTIVE_CONTROL_HWND = 0;
    panelProcedure() = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(recordingPanel)));
    RuntimeGlobalData& g = globals();
    g.LOCALE_INFO.DECIMAL_SEPARATOR = '.';
    g.LOCALE_INFO.THOUSANDS_SEPARATOR = ',';
    g.LOCALE_INFO.DATE_SEPARATOR = '/';
    g.OVERTYPE_MODE = '\0';
    clearSlot();
  }

  WindowCell& cell() { return cellOf(dialog); }
  RuntimeGlobalData& globals() { return globalsOf(dialog); }
  PendingEvent& slot() { return globals().PENDING_EVENT; }
  void clearSlot() { slot() = PendingEvent{}; }
  ControlOffsetEntry* entry(int n) {
    return MutableDefinitionView::ofImage(reinterpret_cast<std::uint8_t*>(cell().WC_PANEL_2)).control(n);
  }
  unsigned char* attribute(int field) {
    const auto& h = *reinterpret_cast<const PanelDefinitionHeader*>(cell().WC_PANEL_2);
    return reinterpret_cast<unsigned char*>(panel->panel1.data()) +
           h.PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES + (field - 1) * 5;
  }
  std::string field(int n) {
    const ControlOffsetEntry* e = entry(n);
    return std::string(panel->panel4.data() + e->P2_C_DATA_POINTER - 1, e->P2_C_DATA_LENGTH);
  }

  // Control n of the panel, made as the panel window makes it and subclassed.
  HWND make(int n, const char* windowClass, DWORD style = 0) {
    const HWND w = CreateWindowExA(
        0, windowClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 5, 5 + 14 * n, 120, 12, dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + n)), GetModuleHandleA(nullptr), nullptr);
    static ProgramTrace trace("QVTEST", "1", QV_BUILD_STAMP);
    WindowContext c = enterWindow(trace, dialog, WM_NULL, 0, 0);
    ControlSite site;
    site.number = n;
    site.entry = entry(n);
    subclassControl(trace, c, w, site);
    leaveWindow(trace, c);
    return w;
  }

  // A status bar whose three parts are the cells of usages 3, 5 and 8.
  HWND statusBar() {
    const HWND bar = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, dialog,
                                     reinterpret_cast<HMENU>(9000), GetModuleHandleA(nullptr), nullptr);
    const int edges[3] = {60, 120, -1};
    SendMessageA(bar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges));
    cell().WC_STATUSBAR_HWND = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(bar));
    cell().WC_SB_SLOTS[1] = 1;
    cell().WC_SB_SLOTS[3] = 2;
    cell().WC_SB_SLOTS[6] = 3;
    return bar;
  }
};

inline std::string windowText(HWND w) {
  char text[512] = {};
  GetWindowTextA(w, text, sizeof text);
  return text;
}

inline std::string partText(HWND bar, int part) {
  char text[256] = {};
  SendMessageA(bar, SB_GETTEXTA, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text));
  return text;
}

inline void type(HWND w, const std::string& characters) {
  for (const char ch : characters) SendMessageA(w, WM_CHAR, static_cast<unsigned char>(ch), 1);
}

// What the dialog manager asks before it handles a key.
inline LRESULT dialogCode(HWND w, UINT message, WPARAM key, MSG* out = nullptr) {
  MSG m{w, message, key, 1, 0, {0, 0}};
  const LRESULT r = SendMessageA(w, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&m));
  if (out != nullptr) *out = m;
  return r;
}

inline bool nextControlPosted(HWND dialog) {
  MSG m;
  return PeekMessageA(&m, dialog, WM_NEXTDLGCTL, WM_NEXTDLGCTL, PM_REMOVE) != FALSE;
}

}  // namespace qv::test
