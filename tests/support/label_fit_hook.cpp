// label_fit.dll: the hook that labelMisfits puts on the thread of a window under test. On the
// registered message it measures, in that thread, the text of every label, button and group box
// below the window with the control's own font, and writes those that do not fit to a file of the
// test's naming: a font handle means nothing outside the process that made it.
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "tests/support/label_fit.h"

namespace {

// The part of a button's client width its text is given: the box or circle of a check box or
// radio button and the gap after it, a push button's edges, a group box's indents.
int textRoom(const std::string& cls, DWORD style, int width) {
  if (cls != "button") return width;
  const DWORD kind = style & BS_TYPEMASK;
  if (kind == BS_GROUPBOX) return width - 16;
  if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE ||
      kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON)
    return (style & BS_PUSHLIKE) ? width - 4 : width - 16;
  return width - 4;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

struct Walk {
  FILE* out;
};

BOOL CALLBACK measureOne(HWND w, LPARAM data) {
  auto& walk = *reinterpret_cast<Walk*>(data);
  char name[64] = {};
  GetClassNameA(w, name, sizeof name);
  const std::string cls = lower(name);
  const auto style = static_cast<DWORD>(GetWindowLongA(w, GWL_STYLE));
  if (cls != "static" && cls != "button") return TRUE;
  if (!IsWindowVisible(w)) return TRUE;
  if (cls == "static" && (style & SS_TYPEMASK) > SS_RIGHT && (style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP) return TRUE;
  if (cls == "button" && ((style & BS_TYPEMASK) == BS_OWNERDRAW || (style & (BS_BITMAP | BS_ICON)))) return TRUE;
  char text[512] = {};
  GetWindowTextA(w, text, sizeof text);
  if (text[0] == '\0') return TRUE;
  std::string shown = text;
  for (char& c : shown)
    if (c == '\r' || c == '\n') c = ' ';
  RECT client{};
  GetClientRect(w, &client);
  const int room = textRoom(cls, style, client.right);
  const bool wraps = (cls == "static" && (style & SS_TYPEMASK) <= SS_RIGHT) ||
                     (cls == "button" && (style & BS_MULTILINE));
  const HDC dc = GetDC(w);
  const auto font = reinterpret_cast<HFONT>(SendMessageA(w, WM_GETFONT, 0, 0));
  const HGDIOBJ old = SelectObject(dc, font);
  const UINT prefix = (cls == "static" && (style & SS_NOPREFIX)) ? DT_NOPREFIX : 0;
  RECT line{0, 0, 0, 0};
  DrawTextA(dc, text, -1, &line, DT_CALCRECT | DT_SINGLELINE | prefix);
  RECT wrapped{0, 0, room, 0};
  DrawTextA(dc, text, -1, &wrapped, DT_CALCRECT | DT_WORDBREAK | prefix);
  SelectObject(dc, old);
  ReleaseDC(w, dc);
  const bool fits = line.right <= room || (wraps && wrapped.bottom <= client.bottom && wrapped.right <= room);
  if (!fits) {
    LOGFONTA f{};
    GetObjectA(font, sizeof f, &f);
    std::fprintf(walk.out, "%s|%d|%d|%s %ldx%ld\n", shown.c_str(), static_cast<int>(line.right), room, f.lfFaceName,
                 static_cast<long>(f.lfHeight), static_cast<long>(f.lfWidth));
  }
  return TRUE;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK measureLabels(int code, WPARAM wparam, LPARAM lparam) {
  const auto* m = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && m->message == RegisterWindowMessageA(qv::test::kLabelFitMessage)) {
    const std::string path = qv::test::labelFitFile(GetCurrentProcessId());
    FILE* out = std::fopen(path.c_str(), "w");
    if (out != nullptr) {
      Walk walk{out};
      EnumChildWindows(m->hwnd, measureOne, reinterpret_cast<LPARAM>(&walk));
      std::fputs("end\n", out);
      std::fclose(out);
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}
