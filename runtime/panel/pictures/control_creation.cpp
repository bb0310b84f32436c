// Creating a progress bar or picture control in the panel window: the window itself with the
// entry's font, and its tool tip.
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <algorithm>
#include <string>

#include "runtime/entries/win.h"
#include "runtime/panel/pictures/picture_parts.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/string_request.h"

namespace qv {
namespace {

// The font a control's entry names: 0 (or a number the panel has no font for) the window's own,
// n the handle of font n of the panel's font table.
std::int32_t entryFont(const WindowContext& c, const ControlOffsetEntry& entry) {
  const std::int32_t dialogFont = static_cast<std::int32_t>(c.cell->WC_DIALOG_FONT);
  const auto fonts = DefinitionView::ofImage(c.image).fonts();
  const std::size_t n = entry.P2_C_FONT_NUMBER;
  if (n == 0 || n > fonts.size()) return dialogFont;
  const FontEntry& font = fonts[n - 1];
  return font.FNT_HFONT != 0 ? static_cast<std::int32_t>(font.FNT_HFONT) : dialogFont;
}

// TOOLINFO as the tool-tip window takes it from the runtime: 44 bytes, without the reserved
// pointer of later versions.
constexpr std::int32_t kToolInfoSize = 44;

}  // namespace

std::int32_t handleItem(const void* handle) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(handle));
}

PixelBox pixelBox(const RECT& r) {
  return {r.left, r.top, r.right, r.bottom};
}

RECT clientRect(const PixelBox& box) {
  return {box.x, box.y, box.x + box.width, box.y + box.height};
}

HWND createPanelControl(ProgramTrace& trace, WindowContext& c, const ControlSite& site, const char* className,
                        DWORD style, DWORD exStyle) {
  const DebugBlock& b = trace.block();
  const PixelBox box = pixelBox(site.pixels);
  const HWND control = win::createWindowEx(b, exStyle, className, "", style, box.x, box.y, box.width, box.height,
                                           c.item(), entryIdentifier(site.number), c.globals->INSTANCE_HANDLE,
                                           nullptr);
  if (control == nullptr) return nullptr;
  win::sendMessageByContent(b, control, WM_SETFONT, entryFont(c, *site.entry), TRUE);
  return control;
}

void registerToolTip(ProgramTrace& trace, WindowContext& c, const ControlSite& site, HWND control) {
  if (control == nullptr || c.globals->TOOLTIP_HWND == 0) return;
  const std::string text = panelString(trace, c, StringKind::kFieldHelp, site.entry->P2_C_ATTRIB_NUMB);
  if (text.empty()) return;
  TOOLINFOA info{};
  info.cbSize = kToolInfoSize;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = c.window;
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.rect = clientRect(pixelBox(site.pixels));
  info.lpszText = LPSTR_TEXTCALLBACKA;
  trace.line("Register tooltip       (Text/hWnd) ", TraceValue::text(text),
             TraceValue::hex(handleItem(control)));
  win::sendMessage(trace.block(), c.globals->TOOLTIP_HWND, TTM_ADDTOOLA, 0, &info);
}

}  // namespace qv
