// The selection and grouping commands on the real QVEDIT.exe with the display's real mouse: the
// rubber band (a control partly inside, one on its very edges, Ctrl keeping the marks, another
// page of a sheet), radio groups, bind numbers, locks, Edit Selected Field(s) stopping at eleven
// and Select All on the page shown; each group's saved copybook compiles and reads back.
#include <gtest/gtest.h>
#include <windows.h>
#include <prsht.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/control_records.h"
#include "editor/model/panel_model.h"
#include "editor/model/reader/copybook_load.h"
#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/surface_input.h"
#include "tests/editor/design/surface_session.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/support/copybook_proof.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {
namespace {

const std::map<std::string, std::string> kTraced = {{"QVE-EDIT", "9F"}, {"QV_11P", "9F"}, {"QV_11S", "9F"}};
constexpr std::int16_t kSave = 354, kSelectAll = 34, kAssignGroup = 41, kLock = 347, kBind = 349,
                       kEditSelected = 419;
constexpr std::int32_t kTabStop = WS_TABSTOP;

const CopybookProof& proof() {
  static const CopybookProof p("selection_qvedit");
  return p;
}

// The controls of the selection panel by number (window ids 100 + the number), in dialog units.
enum Control {
  kPart = 1, kEdge, kKept, kAdded, kR1, kR2, kR3, kR4, kE1, kE2, kBox, kInBox1, kInBox2, kWide, kFill1, kFill2,
  kControls = kFill2
};
struct Du {
  int x, y, cx, cy;
};
const std::map<int, Du> kPlaces = {
    {kPart, {16, 16, 40, 10}},   {kEdge, {70, 16, 40, 16}},   {kKept, {130, 16, 30, 10}},  {kAdded, {180, 16, 40, 16}},
    {kR1, {20, 60, 50, 10}},     {kR2, {80, 60, 50, 10}},     {kR3, {20, 76, 50, 10}},     {kR4, {80, 76, 50, 10}},
    // Both 125 units from the panel's corner: 75, 100 and 35, 120.
    {kE1, {75, 100, 40, 10}},    {kE2, {35, 120, 40, 10}},    {kBox, {180, 100, 100, 70}}, {kInBox1, {190, 118, 60, 10}},
    {kInBox2, {190, 140, 60, 10}}, {kWide, {10, 190, 200, 16}}, {kFill1, {230, 190, 30, 10}}, {kFill2, {265, 190, 30, 10}},
};

void writeSelectionPanel(const std::string& folder) {
  forge::PanelForge f(PanelType::kPopup, "PSELECT", "Selection");
  const auto at = [](int n) {
    const Du d = kPlaces.at(n);
    return forge::Place{d.x, d.y, d.cx, d.cy};
  };
  f.staticText(at(kPart), "Part");
  f.staticText(at(kEdge), "Edge");
  f.staticText(at(kKept), "Kept");
  f.staticText(at(kAdded), "Added");
  for (int n = kR1; n <= kE2; ++n)
    f.radioButton(n - kR1 + 1, at(n), "KIND-" + std::to_string(n), "Kind " + std::to_string(n), n);
  f.groupBox(at(kBox), "Box");
  f.checkBox(7, at(kInBox1), "IN-BOX", "Inside");
  f.staticText(at(kInBox2), "Inside too");
  f.staticText(at(kWide), "Wide");
  f.staticText(at(kFill1), "F1");
  f.staticText(at(kFill2), "F2");
  f.size(300, 220);
  saveFixture(folder, f);
  DeleteFileA((folder + "PSELECT.TXT").c_str());
}

// A menu command given once: it is taken when the controller traced it.
bool command(EditorRun& editor, std::int16_t event) {
  const EventLogCursor c;
  return editor.choose(event, [&] { return commandTaken(c, event); });
}

// The surface and its base units, measured on a control of known size.
struct Surface {
  HWND main = nullptr, design = nullptr;
  POINT units{};
  int px(int du) const { return nearestOf(du, units.x, 4); }
  int py(int du) const { return nearestOf(du, units.y, 8); }
  int ux(int px) const { return nearestOf(px, 4, units.x); }
  int uy(int px) const { return nearestOf(px, 8, units.y); }
  POINT scrolled{};  // how far the surface is scrolled, in pixels
  // A point of the panel in dialog units as a point of the surface's client area.
  POINT at(int x, int y) const { return {px(x) - scrolled.x, py(y) - scrolled.y}; }
};

bool measured(Surface& s, HWND surface, int n) {
  RECT r{};
  GetWindowRect(GetDlgItem(surface, 100 + n), &r);
  const Du d = kPlaces.at(n);
  s.units = {nearestOf(r.right - r.left, 4, d.cx), nearestOf(r.bottom - r.top, 8, d.cy)};
  return s.units.x > 0 && s.units.y > 0;
}

bool shown(EditorRun& editor, Surface& s) {
  if ((s.design = designInView(editor, s.main, 100 + kControls)) == nullptr) return false;
  if (!measured(s, s.design, kWide)) return false;
  // A first press on the surface makes the design window the active one, as the user's first
  // click does; a band that small marks nothing.
  const EventLogCursor cursor;
  const POINT corner = onScreen(s.design, s.at(290, 210));
  SetCursorPos(corner.x, corner.y);
  sendMouse(MOUSEEVENTF_LEFTDOWN);
  const bool begun = waitUntil([&] { return !withLabel(cursor.newLines(), "Begin rubberband selection").empty(); }, kEditorWait);
  sendMouse(MOUSEEVENTF_LEFTUP);
  return begun;
}

// A rubber band dragged on the surface between two points of its client area: the press and the
// release by the real mouse, or, with Ctrl, posted with the key's flag while the real cursor
// stands there. The number of controls the controller marked by it; -1 when it did not come.
int band(HWND surface, POINT from, POINT to, bool ctrl = false) {
  const EventLogCursor cursor;
  const POINT a = onScreen(surface, from), b = onScreen(surface, to);
  SetCursorPos(a.x, a.y);
  if (ctrl) PostMessageA(surface, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(from.x, from.y));
  else sendMouse(MOUSEEVENTF_LEFTDOWN);
  // The band begins with the cursor put on its corner: the move to the end has to come after that.
  if (!waitUntil([&] { return !withLabel(cursor.newLines(), "Begin rubberband selection").empty(); }, kEditorWait))
    return -1;
  SetCursorPos(b.x, b.y);
  if (ctrl) {
    PostMessageA(surface, WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, MAKELPARAM(to.x, to.y));
    PostMessageA(surface, WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(to.x, to.y));
  } else {
    sendMouse(MOUSEEVENTF_LEFTUP);
  }
  int marked = -1;
  waitUntil([&] {
    const std::vector<LogLine> lines = withLabel(cursor.newLines(), "Rubberband marked");
    if (!lines.empty()) marked = std::stoi(lines.back().value(2));
    return marked >= 0;
  }, kEditorWait);
  return marked;
}

// A band from corner to corner in dialog units.
int bandOver(const Surface& s, POINT from, POINT to, bool ctrl = false) {
  return band(s.design, s.at(from.x, from.y), s.at(to.x, to.y), ctrl);
}

// The band that lies exactly on a control's edges. Its corner is the press, which must miss the
// control, and the surface keeps a band's corners on even pixels: where no such pixel outside the
// control stands for its X (or Y), the surface is first scrolled by one pixel.
struct EdgeBand {
  POINT from{}, to{}, scroll{};
  bool found = false;
};
EdgeBand edgeBand(const Surface& s, Du d) {
  EdgeBand e;
  bool alongX = false, alongY = false;
  const auto side = [&](int start, int length, int first, auto units, auto pixels, LONG& from, LONG& to, LONG& shift) {
    for (int scroll = 0; scroll <= 1; ++scroll)
      for (int q = first - 1; q >= first - 8; --q) {
        const int p = q - scroll;
        if (p < 0 || p % 2 != 0 || units(q) != start) continue;
        for (int w = pixels(length) - 4; w <= pixels(length) + 4; ++w) {
          if (w % 2 != 0 || units(w) != length) continue;
          from = p;
          to = p + w;
          shift = scroll;
          return true;
        }
      }
    return false;
  };
  alongX = side(d.x, d.cx, s.px(d.x), [&](int p) { return s.ux(p); }, [&](int u) { return s.px(u); }, e.from.x, e.to.x,
                e.scroll.x);
  alongY = side(d.y, d.cy, s.py(d.y), [&](int p) { return s.uy(p); }, [&](int u) { return s.py(u); }, e.from.y, e.to.y,
                e.scroll.y);
  e.found = alongX && alongY;
  return e;
}

// The surface scrolled a pixel at a time by its scroll bars' line steps until it stands as wanted;
// the controls' windows show how far it went.
bool scrolledTo(Surface& s, POINT wanted) {
  const HWND probe = GetDlgItem(s.design, 100 + kPart);
  for (bool horizontal : {true, false}) {
    LONG& now = horizontal ? s.scrolled.x : s.scrolled.y;
    const LONG want = horizontal ? wanted.x : wanted.y;
    while (now != want) {
      const RECT before = placeOf(probe);
      const int step = now < want ? 1 : -1;
      PostMessageA(s.design, horizontal ? WM_HSCROLL : WM_VSCROLL, step > 0 ? SB_LINEDOWN : SB_LINEUP, 0);
      if (!waitUntil([&] {
            const RECT after = placeOf(probe);
            return (horizontal ? before.left - after.left : before.top - after.top) == step;
          }, kEditorWait))
        return false;
      now += step;
    }
  }
  return true;
}

int tracedCount(const EventLogCursor& cursor, const std::string& label) {
  return static_cast<int>(withLabel(cursor.newLines(), label).size());
}

// Each property dialog the editor shows closed by its close box, which changes nothing, until
// `count` of them have ended.
bool closeDialogsUntil(EditorRun& editor, const EventLogCursor& c, int count) {
  return waitUntil(
      [&] {
        HWND w = nullptr;
        while ((w = FindWindowExA(nullptr, w, nullptr, nullptr)) != nullptr) {
          DWORD pid = 0;
          GetWindowThreadProcessId(w, &pid);
          char title[128] = {};
          GetWindowTextA(w, title, sizeof title);
          const std::string t(title);
          if (pid == editor.processId() && IsWindowVisible(w) && t.size() > 10 &&
              t.compare(t.size() - 10, 10, "Properties") == 0)
            PostMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        return tracedCount(c, "Back from Control Def program") >= count;
      },
      3 * kEditorWait);
}

class SelectionCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = proof().folder();
    useSessionProfile(folder);
  }
  // The selection panel written anew, without a backup; its copybook's path.
  std::string freshSelectionPanel() {
    writeSelectionPanel(folder);
    DeleteFileA((folder + "PSELECT.BAK").c_str());
    return folder + "PSELECT.COB";
  }
  // Saved, and the design window made anew from the copybook (`again` says when).
  bool saved(EditorRun& editor, const std::string& name, const std::function<bool()>& again) {
    DeleteFileA((folder + name + ".BAK").c_str());
    return editor.choose(kSave, [&] { return GetFileAttributesA((folder + name + ".BAK").c_str()) != INVALID_FILE_ATTRIBUTES; }) &&
           waitUntil(again, kEditorWait);
  }
  std::string folder;
};

TEST_F(SelectionCommands, TheRubberBandMarksWhatLiesWhollyInsideAndTheGroupsReachTheCopybook) {
  EditorRun editor(freshSelectionPanel(), kTraced);
  Surface s;
  ASSERT_TRUE(shown(editor, s)) << "no design window with the panel's controls";

  // A band over part of a control marks nothing: Lock then locks nothing.
  EXPECT_EQ(bandOver(s, {10, 10}, {36, 30}), 0);
  ASSERT_TRUE(command(editor, kLock));

  // A band whose edges are the control's own marks it.
  const EdgeBand e = edgeBand(s, kPlaces.at(kEdge));
  ASSERT_TRUE(e.found) << "no band on the edges at units " << s.units.x << "," << s.units.y;
  // The window smaller than the panel for a while, so that it has scroll bars to shift it by.
  RECT whole{};
  GetWindowRect(s.design, &whole);
  SetWindowPos(s.design, nullptr, 0, 0, s.px(160), s.py(120), SWP_NOZORDER | SWP_NOMOVE);
  ASSERT_TRUE(waitUntil([&] { return (GetWindowLongA(s.design, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) == (WS_HSCROLL | WS_VSCROLL); },
                        kEditorWait)) << "no scroll bars";
  ASSERT_TRUE(scrolledTo(s, e.scroll));
  EXPECT_EQ(band(s.design, e.from, e.to), 1);
  ASSERT_TRUE(scrolledTo(s, {0, 0}));
  SetWindowPos(s.design, nullptr, 0, 0, whole.right - whole.left, whole.bottom - whole.top, SWP_NOZORDER | SWP_NOMOVE);
  ASSERT_TRUE(command(editor, kLock));

  // A control marked by a click, another by a band with Ctrl: both marked, one bind group; the
  // first Bind command of the session gives 1.
  {
    RECT k{};
    GetClientRect(GetDlgItem(s.design, 100 + kKept), &k);
    ASSERT_TRUE(clickAt(GetDlgItem(s.design, 100 + kKept), kKept, {k.right / 2, k.bottom / 2}));
  }
  EXPECT_EQ(bandOver(s, {175, 10}, {225, 36}, true), 1);
  {
    const EventLogCursor c;
    ASSERT_TRUE(command(editor, kBind));
    EXPECT_EQ(tracedNumbers(c, "Bind selected"), std::vector<long>{1});
  }

  // Four radio buttons into one group, then the two equally near ones into another, which the
  // second Bind command binds with 2.
  EXPECT_EQ(bandOver(s, {15, 55}, {135, 90}), 4);
  ASSERT_TRUE(command(editor, kAssignGroup));
  EXPECT_EQ(bandOver(s, {30, 95}, {120, 135}), 2);
  ASSERT_TRUE(command(editor, kAssignGroup));
  {
    const EventLogCursor c;
    ASSERT_TRUE(command(editor, kBind));
    EXPECT_EQ(tracedNumbers(c, "Bind selected"), std::vector<long>{2});
  }

  // Edit Selected Field(s) over all sixteen opens eleven properties dialogs and leaves the last
  // five marked, which Lock then locks.
  ASSERT_TRUE(command(editor, kSelectAll));
  {
    const EventLogCursor c;
    ASSERT_TRUE(command(editor, kEditSelected));
    EXPECT_TRUE(closeDialogsUntil(editor, c, 11));
    ASSERT_TRUE(command(editor, kLock));
    EXPECT_EQ(tracedCount(c, "Get control properties"), 11);
  }

  // The design window is made anew from what was saved: the one to leave the editor by.
  ASSERT_TRUE(saved(editor, "PSELECT", [&] {
    const std::vector<HWND> d = editor.main(500) != nullptr ? designWindows(editor.main(0)) : std::vector<HWND>{};
    return d.size() == 1 && d[0] != s.design && GetDlgItem(d[0], 100 + kControls) != nullptr;
  }));
  proof().compiles("PSELECT.COB");
  auto m = writtenPanel(folder, "PSELECT");
  ASSERT_EQ(m->header.P2_CONTROL_COUNT, kControls);
  // The save orders the controls its own way: each is found by its place.
  const auto c = [&](int n) -> const model::ControlRecord& {
    const Du d = kPlaces.at(n);
    for (int k = 1; k <= kControls; ++k) {
      const model::ControlRecord& r = model::control(m->controls, k);
      if (static_cast<int>(r.P2_C_X) == d.x && static_cast<int>(r.P2_C_Y) == d.y) return r;
    }
    ADD_FAILURE() << "no control at " << d.x << "," << d.y;
    return model::control(m->controls, 1);
  };
  for (int n = 1; n <= kControls; ++n)
    EXPECT_EQ(model::isLocked(c(n)), n == kEdge || n > kControls - 5) << n;
  EXPECT_NE(model::bindGroupOf(c(kKept)), 0);
  EXPECT_EQ(model::bindGroupOf(c(kKept)), model::bindGroupOf(c(kAdded)));
  EXPECT_NE(model::bindGroupOf(c(kE1)), 0);
  EXPECT_EQ(model::bindGroupOf(c(kE1)), model::bindGroupOf(c(kE2)));
  EXPECT_NE(model::bindGroupOf(c(kE1)), model::bindGroupOf(c(kKept)));
  // The four buttons one group again when read back; only the nearest keeps the tab stop, the two
  // equally near ones both do.
  EXPECT_NE(c(kR1).CTL_GROUP_NUMBER, 0);
  for (int n : {kR2, kR3, kR4}) EXPECT_EQ(c(n).CTL_GROUP_NUMBER, c(kR1).CTL_GROUP_NUMBER) << n;
  EXPECT_NE(c(kE1).CTL_GROUP_NUMBER, c(kR1).CTL_GROUP_NUMBER);
  for (int n = kR1; n <= kE2; ++n)
    EXPECT_EQ((c(n).P2_C_STYLE & kTabStop) != 0, n == kR1 || n == kE1 || n == kE2) << n;
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// ---- A sheet: the band and Select All on the page shown ------------------------------------------

void writeSheetPanel(const std::string& folder) {
  forge::PanelForge f(PanelType::kPropertySheet, "PSELSHT", "Sheet");
  f.onPage(f.page("First"));
  f.staticText({20, 20, 60, 16}, "One");
  f.onPage(f.page("Second"));
  f.checkBox(1, {20, 20, 60, 16}, "SH-ON", "On");
  f.size(200, 120);
  saveFixture(folder, f);
  DeleteFileA((folder + "PSELSHT.TXT").c_str());
}

// A key given to the design window while the real Ctrl key is held, as a user holds it until the
// key has done its work; given again until `done` holds: a key that reaches the editor while it
// shows its windows anew is cleared with the type-ahead.
bool ctrlKey(HWND design, WORD key, const std::function<bool()>& done) {
  INPUT ctrl{};
  ctrl.type = INPUT_KEYBOARD;
  ctrl.ki.wVk = VK_CONTROL;
  SendInput(1, &ctrl, sizeof ctrl);
  bool taken = waitUntil([] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }, kEditorWait) &&
               waitUntil([&] {
                 PostMessageA(design, WM_KEYDOWN, key, 1);
                 PostMessageA(design, WM_KEYUP, key, 0xC0000001);
                 return waitUntil(done, 2000);
               }, kEditorWait);
  ctrl.ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(1, &ctrl, sizeof ctrl);
  return taken && waitUntil([] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) == 0; }, kEditorWait);
}

// The keys the menus show beside "Select A&ll" and "&Save" do what the items do on the surface.
TEST_F(SelectionCommands, CtrlASelectsAllAndCtrlSSavesOnTheSurface) {
  EditorRun editor(freshSelectionPanel(), kTraced);
  Surface s;
  ASSERT_TRUE(shown(editor, s)) << "no design window";
  const EventLogCursor c;
  EXPECT_TRUE(ctrlKey(s.design, 'A', [&] { return commandTaken(c, kSelectAll); })) << "Ctrl+A selected nothing";
  ASSERT_TRUE(command(editor, kLock));
  EXPECT_TRUE(ctrlKey(s.design, 'S', [&] { return GetFileAttributesA((folder + "PSELECT.BAK").c_str()) != INVALID_FILE_ATTRIBUTES; }))
      << "Ctrl+S saved nothing";
  ASSERT_TRUE(commandTaken(c, kSave));
  auto m = writtenPanel(folder, "PSELECT");
  ASSERT_EQ(m->header.P2_CONTROL_COUNT, kControls);
  for (int k = 1; k <= kControls; ++k) EXPECT_TRUE(model::isLocked(model::control(m->controls, k))) << k;
  EXPECT_EQ(editor.exitByMenu(), 0);
}

TEST_F(SelectionCommands, OnASheetTheBandAndSelectAllMarkOnlyThePageShown) {
  writeSheetPanel(folder);
  DeleteFileA((folder + "PSELSHT.BAK").c_str());
  EditorRun editor(folder + "PSELSHT.COB", kTraced);
  HWND main = nullptr;
  const HWND sheet = sheetShown(editor, main);
  ASSERT_NE(sheet, nullptr) << "no design sheet";
  ASSERT_TRUE(inFront(main));
  const auto page = [&] { return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)); };
  ASSERT_TRUE(waitUntil([&] { return page() != nullptr && GetDlgItem(page(), 101) != nullptr; }, kEditorWait));
  Surface s;
  s.design = page();
  RECT r{};
  GetWindowRect(GetDlgItem(page(), 101), &r);
  s.units = {nearestOf(r.right - r.left, 4, 60), nearestOf(r.bottom - r.top, 8, 16)};

  // On the first page a band around the place that both pages' controls have marks the first
  // page's alone: Lock locks it, not the second page's.
  EXPECT_EQ(band(page(), s.at(10, 10), s.at(90, 44)), 1);
  ASSERT_TRUE(command(editor, kLock));

  // On the second page Select All marks its own control alone: Bind binds it, not the first's.
  const HWND first = page();
  PostMessageA(sheet, PSM_SETCURSEL, 1, 0);
  ASSERT_TRUE(waitUntil([&] { return page() != first && page() != nullptr && GetDlgItem(page(), 102) != nullptr; },
                        kEditorWait));
  ASSERT_TRUE(command(editor, kSelectAll));
  ASSERT_TRUE(command(editor, kBind));
  ASSERT_TRUE(saved(editor, "PSELSHT", [&] {
    const HWND again = sheetIn(editor.main(500));
    return again != nullptr && again != sheet;
  }));
  proof().compiles("PSELSHT.COB");
  auto m = writtenPanel(folder, "PSELSHT");
  ASSERT_EQ(m->header.P2_CONTROL_COUNT, 2);
  for (int k = 1; k <= 2; ++k) {
    const model::ControlRecord& r = model::control(m->controls, k);
    const bool firstPage = r.P2_C_PSPAGEID == 1;
    EXPECT_EQ(model::isLocked(r), firstPage) << "page " << r.P2_C_PSPAGEID;
    EXPECT_EQ(model::bindGroupOf(r) != 0, !firstPage) << "page " << r.P2_C_PSPAGEID;
  }
  // The sheet closed by its system menu (nothing unsaved), then the editor left.
  const HWND again = sheetIn(main);
  ASSERT_NE(again, nullptr);
  PostMessageA(again, WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(again); }, kEditorWait)) << "the sheet stayed";
  EXPECT_EQ(editor.exitByMenu(), 0);
}

}  // namespace
}  // namespace qv::test
