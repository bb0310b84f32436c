// Panels for the display manager's tests: built with the panel builder, kept in areas that stay
// where they are while their windows are open, and called as an application calls QV32.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/entries.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/panel_areas.h"
#include "tests/support/box_watcher.h"
#include "tools/panelforge/panel_builder.h"
#include "tests/support/user_actions.h"

namespace qv::test {

struct TestPanel {
  std::vector<char> panel1, panel3, panel4;
  std::vector<std::uint8_t> panel2;

  TestPanel() = default;
  explicit TestPanel(const builder::BuiltPanel& built, bool packed = true)
      : panel1(built.panel1),
        panel3(built.panel3()),
        panel4(built.panel4()),
        panel2(packed ? built.packed() : built.image) {
    // Room for the fixed part at least, as every copybook declares it.
    if (panel1.size() < 400) panel1.resize(400, '\0');
  }

  Panel1Fixed& p1() { return *reinterpret_cast<Panel1Fixed*>(panel1.data()); }
  HWND window() { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(p1().HWND)); }
  MainPanelGlobals& globals() { return *reinterpret_cast<MainPanelGlobals*>(panel4.data()); }

  // One panel call with the given request; returns EVENT-ID.
  std::int16_t call(std::int16_t option) {
    p1().DISPLAY_OPTION = option;
    QV32(panel1.data(), panel2.data(), panel3.data(), panel4.data());
    return p1().EVENT_ID;
  }
};

// A main panel; several instances may run unless `singleInstance`.
inline TestPanel mainPanel(const std::string& name = "PMAIN", bool singleInstance = false,
                           std::uint32_t style = WS_OVERLAPPEDWINDOW) {
  builder::PanelBuilder b(PanelType::kMain, name);
  b.title({"Main " + name}).size(500, 400).style(style);
  TestPanel p(b.build());
  p.globals().MULTIPLE_INSTANCE = singleInstance ? 'N' : 'Y';
  p.p1().WIDTH = 500;
  p.p1().HEIGHT = 400;
  return p;
}

// A popup, base or other panel of the given type in a working set.
inline TestPanel childPanel(std::int16_t type, const std::string& name, std::int16_t workingSet = 1,
                            std::uint32_t style = WS_POPUP | WS_CAPTION | WS_SYSMENU, bool exactPosition = true) {
  builder::PanelBuilder b(type, name);
  b.title({"Panel " + name}).size(160, 90).style(style);
  if (exactPosition)
    b.adjust([](PanelDefinitionHeader& h) { h.P2_PRIVATE_STYLES |= PrivateStyle::kExactPosition; });
  TestPanel p(b.build());
  p.p1().WORKING_SET = workingSet;
  p.p1().X_POSITION = 20;
  p.p1().Y_POSITION = 20;
  p.p1().WIDTH = 160;
  p.p1().HEIGHT = 90;
  return p;
}

// The two menu switches of element n in the panel's panel-1.
inline char* menuSwitches(TestPanel& p, const builder::BuiltPanel& built, int n) {
  const DefinitionView image(std::span<const std::uint8_t>(built.image.data(), built.image.size()));
  const MenuElement* e = image.menuElement(n);
  return e == nullptr || e->P2_ME_SWITCH_PNTR <= 0
             ? nullptr
             : &p.panel1[static_cast<std::size_t>(e->P2_ME_SWITCH_PNTR - 1)];
}

inline bool windowEnabled(HWND w) {
  return IsWindowEnabled(w) != FALSE;
}

// One panel call that waits while the steps act; fails the case when the watchdog had to end it.
template <class Panel>
std::int16_t callWhileActing(Panel& panel, std::int16_t option, std::vector<UserStep> steps,
                             DWORD limitMs = 10000) {
  UserActions user(std::move(steps), limitMs);
  const std::int16_t event = panel.call(option);
  EXPECT_TRUE(user.finish()) << "the panel call did not return within " << limitMs << " ms";
  return event;
}

}  // namespace qv::test
