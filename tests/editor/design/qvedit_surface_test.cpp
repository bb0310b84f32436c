// The design surface on the real QVEDIT.exe with the display's real mouse: controls marked alone,
// with their bind group and with Ctrl, dragged (the clamp at the left edge, the snap grid, a
// locked control left in place), sized from an edge down to the type's minimum; the zone cursors
// and the status-bar texts; the context menu of each kind of control and its choices; labels and
// column titles typed in place. After each group the saved copybook compiles and reads back.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/control_records.h"
#include "editor/model/list_records.h"
#include "editor/model/panel_model.h"
#include "editor/model/reader/copybook_load.h"
#include "editor/model/string_store.h"
#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/surface_input.h"
#include "tests/editor/design/surface_menus.h"
#include "tests/editor/design/surface_session.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/remote_controls.h"
#include "tests/support/scratch_directory.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {
namespace {

const std::map<std::string, std::string> kTraced = {
    {"QVE-EDIT", "9F"}, {"QV_11S", "9F"}, {"QV_11E", "9F"}};
constexpr std::int16_t kSave = 354, kSnapFine = 344;
constexpr int kFirstId = 101;

const CopybookProof& proof() {
  static const CopybookProof p("surface_qvedit");
  return p;
}

// The controls of the surface panel, by number (their window ids are 100 + the number).
enum Control {
  kEdit = 1, kCheck, kLeft, kRadio, kBox, kLocked, kBound1, kBound2, kSizeButton, kLine, kList, kArray1,
  kControls = kArray1 + 3  // the array: a field and its label in each of two occurrences
};

void writeSurfacePanel(const std::string& folder, const std::string& name) {
  forge::PanelForge f(PanelType::kPopup, name, "Surface");
  f.edit(1, {10, 10, 80, 12}, "CUST-NAME", 20);
  f.checkBox(2, {60, 100, 50, 10}, "CUST-ACTIVE", "Active");
  f.staticText({2, 100, 40, 10}, "Left");
  f.radioButton(3, {120, 100, 50, 10}, "CUST-KIND", "Retail", 1);
  f.groupBox({180, 10, 80, 60}, "Orders");
  f.staticText({120, 120, 40, 10}, "Locked");
  f.staticText({60, 140, 30, 10}, "B1");
  f.staticText({100, 140, 30, 10}, "B2");
  f.pushButton({200, 100, 50, 14}, "Size", 101, "PUSH-SIZE");
  f.verticalLine({280, 10, 2, 60});
  f.listView(4, {10, 160, 150, 40}, "CUST-LINES", 5, 0, {{"Item", 10, 60}, {"Qty", 3, 30}});
  f.beginArray("ORDER-LINE", 2, 1, 1);
  f.edit(5, {200, 80, 40, 10}, "LINE-ITEM", 8);
  f.staticText({170, 80, 28, 10}, "Item");
  f.edit(6, {200, 92, 40, 10}, "LINE-ITEM-02-01", 8);
  f.staticText({170, 92, 28, 10}, "Item");
  f.endArray();
  f.size(300, 210);
  model::PanelModel& m = f.model();
  model::lockOf(model::control(m.controls, kLocked)) = 'Y';
  model::bindGroupOf(model::control(m.controls, kBound1)) = 1;
  model::bindGroupOf(model::control(m.controls, kBound2)) = 1;
  saveFixture(folder, f);
  DeleteFileA((folder + name + ".TXT").c_str());
}

// The design window's surface as the test sees it: its controls' windows, the base units, places.
struct Surface {
  HWND main = nullptr, design = nullptr;
  POINT units{};
  HWND control(int n) const { return GetDlgItem(design, 100 + n); }
  RECT place(int n) const { return placeOf(control(n)); }
  int px(int du) const { return nearestOf(du, units.x, 4); }
  int py(int du) const { return nearestOf(du, units.y, 8); }
  // The middle of a control's client area, and a point of its border band.
  POINT middle(int n) const {
    RECT r{};
    GetClientRect(control(n), &r);
    return {r.right / 2, r.bottom / 2};
  }
};

bool shown(EditorRun& editor, Surface& s) {
  if ((s.design = designInView(editor, s.main, 100 + kControls)) == nullptr) return false;
  RECT r{};
  GetWindowRect(s.control(kList), &r);
  s.units = {nearestOf(r.right - r.left, 4, 150), nearestOf(r.bottom - r.top, 8, 40)};
  return s.units.x > 0 && s.units.y > 0;
}

// Whether a pixel of that colour lies on the control's frame as the screen shows it.
bool framed(HWND control, COLORREF colour) {
  RECT r{};
  GetWindowRect(control, &r);
  const HDC screen = GetDC(nullptr);
  bool found = false;
  for (LONG x = r.left; x < r.right && !found; ++x) found = GetPixel(screen, x, r.top) == colour;
  ReleaseDC(nullptr, screen);
  return found;
}
constexpr COLORREF kBlue = RGB(0, 0, 255), kRed = RGB(255, 0, 0);

// The context menu of control n opened at its middle; the menu as it was built.
BuiltMenu openMenu(EditorRun& editor, const Surface& s, int n, HWND& popup) {
  const EventLogCursor cursor;
  const POINT at = onScreen(s.control(n), s.middle(n));
  PostMessageA(s.control(n), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(s.control(n)), MAKELPARAM(at.x, at.y));
  popup = trackedMenu(editor.processId());
  return popup != nullptr ? builtMenu(menuItems(cursor)) : BuiltMenu{};
}

class DesignSurface : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = proof().folder();
    useSessionProfile(folder);
    writeSurfacePanel(folder, "PSURF");
    DeleteFileA((folder + "PSURF.BAK").c_str());
  }
  bool saved(EditorRun& editor, const std::string& name) {
    DeleteFileA((folder + name + ".BAK").c_str());
    return editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + name + ".BAK"); }) &&
           waitUntil([&] { return editor.main(500) != nullptr && designWindows(editor.main(0)).size() == 1; }, kEditorWait);
  }
  std::string folder;
};

TEST_F(DesignSurface, ControlsAreMarkedMovedAndSizedWithTheMouse) {
  EditorRun editor(folder + "PSURF.COB", kTraced);
  Surface s;
  ASSERT_TRUE(shown(editor, s)) << "no design window with the panel's controls";
  const HWND status = FindWindowExA(s.main, nullptr, STATUSCLASSNAMEA, nullptr);
  ASSERT_NE(status, nullptr);

  // Zones and cursors by type: an edit has no north-south or corner zone, a check box has; a
  // vertical line no west-east one; a locked control's move area shows the lock, a bound one's
  // the bind. The status bar describes the control under the mouse.
  struct ZoneCase {
    int n;
    POINT at;  // from the control's top left; negative: from its right or bottom
    const char *zone, *cursor;
  };
  const ZoneCase zones[] = {
      {kEdit, {40, 1}, "M", "move"},    {kEdit, {1, 6}, "1", "size"},   {kEdit, {1, 1}, "1", "size"},
      {kCheck, {20, 1}, "3", "size"},   {kCheck, {1, 1}, "5", "size"},  {kCheck, {-2, -2}, "8", "size"},
      {kLine, {1, 20}, "M", "move"},    {kLine, {1, 1}, "3", "size"},   {kLocked, {20, 8}, "M", "lock"},
      {kBound1, {20, 8}, "M", "bound"}, {kSizeButton, {1, 10}, "1", "size"},
  };
  for (const ZoneCase& z : zones) {
    RECT r{};
    GetClientRect(s.control(z.n), &r);
    const POINT at{z.at.x < 0 ? r.right + z.at.x : z.at.x, z.at.y < 0 ? r.bottom + z.at.y : z.at.y};
    const Hover h = hoverAt(s.control(z.n), z.n, at);
    EXPECT_EQ(h.zone, z.zone) << z.n << " at " << at.x << "," << at.y;
    EXPECT_EQ(h.cursor, z.cursor) << z.n << " at " << at.x << "," << at.y;
  }
  hoverAt(s.control(kEdit), kEdit, s.middle(kEdit));
  EXPECT_TRUE(waitUntil([&] { return statusPartText(status, 2) == "Edit Control"; }, kEditorWait));
  EXPECT_EQ(statusPartText(status, 0), "Origin=10,10");
  EXPECT_EQ(statusPartText(status, 1), "Width/Height=80x12");
  EXPECT_EQ(statusPartText(status, 3), "CUST-NAME");
  EXPECT_EQ(statusPartText(status, 4), "PIC X(20)");
  EXPECT_EQ(statusPartText(status, 8), "Default Font");
  hoverAt(s.control(kSizeButton), kSizeButton, s.middle(kSizeButton));
  EXPECT_TRUE(waitUntil([&] { return statusPartText(status, 2) == "Pushbutton"; }, kEditorWait));
  EXPECT_EQ(statusPartText(status, 3), "PSURF-PUSH-SIZE");
  EXPECT_EQ(statusPartText(status, 4), "");
  hoverAt(s.control(kLine), kLine, {1, 30});
  EXPECT_TRUE(waitUntil([&] { return statusPartText(status, 2) == "Vertical Line"; }, kEditorWait));
  EXPECT_EQ(statusPartText(status, 8), "") << "a line has no font";
  // Off the controls onto the bare surface: no part describes the line any longer, the snap stays.
  const POINT bare = onScreen(s.design, {s.px(120), s.py(40)});
  EXPECT_TRUE(waitUntil([&] {
    SetCursorPos(bare.x + 1, bare.y);
    SetCursorPos(bare.x, bare.y);
    for (int part : {0, 1, 2, 3, 4, 6, 7, 8})
      if (!statusPartText(status, part).empty()) return false;
    return true;
  }, kEditorWait)) << "the status bar still shows " << statusPartText(status, 2);
  EXPECT_EQ(statusPartText(status, 5), "Snap Off");

  // A click marks the control alone; Ctrl-click adds one; dragging the pair by -5 units, with the
  // leftmost at X = 2, moves both by -2 only; the edit stays.
  ASSERT_TRUE(clickAt(s.control(kLeft), kLeft, s.middle(kLeft)));
  ASSERT_TRUE(clickAt(s.control(kCheck), kCheck, s.middle(kCheck), true));
  EXPECT_TRUE(waitUntil([&] { return framed(s.control(kCheck), kBlue); }, kEditorWait)) << "no marked frame";
  ASSERT_TRUE(dragBy(s.control(kLeft), kLeft, s.middle(kLeft), {-(5 * s.units.x / 4), 0}));
  EXPECT_EQ(s.place(kLeft).left, s.px(0));
  EXPECT_EQ(s.place(kCheck).left, s.px(58));
  EXPECT_EQ(s.place(kEdit).left, s.px(10));

  // Ctrl-click on a marked control unmarks it: the next drag moves the other alone. With Snap
  // Fine (4) the step is a multiple of 4.
  ASSERT_TRUE(clickAt(s.control(kCheck), kCheck, {3 * s.middle(kCheck).x / 2, s.middle(kCheck).y}, true));
  {
    const EventLogCursor c;
    ASSERT_TRUE(editor.choose(kSnapFine, [&] { return commandTaken(c, kSnapFine); }));
  }
  ASSERT_TRUE(dragBy(s.control(kLeft), kLeft, s.middle(kLeft), {s.px(5), s.py(1)}));
  EXPECT_EQ(s.place(kLeft).left, s.px(4));
  EXPECT_EQ(s.place(kLeft).top, s.py(100)) << "one unit down snaps to no step";
  EXPECT_EQ(s.place(kCheck).left, s.px(58)) << "an unmarked control moved";

  // A locked, marked control has the red frame and stays when the selection moves.
  ASSERT_TRUE(clickAt(s.control(kLocked), kLocked, s.middle(kLocked)));
  EXPECT_TRUE(waitUntil([&] { return framed(s.control(kLocked), kRed); }, kEditorWait)) << "no locked frame";
  ASSERT_TRUE(clickAt(s.control(kLeft), kLeft, s.middle(kLeft), true));
  ASSERT_TRUE(dragBy(s.control(kLeft), kLeft, s.middle(kLeft), {s.px(8), 0}));
  EXPECT_EQ(s.place(kLeft).left, s.px(12));
  EXPECT_EQ(s.place(kLocked).left, s.px(120)) << "the locked control moved";

  // A click on a bound control marks its bind group: both move; the others were unmarked.
  ASSERT_TRUE(clickAt(s.control(kBound1), kBound1, s.middle(kBound1)));
  ASSERT_TRUE(dragBy(s.control(kBound1), kBound1, s.middle(kBound1), {s.px(4), 0}));
  EXPECT_EQ(s.place(kBound1).left, s.px(64));
  EXPECT_EQ(s.place(kBound2).left, s.px(104));
  EXPECT_EQ(s.place(kLeft).left, s.px(12)) << "the click left another control marked";
  {
    const EventLogCursor c;
    ASSERT_TRUE(editor.choose(kSnapFine, [&] { return commandTaken(c, kSnapFine); }));  // snap off
  }

  // A push button sized from its left edge stops at twice the dialog font's average width, its
  // right edge fixed.
  LOGFONTA gui{}, system{};
  GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui);
  GetObjectA(GetStockObject(SYSTEM_FONT), sizeof system, &system);
  gui.lfHeight = system.lfHeight;
  gui.lfWidth = system.lfWidth;
  const HFONT font = CreateFontIndirectA(&gui);
  const HDC dc = GetDC(s.main);
  const HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(s.main, dc);
  DeleteObject(font);
  const RECT button = s.place(kSizeButton);
  ASSERT_TRUE(dragBy(s.control(kSizeButton), kSizeButton, {1, 10}, {s.px(45), 0}, "Size step"));
  EXPECT_EQ(s.place(kSizeButton).right, button.right) << "the right edge moved";
  EXPECT_EQ(s.place(kSizeButton).left, s.px(250 - 2 * tm.tmAveCharWidth));

  // A second separate click on a marked control opens its label's edit box; a click elsewhere
  // closes it unstored.
  ASSERT_TRUE(clickAt(s.control(kCheck), kCheck, s.middle(kCheck)));
  ASSERT_TRUE(clickAt(s.control(kCheck), kCheck, {s.middle(kCheck).x + 8, s.middle(kCheck).y}));
  ASSERT_TRUE(waitUntil([&] { return GetDlgItem(s.design, 9998) != nullptr; }, kEditorWait)) << "no label edit";
  EXPECT_EQ(textOf(GetDlgItem(s.design, 9998)), "Active");
  ASSERT_TRUE(clickAt(s.control(kEdit), kEdit, s.middle(kEdit)));
  EXPECT_TRUE(waitUntil([&] { return GetDlgItem(s.design, 9998) == nullptr; }, kEditorWait));

  // Saved: the copybook compiles and holds the new places and sizes.
  ASSERT_TRUE(saved(editor, "PSURF"));
  proof().compiles("PSURF.COB");
  auto m = writtenPanel(folder, "PSURF");
  const auto x = [&](int n) { return static_cast<int>(model::control(m->controls, n).P2_C_X); };
  EXPECT_EQ(x(kLeft), 12);
  EXPECT_EQ(x(kCheck), 58);
  EXPECT_EQ(x(kLocked), 120);
  EXPECT_EQ(x(kBound1), 64);
  EXPECT_EQ(x(kBound2), 104);
  EXPECT_EQ(x(kSizeButton) + model::control(m->controls, kSizeButton).P2_C_CXDLGUNITS, 250);
  EXPECT_EQ(model::control(m->controls, kSizeButton).P2_C_CXDLGUNITS, 2 * tm.tmAveCharWidth);
  EXPECT_EQ(model::stringText(m->header, m->strings, m->pool, '3', kCheck), "Active");
  EXPECT_EQ(editor.exitByMenu(), 0);
}

TEST_F(DesignSurface, EachControlsContextMenuOffersItsChoicesWithTheirEffects) {
  EditorRun editor(folder + "PSURF.COB", kTraced);
  Surface s;
  ASSERT_TRUE(shown(editor, s)) << "no design window with the panel's controls";

  // The menu per kind of control.
  struct MenuCase {
    int n;
    std::vector<std::string> has, hasNot, greyed;
  };
  const MenuCase cases[] = {
      {kArray1, {"&Array Properties...", "&Array Definition...", "Edit &Tips...", "Edit &Help..."},
       {"&Lock this item", "Bind selected"}, {"&Properties...", "Delete"}},
      {kLocked, {"&Properties...", "FontEffects", "Send Back", "Foreground color...", "&Lock this item"},
       {"Edit &Tips...", "Edit &Help...", "Context &menu..."}, {"Delete", "FontEffects"}},
      {kBox, {"Bind contents ", "Select &Font...", "Use Windows Background Color"}, {"&Properties...", "Show Group"}, {}},
      {kRadio, {"&Properties...", "Show Group", "Context &menu...", "Edit &Help..."}, {"Bind contents ", "Send Back"}, {}},
      {kSizeButton, {"Edit &Help...", "Select &Font..."}, {"Foreground color...", "Edit &Tips..."}, {}},
      {kLine, {"Copy", "Delete"}, {"Select &Font...", "Foreground color..."}, {}},
  };
  for (const MenuCase& c : cases) {
    HWND popup = nullptr;
    const BuiltMenu b = openMenu(editor, s, c.n, popup);
    ASSERT_NE(popup, nullptr) << c.n;
    EXPECT_EQ(b.top.back(), "Delete") << c.n;
    for (const std::string& t : c.has) EXPECT_TRUE(b.has(t)) << c.n << " lacks " << t;
    for (const std::string& t : c.hasNot) EXPECT_FALSE(b.has(t)) << c.n << " has " << t;
    for (const std::string& t : c.greyed) EXPECT_TRUE(b.greyed.count(t) != 0 && b.greyed.at(t)) << c.n << " " << t;
    if (c.n == kArray1) {
      EXPECT_EQ(b.sub.at("Bind/Lock"), std::vector<std::string>{"&Array Definition..."});
    }
    dismiss(popup);
  }

  // Lock: the control stays when dragged, Unlock: it moves again; Undo Move puts it back.
  const auto menuChoice = [&](int n, const std::string& title, const std::string& item, const std::function<bool()>& done) {
    HWND popup = nullptr;
    const BuiltMenu b = openMenu(editor, s, n, popup);
    if (popup == nullptr) return false;
    choose(popup, b, title, item);
    return waitUntil(done, kEditorWait);
  };
  ASSERT_TRUE(menuChoice(kLeft, "Bind/Lock", "&Lock this item", [] { return true; }));
  ASSERT_TRUE(clickAt(s.control(kLeft), kLeft, s.middle(kLeft)));
  EXPECT_TRUE(waitUntil([&] { return framed(s.control(kLeft), kRed); }, kEditorWait)) << "not locked";
  ASSERT_TRUE(clickAt(s.control(kCheck), kCheck, s.middle(kCheck), true));
  ASSERT_TRUE(dragBy(s.control(kCheck), kCheck, s.middle(kCheck), {s.px(10), 0}));
  EXPECT_EQ(s.place(kCheck).left, s.px(70));
  EXPECT_EQ(s.place(kLeft).left, s.px(2)) << "a locked control moved";
  ASSERT_TRUE(clickAt(s.control(kCheck), kCheck, {s.middle(kCheck).x + 6, s.middle(kCheck).y}, true));  // unmarked
  ASSERT_TRUE(menuChoice(kLeft, "Bind/Lock", "&UnLock this item", [&] { return framed(s.control(kLeft), kBlue); }));
  ASSERT_TRUE(dragBy(s.control(kLeft), kLeft, s.middle(kLeft), {s.px(10), 0}));
  EXPECT_EQ(s.place(kLeft).left, s.px(12));
  {
    HWND popup = nullptr;
    const BuiltMenu b = openMenu(editor, s, kLeft, popup);
    ASSERT_TRUE(b.has("Undo Move")) << "no undo after a move";
    choose(popup, b, "Undo Move");
    EXPECT_TRUE(waitUntil([&] { return s.place(kLeft).left == s.px(2); }, kEditorWait)) << "not moved back";
  }

  // Bind selected: the marked check box and the clicked label become one group, which a click on
  // either marks whole.
  ASSERT_TRUE(clickAt(s.control(kCheck), kCheck, s.middle(kCheck)));
  ASSERT_TRUE(menuChoice(kLeft, "Bind/Lock", "Bind selected", [] { return true; }));
  ASSERT_TRUE(clickAt(s.control(kEdit), kEdit, s.middle(kEdit)));
  ASSERT_TRUE(clickAt(s.control(kCheck), kCheck, s.middle(kCheck)));
  ASSERT_TRUE(dragBy(s.control(kCheck), kCheck, s.middle(kCheck), {s.px(20), 0}));
  EXPECT_EQ(s.place(kCheck).left, s.px(90));
  EXPECT_EQ(s.place(kLeft).left, s.px(22)) << "the bound label did not move with it";
  EXPECT_EQ(s.place(kEdit).left, s.px(10));

  // Delete: the line goes.
  ASSERT_TRUE(menuChoice(kLine, "Delete", {}, [&] { return s.control(kLine) == nullptr || !IsWindow(s.control(kLine)); }));

  ASSERT_TRUE(saved(editor, "PSURF"));
  proof().compiles("PSURF.COB");
  auto m = writtenPanel(folder, "PSURF");
  EXPECT_EQ(m->header.P2_CONTROL_COUNT, kControls - 1);
  EXPECT_EQ(model::bindGroupOf(model::control(m->controls, kLeft)), model::bindGroupOf(model::control(m->controls, kCheck)));
  EXPECT_NE(model::bindGroupOf(model::control(m->controls, kLeft)), 0);
  EXPECT_FALSE(model::isLocked(model::control(m->controls, kLeft)));
  EXPECT_EQ(static_cast<int>(model::control(m->controls, kCheck).P2_C_X), 90);
  BoxWatcher boxes(editor.processId(), IDNO);
  EXPECT_EQ(editor.exitByMenu(), 0);
  EXPECT_TRUE(boxes.seen().empty()) << boxes.seen().front().title << ": " << boxes.seen().front().text;
}


// Text typed into the in-place edit box as the user types it: the box's text selected, then each
// character; Enter, Escape and a backspace as characters, Tab as a key.
void typeInto(HWND box, const std::string& text) {
  SendMessageA(box, EM_SETSEL, 0, -1);
  for (char ch : text) PostMessageA(box, WM_CHAR, static_cast<unsigned char>(ch), 1);
}

// The label edit of a control: a click marks it, a second separate one opens the box.
// A group box is clicked on its frame: its inside lets the clicks through to the surface.
HWND openLabelEdit(const Surface& s, int n) {
  const POINT at{s.middle(n).x, n == kBox ? 4 : s.middle(n).y};
  if (!clickAt(s.control(n), n, at)) return nullptr;
  if (!clickAt(s.control(n), n, {at.x + 8, at.y})) return nullptr;
  HWND box = nullptr;
  waitUntil([&] { return (box = GetDlgItem(s.design, 9998)) != nullptr; }, kEditorWait);
  return box;
}

bool boxGone(const Surface& s) {
  return waitUntil([&] { return GetDlgItem(s.design, 9998) == nullptr; }, kEditorWait);
}

TEST_F(DesignSurface, LabelsAndColumnTitlesAreTypedInPlace) {
  // On a panel named "Untitled" no control's menu offers help.
  {
    writeSurfacePanel(folder, "UNTITLED");
    EditorRun untitled(folder + "UNTITLED.COB", kTraced);
    Surface u;
    ASSERT_TRUE(shown(untitled, u)) << "no design window with the panel's controls";
    HWND popup = nullptr;
    const BuiltMenu b = openMenu(untitled, u, kRadio, popup);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(b.has("Edit &Tips..."));
    EXPECT_FALSE(b.has("Edit &Help..."));
    dismiss(popup);
    BoxWatcher boxes(untitled.processId(), IDNO);  // the window was made as large as the screen
    EXPECT_EQ(untitled.exitByMenu(), 0);
  }

  EditorRun editor(folder + "PSURF.COB", kTraced);
  Surface s;
  ASSERT_TRUE(shown(editor, s)) << "no design window with the panel's controls";

  // Enter stores a check box's label and ends the edit; the control is disabled meanwhile.
  HWND box = openLabelEdit(s, kCheck);
  ASSERT_NE(box, nullptr) << "no label edit";
  EXPECT_TRUE(waitUntil([&] { return !IsWindowEnabled(s.control(kCheck)); }, kEditorWait)) << "the control stays usable";
  typeInto(box, "Enabled\r");
  ASSERT_TRUE(boxGone(s));
  EXPECT_EQ(textOf(s.control(kCheck)), "Enabled");
  EXPECT_TRUE(IsWindowEnabled(s.control(kCheck)));

  // Enter breaks the line in a static text; Tab stores it.
  box = openLabelEdit(s, kLeft);
  ASSERT_NE(box, nullptr);
  typeInto(box, "One\rTwo");
  ASSERT_TRUE(waitUntil([&] { return textOf(box) == "One\r\nTwo"; }, kEditorWait)) << textOf(box);
  PostMessageA(box, WM_KEYDOWN, VK_TAB, 0);
  ASSERT_TRUE(boxGone(s));
  EXPECT_EQ(textOf(s.control(kLeft)), "One\r\nTwo");

  // Escape stores nothing and the control is usable again.
  box = openLabelEdit(s, kRadio);
  ASSERT_NE(box, nullptr);
  typeInto(box, "Wholesale\x1b");
  ASSERT_TRUE(boxGone(s));
  EXPECT_EQ(textOf(s.control(kRadio)), "Retail");
  EXPECT_TRUE(IsWindowEnabled(s.control(kRadio)));

  // The focus going to another program stores the text.
  box = openLabelEdit(s, kBox);
  ASSERT_NE(box, nullptr);
  typeInto(box, "Boxed");
  ASSERT_TRUE(waitUntil([&] { return textOf(box) == "Boxed"; }, kEditorWait));
  {
    // Another program comes to the front: Wine's notepad.
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, sizeof windows);
    std::string command = std::string(windows) + "\\notepad.exe";
    STARTUPINFOA start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION other{};
    ASSERT_TRUE(CreateProcessA(command.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &other));
    HWND front = nullptr;
    waitUntil([&] {
      front = GetForegroundWindow();
      DWORD owner = 0;
      GetWindowThreadProcessId(front, &owner);
      if (owner != other.dwProcessId) {
        const HWND pad = FindWindowA("Notepad", nullptr);
        if (pad != nullptr) SetForegroundWindow(pad);
        return false;
      }
      return true;
    }, kEditorWait);
    EXPECT_TRUE(boxGone(s)) << "the edit outlived the focus";
    TerminateProcess(other.hProcess, 0);
    WaitForSingleObject(other.hProcess, kEditorWait);
    CloseHandle(other.hProcess);
    CloseHandle(other.hThread);
    ASSERT_TRUE(inFront(s.main));
  }
  EXPECT_EQ(textOf(s.control(kBox)), "Boxed");

  // An emptied label stored with Tab is empty.
  box = openLabelEdit(s, kSizeButton);
  ASSERT_NE(box, nullptr);
  typeInto(box, "\b");
  ASSERT_TRUE(waitUntil([&] { return textOf(box).empty(); }, kEditorWait));
  PostMessageA(box, WM_KEYDOWN, VK_TAB, 0);
  ASSERT_TRUE(boxGone(s));
  EXPECT_EQ(textOf(s.control(kSizeButton)), "");

  // A list view's column title typed in its header; its first column's width dragged wider.
  const HWND list = s.control(kList);
  const HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  ASSERT_NE(header, nullptr);
  RECT h{};
  GetWindowRect(header, &h);
  const int first = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0));
  SetCursorPos(h.left + first + s.px(15), (h.top + h.bottom) / 2);
  sendMouse(MOUSEEVENTF_LEFTDOWN);
  sendMouse(MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(waitUntil([&] { return (box = GetDlgItem(s.design, 9998)) != nullptr; }, kEditorWait)) << "no title edit";
  EXPECT_EQ(textOf(box), "Qty");
  typeInto(box, "Amount\r");
  ASSERT_TRUE(boxGone(s));
  EXPECT_EQ(columnTitle(list, 1), "Amount");
  {
    const EventLogCursor c;
    SetCursorPos(h.left + first, (h.top + h.bottom) / 2);
    sendMouse(MOUSEEVENTF_LEFTDOWN);
    SetCursorPos(h.left + first + 20, (h.top + h.bottom) / 2);
    SetCursorPos(h.left + first + 30, (h.top + h.bottom) / 2);
    sendMouse(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(waitUntil([&] { return SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0) == first + 30; }, kEditorWait))
        << SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0);
    EXPECT_TRUE(waitUntil([&] { return !withLabel(c.newLines(), "Save listview column widths").empty(); }, kEditorWait));
  }

  ASSERT_TRUE(saved(editor, "PSURF"));
  proof().compiles("PSURF.COB");
  auto m = writtenPanel(folder, "PSURF");
  const auto label = [&](int n) { return model::stringText(m->header, m->strings, m->pool, '3', n); };
  EXPECT_EQ(label(kCheck), "Enabled");
  EXPECT_EQ(label(kLeft), "One\r\nTwo");
  EXPECT_EQ(label(kRadio), "Retail");
  EXPECT_EQ(label(kBox), "Boxed");
  EXPECT_EQ(label(kSizeButton), "");
  const model::ControlRecord& r = model::control(m->controls, kList);
  const auto& v = *reinterpret_cast<const model::ListViewDefinition*>(m->definitions.BYTES + r.P2_C_CTRL_OFFSET);
  EXPECT_EQ(model::stringText(m->header, m->strings, m->pool, '6', v.LVEW_COLUMN[1].LVEW_COL_STRNG), "Amount");
  EXPECT_EQ(v.LVEW_COLUMN[0].LVEW_COL_WIDTH, nearestOf(first + 30, 4, s.units.x));
  EXPECT_EQ(v.LVEW_COLUMN[1].LVEW_COL_WIDTH, 30);
  BoxWatcher boxes(editor.processId(), IDNO);
  EXPECT_EQ(editor.exitByMenu(), 0);
  EXPECT_TRUE(boxes.seen().empty()) << boxes.seen().front().title << ": " << boxes.seen().front().text;
}


// ---- A property-sheet panel designed as a sheet ------------------------------------------------

void writeSheetPanel(const std::string& folder) {
  forge::PanelForge f(PanelType::kPropertySheet, "PSHEET", "Sheet");
  f.onPage(f.page("First"));
  f.staticText({10, 10, 60, 10}, "One");
  f.edit(1, {10, 30, 60, 12}, "SH-NAME", 10);
  f.onPage(f.page("Second"));
  f.checkBox(2, {10, 10, 60, 10}, "SH-ON", "On");
  f.size(200, 120);
  saveFixture(folder, f);
  DeleteFileA((folder + "PSHEET.TXT").c_str());
}

std::vector<long> designEvents(const EventLogCursor& cursor) { return tracedNumbers(cursor, "Design event (Event/Set)"); }

// The edit's property sheet that Enter opened, cancelled.
bool closeProperties(EditorRun& editor) {
  const HWND properties = editor.waiting("Edit Control Properties");
  return properties != nullptr && endSheet(properties, IDCANCEL);
}

TEST_F(DesignSurface, APropertySheetPanelIsDesignedAsASheetInsideTheMdiClient) {
  writeSheetPanel(folder);
  const std::map<std::string, std::string> traced = {{"QVE-EDIT", "9F"}, {"QV_11M", "9F"}};
  EditorRun editor(folder + "PSHEET.COB", traced);
  HWND main = nullptr;
  const HWND sheet = sheetShown(editor, main);
  ASSERT_NE(sheet, nullptr) << "no design sheet";
  ASSERT_TRUE(inFront(main)) << "the keys a user holds reach only the window in front";
  const HWND client = FindWindowExA(main, nullptr, "MDIClient", nullptr);
  EXPECT_EQ(GetParent(sheet), client) << "the sheet is not the MDI client's child";
  EXPECT_NE(GetWindowLongA(sheet, GWL_STYLE) & WS_CHILD, 0);

  // Each page a design surface with its own controls; the pages switch.
  const auto page = [&] { return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)); };
  ASSERT_TRUE(waitUntil([&] { return page() != nullptr && GetDlgItem(page(), 101) != nullptr; }, kEditorWait));
  EXPECT_EQ(textOf(GetDlgItem(page(), 101)), "One");
  const HWND first = page();
  PostMessageA(sheet, PSM_SETCURSEL, 1, 0);
  ASSERT_TRUE(waitUntil([&] { return page() != first && page() != nullptr; }, kEditorWait)) << "no second page";
  ASSERT_TRUE(waitUntil([&] { return GetDlgItem(page(), 103) != nullptr; }, kEditorWait));
  EXPECT_EQ(textOf(GetDlgItem(page(), 103)), "On");
  PostMessageA(sheet, PSM_SETCURSEL, 0, 0);
  ASSERT_TRUE(waitUntil([&] { return page() == first; }, kEditorWait));

  // The design keys on the sheet: Tab marks the control after the first, Enter asks for its
  // properties, an arrow moves it and Shift with an arrow sizes it, Ctrl+C copies, a plain C nothing.
  const HWND edit = GetDlgItem(first, 102);
  const RECT before = placeOf(edit);
  {
    const EventLogCursor c;
    PostMessageA(sheet, WM_KEYDOWN, VK_TAB, 0);
    PostMessageA(sheet, WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_TRUE(waitUntil([&] { return designEvents(c) == std::vector<long>{8239}; }, kEditorWait));
    ASSERT_TRUE(closeProperties(editor));
  }
  PostMessageA(sheet, WM_KEYDOWN, VK_RIGHT, 0);
  ASSERT_TRUE(waitUntil([&] { return placeOf(edit).left > before.left; }, kEditorWait)) << "not moved";
  INPUT shift{};
  shift.type = INPUT_KEYBOARD;
  shift.ki.wVk = VK_SHIFT;
  SendInput(1, &shift, sizeof shift);
  ASSERT_TRUE(waitUntil([] { return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0; }, kEditorWait));
  // The editor may still take Shift as up from its key-state cache for a moment: the key again.
  const bool sized = waitUntil([&] {
    PostMessageA(sheet, WM_KEYDOWN, VK_RIGHT, 0);
    const RECT r = placeOf(edit);
    return r.right - r.left > before.right - before.left;
  }, kEditorWait);
  shift.ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(1, &shift, sizeof shift);
  EXPECT_TRUE(sized) << "Shift+Right did not size";
  {
    const EventLogCursor c;
    INPUT ctrl{};
    ctrl.type = INPUT_KEYBOARD;
    ctrl.ki.wVk = VK_CONTROL;
    SendInput(1, &ctrl, sizeof ctrl);
    ASSERT_TRUE(waitUntil([] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }, kEditorWait));
    // Again while the editor's cache still says Ctrl is up, each time after the last had its chance.
    const bool copied = waitUntil([&] {
      PostMessageA(sheet, WM_KEYDOWN, 'C', 0);
      return waitUntil([&] { return !designEvents(c).empty(); }, 500);
    }, kEditorWait);
    ctrl.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &ctrl, sizeof ctrl);
    EXPECT_TRUE(copied) << "Ctrl+C reported no copy";
    // A C still queued may copy once more; the slot holds one event, so the next step's Enter
    // would be dropped behind it. The copies are waited out first.
    std::size_t seen = designEvents(c).size();
    int unchanged = 0;
    waitUntil([&] {
      const std::size_t n = designEvents(c).size();
      unchanged = n == seen ? unchanged + 1 : 0;
      seen = n;
      return unchanged >= 40;
    }, kEditorWait);
    for (long e : designEvents(c)) EXPECT_EQ(e, 32);
  }
  {
    ASSERT_TRUE(waitUntil([] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) == 0; }, kEditorWait));
    const EventLogCursor c;
    PostMessageA(sheet, WM_KEYDOWN, 'C', 0);
    PostMessageA(sheet, WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_TRUE(waitUntil([&] { return !designEvents(c).empty(); }, kEditorWait));
    EXPECT_EQ(designEvents(c), std::vector<long>{8239}) << "a plain C reported something";
    ASSERT_TRUE(closeProperties(editor));
  }

  // The system menu's Close reports 8901 and then 8203 (Close); the controller closes the sheet,
  // asking first about the moved control.
  {
    const EventLogCursor c;
    BoxWatcher boxes(editor.processId(), IDNO);
    PostMessageA(sheet, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(sheet); }, kEditorWait)) << "the controller did not close it";
    // The frame's reports in turn: the inactivation into the runtime's slot, then the Close.
    std::vector<long> reported;
    for (const LogLine& l : c.newLines()) {
      if (l.label.rfind("Global msg:", 0) == 0) reported.push_back(std::stol(l.value(4)));
      if (l.label.rfind("Post event", 0) == 0) reported.push_back(std::stol(l.value(2)));
    }
    ASSERT_GE(reported.size(), 2u);
    EXPECT_EQ(std::vector<long>(reported.begin(), reported.begin() + 2), (std::vector<long>{8901, 8203}));
    // Then only the sheet's loss of activation as the MDI client destroys it.
    for (std::size_t i = 2; i < reported.size(); ++i) EXPECT_EQ(reported[i], 8901) << i;
    // The frame's inactivation after the property sheets of the keys above may reach the controller
    // first; it changes nothing.
    std::vector<long> events = designEvents(c);
    events.erase(std::remove(events.begin(), events.end(), 8901L), events.end());
    EXPECT_EQ(events, std::vector<long>{339});
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].title, "UNSAVED CHANGES !");
  }
  EXPECT_EQ(editor.exitByMenu(), 0);
}

}  // namespace
}  // namespace qv::test
