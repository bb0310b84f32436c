// The test windows, dialog and dialog templates of the user-interface wrapper cases.
#include "tests/runtime/winapi/ui/test_windows.h"

namespace qv::test::cases {
namespace {

// Both variables are shared by all windows of the test class and hold just the latest value.
// Nothing resets them between cases, so read them right after the call under test.
LPARAM userLParam = 0;
LPVOID creationData = nullptr;

// The procedure only notes WM_NCCREATE and still passes it on, because creation fails unless
// DefWindowProcA's nonzero answer is returned.
LRESULT CALLBACK testProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_NCCREATE) {
    // An MDI child's creation data comes inside the MDICREATESTRUCT.
    const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lp);
    creationData =
        cs->dwExStyle & WS_EX_MDICHILD
            ? reinterpret_cast<LPVOID>(static_cast<const MDICREATESTRUCTA*>(cs->lpCreateParams)->lParam)
            : cs->lpCreateParams;
  }
  // For example, 0x0405 is noted and answered with 99, while 0x0004 and registered messages from
  // 0xC000 up go to DefWindowProcA.
  if (m >= WM_USER && m < 0x8000) {
    userLParam = lp;
    return 99;
  }
  return DefWindowProcA(w, m, wp, lp);
}

INT_PTR CALLBACK testDialogProcedure(HWND, UINT m, WPARAM, LPARAM) {
  // TRUE for WM_INITDIALOG lets Windows set the first focus, and FALSE for the rest leaves the
  // message to the dialog manager.
  return m == WM_INITDIALOG;
}

// An extended dialog template, built field by field.
class TemplateWriter {
 public:
  void word(std::uint16_t w) {
    // The low byte goes first, so 0x1234 is stored as 34 12.
    bytes_.insert(bytes_.end(), {static_cast<unsigned char>(w), static_cast<unsigned char>(w >> 8)});
  }
  void dword(std::uint32_t d) {
    word(static_cast<std::uint16_t>(d));
    word(static_cast<std::uint16_t>(d >> 16));
  }
  // An empty string still writes its terminator, a single zero word.
  void text(const std::wstring& t) {
    for (wchar_t c : t) word(static_cast<std::uint16_t>(c));
    word(0);
  }
  // Each control must start on a 4-byte boundary. The test dialog's header ends at byte 54, so two
  // zero bytes move its first control to 56.
  void align() {
    while (bytes_.size() % 4) bytes_.push_back(0);
  }
  void header(DWORD style, std::uint16_t items, short x, short y, short cx, short cy,
              const std::wstring& title, const std::wstring& className = L"") {
    // Version 1 followed by 0xFFFF marks the extended layout. No font fields follow the title,
    // which fits a style without DS_SETFONT.
    word(1);
    word(0xFFFF);
    dword(0);  // help id
    dword(0);  // extended style
    dword(style);
    word(items);
    for (short v : {x, y, cx, cy}) word(static_cast<std::uint16_t>(v));
    word(0);  // no menu
    if (className.empty()) {
      word(0);  // the default dialog class
    } else {
      text(className);
    }
    text(title);
  }
  void item(DWORD style, short x, short y, short cx, short cy, DWORD id, std::uint16_t classAtom,
            const std::wstring& title) {
    align();
    dword(0);
    dword(0);
    dword(style | WS_CHILD | WS_VISIBLE);
    for (short v : {x, y, cx, cy}) word(static_cast<std::uint16_t>(v));
    dword(id);
    // 0xFFFF says that a class atom follows and not a class name.
    word(0xFFFF);
    word(classAtom);
    text(title);
    word(0);  // no creation data
  }
  std::vector<unsigned char> record() {
    // Zeros fill the rest of the record: the test dialog uses 260 bytes. A template longer than
    // 1052 bytes would be cut here.
    bytes_.resize(1052, 0);
    return bytes_;
  }

 private:
  std::vector<unsigned char> bytes_;
};

// These are the atoms Windows predefines for its own control classes.
constexpr std::uint16_t kButton = 0x0080, kEdit = 0x0081, kComboBox = 0x0085;

}  // namespace

const char* testClass() {
  // The static initializer registers the class on the first call only; registering the same name
  // again would fail.
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = testProcedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "QvUiTestWindow";
    RegisterClassA(&wc);
    return "QvUiTestWindow";
  }();
  return name;
}

HWND stage() {
  static HWND window = CreateWindowA(testClass(), "Stage", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                                     nullptr, GetModuleHandleA(nullptr), nullptr);
  // A child process of the test may have taken the foreground meanwhile.
  if (GetForegroundWindow() != window) SetForegroundWindow(window);
  // The wait lasts about two seconds at most, 200 rounds of 10 ms, and pumps so that the window
  // can handle its activation. The window is returned even if it never reached the foreground.
  for (int i = 0; i < 200 && GetForegroundWindow() != window; ++i) {
    pumpMessages();
    Sleep(10);
  }
  return window;
}

std::int32_t clientMiddle(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  // A client rectangle starts at 0,0, so half of right and bottom is the middle. A default
  // TestWindow at screen (100, 50) gives (200, 100), packed as 0x006400C8 with x in the low word.
  POINT middle{client.right / 2, client.bottom / 2};
  ClientToScreen(window, &middle);
  return static_cast<std::int32_t>(MAKELPARAM(middle.x, middle.y));
}

void pumpMessages() {
  MSG m;
  // The limit of 1000 ends the loop even if a window keeps producing messages, such as paint
  // messages that are never satisfied.
  for (int n = 0; n < 1000 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); ++n) DispatchMessageA(&m);
}

LPARAM lastUserLParam() {
  return userLParam;
}
LPVOID lastCreationData() {
  return creationData;
}

// For a child window the menu argument of CreateWindowExA carries the control id, hence the cast
// of id.
TestWindow::TestWindow(DWORD style, int x, int y, int width, int height, HWND parent, int id,
                       const char* className, const char* title)
    : window_(CreateWindowExA(0, className ? className : testClass(), title, style, x, y, width, height,
                              parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleA(nullptr), nullptr)) {}

TestWindow::~TestWindow() {
  // A case may already have destroyed the window through the entry under test.
  if (IsWindow(window_)) DestroyWindow(window_);
}

TestDialog::TestDialog() {
  TemplateWriter t;
  // The count 5 must match the number of item calls below, because Windows reads that many
  // controls from the template.
  t.header(WS_CHILD | WS_VISIBLE | DS_CONTROL, 5, 10, 10, 200, 120, L"Test dialog");
  t.item(BS_AUTOCHECKBOX, 5, 5, 60, 10, 101, kButton, L"Check");
  // WS_GROUP starts a group here, so the next radio button belongs with this one and checking
  // either clears the other.
  t.item(BS_AUTORADIOBUTTON | WS_GROUP, 5, 20, 60, 10, 102, kButton, L"One");
  t.item(BS_AUTORADIOBUTTON, 5, 35, 60, 10, 103, kButton, L"Two");
  t.item(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 5, 50, 100, 12, 104, kEdit, L"Seven!!");
  t.item(CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 5, 70, 100, 60, 105, kComboBox, L"");
  const std::vector<unsigned char> record = t.record();
  dialog_ =
      CreateDialogIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<LPCDLGTEMPLATEA>(record.data()),
                                 stage(), testDialogProcedure, 0);
}

TestDialog::~TestDialog() {
  if (IsWindow(dialog_)) DestroyWindow(dialog_);
}

std::vector<unsigned char> dialogTemplate(DWORD style, short x, short y, const std::wstring& title,
                                          const std::wstring& className) {
  TemplateWriter t;
  // Zero controls and a fixed size of 120 by 60 dialog units; the rest comes from the caller.
  t.header(style, 0, x, y, 120, 60, title, className);
  return t.record();
}

}  // namespace qv::test::cases
