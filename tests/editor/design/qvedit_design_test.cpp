// The design window on the real QVEDIT.exe, driven as its user drives it: the sample copybook's
// controls shown as real windows of each type's class, style and text; the design panel's menu bar,
// toolbar and status bar on the main window; new controls drawn with the tools by mouse input,
// stored with their defaults, saved and proven by the host's COBOL compiler; and the keys.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/control_records.h"
#include "editor/model/panel_model.h"
#include "editor/model/reader/copybook_load.h"
#include "editor/model/string_store.h"
#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/saved_panels.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/program_windows.h"
#include "tests/support/remote_controls.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/whole_file.h"

namespace qv::test {
namespace {

// The controller's and the design window's traces only: the runtime's whole trace would turn the
// event log over while a case reads it.
const std::map<std::string, std::string> kTraced = {{"QVE-EDIT", "9F"}, {"QV_11P", "9F"}};
constexpr std::int16_t kSave = 354, kExit = 356, kShowValues = 404, kSnapFine = 344;
constexpr int kFirstId = 101, kSampleControls = 18, kPreviewId = 999999999;

const CopybookProof& proof() {
  static const CopybookProof p("design_qvedit");
  return p;
}

std::string classOf(HWND w) {
  char name[64] = {};
  GetClassNameA(w, name, sizeof name);
  return name;
}

BOOL CALLBACK collectDesignWindow(HWND w, LPARAM found) {
  if (classOf(w) == "QV_11P") reinterpret_cast<std::vector<HWND>*>(found)->push_back(w);
  return TRUE;
}

HWND designWindowOf(HWND main) {
  std::vector<HWND> found;
  EnumChildWindows(main, collectDesignWindow, reinterpret_cast<LPARAM>(&found));
  return found.size() == 1 ? found[0] : nullptr;
}

HWND control(HWND design, int id) { return GetDlgItem(design, id); }
LONG styleOf(HWND w) { return GetWindowLongA(w, GWL_STYLE); }

int nearestOf(long long value, long long multiplier, long long divisor) {
  const long long n = value * multiplier, q = (2 * (n < 0 ? -n : n) + divisor) / (2 * divisor);
  return static_cast<int>(n < 0 ? -q : q);
}

// The dialog base units of the display, from the sample's list view of 150 by 40 dialog units.
POINT baseUnits(HWND design) {
  RECT r{};
  GetWindowRect(GetDlgItem(design, 110), &r);
  return {nearestOf(r.right - r.left, 4, 150), nearestOf(r.bottom - r.top, 8, 40)};
}

// A menu item as the design window appended it, read from its trace of the call: the text (as
// far as the trace shows it), the menu it went into, its flags and its id (a popup's menu).
struct MenuItem {
  std::string text;
  HMENU menu;
  UINT flags;
  std::uintptr_t id;
};

std::uintptr_t hexValue(std::string v) {
  std::string digits;
  for (char ch : v)
    if (std::isxdigit(static_cast<unsigned char>(ch)) && ch != 'h') digits += ch;
  return digits.empty() ? 0 : std::stoul(digits, nullptr, 16);
}

std::vector<MenuItem> menuItems(const EventLogCursor& cursor) {
  std::vector<MenuItem> items;
  for (const LogLine& l : withLabel(cursor.newLines(), "Menu item (Text/Id/Flags/hMenu)")) {
    std::string text = l.value(1);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    items.push_back({text, reinterpret_cast<HMENU>(hexValue(l.value(4))), static_cast<UINT>(hexValue(l.value(3))),
                     hexValue(l.value(2))});
  }
  return items;
}

// The last item of that id, as the latest build of the menus made it.
MenuItem itemNamed(const std::vector<MenuItem>& items, std::uintptr_t id) {
  for (auto i = items.rbegin(); i != items.rend(); ++i)
    if (i->id == id && (i->flags & MF_POPUP) == 0) return *i;
  return {};
}

// The menu bar the design window made last.
HMENU lastMenuBar(const EventLogCursor& cursor) {
  const std::vector<LogLine> made = withLabel(cursor.newLines(), "Menu bar ");
  return made.empty() ? nullptr : reinterpret_cast<HMENU>(hexValue(made.back().value(1)));
}

void post(HWND w, UINT message, WPARAM wparam, int x, int y) { PostMessageA(w, message, wparam, MAKELPARAM(x, y)); }

bool drag(HWND design, POINT from, POINT to) { return drawOn(design, from, to); }

// A click on the background: the press starts a rubber band, the release ends it.
bool click(HWND design, POINT at) {
  post(design, WM_LBUTTONDOWN, MK_LBUTTON, at.x, at.y);
  if (!waitUntil([&] { return control(design, kPreviewId) != nullptr; }, kEditorWait)) return false;
  post(design, WM_LBUTTONUP, 0, at.x, at.y);
  return waitUntil([&] { return control(design, kPreviewId) == nullptr; }, kEditorWait);
}

// A command of the tools, as a click on the toolbar button gives it to the design window.
void toolbarCommand(HWND main, HWND design, int command) {
  const HWND toolbar = FindWindowExA(main, nullptr, TOOLBARCLASSNAMEA, nullptr);
  PostMessageA(design, WM_COMMAND, command, reinterpret_cast<LPARAM>(toolbar));
}

// The editor past its splash, waiting with the sample's controls in its design window.
bool sampleShown(EditorRun& editor, HWND& main, HWND& design) {
  if (!editor.dismissSplash()) return false;
  return waitUntil([&] {
    main = editor.main(500);
    design = main != nullptr ? designWindowOf(main) : nullptr;
    return design != nullptr && control(design, kFirstId + kSampleControls - 1) != nullptr;
  }, kEditorWait);
}

// Exit from the design panel's File menu, which stands on the main window while a panel is open.
long exitByDesignMenu(EditorRun& editor) {
  const EventLogCursor cursor;
  if (!editor.choose(kExit, [&] { return editor.program().exitCode(0) != -1; }))
    ADD_FAILURE() << "still shown: " << shownWindows(editor.processId()) << "\n" << lastLines(cursor.newLines(), 40);
  return editor.program().exitCode(kEditorWait);
}

class DesignWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    clearEditorKey();
    folder = proof().folder();
    profile = folder + "DESIGN.INI";
    writeWhole(profile, "[FILELOCATIONS]\r\nPanelSource=" + folder + "\r\n[FILES]\r\nExtension=COB\r\n");
    setEditorValue("ProfileSettings", "ProfileName01", profile);
    setEditorValue("ProfileSettings", "ProfileShow", "L" + today());
    writeWhole(folder + "PGDESIGN.COB", ScratchDirectory::read(QV_DESIGN_SAMPLE));
    DeleteFileA((folder + "PGDESIGN.TXT").c_str());  // an earlier case's in-use mark
    DeleteFileA((folder + "PGDESIGN.BAK").c_str());
  }
  std::string folder, profile;
};

struct SurfaceRow {
  int id;
  const char* className;
  const char* text;
  LONG kindMask, kind;  // the style bits that name the kind of window
  bool notified = true;  // carries the notify style (a list or combo box keeps its own style)
};

TEST_F(DesignWindow, TheSampleShowsEveryControlAsARealWindowWithTheDesignPanelsBars) {
  const EventLogCursor cursor;
  EditorRun editor(folder + "PGDESIGN.COB", kTraced);
  HWND main = nullptr, design = nullptr;
  ASSERT_TRUE(sampleShown(editor, main, design)) << "no design window with the sample's controls";
  const POINT units = baseUnits(design);
  ASSERT_GT(units.x, 0);

  // One control of each type: the class standing in for it, its kind of window and its text.
  const SurfaceRow rows[] = {
      {101, "Static", "Name", 0, 0},
      {102, "Static", " ", 0, 0},                        // an edit shows no VALUE until asked
      {103, "Button", "&Active", 0xF, BS_CHECKBOX},      // plain kinds: a click changes no mark
      {104, "Button", "&Retail", 0xF, BS_RADIOBUTTON},
      {105, "Static", "", 0, 0},                         // multi-line edit
      {106, "Static", "", 0, 0, false},                  // list box
      {107, "Static", "", 0, 0, false},                  // combo box
      {108, "Button", "Orders", 0xF, BS_GROUPBOX},
      {109, "Static", "", 0, 0},                         // tree view
      {110, "SysListView32", "", LVS_TYPEMASK, LVS_REPORT},
      {111, "Static", nullptr, SS_TYPEMASK | SS_CENTERIMAGE, SS_BITMAP | SS_CENTERIMAGE},  // its text names no bitmap
      {112, "Static", " ", 0, 0},                        // validated edit
      {113, "Button", "Pick one", 0xF, BS_PUSHBUTTON},   // a selector shows its VALUE
      {114, "msctls_progress32", "", 0, 0},
      {115, "Static", "", 0, 0},                         // horizontal line
      {116, "Static", "", 0, 0},                         // vertical line
      {117, "Static", "Coloured", 0, 0},
      {118, "Button", "OK", 0xF, BS_PUSHBUTTON},         // the default button's look is left out
  };
  for (const SurfaceRow& r : rows) {
    const HWND w = control(design, r.id);
    ASSERT_NE(w, nullptr) << r.id;
    EXPECT_EQ(classOf(w), r.className) << r.id;
    if (r.text != nullptr) {
      EXPECT_EQ(textOf(w), r.text) << r.id;
    }
    EXPECT_EQ(styleOf(w) & r.kindMask, r.kind) << r.id;
    EXPECT_NE(styleOf(w) & WS_VISIBLE, 0) << r.id;
    const LONG notify = classOf(w) == "Button" ? BS_NOTIFY : classOf(w) == "Static" ? SS_NOTIFY : 0;
    if (r.notified && notify != 0) {
      EXPECT_NE(styleOf(w) & notify, 0) << r.id << " gets no clicks";
    }
  }
  EXPECT_EQ(SendMessageA(control(design, 114), PBM_GETPOS, 0, 0), 35);

  // The list view's columns: their titles and widths (dialog units turned into pixels).
  const HWND list = control(design, 110);
  const HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  ASSERT_EQ(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 3);
  const char* titles[] = {"Item", "Qty", "Note"};
  const int widths[] = {60, 30, 50};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(columnTitle(list, k), titles[k]);
    EXPECT_EQ(SendMessageA(list, LVM_GETCOLUMNWIDTH, k, 0), nearestOf(widths[k], units.x, 4)) << k;
  }

  // Colours: the coloured label's background as the screen shows it.
  RECT note{};
  GetWindowRect(control(design, 117), &note);
  COLORREF seen = 0;
  EXPECT_TRUE(waitUntil([&] {
    const HDC screen = GetDC(nullptr);
    seen = GetPixel(screen, note.right - 2, note.bottom - 2);
    ReleaseDC(nullptr, screen);
    return seen == RGB(0, 0, 160);
  }, kEditorWait)) << "the label's background is not its colour: " << std::hex << seen << " at " << std::dec << note.right << "," << note.bottom
                   << " " << [&] { RECT d{}; GetWindowRect(design, &d); RECT m{}; GetWindowRect(main, &m);
                                   return std::to_string(d.right) + "x" + std::to_string(d.bottom) + " " +
                                          std::to_string(m.right) + "x" + std::to_string(m.bottom); }();

  // The design panel's own menu bar on the main window, as the design window built it (menus of
  // another process cannot be read under Wine: its calls' trace says what went into them).
  ASSERT_TRUE(waitUntil([&] { return GetMenu(main) == lastMenuBar(cursor); }, kEditorWait))
      << "the menu bar is not the design panel's";
  std::vector<MenuItem> items = menuItems(cursor);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back().text, "&Window");
  EXPECT_EQ(items.back().menu, GetMenu(main));
  EXPECT_NE(items.back().flags & MF_POPUP, 0u);
  EXPECT_EQ(itemNamed(items, 8281).text, "&Cascade");
  EXPECT_EQ(itemNamed(items, 8284).text, "Arrange &Icons");
  EXPECT_EQ(itemNamed(items, kSave).text, "&Save\tCtrl+S");
  // The recent files: the open panel's (its caption begins with its folder), and no blank row for
  // each empty slot.
  constexpr std::uintptr_t kFirstRecent = 370, kLastRecent = 381;
  EXPECT_EQ(itemNamed(items, kFirstRecent).text.rfind("Z:\\", 0), 0u) << itemNamed(items, kFirstRecent).text;
  for (const MenuItem& i : items) {
    if (i.id >= kFirstRecent && i.id <= kLastRecent)
      EXPECT_NE(i.text.find_first_not_of(' '), std::string::npos) << "a blank row for recent file " << i.id - kFirstRecent + 1;
  }
  EXPECT_EQ(itemNamed(items, 415).text.substr(0, 14), "Select Profile");
  EXPECT_EQ(itemNamed(items, 364).id, 0u) << "an add-in the profile does not name makes a blank row";
  EXPECT_EQ(itemNamed(items, kShowValues).flags & MF_CHECKED, 0u);
  EXPECT_EQ(itemNamed(items, 27).text.substr(0, 12), "&Static Text");
  const auto file = std::find_if(items.rbegin(), items.rend(), [](const MenuItem& i) { return i.text == "&File"; });
  ASSERT_NE(file, items.rend());
  EXPECT_EQ(file->menu, GetMenu(main));
  EXPECT_EQ(file->id, reinterpret_cast<std::uintptr_t>(itemNamed(items, 352).menu)) << "New under File";

  // The toolbar's tools, nudge and size buttons; the status bar's nine parts and the snap state.
  const HWND toolbar = FindWindowExA(main, nullptr, TOOLBARCLASSNAMEA, nullptr);
  ASSERT_NE(toolbar, nullptr);
  EXPECT_EQ(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0), 33);
  for (int command : {8201, 8202, 8204, 8206, 21, 22, 23, 24, 25, 26, 29, 30, 384, 27, 405, 40, 28, 8350, 8357, 31})
    EXPECT_NE(SendMessageA(toolbar, TB_COMMANDTOINDEX, command, 0), -1) << command;
  const HWND status = FindWindowExA(main, nullptr, STATUSCLASSNAMEA, nullptr);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(statusParts(status), (std::vector<int>{90, 220, 320, 540, 650, 720, 760, 800, 930}));
  EXPECT_EQ(statusPartText(status, 5), "Snap Off");

  // Show Value Clause: the edit shows its VALUE, the item is checked; Snap Fine is shown.
  ASSERT_TRUE(editor.choose(kShowValues, [&] { return textOf(control(design, 102)) == "Smith"; })) << textOf(control(design, 102));
  ASSERT_TRUE(waitUntil([&] { return (itemNamed(menuItems(cursor), kShowValues).flags & MF_CHECKED) != 0; }, kEditorWait));
  ASSERT_TRUE(editor.choose(kSnapFine, [&] { return statusPartText(status, 5) == "Snap Fine"; }));
  ASSERT_TRUE(waitUntil([&] { return (itemNamed(menuItems(cursor), kSnapFine).flags & MF_CHECKED) != 0; }, kEditorWait));
  EXPECT_TRUE(waitUntil([&] { return GetMenu(main) == lastMenuBar(cursor); }, kEditorWait)) << "the new menu bar is not shown";

  // WM_CLOSE leaves the window alone: only the controller closes it.
  PostMessageA(design, WM_CLOSE, 0, 0);
  ASSERT_TRUE(editor.choose(kSnapFine, [&] { return statusPartText(status, 5) == "Snap Off"; }));
  EXPECT_TRUE(IsWindow(design));
  // The label's font scaled to this display is a change the copybook does not hold yet.
  BoxWatcher boxes(editor.processId(), IDNO);
  EXPECT_EQ(exitByDesignMenu(editor), 0);
  ASSERT_EQ(boxes.seen().size(), 1u);
  EXPECT_EQ(boxes.seen()[0].title, "UNSAVED CHANGES !");
}

// The command the controller took, as its trace names it, since the cursor.
bool commandTaken(const EventLogCursor& cursor, int event) {
  const std::vector<long> taken = tracedNumbers(cursor, "Command (Event)");
  return std::find(taken.begin(), taken.end(), event) != taken.end();
}
// The property dialog a drawn control or Enter opened, ended by OK or closed unchanged (a sheet by
// its Cancel).
bool answerDialog(EditorRun& editor, const char* title, bool confirm, bool sheet = false) {
  const HWND d = editor.waiting(title);
  if (d == nullptr) return false;
  if (sheet) return endSheet(d, confirm ? IDOK : IDCANCEL);
  if (confirm) return clickUntil(buttonOf(d, "OK"), [&] { return !IsWindow(d); });
  PostMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0);
  return waitUntil([&] { return !IsWindow(d); }, kEditorWait);
}
// The type, x and y of the one store traced under the label since the cursor; empty unless
// exactly one such line was written.
std::vector<long> storeTraced(const EventLogCursor& cursor, const std::string& label) {
  const std::vector<LogLine> lines = labelled(cursor.newLines(), label);
  if (lines.size() != 1) return {};
  std::vector<long> values;
  for (int k = 1; k <= 3; ++k) values.push_back(std::strtol(lines[0].value(k).c_str(), nullptr, 10));
  return values;
}
// The controls the design-event step was asked the properties of, in turn.
std::vector<long> propertiesAsked(const EventLogCursor& cursor) { return tracedNumbers(cursor, "Get control properties"); }

TEST_F(DesignWindow, ToolsDrawControlsThatAreStoredSavedAndCompiledAndTheKeysWork) {
  const int savedHeight = model::control(savedPanel(folder, "PGDESIGN")->controls, 1).FONT_ENTRY.FNT_HEIGHT;
  DeleteFileA((folder + "PGDESIGN.TXT").c_str());  // an earlier case's in-use mark
  EditorRun editor(folder + "PGDESIGN.COB", kTraced);
  HWND main = nullptr, design = nullptr;
  ASSERT_TRUE(sampleShown(editor, main, design)) << "no design window with the sample's controls";
  const POINT u = baseUnits(design);
  ASSERT_GT(u.x, 0);
  const auto unitsX = [&](int px) { return nearestOf(px, 4, u.x); };
  const auto unitsY = [&](int px) { return nearestOf(px, 8, u.y); };
  int next = kFirstId + kSampleControls;

  // A static text from the menu bar's Field menu, drawn down and to the right.
  {
    const EventLogCursor c;
    ASSERT_TRUE(editor.choose(27, [&] { return commandTaken(c, 27); }));
    ASSERT_TRUE(drag(design, {20, 300}, {80, 320}));
    ASSERT_TRUE(answerDialog(editor, "Static Text Properties", true));
    ASSERT_TRUE(waitUntil([&] { return control(design, next) != nullptr; }, kEditorWait)) << "no static text";
    EXPECT_EQ(classOf(control(design, next)), "Static");
    EXPECT_EQ(storeTraced(c, "Save TEXT control (Type/x/y/cx/cy)"), (std::vector<long>{7, unitsX(20), unitsY(300)}));
    ++next;
  }
  // A group box from the toolbar: stored at once with its title.
  {
    const EventLogCursor c;
    toolbarCommand(main, design, 40);
    ASSERT_TRUE(waitUntil([&] { return commandTaken(c, 40); }, kEditorWait));
    ASSERT_TRUE(drag(design, {100, 300}, {200, 360}));
    ASSERT_TRUE(waitUntil([&] { return control(design, next) != nullptr; }, kEditorWait)) << "no group box";
    EXPECT_EQ(textOf(control(design, next)), "Box Title");
    EXPECT_EQ(styleOf(control(design, next)) & 0xF, BS_GROUPBOX);
    ++next;
  }
  // A horizontal line keeps its height however the mouse goes down.
  {
    const EventLogCursor c;
    ASSERT_TRUE(editor.choose(335, [&] { return commandTaken(c, 335); }));
    ASSERT_TRUE(drag(design, {220, 300}, {320, 340}));
    ASSERT_TRUE(answerDialog(editor, "Horizontal Line Properties", true));
    ASSERT_TRUE(waitUntil([&] { return control(design, next) != nullptr; }, kEditorWait)) << "no line";
    ++next;
  }
  // An edit, snapped: with Snap Fine its start falls on the nearest step of the base unit.
  {
    const EventLogCursor c;
    ASSERT_TRUE(editor.choose(kSnapFine, [&] { return commandTaken(c, kSnapFine); }));
    ASSERT_TRUE(editor.choose(23, [&] { return commandTaken(c, 23); }));
    ASSERT_TRUE(drag(design, {13, 381}, {90, 381}));
    ASSERT_TRUE(answerDialog(editor, "Edit Control Properties", true, true));
    ASSERT_TRUE(waitUntil([&] { return control(design, next) != nullptr; }, kEditorWait)) << "no edit";
    RECT r{};
    GetWindowRect(control(design, next), &r);
    POINT corner{r.left, r.top};
    ScreenToClient(design, &corner);
    EXPECT_EQ(corner.x % u.x, 0) << corner.x;
    const std::vector<long> stored = storeTraced(c, "Save EDIT control (Type/x/y/cx/cy)");
    ASSERT_EQ(stored.size(), 3u) << "the edit's store is not traced once";
    EXPECT_EQ(stored[0], 1);
    EXPECT_EQ(stored[1], unitsX((13 + u.x / 2) / u.x * u.x));
    ++next;
  }

  // A click without a drag raises nothing; Tab marks the next control, Enter opens the first
  // marked one's properties, a click unmarks them all, and Enter then names the first control.
  {
    const EventLogCursor c;
    ASSERT_TRUE(click(design, {300, 40}));
    PostMessageA(design, WM_KEYDOWN, VK_TAB, 0);
    PostMessageA(design, WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_TRUE(waitUntil([&] { return propertiesAsked(c).size() == 1; }, kEditorWait));
    ASSERT_TRUE(answerDialog(editor, "Edit Control Properties", false, true));
    PostMessageA(design, WM_KEYDOWN, VK_TAB, 0);
    ASSERT_TRUE(click(design, {300, 40}));
    PostMessageA(design, WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_TRUE(waitUntil([&] { return propertiesAsked(c).size() == 2; }, kEditorWait));
    ASSERT_TRUE(answerDialog(editor, "Static Text Properties", false));
    EXPECT_EQ(propertiesAsked(c), (std::vector<long>{2, 1}));
    EXPECT_EQ(control(design, next), nullptr) << "a click made a control";
  }
  // The marked control is nudged by the arrow keys and widened from the toolbar; Delete reports.
  {
    RECT before{}, after{};
    GetWindowRect(control(design, kFirstId), &before);
    PostMessageA(design, WM_KEYDOWN, VK_RIGHT, 0);
    toolbarCommand(main, design, 8355);
    ASSERT_TRUE(waitUntil([&] {
      GetWindowRect(control(design, kFirstId), &after);
      return after.left > before.left && after.right - after.left > before.right - before.left;
    }, kEditorWait)) << "not nudged and widened";
  }

  // Saved: the copybook compiles and holds the drawn controls in dialog units, the label's font
  // scaled once to the display's base units.
  ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PGDESIGN.BAK"); })) << "no save";
  ASSERT_TRUE(waitUntil([&] { return designWindowOf(editor.main(500)) != nullptr && editor.main(0) != nullptr; }, kEditorWait));
  proof().compiles("PGDESIGN.COB");
  {
    auto m = savedPanel(folder, "PGDESIGN");
    ASSERT_EQ(m->header.P2_CONTROL_COUNT, kSampleControls + 4);
    const model::ControlRecord& text = model::control(m->controls, kSampleControls + 1);
    EXPECT_EQ(text.P2_C_CONTROL_TYPE, 7);
    EXPECT_EQ(static_cast<int>(text.P2_C_X), unitsX(20));
    EXPECT_EQ(static_cast<int>(text.P2_C_Y), unitsY(300));
    EXPECT_EQ(text.P2_C_CXDLGUNITS, unitsX(60));
    EXPECT_EQ(text.P2_C_CYDLGUNITS, unitsY(20));
    const model::ControlRecord& box = model::control(m->controls, kSampleControls + 2);
    EXPECT_EQ(box.P2_C_CONTROL_TYPE, 10);
    EXPECT_EQ(model::stringText(m->header, m->strings, m->pool, '3', kSampleControls + 2), "Box Title");
    const model::ControlRecord& line = model::control(m->controls, kSampleControls + 3);
    EXPECT_EQ(line.P2_C_CONTROL_TYPE, 18);
    EXPECT_EQ(line.P2_C_CYDLGUNITS, 2);
    EXPECT_EQ(line.P2_C_CXDLGUNITS, unitsX(100));
    const model::ControlRecord& edit = model::control(m->controls, kSampleControls + 4);
    EXPECT_EQ(edit.P2_C_CONTROL_TYPE, 1);
    EXPECT_EQ(static_cast<int>(edit.P2_C_X), unitsX((13 + u.x / 2) / u.x * u.x));
    EXPECT_EQ(model::control(m->controls, 1).P2_C_CXDLGUNITS, 41) << "widened by one unit";
    EXPECT_EQ(model::control(m->controls, 1).P2_C_X, 9u) << "nudged by one unit";
    EXPECT_EQ(model::control(m->controls, 1).FONT_ENTRY.FNT_HEIGHT, nearestOf(savedHeight, u.y, 13));
    EXPECT_EQ(m->header.P2_EDIT_PIXLS_HEIGHT, u.y);
  }
  // Saved again from the window made anew: the font is not scaled a second time.
  ASSERT_TRUE(DeleteFileA((folder + "PGDESIGN.BAK").c_str()));
  ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PGDESIGN.BAK"); })) << "no second save";
  ASSERT_TRUE(waitUntil([&] { return editor.main(500) != nullptr; }, kEditorWait));  // the save is done
  EXPECT_EQ(model::control(savedPanel(folder, "PGDESIGN")->controls, 1).FONT_ENTRY.FNT_HEIGHT, nearestOf(savedHeight, u.y, 13));
  // The Delete key reports the command (it deletes the marked controls, and the exit may ask).
  {
    const EventLogCursor c;
    HWND shown = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (shown = designWindowOf(editor.main(500))) != nullptr; }, kEditorWait));
    PostMessageA(shown, WM_KEYDOWN, VK_DELETE, 0);
    ASSERT_TRUE(waitUntil([&] { return commandTaken(c, 31); }, kEditorWait)) << "Delete reported nothing";
  }
  BoxWatcher boxes(editor.processId(), IDNO);
  EXPECT_EQ(exitByDesignMenu(editor), 0);
}

}  // namespace
}  // namespace qv::test
