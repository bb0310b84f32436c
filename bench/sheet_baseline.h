// The baseline of the sheets' first-display benchmarks: a property sheet of the same pages and
// controls as a described panel, made by PropertySheet from dialog templates built in memory, every
// page made at once as the runtime makes them, and ended once it is shown, painted and waiting.
#pragma once

#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "editor/model/control_types.h"
#include "editor/model/string_store.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/panel_definition.h"
#include "tests/support/message_count.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::bench {

// Waits on its own thread for the top-level window of the title, until it waits for the user and
// has nothing left to paint; then ends it with Cancel.
inline void endWhenShown(const char* title) {
  HWND w = nullptr;
  const DWORD start = GetTickCount();
  while ((w = FindWindowA(nullptr, title)) == nullptr || !IsWindowVisible(w)) {
    if (GetTickCount() - start > 20000) {
      std::printf("%s did not show\n", title);
      std::exit(4);
    }
    Sleep(0);
  }
  DWORD_PTR answer = 0;
  for (int k = 0; k < 100; ++k) {
    SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer);
    if (!GetUpdateRect(w, nullptr, FALSE)) break;
  }
  while (IsWindow(w)) {
    PostMessageA(w, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    Sleep(10);
  }
}

// A dialog template of one page: its controls in dialog units, in the order the panel has them.
class PageTemplate {
 public:
  PageTemplate(std::int32_t cx, std::int32_t cy) {
    DLGTEMPLATE t{};
    t.style = WS_CHILD | DS_SETFONT | WS_CAPTION;
    t.cx = static_cast<short>(cx);
    t.cy = static_cast<short>(cy);
    add(&t, sizeof t);
    word(0), word(0), word(0);  // no menu, the default class, no title
    word(8);
    text(L"MS Shell Dlg");
  }
  void control(const char* cls, const std::string& label, DWORD style, const model::ControlRecord& r, WORD id) {
    align();
    DLGITEMTEMPLATE i{};
    i.style = static_cast<DWORD>(style) | WS_CHILD | WS_VISIBLE;
    i.x = static_cast<short>(r.P2_C_X);
    i.y = static_cast<short>(r.P2_C_Y);
    i.cx = static_cast<short>(r.P2_C_CXDLGUNITS);
    i.cy = static_cast<short>(r.P2_C_CYDLGUNITS);
    i.id = id;
    add(&i, sizeof i);
    text(std::wstring(cls, cls + std::strlen(cls)).c_str());
    text(std::wstring(label.begin(), label.end()).c_str());
    word(0);
    ++reinterpret_cast<DLGTEMPLATE*>(bytes_.data())->cdit;
  }
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

 private:
  void add(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    bytes_.insert(bytes_.end(), b, b + n);
  }
  void word(WORD w) { add(&w, sizeof w); }
  void text(const wchar_t* s) { add(s, (wcslen(s) + 1) * sizeof(wchar_t)); }
  void align() {
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
  }
  std::vector<std::uint8_t> bytes_;
};

inline const char* classOf(int type) {
  switch (type) {
    case ControlType::kCheckBox:
    case ControlType::kRadioButton:
    case ControlType::kGroupBox:
    case model::kTypePushButton:
      return "BUTTON";
    case model::kTypeStaticText:
      return "STATIC";
    case model::kTypeListView:
      return WC_LISTVIEWA;
    case model::kTypeListBox:
      return "LISTBOX";
    default:
      return "EDIT";
  }
}

// The pages of a sheet's description as templates, each control of it in its place.
inline std::vector<PageTemplate> baselinePages(forge::PanelForge (*describe)()) {
  forge::PanelForge f = describe();
  model::PanelModel& m = f.model();
  std::vector<PageTemplate> pages;
  for (int p = 0; p < m.header.P2_PAGE_COUNT; ++p) pages.emplace_back(m.header.P2_MAX_WIDTH, m.header.P2_MAX_HEIGHT);
  for (int c = 1; c <= m.header.P2_CONTROL_COUNT; ++c) {
    const model::ControlRecord& r = m.controls.CONTROLS[c - 1];
    if (r.P2_C_PSPAGEID < 1 || r.P2_C_PSPAGEID > pages.size()) continue;
    const std::string label = model::stringText(m.header, m.strings, m.pool, model::kClassLabel, c);
    pages[r.P2_C_PSPAGEID - 1].control(classOf(r.P2_C_CONTROL_TYPE), label, static_cast<DWORD>(r.P2_C_STYLE) & ~WS_DISABLED,
                                       r, static_cast<WORD>(100 + c));
  }
  return pages;
}

inline INT_PTR CALLBACK pageProcedure(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// The templates' sheet under `title`, every page made with it and run by `procedure`, until
// endWhenShown ends it.
inline void showBaseline(const std::vector<PageTemplate>& templates, const char* title, DLGPROC procedure = pageProcedure) {
  std::vector<PROPSHEETPAGEA> pages;
  for (const PageTemplate& t : templates) {
    PROPSHEETPAGEA p{};
    p.dwSize = sizeof p;
    p.dwFlags = PSP_DLGINDIRECT | PSP_PREMATURE;  // every page made with the sheet, as the runtime makes them
    p.pResource = t.get();
    p.pfnDlgProc = procedure;
    pages.push_back(p);
  }
  PROPSHEETHEADERA h{};
  h.dwSize = sizeof h;
  h.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW;
  h.pszCaption = title;
  h.nPages = static_cast<UINT>(pages.size());
  h.ppsp = pages.data();
  std::thread ender(endWhenShown, title);
  PropertySheetA(&h);
  ender.join();
}

// The paint messages of one showing (WM_PAINT, WM_NCPAINT and WM_ERASEBKGND), printed by the class of
// the windows that took them.
template <class Work>
void printPaints(const char* label, Work&& work) {
  test::PaintTally all;
  std::string classes;
  {
    test::MessageCount count;
    work();
    all = count.paints();
    for (const auto& [name, t] : count.paintsByWindowClass())
      classes += " " + name + " " + std::to_string(t.total());
  }
  std::printf("%s: %d paint messages (%d WM_PAINT):%s\n", label, all.total(), all.paints, classes.c_str());
}

}  // namespace qv::bench
