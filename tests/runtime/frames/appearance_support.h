// A panel window's records as the appearance and page routines reach them, made by hand: the
// definition image and panel-1 of a built panel, a RUNTIME-GLOBAL-DATA and a cell that name them.
#pragma once

#include <windows.h>

#include <cstring>
#include <vector>

#include "runtime/panel/window_context.h"
#include "tools/panelforge/panel_builder.h"

namespace qv::test {

struct HandMadeWindow {
  builder::BuiltPanel built;
  std::vector<char> panel1;
  std::vector<std::uint8_t> image;
  std::vector<char> panel4 = std::vector<char>(512, ' ');
  RuntimeGlobalData globals{};
  WindowClassData classData{};
  WindowCell cell{};

  explicit HandMadeWindow(builder::BuiltPanel b)
      : built(std::move(b)), panel1(built.panel1), image(built.image) {
    if (panel1.size() < 400) panel1.resize(400, '\0');
    for (int n = 0; n < 216; ++n) globals.GDI_OBJECT_TABLE[n] = 1000 + n;  // stands for brush n
    globals.SYSCOLOR_BRUSHES[SysColorBrush::kWindow] = 555;
    cell.WC_PANEL_1 = address(panel1.data());
    cell.WC_PANEL_2 = address(image.data());
    cell.WC_PANEL_4 = address(panel4.data());
    cell.WC_GLOBAL_DATA = address(&globals);
    cell.WC_CLASS_DATA = address(&classData);
    std::memcpy(cell.WC_PANEL_NAME, panel1.data(), 8);
  }

  static std::uint32_t address(const void* p) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p));
  }

  WindowContext context(HWND window) {
    WindowContext c;
    c.window = window;
    c.cell = &cell;
    c.globals = &globals;
    c.classData = &classData;
    c.p1 = reinterpret_cast<Panel1Fixed*>(panel1.data());
    c.image = image.data();
    return c;
  }

  PanelDefinitionHeader& header() { return *reinterpret_cast<PanelDefinitionHeader*>(image.data()); }
  unsigned char* attributes(int field) {
    return reinterpret_cast<unsigned char*>(panel1.data()) +
           header().PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES + (field - 1) * 5;
  }
  char& pageFlag(int page) { return panel1[kPanel1FixedLength + 2 + static_cast<std::size_t>(page - 1)]; }
};

}  // namespace qv::test
