// The box inspector's hook: boxes are read when they are activated, after their dialog has been
// set up, and answered by a posted click.
#include "tests/support/box_inspector.h"

#include <algorithm>
#include <utility>

#include "tests/support/window_names.h"

namespace qv::test {
namespace {

// Reads and answers the message boxes of one thread from inside a CBT hook. While a box is set up,
// focus changes go to noteFocus, which keeps the first button focused; on activation, inspect
// collects the layout into seen_ and posts the answering click. The static hook function reaches
// its object through this pointer, so a second inspector would take the first one's place.
BoxInspector* active = nullptr;

// System icons are shared, so loading one again gives the same handle and comparing handles is
// enough.
BoxIcon iconOf(HICON shown) {
  const std::pair<LPCSTR, BoxIcon> kIcons[] = {{IDI_ASTERISK, BoxIcon::Information},
                                               {IDI_EXCLAMATION, BoxIcon::Exclamation},
                                               {IDI_QUESTION, BoxIcon::Question},
                                               {IDI_HAND, BoxIcon::Stop}};
  if (!shown) return BoxIcon::None;
  for (const auto& [name, icon] : kIcons) {
    if (LoadIconA(nullptr, name) == shown) return icon;
  }
  return BoxIcon::Other;
}

// The left edge comes first in the pair so that plain sorting puts the buttons in screen order,
// whatever order they were enumerated in.
struct Controls {
  BoxLayout* layout;
  std::vector<std::pair<int, int>> buttons;  // left edge, id
};

BOOL CALLBACK readControl(HWND w, LPARAM param) {
  auto& c = *reinterpret_cast<Controls*>(param);
  // The box itself is not shown yet: the controls' own style says which of them it will show.
  if (!(GetWindowLongA(w, GWL_STYLE) & WS_VISIBLE)) return TRUE;
  const std::string cls = className(w);
  if (cls == "Button") {
    RECT r;
    GetWindowRect(w, &r);
    c.buttons.emplace_back(r.left, GetDlgCtrlID(w));
  } else if (cls == "Static" && (GetWindowLongA(w, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
    c.layout->icon = iconOf(reinterpret_cast<HICON>(SendMessageA(w, STM_GETICON, 0, 0)));
  } else if (cls == "Static") {
    const std::string t = windowText(w);
    // Several texts are joined by line breaks: "A" and "B" become "A\nB".
    if (!t.empty()) c.layout->text += (c.layout->text.empty() ? "" : "\n") + t;
  }
  return TRUE;
}

struct ThreadWindows {
  HWND box;
  bool disabled = false;
};

BOOL CALLBACK noteDisabled(HWND w, LPARAM param) {
  auto& t = *reinterpret_cast<ThreadWindows*>(param);
  // The box itself is left out; a disabled visible window beside it shows that the box blocks the
  // thread's other windows.
  if (w != t.box && IsWindowVisible(w) && !IsWindowEnabled(w)) t.disabled = true;
  return TRUE;
}

}  // namespace

BoxInspector::BoxInspector(int button) : button_(button) {
  // Set before the hook is installed, so its first call already finds the object.
  active = this;
  hook_ = SetWindowsHookExA(WH_CBT, hook, nullptr, GetCurrentThreadId());
}

BoxInspector::~BoxInspector() {
  if (hook_) UnhookWindowsHookEx(hook_);
  active = nullptr;
}

LRESULT CALLBACK BoxInspector::hook(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE && active) active->inspect(reinterpret_cast<HWND>(wparam));
  if (code == HCBT_SETFOCUS && active) active->noteFocus(reinterpret_cast<HWND>(wparam));
  // The next hook's result is passed on, because a nonzero return would forbid the activation or
  // focus change.
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

void BoxInspector::inspect(HWND box) {
  if (className(box) != "#32770") return;
  // Windows can give a destroyed box's handle to a new one, which would then be taken for answered
  // and left open.
  std::erase_if(answered_, [](HWND w) { return !IsWindow(w); });
  if (std::find(answered_.begin(), answered_.end(), box) != answered_.end()) return;
  answered_.push_back(box);

  BoxLayout layout;
  layout.caption = windowText(box);
  Controls controls{&layout, {}};
  EnumChildWindows(box, readControl, reinterpret_cast<LPARAM>(&controls));
  std::sort(controls.buttons.begin(), controls.buttons.end());
  for (const auto& [left, id] : controls.buttons) layout.buttons.push_back(id);
  const auto focused = firstFocus_.find(box);
  // A box whose focus went to no button keeps defaultButton at 0.
  if (focused != firstFocus_.end()) layout.defaultButton = focused->second;
  firstFocus_.clear();
  layout.topmost = (GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  ThreadWindows others{box};
  EnumThreadWindows(GetCurrentThreadId(), noteDisabled, reinterpret_cast<LPARAM>(&others));
  layout.threadWindowsDisabled = others.disabled;
  seen_.push_back(layout);

  const bool offered =
      std::find(layout.buttons.begin(), layout.buttons.end(), button_) != layout.buttons.end();
  // With IDOK wanted, a Yes/No box is answered with its leftmost button, Yes; a box without
  // buttons gets IDCANCEL.
  const int id = offered ? button_ : (layout.buttons.empty() ? IDCANCEL : layout.buttons.front());
  // Posted because the box is still being activated; its own message loop takes the click
  // afterwards.
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
}

// The box gives the keyboard to its default button while it is set up, before it is active.
void BoxInspector::noteFocus(HWND control) {
  const HWND box = GetParent(control);
  if (!box || className(control) != "Button" || className(box) != "#32770") return;
  // Later focus moves do not replace the first entry.
  if (!firstFocus_.count(box)) firstFocus_[box] = GetDlgCtrlID(control);
}

}  // namespace qv::test
