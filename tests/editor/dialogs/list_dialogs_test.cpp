// The property dialogs of the list-type controls driven from outside through DIALOGCALL, which
// calls them over a copybook's model as the editing session does: the list box with its value list
// and element sheet, the list view with its column list and column reorder, the selector. After OK
// the saved copybook is read back and compared field by field, and proved by the compiler.
// Screenshots go to build/artefacts/editor/.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/extra_strings.h"
#include "editor/model/list_data.h"
#include "editor/model/list_records.h"
#include "editor/model/string_store.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/dialogs/mouse_input.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/remote_controls.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

constexpr const char* kListBoxTitle = "Listbox Properties";
constexpr const char* kValuesTitle = "Data Value Specifications";
constexpr const char* kElementTitle = "Field Properties";
constexpr const char* kListViewTitle = "Listview Properties";
constexpr const char* kReorderTitle = "Listview Column Reorder";
constexpr const char* kSelectorDialogTitle = "Selector Field Properties";

const CopybookProof& proof() {
  static const CopybookProof p("list-dialogs");
  return p;
}

// Controls 1 to 4 of the fixture.
constexpr int kColors = 1, kOrders = 2, kChoice = 3, kCodes = 4, kShared = 5;

model::ListDefinition definitionOf(model::PanelModel& m, int n) {
  model::ListDefinition d{};
  const model::ControlRecord& r = model::control(m.controls, n);
  const int length = model::capabilitiesOf(r.P2_C_CONTROL_TYPE).EDITOR_BLOCK_LENGTH;
  std::memcpy(d.BYTES, m.definitions.BYTES + r.P2_C_CTRL_OFFSET, static_cast<std::size_t>(length));
  return d;
}

// The list box's entries as the saved copybook holds them, without trailing blanks; a free one "".
std::vector<std::string> entriesOf(model::PanelModel& m, int n) {
  model::ListDefinition d = definitionOf(m, n);
  model::ListSizes s{};
  model::QVE_LSSZ(model::control(m.controls, n), d, s);
  std::vector<std::string> out;
  for (int k = 0; k < s.MAX_ITEMS; ++k) {
    const char* e = reinterpret_cast<const char*>(m.heap.BYTES + d.HEAD.LIST_OFFSET + s.HEADER_LENGTH + k * s.ITEM_SIZE);
    out.emplace_back(trimmed(untilNul(e, static_cast<std::size_t>(s.ITEM_SIZE))));
  }
  return out;
}

std::string heading(model::PanelModel& m, int number) {
  return model::stringText(m.header, m.strings, m.pool, model::kClassExtra, number);
}

struct ListDialogs : testing::Test {
  ListDialogs() : folder("qv-list-dialogs-" + std::to_string(GetCurrentProcessId())) {
    forge::PanelForge f(PanelType::kPopup, "LISTS", "Lists");
    const int colors = f.listBox(1, {8, 8, 80, 40}, "LB-COLOR", 3, 10);
    f.entries(colors, {"RED", "GREEN", "BLUE"});
    f.listView(2, {8, 52, 200, 60}, "LV-ORDERS", 20, 4,
               {{"Number", 6, 30, 'A', 0, 5111},
                {"Customer", 20, 60, 'A', 0, 5112},
                {"City", 12, 40, 'A', 0, 5113},
                {"Amount", 9, 36, 'A', 2, 5114},
                {"State", 2, 16, 'A', 0, 5115}},
               {.getRows = 5101, .firstRows = 5102, .firstColumnEdited = 5103, .select = 5104});
    f.selector(3, {8, 116, 60, 14}, "SL-CHOICE", 10, "ZEROES");
    f.listBox(4, {100, 8, 80, 40}, "LB-CODES", 5, 20, 'B');
    const int shared = f.listView(5, {100, 52, 100, 40}, "LV-SHARED", 10, 2, {{"Same", 4, 30}, {"Other", 4, 30}});
    // Its second column points at the first one's heading, as a copy of a column could leave it.
    model::PanelModel& m = f.model();
    model::ListViewDefinition v{};
    const std::uint32_t at = model::control(m.controls, shared).P2_C_CTRL_OFFSET;
    std::memcpy(&v, m.definitions.BYTES + at, sizeof v);
    v.LVEW_COLUMN[1].LVEW_COL_STRNG = v.LVEW_COLUMN[0].LVEW_COL_STRNG;
    std::memcpy(m.definitions.BYTES + at, &v, sizeof v);
    f.staticText({100, 100, 40, 8}, "&Find");  // ALT+F is taken
    f.size(220, 140);
    saveFixture(path(), f);
  }
  std::string path() const { return folder.path() + "\\"; }
  void proveCompiles(const DialogRun& run, const std::string& name) {
    proof().write(name + ".cpy", run.copybookText());
    proof().compiles(name + ".cpy");
  }
  ScratchDirectory folder;
};

// A value typed into "Selected Value" and added, again until the list shows `count` entries: the
// first presses in a dialog just opened over another can meet the runtime still busy with the
// other's inactivation.
bool addValue(HWND values, HWND value, HWND list, const std::string& text, int count) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    // A value added twice keeps one copy: a press taken late and given again adds nothing.
    if (!typeByMouse(value, text, [&] { return textOf(value) == text; })) return false;
    mouseClick(buttonOf(values, "Add New"));
    if (waitUntil([&] { return textOf(value).empty() && SendMessageA(list, LB_GETCOUNT, 0, 0) == count; }, 2000))
      return true;
  }
  return false;
}

BOOL CALLBACK collectStatic(HWND child, LPARAM texts) {
  char cls[16] = {};
  GetClassNameA(child, cls, sizeof cls);
  if (lstrcmpiA(cls, "Static") == 0) {
    const std::string t = textOf(child);
    if (!t.empty()) *reinterpret_cast<std::string*>(texts) += t;
  }
  return TRUE;
}

struct BoxSearch {
  DWORD processId;
  const std::string& title;
  HWND found;
};

BOOL CALLBACK findBox(HWND w, LPARAM p) {
  auto& s = *reinterpret_cast<BoxSearch*>(p);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  char cls[16] = {}, text[64] = {};
  GetClassNameA(w, cls, sizeof cls);
  GetWindowTextA(w, text, sizeof text);
  if (pid != s.processId || !IsWindowVisible(w) || std::string(cls) != "#32770" || s.title != text) return TRUE;
  std::string shown;
  EnumChildWindows(w, collectStatic, reinterpret_cast<LPARAM>(&shown));
  if (shown.empty()) return TRUE;
  s.found = w;
  return FALSE;
}

// A message box of the program: a visible dialog of that title (a sheet's boxes have none) that
// shows a text.
HWND boxOf(DWORD processId, const std::string& title) {
  BoxSearch search{processId, title, nullptr};
  EnumWindows(findBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The text of the box the program shows for a message after `press` (again until the box comes),
// once it is answered with `button`; empty when no box of that title came.
std::string answerBox(const DialogRun& run, const std::string& title, const std::function<void()>& press,
                      int button = IDOK) {
  HWND box = nullptr;
  for (int attempt = 0; attempt < 10 && box == nullptr; ++attempt) {
    press();
    waitUntil([&] { return (box = boxOf(run.processId(), title)) != nullptr; }, 1500);
  }
  if (box == nullptr || !untilLoopWaits(box)) return {};
  std::string text;
  EnumChildWindows(box, collectStatic, reinterpret_cast<LPARAM>(&text));
  for (int attempt = 0; attempt < 10 && IsWindow(box); ++attempt) {
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    waitUntil([&] { return !IsWindow(box); }, 1000);
  }
  return text;
}

// The button of a dialog pressed once.
std::function<void()> pressOf(HWND button) {
  return [button] { click(button); };
}

// The sheet's OK pressed once, leaving it open when its checks keep it so.
void endSheetPress(HWND sheet) { PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }

// The program's window of that title once it waits, given a minute on a loaded machine.
HWND shown(const DialogRun& run, const char* title) {
  HWND w = nullptr;
  for (int attempt = 0; attempt < 3 && w == nullptr; ++attempt) w = run.waiting(title);
  return w;
}

// Text typed into an edit until the edit shows it, taken (a number perhaps with its separators).
bool typed(HWND, HWND edit, const std::string& text) {
  return typeByMouse(edit, text, [&] {
    std::string t = textOf(edit);
    t.erase(std::remove(t.begin(), t.end(), ','), t.end());
    return t == text;
  });
}

// Selects a row of a list box as a click does, once the dialog waits.
void selectRow(HWND list, int row) {
  untilLoopWaits(list);
  SendMessageA(list, LB_SETCURSEL, row, 0);
  PostMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
  untilLoopWaits(list);
}

TEST_F(ListDialogs, TheValueListAddsDeletesAndWritesTheValuesBackWithTheListBox) {
  DialogRun run(folder, "LISTS", "ctl", std::to_string(kColors));
  const HWND dialog = shown(run, kListBoxTitle);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVECTL5"));
  const HWND contains = buttonOf(dialog, "List contains...");
  ASSERT_TRUE(IsWindowEnabled(contains)) << "three values, a count of three and a field of its own";
  ASSERT_TRUE(clickUntil(contains, [] { return FindWindowA(nullptr, kValuesTitle) != nullptr; }));
  const HWND values = shown(run, kValuesTitle);
  ASSERT_NE(values, nullptr);
  const HWND list = listBoxOf(values, 0);
  ASSERT_TRUE(waitUntil([&] { return SendMessageA(list, LB_GETCOUNT, 0, 0) == 3; }, kDialogWait));
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVEVALU"));
  const HWND value = FindWindowExA(values, nullptr, "Edit", nullptr);  // its one edit, under "Selected Value"
  // A new value takes the first free entry; one already in the list keeps one copy.
  ASSERT_TRUE(addValue(values, value, list, "WHITE", 4));
  ASSERT_TRUE(addValue(values, value, list, "GREEN", 4));
  selectRow(list, 1);
  ASSERT_TRUE(waitUntil([&] { return textOf(value) == "GREEN"; }, kDialogWait));
  ASSERT_TRUE(clickUntil(buttonOf(values, "Delete Selected"),
                         [&] { return SendMessageA(list, LB_GETCOUNT, 0, 0) == 3; }));
  ASSERT_TRUE(clickUntil(buttonOf(values, "Done"), [&] { return !IsWindow(values); }));
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "OK"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("state O"));
  EXPECT_TRUE(run.said("list-state D"));
  EXPECT_TRUE(run.said("canary kept"));
  auto m = run.saved();
  EXPECT_EQ(entriesOf(*m, kColors), (std::vector<std::string>{"RED", "BLUE", "WHITE"}));
  const model::ControlRecord& r = model::control(m->controls, kColors);
  EXPECT_EQ(trimmed(r.CTL_PICTURE), "9(4)");
  EXPECT_EQ(r.P2_C_DATA_LENGTH, 4);
  proveCompiles(run, "LISTS");
}

TEST_F(ListDialogs, AValueListAreaTooSmallForTheValuesIsNeverWrittenPast) {
  // Three values of 10 bytes and their ends need 33 bytes; 150 entries would need 1650.
  DialogRun run(folder, "LISTS", "ctl", std::to_string(kColors) + " 40");
  const HWND dialog = shown(run, kListBoxTitle);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "List contains..."), [] { return FindWindowA(nullptr, kValuesTitle) != nullptr; }));
  const HWND values = shown(run, kValuesTitle);
  ASSERT_NE(values, nullptr);
  ASSERT_TRUE(clickUntil(buttonOf(values, "Done"), [&] { return !IsWindow(values); }));
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "OK"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("canary kept"));
  auto m = run.saved();
  EXPECT_EQ(entriesOf(*m, kColors), (std::vector<std::string>{"RED", "GREEN", "BLUE"}));
}

// The element sheet of control n's list box from its "Field properties..." button.
struct ElementSheet {
  ElementSheet(const ScratchDirectory& folder, int n) : run(folder, "LISTS", "ctl", std::to_string(n)) {
    box = shown(run, kListBoxTitle);
    if (box == nullptr) return;
    clickUntil(buttonOf(box, "Field properties..."), [] { return FindWindowA(nullptr, kElementTitle) != nullptr; });
    sheet = shown(run, kElementTitle);
  }
  HWND button(const char* caption) const { return buttonOf(sheet, caption); }
  // The PICTURE shown under its label on the first page.
  HWND picture() const {
    const HWND label = FindWindowExA(showPage(sheet, 0), nullptr, "Static", "Generated PICTURE");
    return label == nullptr ? nullptr : GetWindow(label, GW_HWNDNEXT);
  }
  // A kind radio chosen by a click of the mouse until `done` shows it taken. The radio reports
  // the change as it takes the click; leaving it for the PICTURE reports it too.
  bool chooseKind(const char* caption, const std::function<bool()>& done) const {
    const HWND page = showPage(sheet, 0);
    const HWND away = GetWindow(FindWindowExA(page, nullptr, "Static", "Generated PICTURE"), GW_HWNDNEXT);
    for (int attempt = 0; attempt < 5; ++attempt) {
      mouseClick(button(caption));
      if (waitUntil(done, 2000)) return true;
      mouseClick(away);
      if (waitUntil(done, 2000)) return true;
    }
    return false;
  }
  // OK on the sheet, then on the list box dialog.
  bool confirm() const {
    return endSheet(sheet, IDOK) && clickUntil(buttonOf(box, "OK"), [&] { return !IsWindow(box); });
  }
  DialogRun run;
  HWND box = nullptr, sheet = nullptr;
};

TEST_F(ListDialogs, TheElementSheetShowsAListBoxItemAndMakesItANumberOfOneDigit) {
  ElementSheet e(folder, kCodes);
  ASSERT_NE(e.sheet, nullptr);
  for (int page = 0; page < 7; ++page) {
    ASSERT_NE(showPage(e.sheet, page), nullptr);
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVCTLXX-" + std::to_string(page + 1)));
  }
  showPage(e.sheet, 0);
  EXPECT_TRUE(isChecked(e.button("Non-numeric")));
  EXPECT_TRUE(isChecked(e.button("Alphabetic only")));
  EXPECT_EQ(textOf(e.picture()), "X(20)");
  // Numeric from 0 and 0 digits: one integer digit.
  ASSERT_TRUE(e.chooseKind("Numeric", [&] { return textOf(e.picture()) == "9" || textOf(e.picture()) == "S9"; }))
      << textOf(e.picture());
  ASSERT_TRUE(e.confirm());
  ASSERT_EQ(e.run.finished(), 0);
  auto m = e.run.saved();
  const model::ListBoxDefinition d = definitionOf(*m, kCodes).LIST_BOX;
  EXPECT_EQ(d.ENTRY_FIELD.DATA_TYPE, 0) << "a number without decimals";
  EXPECT_EQ(d.LIST_DATA_TYPE, 0);
  EXPECT_EQ(d.HEAD.LIST_ITEM_SIZE, 1) << "one integer digit";
  proveCompiles(e.run, "LISTS");
}

TEST_F(ListDialogs, ASixDigitDateElementHasNoPickerAndTheCodeN) {
  ElementSheet e(folder, kCodes);
  ASSERT_NE(e.sheet, nullptr);
  ASSERT_TRUE(e.chooseKind("Date/Time", [&] { return textOf(e.picture()).rfind("9(", 0) == 0; })) << textOf(e.picture());
  const HWND page = showPage(e.sheet, 6);
  if (!isChecked(buttonOf(page, "Date field"))) {
    ASSERT_TRUE(mouseToggleUntil(buttonOf(page, "Date field"), [&] { return isChecked(buttonOf(page, "Date field")); }));
  }
  if (isChecked(buttonOf(page, "Time field"))) {
    ASSERT_TRUE(mouseToggleUntil(buttonOf(page, "Time field"), [&] { return !isChecked(buttonOf(page, "Time field")); }));
  }
  ASSERT_TRUE(mouseToggleUntil(buttonOf(page, "YYMMDD"), [&] { return !IsWindowEnabled(buttonOf(page, "Use Date Picker")); }));
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVCTLXX-date"));
  ASSERT_TRUE(e.confirm());
  ASSERT_EQ(e.run.finished(), 0);
  auto m = e.run.saved();
  const model::ListBoxDefinition d = definitionOf(*m, kCodes).LIST_BOX;
  EXPECT_EQ(d.ENTRY_FIELD.DATA_TYPE, 'N');
  EXPECT_EQ(d.HEAD.LIST_ITEM_SIZE, 6);
  EXPECT_EQ(static_cast<unsigned char>(d.ENTRY_FIELD.EDIT_OPTIONS[0]) & 0xA0, 0xA0) << "year first, no picker";
  EXPECT_EQ(d.ENTRY_FIELD.EDIT_OPTIONS[1], 6) << "six date digits";
}

TEST_F(ListDialogs, ANewListBoxOpensWithoutBorderAndSunkenAndOkChecksNameAndCount) {
  DialogRun run(folder, "LISTS", "ctl", std::to_string(kColors) + " 32767 new");
  const HWND dialog = shown(run, kListBoxTitle);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(isChecked(buttonOf(dialog, "Has a border")));
  EXPECT_TRUE(isChecked(buttonOf(dialog, "Sunken appearance")));
  const HWND count = editBeside(dialog, "Number of elements in list");
  EXPECT_FALSE(IsWindowEnabled(count)) << "no element layout yet";
  EXPECT_FALSE(IsWindowEnabled(buttonOf(dialog, "List contains...")));
  // OK keeps the dialog open for a count of 0 (set to 2 instead), then for the name FILLER; the
  // popup shows each message in a box.
  EXPECT_EQ(answerBox(run, "Error/PQVECTL5", pressOf(buttonOf(dialog, "OK"))), "MAX ITEMS error");
  ASSERT_TRUE(waitUntil([&] { return textOf(count) == "2"; }, kDialogWait)) << textOf(count);
  EXPECT_EQ(answerBox(run, "Error/PQVECTL5", pressOf(buttonOf(dialog, "OK"))), "FIELD NAME error");
  ASSERT_TRUE(IsWindow(dialog));
  const HWND name = editBeside(dialog, "COBOL field name");
  ASSERT_TRUE(typed(dialog, name, "LB-SIZES"));
  ASSERT_TRUE(mouseToggleUntil(buttonOf(dialog, "Multiple Selections"), [&] { return isChecked(buttonOf(dialog, "Multiple Selections")); }));
  keepScreenshot(QV_ARTEFACT_FOLDER, "DEBUG-LB");
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "OK"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("state O"));
  auto m = run.saved();
  const model::ControlRecord& r = model::control(m->controls, kColors);
  EXPECT_EQ(trimmed(r.CTL_DATA_NAME), "LB-SIZES");
  EXPECT_EQ(r.P2_C_STYLE & 0x808, 0x808) << "multiple selections are multiple and extended";
  EXPECT_EQ(r.P2_C_STYLE & 0x800000, 0) << "no border";
  EXPECT_EQ(r.P2_C_STYLEEX, 0x20000) << "sunken";
  EXPECT_EQ(trimmed(r.CTL_PICTURE), "9(4)");
  EXPECT_EQ(trimmed(r.CTL_VALUE), "ZERO");
  EXPECT_EQ(r.P2_C_DATA_LENGTH, 4);
  EXPECT_EQ(definitionOf(*m, kColors).HEAD.LIST_MAX_ITEMS, 2);
  proveCompiles(run, "LISTS");
}

TEST_F(ListDialogs, ANewListViewHasOneUndefinedColumnAndOkSaysSo) {
  DialogRun run(folder, "LISTS", "ctl", std::to_string(kOrders) + " 32767 new");
  const HWND sheet = shown(run, kListViewTitle);
  ASSERT_NE(sheet, nullptr);
  const HWND page = showPage(sheet, 1);
  const HWND list = listViewOf(page);
  ASSERT_TRUE(waitUntil([&] { return itemCount(list) == 2; }, kDialogWait)) << itemCount(list);
  EXPECT_EQ(cellText(list, 1, 0), "Col-01");
  EXPECT_EQ(cellText(list, 0, 2), "undefined!") << "the key";
  EXPECT_EQ(cellText(list, 1, 2), "undefined!");
  EXPECT_EQ(textOf(editBeside(page, "Number of columns in listview")), "1");
  EXPECT_FALSE(IsWindowEnabled(buttonOf(page, "Resequence columns")));
  EXPECT_TRUE(isChecked(buttonOf(page, "Assign event IDs automatically (recommended)")));
  EXPECT_EQ(answerBox(run, "", [&] { endSheetPress(sheet); }),
            "One or more COLUMNS undefined");
  ASSERT_TRUE(endSheet(sheet, IDCANCEL));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("state C"));
}

TEST_F(ListDialogs, TheListViewRefusesBufferRowsOutsideTwoToAHundredAndKeepsOnlyIdsOfItsRange) {
  DialogRun run(folder, "LISTS", "ctl", std::to_string(kOrders));
  const HWND sheet = shown(run, kListViewTitle);
  ASSERT_NE(sheet, nullptr);
  const HWND page = showPage(sheet, 1);
  const HWND automatic = buttonOf(page, "Assign event IDs automatically (recommended)");
  const HWND getNext = editBeside(page, "listview-GET-NEXT and -GET-PRIOR events");
  ASSERT_TRUE(mouseToggleUntil(automatic, [&] { return IsWindowEnabled(getNext) != FALSE; }));
  ASSERT_TRUE(typed(page, getNext, "5999")) << textOf(getNext);
  ASSERT_TRUE(typed(page, editBeside(page, "listview-START-AT event"), "5000"));
  const HWND rows = editBeside(page, "Number of rows in table used to pass data to the listview");
  for (const char* refused : {"1", "101"}) {
    ASSERT_TRUE(typed(page, rows, refused));
    EXPECT_EQ(answerBox(run, "", [&] { endSheetPress(sheet); }),
              "Need Listview Buffer size(2=minimum 100=Maximum")
        << refused;
  }
  ASSERT_TRUE(typed(page, rows, "100"));
  ASSERT_TRUE(endSheet(sheet, IDOK));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("state O"));
  auto m = run.saved();
  const model::ListViewDefinition v = definitionOf(*m, kOrders).LIST_VIEW;
  EXPECT_EQ(v.HEAD.LIST_MAX_ITEMS, 100);
  EXPECT_EQ(v.LVEW_EVNT_GET, 5999);
  EXPECT_EQ(v.LVEW_EVNT_STRT, 0) << "5000 lies below the list views' ids";
  proveCompiles(run, "LISTS");
}

TEST_F(ListDialogs, TwoColumnsSharingAHeadingGetAStringEachAndCtrlRChecksAsOkDoes) {
  DialogRun run(folder, "LISTS", "ctl", std::to_string(kShared));
  const HWND sheet = shown(run, kListViewTitle);
  ASSERT_NE(sheet, nullptr);
  // Ctrl+R: the OK checks run (the key and columns are defined, the rows 10), and it confirms.
  const HWND page = showPage(sheet, 0);
  const HWND name = editBeside(page, "COBOL field name");
  for (int attempt = 0; attempt < 10 && IsWindow(sheet); ++attempt) {
    SetForegroundWindow(sheet);
    mouseClick(name);  // the key goes to the field that has the focus
    focusedOn(name);
    keybd_event(VK_CONTROL, 0, 0, 0);
    keybd_event('R', 0, 0, 0);
    keybd_event('R', 0, KEYEVENTF_KEYUP, 0);
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    waitUntil([&] { return !IsWindow(sheet); }, 1500);
  }
  ASSERT_FALSE(IsWindow(sheet));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("state O"));
  auto m = run.saved();
  const model::ListViewDefinition v = definitionOf(*m, kShared).LIST_VIEW;
  EXPECT_NE(v.LVEW_COLUMN[0].LVEW_COL_STRNG, v.LVEW_COLUMN[1].LVEW_COL_STRNG);
  EXPECT_EQ(heading(*m, v.LVEW_COLUMN[0].LVEW_COL_STRNG), "Same");
  EXPECT_EQ(heading(*m, v.LVEW_COLUMN[1].LVEW_COL_STRNG), "Same");
  const model::ControlRecord& r = model::control(m->controls, kShared);
  EXPECT_EQ(trimmed(r.CTL_PICTURE), "9(9)") << "the OK steps rewrote the data field";
  EXPECT_EQ(r.P2_C_DATA_LENGTH, 9);
  proveCompiles(run, "LISTS");
}

TEST_F(ListDialogs, FewerColumnsClearTheirEntriesAndAHeadingEditedInPlaceIsCheckedAndKept) {
  DialogRun run(folder, "LISTS", "ctl", std::to_string(kOrders));
  const HWND sheet = shown(run, kListViewTitle);
  ASSERT_NE(sheet, nullptr);
  const HWND page = showPage(sheet, 1);
  const HWND list = listViewOf(page);
  const HWND count = editBeside(page, "Number of columns in listview");
  const HWND rowsEdit = editBeside(page, "Number of rows in table used to pass data to the listview");
  ASSERT_TRUE(waitUntil([&] { return itemCount(list) == 6; }, kDialogWait));
  // 5 -> 3 -> 5: the columns 4 and 5 come back undefined with new headings.
  for (const auto& [n, rows] : {std::pair{"3", 4}, std::pair{"5", 6}}) {
    for (int attempt = 0; attempt < 10 && itemCount(list) != rows; ++attempt) {
      // Leaving the count for another field reports it; the same count given again changes nothing.
      if (!typeByMouse(count, n, [&] { return textOf(count) == n; })) continue;
      mouseClick(rowsEdit);
      waitUntil([&] { return itemCount(list) == rows; }, 2000);
    }
    ASSERT_EQ(itemCount(list), rows) << n;
  }
  EXPECT_EQ(cellText(list, 4, 0), "Col-04");
  EXPECT_EQ(cellText(list, 4, 2), "undefined!");
  EXPECT_EQ(cellText(list, 5, 0), "Col-05");
  // A heading whose mnemonic is taken on the panel: the box says so, the heading is stored.
  editFirstColumn(list, 1, "&Fees");
  EXPECT_EQ(answerBox(run, "", [] {}), "The &F in this text (or ALT+F) is already be in use, and may conflict.");
  ASSERT_TRUE(waitUntil([&] { return cellText(list, 1, 0) == "&Fees"; }, kDialogWait)) << cellText(list, 1, 0);
  ASSERT_TRUE(endSheet(sheet, IDCANCEL));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("state C"));
}

TEST_F(ListDialogs, TheReorderPutsTheMovedColumnsFirstEachWithItsHeadingWidthAndEvent) {
  DialogRun run(folder, "LISTS", "ctl", std::to_string(kOrders));
  const HWND sheet = shown(run, kListViewTitle);
  ASSERT_NE(sheet, nullptr);
  for (int page = 0; page < 3; ++page) {
    ASSERT_NE(showPage(sheet, page), nullptr);
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVCTL16-" + std::to_string(page + 1)));
  }
  const HWND page = showPage(sheet, 1);
  const HWND resequence = buttonOf(page, "Resequence columns");
  ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(resequence) != FALSE; }, kDialogWait));
  ASSERT_TRUE(clickUntil(resequence, [] { return FindWindowA(nullptr, kReorderTitle) != nullptr; }));
  const HWND reorder = shown(run, kReorderTitle);
  ASSERT_NE(reorder, nullptr);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVECSEQ"));
  const HWND left = listBoxOf(reorder, 0), right = listBoxOf(reorder, 1);
  ASSERT_TRUE(moveMarked(left, {0, 2}, buttonOf(reorder, "<-->"), [&] { return listBoxCount(right) == 2; }));
  ASSERT_TRUE(clickUntil(buttonOf(reorder, "OK"), [&] { return !IsWindow(reorder); }));
  ASSERT_TRUE(endSheet(sheet, IDOK));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("state O"));
  auto m = run.saved();
  const model::ListViewDefinition v = definitionOf(*m, kOrders).LIST_VIEW;
  ASSERT_EQ(v.LVEW_COLUMNS, 5);
  const struct {
    const char* heading;
    std::int16_t length;
    std::int16_t event;
  } expected[] = {{"Number", 6, 5111}, {"City", 12, 5113}, {"Customer", 20, 5112}, {"Amount", 9, 5114}, {"State", 2, 5115}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(heading(*m, v.LVEW_COLUMN[k].LVEW_COL_STRNG), expected[k].heading) << k;
    EXPECT_EQ(v.LVEW_COLUMN[k].LVEW_COL_LNGTH, expected[k].length) << k;
    EXPECT_EQ(v.LVEW_COLUMN[k].LVEW_COL_EVENT, expected[k].event) << k;
  }
  EXPECT_EQ(v.LVEW_COLUMN[3].LVEW_COL_FLAGS, 2) << "the amount stays right-aligned";
  const model::ControlRecord& r = model::control(m->controls, kOrders);
  EXPECT_EQ(trimmed(r.CTL_PICTURE), "9(9)");
  EXPECT_EQ(r.P2_C_DATA_LENGTH, 9);
  proveCompiles(run, "LISTS");
}

TEST_F(ListDialogs, ASelectorReadsItsValueWordsAndAMultiLineOneIsLowValue) {
  {
    DialogRun run(folder, "LISTS", "ctl", std::to_string(kChoice));
    const HWND dialog = shown(run, kSelectorDialogTitle);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVCTL22"));
    EXPECT_TRUE(isChecked(buttonOf(dialog, "ZERO"))) << "ZEROES opens as ZERO";
    // Multi-line text forces LOW-VALUE.
    ASSERT_TRUE(mouseToggleUntil(buttonOf(dialog, "Multiline text"), [&] { return isChecked(buttonOf(dialog, "LOW-VALUE")); }));
    ASSERT_TRUE(clickUntil(buttonOf(dialog, "OK"), [&] { return !IsWindow(dialog); }));
    ASSERT_EQ(run.finished(), 0);
    auto m = run.saved();
    const model::ControlRecord& r = model::control(m->controls, kChoice);
    EXPECT_EQ(trimmed(r.CTL_VALUE), "LOW-VALUES");
    EXPECT_EQ(r.P2_C_STYLE & 0x2000, 0x2000);
    EXPECT_EQ(r.P2_C_STYLE & 0xF00, 0x800 | 0x100) << "no position bits: bottom and left";
    proveCompiles(run, "LISTS");
  }
}

TEST_F(ListDialogs, ANewSelectorShowsSpaceAndCannotBeConfirmedWithoutItsField) {
  DialogRun run(folder, "LISTS", "ctl", std::to_string(kChoice) + " 32767 new");
  const HWND dialog = shown(run, kSelectorDialogTitle);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(isChecked(buttonOf(dialog, "SPACE")));
  EXPECT_EQ(answerBox(run, "Error/PQVCTL22", pressOf(buttonOf(dialog, "OK"))), "Field definition not complete");
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Cancel"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("state C"));
}

}  // namespace
}  // namespace qv::test
