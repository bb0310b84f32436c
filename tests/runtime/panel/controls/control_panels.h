// Popup panels with controls for the control tests: built with the panel builder, shown with
// "display and return" next to a main window, with the user's actions as messages and keys.
#pragma once

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/records/definition_view.h"
#include "tests/support/display_panels.h"

namespace qv::test {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kEditStyle = kChild | WS_BORDER | ES_AUTOHSCROLL;

// Lets the window's messages run for a while (posted focus moves, fills, notifications).
inline void pump(DWORD ms = 60) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  MSG m;
  while (std::chrono::steady_clock::now() < end) {
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    Sleep(5);
  }
}

inline std::string textOf(HWND w) {
  char text[512] = {};
  GetWindowTextA(w, text, sizeof text);
  return text;
}

class Popup {
 public:
  // `adjust` may change the built panel before the areas are made from it.
  explicit Popup(const builder::PanelBuilder& b, void (*adjust)(builder::BuiltPanel&) = nullptr)
      : built_(adjusted(b.build(), adjust)), panel_(built_) {
    panel_.p1().WORKING_SET = 1;
    panel_.p1().X_POSITION = 40;
    panel_.p1().Y_POSITION = 40;
  }
  TestPanel& panel() { return panel_; }
  HWND window() { return panel_.window(); }
  HWND show() {
    panel_.call(DisplayOption::kDisplayAndReturn);
    pump();
    return window();
  }
  HWND control(int n) { return GetDlgItem(window(), 100 + n); }
  const ControlOffsetEntry& entry(int n) const {
    return *DefinitionView(std::span<const std::uint8_t>(built_.image)).control(n);
  }
  // The field of control n in panel-4, and its attribute bytes in panel-1.
  char* field(int n) { return panel_.panel4.data() + entry(n).P2_C_DATA_POINTER - 1; }
  std::string fieldText(int n) { return std::string(field(n), entry(n).P2_C_DATA_LENGTH); }
  void setField(int n, std::string_view value) {
    std::string v(value);
    v.resize(entry(n).P2_C_DATA_LENGTH, ' ');
    std::memcpy(field(n), v.data(), v.size());
  }
  char* attributes(int n) {
    return panel_.panel1.data() + built_.header().PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES +
           5 * (entry(n).P2_C_ATTRIB_NUMB - 1);
  }
  // The first menu switch of menu element e in panel-1.
  char* menuSwitch(int e) {
    const auto* m = DefinitionView(std::span<const std::uint8_t>(built_.image)).menuElement(e);
    return panel_.panel1.data() + m->P2_ME_SWITCH_PNTR - 1;
  }
  // Slot i (1-based) of control n's list block: its selection flag and its item bytes.
  char& selection(int n, int i) { return panel_.panel3[listAt(n) + 1 + static_cast<std::size_t>(i)]; }
  char* item(int n, int i) {
    const ListHeader& h = header(n);
    return panel_.panel3.data() + listAt(n) + 2 + h.LIST_MAX_ITEMS +
           static_cast<std::size_t>(i - 1) * h.LIST_ITEM_SIZE;
  }
  void setItem(int n, int i, std::string_view value) { std::memcpy(item(n, i), value.data(), value.size()); }
  // The application shows the open panel again.
  void update() {
    SendMessageA(window(), 0x617, 0, 0);
    pump();
  }

 private:
  static builder::BuiltPanel adjusted(builder::BuiltPanel built, void (*adjust)(builder::BuiltPanel&)) {
    if (adjust != nullptr) adjust(built);
    return built;
  }
  const ListHeader& header(int n) const {
    return *reinterpret_cast<const ListHeader*>(built_.image.data() +
                                                built_.header().PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS +
                                                entry(n).P2_C_CTRL_OFFSET);
  }
  std::size_t listAt(int n) const { return static_cast<std::size_t>(header(n).LIST_OFFSET); }
  builder::BuiltPanel built_;
  TestPanel panel_;
};

inline builder::PanelBuilder popupBuilder(const char* name = "PCTRL") {
  builder::PanelBuilder b(PanelType::kPopup, name);
  b.title({"Controls"}).size(240, 160).style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  return b;
}

// The user activates the panel and moves the focus from one control to another.
inline void moveFocus(HWND dialog, HWND from, HWND to) {
  SetForegroundWindow(dialog);
  SetFocus(from);
  pump(30);
  SetFocus(to);
  pump();
}

// Types over an edit's text (as a paste does) and leaves the field.
inline void typeAndLeave(HWND dialog, HWND edit, const std::string& text, HWND next) {
  SetForegroundWindow(dialog);
  SetFocus(edit);
  pump(30);
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  SetFocus(next);
  pump();
}

// A key pressed and released on the foreground window.
inline void press(HWND dialog, HWND control, BYTE key) {
  SetForegroundWindow(dialog);
  SetFocus(control);
  pump(30);
  keybd_event(key, 0, 0, 0);
  keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
  pump(120);
}

}  // namespace qv::test
