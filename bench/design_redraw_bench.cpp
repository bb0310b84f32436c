// A full redraw of the design window of the real QVEDIT.exe over a panel of 400 controls (labels and
// fields in a grid, all in view), against the same 400 windows (class, text, styles, places) as plain
// children of a plain window in a second process, redrawn the same way in the same run. Both are
// redrawn from this process (RedrawWindow with RDW_UPDATENOW waits for their threads' paints), so
// both pay the same cross-process messages. Then one drag step of the 400 controls, all marked, by
// two dialog units (the mouse moved, the step's move message posted to the pressed control),
// against the plain process moving its 400 children by as many pixels with MoveWindow and repaint;
// each ends when the last window has moved and its thread has painted (a round: a step right and
// one back). Prints the medians and the ratios (goal: at most 1.3 each). Last, a layer move of a
// label chosen in its context menu (the panel sorted again and the design window made anew with
// its 400 controls), against the plain process destroying its 400 children and making them again
// with CreateWindowEx (goal: at most 1.5 times); each ends when the last window is there and its
// thread has painted.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "bench/large_panel.h"
#include "editor/base/application_profile.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_status.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"

namespace {

using namespace qv;

constexpr int kControls = 400, kColumns = 20, kRounds = 21, kFirstId = 101;
constexpr const char* kPlainTitle = "Plain child windows";
constexpr UINT kRedraw = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;

// 20 controls to a row, labels and fields in turn, all in the design window's view.
bench::ControlPlace inRows(int i) { return {6 + 22 * (i % kColumns), 6 + 9 * (i / kColumns), 21, 8}; }

// A profile of the folder without the splash and the update check, chosen through the registry
// so that the editor starts without asking.
void chooseProfile(const std::string& folder) {
  const std::string path = folder + "REDRAW.INI";
  ApplicationProfile p;
  std::memset(&p, 0, sizeof p);
  QVE_PROF_INIT(&p);
  p.SUPPRESS_SPLASH = '1';
  p.PREVENT_UPDATE_CHECK = 'Y';
  std::memset(p.PANEL_SOURCE_DIRECTORY, 0, sizeof p.PANEL_SOURCE_DIRECTORY);
  std::memcpy(p.PANEL_SOURCE_DIRECTORY, folder.data(), folder.size());
  std::memset(p.COPYBOOK_EXTENSION, ' ', sizeof p.COPYBOOK_EXTENSION);
  std::memcpy(p.COPYBOOK_EXTENSION, "COB", 3);
  char item[kPathWidth] = {};
  std::memcpy(item, path.data(), path.size());
  QVE_PROF_WRITE(item, &p);
  test::clearEditorKey();
  test::setEditorValue("ProfileSettings", "ProfileName01", path);
  test::setEditorValue("ProfileSettings", "ProfileShow", "L" + test::today());
}

std::string classOf(HWND w) {
  char name[64] = {};
  GetClassNameA(w, name, sizeof name);
  return name;
}

BOOL CALLBACK collectDesign(HWND w, LPARAM found) {
  if (classOf(w) == "QV_11P") *reinterpret_cast<HWND*>(found) = w;
  return TRUE;
}

std::vector<HWND> childrenOf(HWND parent) {
  std::vector<HWND> found;
  for (HWND c = GetWindow(parent, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) found.push_back(c);
  return found;
}

// The plain window's own drag step: every child moved by wParam pixels, repainted; and its
// children destroyed and made again as they were first made.
constexpr UINT kPlainMove = WM_APP + 1, kPlainRemake = WM_APP + 2;

struct ChildSpec {
  DWORD exStyle, style;
  std::string className, text;
  RECT place;
  int id;
};
std::vector<ChildSpec>& plainSpecs() {
  static std::vector<ChildSpec> specs;
  return specs;
}

void makeChildren(HWND frame) {
  const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  for (const ChildSpec& c : plainSpecs()) {
    const RECT& r = c.place;
    const HWND made = CreateWindowExA(c.exStyle, c.className.c_str(), c.text.c_str(), c.style, r.left, r.top,
                                      r.right - r.left, r.bottom - r.top, frame,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), GetModuleHandleA(nullptr),
                                      nullptr);
    SendMessageA(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
}

LRESULT CALLBACK plainFrame(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  if (message == kPlainMove) {
    for (HWND c : childrenOf(w)) {
      RECT r{};
      GetWindowRect(c, &r);
      MapWindowPoints(nullptr, w, reinterpret_cast<POINT*>(&r), 2);
      MoveWindow(c, r.left + static_cast<int>(wparam), r.top, r.right - r.left, r.bottom - r.top, TRUE);
    }
    return 0;
  }
  if (message == kPlainRemake) {
    // As a window made anew: hidden while its children go and come, then shown.
    ShowWindow(w, SW_HIDE);
    for (HWND c : childrenOf(w)) DestroyWindow(c);
    makeChildren(w);
    ShowWindow(w, SW_SHOWNOACTIVATE);
    return 0;
  }
  return DefWindowProcA(w, message, wparam, lparam);
}

// The second process: a plain window at (x, y) whose client is the design window's, holding the
// design window's children made again as plain children; it runs until it is closed.
int plainProcess(HWND design, int x, int y) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = plainFrame;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.lpszClassName = "QvPlainFrame";
  RegisterClassA(&wc);
  RECT client{};
  GetClientRect(design, &client);
  RECT outer = client;
  AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
  const HWND frame = CreateWindowExA(0, wc.lpszClassName, kPlainTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, x, y,
                                     outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                     wc.hInstance, nullptr);
  for (HWND c : childrenOf(design)) {
    RECT r{};
    GetWindowRect(c, &r);
    MapWindowPoints(nullptr, design, reinterpret_cast<POINT*>(&r), 2);
    char text[256] = {};
    GetWindowTextA(c, text, sizeof text);
    plainSpecs().push_back({static_cast<DWORD>(GetWindowLongA(c, GWL_EXSTYLE)), static_cast<DWORD>(GetWindowLongA(c, GWL_STYLE)),
                            classOf(c), text, r, GetDlgCtrlID(c)});
  }
  makeChildren(frame);
  ShowWindow(frame, SW_SHOWNOACTIVATE);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}

// The popup menus of the process on the screen: the context menu and its open submenu.
int menusShown(DWORD process) {
  int n = 0;
  for (HWND w = FindWindowExA(nullptr, nullptr, "#32768", nullptr); w != nullptr; w = FindWindowExA(nullptr, w, "#32768", nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    n += owner == process && IsWindowVisible(w);
  }
  return n;
}

// The controls that lie wholly inside the window's client area.
int inView(HWND parent) {
  RECT client{};
  GetClientRect(parent, &client);
  int n = 0;
  POINT reach{};
  for (HWND c : childrenOf(parent)) {
    RECT r{};
    GetWindowRect(c, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    reach = {std::max(reach.x, r.right), std::max(reach.y, r.bottom)};
    n += IsWindowVisible(c) && r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom;
  }
  if (n < static_cast<int>(childrenOf(parent).size()))
    std::fprintf(stderr, "client %ld x %ld, controls reach %ld x %ld\n", client.right, client.bottom, reach.x, reach.y);
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--plain") == 0)
    return plainProcess(reinterpret_cast<HWND>(std::strtoul(argv[2], nullptr, 16)), std::atoi(argv[3]),
                        std::atoi(argv[4]));
  bench::Watchdog watchdog;
  const std::string folder = bench::benchFolder("qv-design-redraw-bench");
  if (generator::saveModel(*bench::largePanel(kControls, 1, folder, inRows)) != generator::kSaveDone) {
    std::printf("the panel's save failed\n");
    return 1;
  }
  DeleteFileA((folder + "PBENCH.TXT").c_str());
  chooseProfile(folder);

  test::EditorRun editor(folder + "PBENCH.COB");
  HWND main = nullptr, design = nullptr;
  if (!test::waitUntil([&] {
        main = editor.main(500);
        if (main != nullptr) EnumChildWindows(main, collectDesign, reinterpret_cast<LPARAM>(&design));
        return design != nullptr && GetDlgItem(design, kFirstId + kControls - 1) != nullptr;
      }, test::kEditorWait)) {
    std::printf("the editor showed no design window with the panel's %d controls\n", kControls);
    return 1;
  }
  // The editor above, the plain window below it: neither covers the other.
  SetWindowPos(main, nullptr, 0, 0, 1100, 520, SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageA(GetParent(design), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(design), 0);
  RedrawWindow(design, nullptr, nullptr, kRedraw);

  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  char line[MAX_PATH + 64];
  std::snprintf(line, sizeof line, "\"%s\" --plain %lx 0 525", self,
                static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(design)));
  STARTUPINFOA start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process)) {
    std::printf("the plain window's process did not start\n");
    return 1;
  }
  HWND plain = nullptr;
  test::waitUntil([&] {
    plain = test::windowOfProcess(process.dwProcessId, kPlainTitle);
    return plain != nullptr && childrenOf(plain).size() == childrenOf(design).size();
  }, test::kEditorWait);
  if (plain == nullptr) {
    std::printf("the plain window did not come\n");
    TerminateProcess(process.hProcess, 9);
    return 1;
  }
  RedrawWindow(plain, nullptr, nullptr, kRedraw);

  const auto t = bench::interleavedMedians(kRounds, {[&] { RedrawWindow(plain, nullptr, nullptr, kRedraw); },
                                                     [&] { RedrawWindow(design, nullptr, nullptr, kRedraw); }});
  // RDW_UPDATENOW returns once the windows' threads painted: nothing may be left to paint.
  for (HWND w : {plain, design}) {
    RedrawWindow(w, nullptr, nullptr, kRedraw);
    int unpainted = GetUpdateRect(w, nullptr, FALSE) ? 1 : 0;
    for (HWND c : childrenOf(w)) unpainted += GetUpdateRect(c, nullptr, FALSE) ? 1 : 0;
    if (unpainted > 0) std::fprintf(stderr, "%d windows were left to paint after a redraw\n", unpainted);
  }
  std::printf("Plain window, %zu plain children (%d in view), full redraw:  %.1f ms\n", childrenOf(plain).size(),
              inView(plain), t[0].seconds * 1000);
  std::printf("Design window, %zu surface controls (%d in view), full redraw: %.1f ms (%.2f times; goal at most 1.3)\n",
              childrenOf(design).size(), inView(design), t[1].seconds * 1000, t[1].ratio);

  // One drag step of all 400 controls, marked with Ctrl-clicks; the press holds the control under
  // the mouse, and each step goes two units right or back left.
  const HWND pressed = GetDlgItem(design, kFirstId);
  for (int n = 0; n < kControls; ++n) {
    const HWND c = GetDlgItem(design, kFirstId + n);
    PostMessageA(c, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(4, 4));
    PostMessageA(c, WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(4, 4));
  }
  RECT first{};
  GetWindowRect(pressed, &first);
  const HWND last = GetDlgItem(design, kFirstId + kControls - 1);
  const int baseX = static_cast<int>(std::lround((first.right - first.left) * 4.0 / 21));
  const int step = (2 * baseX + 2) / 4;  // two dialog units in pixels
  POINT at{first.left + 4, first.top + 4};
  const auto cursorThere = [&] { POINT p{}; GetCursorPos(&p); return p.x == at.x && p.y == at.y; };
  SetCursorPos(at.x, at.y);
  test::waitUntil(cursorThere, test::kEditorWait);
  PostMessageA(pressed, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  const auto leftOf = [](HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return r.left;
  };
  const auto designStep = [&](int direction) {
    const LONG before = leftOf(last);
    at.x += direction * step;
    SetCursorPos(at.x, at.y);
    // The editor reads the cursor when the move arrives; a move taken before the cursor is there
    // reads the old point and is no step at all.
    test::waitUntil(cursorThere, test::kEditorWait);
    PostMessageA(pressed, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(4, 4));
    test::waitUntil([&] { return leftOf(last) != before; }, test::kEditorWait);
    RedrawWindow(design, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  };
  const HWND plainLast = childrenOf(plain).back();
  const auto plainStep = [&](int direction) {
    const LONG before = leftOf(plainLast);
    PostMessageA(plain, kPlainMove, static_cast<WPARAM>(direction * step), 0);
    test::waitUntil([&] { return leftOf(plainLast) != before; }, test::kEditorWait);
    RedrawWindow(plain, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  };
  // A round is a step right and one back, for both: a plain child moved left copies its bits and
  // needs no repaint, one moved right partly under its neighbour does, so a round of one step
  // would time a cheap or a dear baseline by the round's parity. Times are per step.
  designStep(1), designStep(-1);  // the first steps take the marks' repaints with them
  auto d = bench::interleavedMedians(kRounds, {[&] { plainStep(1), plainStep(-1); },
                                               [&] { designStep(1), designStep(-1); }});
  for (bench::Timing& t : d) t.seconds /= 2;
  PostMessageA(pressed, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  std::printf("Plain window, %zu children moved by %d pixels with repaint: %.1f ms\n", childrenOf(plain).size(), step,
              d[0].seconds * 1000);
  std::printf("Design window, one drag step of %d marked controls:          %.1f ms (%.2f times; goal at most 1.3)\n",
              kControls, d[1].seconds * 1000, d[1].ratio);

  // A layer move of the label in front: its context menu opened, the Layer submenu by its mnemonic,
  // Send Back or Bring Forward in turn; the clock runs from the choice until the new design window
  // holds its last control and has painted.
  std::vector<double> plainTimes, layerTimes, layerRatios;
  bool layerDone = true;
  for (int round = 0; round < kRounds && layerDone; ++round) {
    LARGE_INTEGER a, b, c, e;
    QueryPerformanceCounter(&a);
    SendMessageA(plain, kPlainRemake, 0, 0);
    RedrawWindow(plain, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    QueryPerformanceCounter(&b);
    const HWND label = GetDlgItem(design, kFirstId);
    RECT r{};
    GetWindowRect(label, &r);
    PostMessageA(label, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(label), MAKELPARAM(r.left + 2, r.top + 2));
    layerDone = test::waitUntil([&] { return menusShown(editor.processId()) == 1; }, test::kEditorWait);
    HWND popup = test::popupMenu(editor.processId());
    PostMessageA(popup, WM_CHAR, 'l', 1);
    layerDone = layerDone && test::waitUntil([&] { return menusShown(editor.processId()) == 2; }, test::kEditorWait);
    if (round % 2 == 1) test::press(popup, VK_DOWN), test::press(popup, VK_DOWN);
    const HWND old = design;
    QueryPerformanceCounter(&c);
    test::press(popup, VK_RETURN);
    layerDone = layerDone && test::waitUntil([&] {
      HWND found = nullptr;
      EnumChildWindows(main, collectDesign, reinterpret_cast<LPARAM>(&found));
      if (found == nullptr || found == old || GetDlgItem(found, kFirstId + kControls - 1) == nullptr) return false;
      design = found;
      return true;
    }, test::kEditorWait);
    RedrawWindow(design, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    QueryPerformanceCounter(&e);
    plainTimes.push_back(bench::secondsBetween(a, b));
    layerTimes.push_back(bench::secondsBetween(c, e));
    layerRatios.push_back(bench::secondsBetween(c, e) / bench::secondsBetween(a, b));
  }
  if (!layerDone) {
    std::printf("the layer move did not make the design window anew\n");
  } else {
    std::printf("Plain window, %zu children destroyed and made with CreateWindowEx:  %.1f ms\n", childrenOf(plain).size(),
                bench::median(plainTimes) * 1000);
    std::printf("Design window, a layer move (sort, new window of %zu controls, %d in view): %.1f ms (%.2f times; goal at most 1.5)\n",
                childrenOf(design).size(), inView(design), bench::median(layerTimes) * 1000, bench::median(layerRatios));
  }

  PostMessageA(plain, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 9);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  editor.exitByMenu();
  return watchdog.report();
}
