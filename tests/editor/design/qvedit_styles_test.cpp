// Fonts, colours and layers of the selected controls on the real QVEDIT.exe, from the Tools menu
// and from the controls' context menus: the font dialog's height warning counting the controls too
// low for the font and resizing them, the default font, text and background colours, the Windows
// colour, a layer move that sorts the panel and makes the design window anew; all of it saved,
// compiled and read back. A colour alone counts as a change at Close. And Reset to Physical Order
// over a panel with an array, sorted, saved, compiled and read back.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/control_records.h"
#include "editor/model/current_panel.h"
#include "editor/model/panel_model.h"
#include "editor/model/physical_order.h"
#include "editor/model/reading_order.h"
#include "editor/model/string_store.h"
#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/saved_panels.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/scratch_directory.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {
namespace {

constexpr std::int16_t kSave = 354, kClose = 339, kSelectAll = 34, kFontSelector = 397, kBackColour = 399;
constexpr int kFaceBox = 0x470, kSizeBox = 0x472;          // of the font dialog
constexpr int kRedBox = 0x2c2, kBlueBox = 0x2c4;           // of the colour dialog
constexpr int kFirstId = 101;
const std::map<std::string, std::string> kTraced = {{"QVE-EDIT", "9F"}};

const CopybookProof& proof() {
  static const CopybookProof p("styles_qvedit");
  return p;
}

// The panel: an edit 12 units high, a check box and two labels lower than that, a push button
// higher, and a line, which takes no font.
enum Control { kEdit = 1, kCheck, kButton, kLine, kAlpha, kBeta, kControls = kBeta };

void writeStylePanel(const std::string& folder, const std::string& name) {
  forge::PanelForge f(PanelType::kPopup, name, "Styles");
  f.edit(1, {10, 10, 80, 12}, "CUST-NAME", 20);
  f.checkBox(2, {10, 30, 50, 10}, "CUST-ACTIVE", "Active");
  f.pushButton({10, 50, 50, 14}, "Save", 101, "PUSH-SAVE");
  f.horizontalLine({10, 70, 100, 2});
  f.staticText({120, 10, 40, 8}, "Alpha");
  f.staticText({120, 30, 40, 8}, "Beta");
  f.size(250, 120);
  saveFixture(folder, f);
  DeleteFileA((folder + name + ".TXT").c_str());
}

HWND controlOf(HWND design, int n) { return GetDlgItem(design, kFirstId + n - 1); }

// The context menu of control n opened at its middle, and a submenu's item chosen by the title's
// mnemonic and the item's place in it, until the controller took the item's event.
bool chooseFromMenu(EditorRun& editor, HWND design, int n, char mnemonic, int item, long event) {
  const EventLogCursor cursor;
  const auto taken = [&] {
    const std::vector<long> events = tracedNumbers(cursor, "Design event (Event/Set)");
    return std::find(events.begin(), events.end(), event) != events.end();
  };
  const HWND control = controlOf(design, n);
  RECT r{};
  GetWindowRect(control, &r);
  PostMessageA(control, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(control),
               MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  HWND popup = nullptr;
  if (!waitUntil([&] { return (popup = popupMenu(editor.processId())) != nullptr; }, kEditorWait)) return false;
  PostMessageA(popup, WM_CHAR, static_cast<WPARAM>(mnemonic), 1);
  for (int k = 0; k < item; ++k) press(popup, VK_DOWN);
  press(popup, VK_RETURN);
  return waitUntil([&] { return popupMenu(editor.processId()) == nullptr; }, kEditorWait) && waitUntil(taken, kEditorWait);
}

// The colour dialog the command opens, its boxes set, confirmed.
bool coloured(EditorRun& editor, const std::function<void()>& open, const std::vector<std::pair<int, std::string>>& boxes) {
  DialogDriver dialog(
      [&](HWND d) {
        for (const auto& [id, value] : boxes) setControlText(GetDlgItem(d, id), value);
      },
      IDOK, editor.processId());
  open();
  return waitUntil([&] { return dialog.handled(); }, kEditorWait) && dialog.waitClosed();
}

// A control of the saved panel by its label, or its data name.
const model::ControlRecord* find(model::PanelModel& m, const std::string& label, int* at = nullptr) {
  for (int n = 1; n <= m.header.P2_CONTROL_COUNT; ++n) {
    const model::ControlRecord& c = model::control(m.controls, n);
    if (model::stringText(m.header, m.strings, m.pool, '3', n) == label ||
        trimmed(std::string_view(c.CTL_DATA_NAME, sizeof c.CTL_DATA_NAME)) == label) {
      if (at != nullptr) *at = n;
      return &c;
    }
  }
  ADD_FAILURE() << "no control " << label;
  return nullptr;
}

std::vector<int> rgbOf(const model::ColorSlot& s) { return {s.RED, s.GREEN, s.BLUE}; }

// The design window that shows the panel's controls; not `other`, the one before it was made anew.
HWND designOf(EditorRun& editor, HWND other = nullptr) {
  HWND d = nullptr;
  waitUntil([&] {
    const HWND main = editor.main(500);
    const std::vector<HWND> found = main != nullptr ? designWindows(main) : std::vector<HWND>{};
    d = found.size() == 1 && found[0] != other && controlOf(found[0], kControls) != nullptr ? found[0] : nullptr;
    return d != nullptr;
  }, kEditorWait);
  return d;
}

TEST(ControlStyles, FontsColoursAndLayersReachTheSavedCopybook) {
  const std::string folder = proof().folder();
  useSessionProfile(folder);
  writeStylePanel(folder, "PSTYLE");
  DeleteFileA((folder + "PSTYLE.BAK").c_str());
  EditorRun editor(folder + "PSTYLE.COB", kTraced);
  ASSERT_TRUE(editor.dismissSplash());
  HWND design = designOf(editor);
  ASSERT_NE(design, nullptr) << "no design window with the panel's controls";

  // A font of 16 pixels needs 12 units: every marked control of height 12 or less but the line is
  // counted; Yes makes them 13 high.
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  ASSERT_EQ(16 * 72 % dpi, 0) << "no whole point size gives 16 pixels at " << dpi << " dots an inch";
  const std::string points = std::to_string(16 * 72 / dpi);
  ASSERT_TRUE(editor.choose(kSelectAll, [] { return true; }));
  {
    DialogDriver fonts(
        [&](HWND d) {
          chooseComboItem(d, kFaceBox, 0);
          EXPECT_TRUE(chooseComboText(d, kSizeBox, points));
        },
        IDOK, editor.processId(), false);
    ASSERT_TRUE(editor.choose(kFontSelector, [&] { return fonts.handled(); })) << "no font dialog";
    ASSERT_TRUE(fonts.waitClosed());
  }
  {
    BoxWatcher boxes(editor.processId(), IDYES);
    ASSERT_TRUE(boxes.waitFor(1)) << "no height warning";
    EXPECT_EQ(boxes.seen()[0].title, "Warning:");
    EXPECT_NE(boxes.seen()[0].text.find("Font too large for Control. Clipping will occur!"), std::string::npos);
    EXPECT_NE(boxes.seen()[0].text.find("0004 Controls affected."), std::string::npos) << boxes.seen()[0].text;
    EXPECT_NE(boxes.seen()[0].text.find("(Only height will be affected)."), std::string::npos);
  }
  RECT edit{};
  ASSERT_TRUE(waitUntil([&] {
    GetWindowRect(controlOf(design, kEdit), &edit);
    return edit.bottom - edit.top > 0 && SendMessageA(controlOf(design, kEdit), WM_GETFONT, 0, 0) !=
                                             reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT));
  }, kEditorWait)) << "the edit did not take the font";

  // The push button back to the Windows font; the check box's text red, its background chosen
  // from the Tools menu; the edit's text coloured and given back to Windows.
  ASSERT_TRUE(chooseFromMenu(editor, design, kButton, 'f', 1, 8249));
  ASSERT_TRUE(coloured(editor, [&] { chooseFromMenu(editor, design, kCheck, 'c', 0, 8246); }, {{kRedBox, "200"}}));
  ASSERT_TRUE(coloured(editor, [&] { editor.choose(kBackColour, [] { return true; }); }, {{kBlueBox, "150"}}));
  ASSERT_TRUE(coloured(editor, [&] { chooseFromMenu(editor, design, kEdit, 'c', 0, 8246); }, {{kRedBox, "90"}}));
  ASSERT_TRUE(chooseFromMenu(editor, design, kEdit, 'c', 2, 8250));

  // Send Way Back on Beta: the panel sorted, the design window made anew.
  ASSERT_TRUE(chooseFromMenu(editor, design, kBeta, 'l', 1, 8254));
  const HWND rebuilt = designOf(editor, design);
  ASSERT_NE(rebuilt, nullptr) << "the design window was not made anew";
  design = rebuilt;

  ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PSTYLE.BAK"); })) << "no save";
  design = designOf(editor, design);  // made anew from the copybook written
  ASSERT_NE(design, nullptr);
  proof().compiles("PSTYLE.COB");
  auto m = savedPanel(folder, "PSTYLE");
  const model::ControlRecord* name = find(*m, "CUST-NAME");
  const model::ControlRecord* check = find(*m, "Active");
  const model::ControlRecord* button = find(*m, "Save");
  int alpha = 0, beta = 0;
  const model::ControlRecord* alphaText = find(*m, "Alpha", &alpha);
  find(*m, "Beta", &beta);
  ASSERT_TRUE(name != nullptr && check != nullptr && button != nullptr && alphaText != nullptr);
  EXPECT_EQ(name->FONT_ENTRY.FNT_HEIGHT, -16);
  EXPECT_TRUE(holdsText(untilNul(name->FONT_ENTRY.FNT_FACENAME, sizeof name->FONT_ENTRY.FNT_FACENAME)));
  EXPECT_EQ(name->P2_C_CYDLGUNITS, 13);
  EXPECT_EQ(check->P2_C_CYDLGUNITS, 13);
  EXPECT_EQ(alphaText->P2_C_CYDLGUNITS, 13);
  EXPECT_EQ(alphaText->FONT_ENTRY.FNT_HEIGHT, -16);
  EXPECT_EQ(button->P2_C_CYDLGUNITS, 14) << "a taller control keeps its height";
  EXPECT_FALSE(model::hasOwnFont(button->FONT_ENTRY)) << "the Windows font";
  EXPECT_EQ(rgbOf(check->SECOND_COLOR), (std::vector<int>{200, 0, 0}));
  EXPECT_EQ(rgbOf(check->FIRST_COLOR), (std::vector<int>{200, 0, 150}));
  EXPECT_NE(check->P2_C_COLOR_DATA[0], 0);
  EXPECT_NE(check->P2_C_COLOR_DATA[1], 0);
  EXPECT_TRUE(model::noColor(name->SECOND_COLOR)) << "the Windows colour";
  EXPECT_EQ(name->P2_C_COLOR_DATA[1], 0);
  EXPECT_LT(beta, alpha) << "Beta was sent way back";
  for (int n = 1; n <= m->header.P2_CONTROL_COUNT; ++n) {
    if (model::control(m->controls, n).P2_C_CONTROL_TYPE == 18) {
      EXPECT_FALSE(model::hasOwnFont(model::control(m->controls, n).FONT_ENTRY)) << "a line took the font";
    }
  }

  // A colour alone is a change: Close asks; No keeps the copybook as it was.
  const std::string before = ScratchDirectory::read(folder + "PSTYLE.COB");
  ASSERT_TRUE(coloured(editor, [&] { chooseFromMenu(editor, design, alpha, 'c', 0, 8246); }, {{kRedBox, "60"}}));
  {
    BoxWatcher boxes(editor.processId(), IDNO);
    ASSERT_TRUE(editor.choose(kClose, [&] { return !boxes.seen().empty(); })) << "Close did not ask";
    EXPECT_EQ(boxes.seen()[0].title, "UNSAVED CHANGES !");
    EXPECT_NE(boxes.seen()[0].text.find("Do you want to save panel PSTYLE?"), std::string::npos) << boxes.seen()[0].text;
  }
  EXPECT_EQ(ScratchDirectory::read(folder + "PSTYLE.COB"), before);
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// Reset to Physical Order: the fields and the labels with a mnemonic numbered by place, the
// array's occurrences one block where its first control stands, a plain label behind every
// number; the sort follows the keys and the saved copybook holds that order.
TEST(PhysicalOrder, ResetNumbersByPlaceKeepingAnArrayWhole) {
  const std::string folder = proof().folder();
  forge::PanelForge f(PanelType::kPopup, "PORDER", "Order");
  f.edit(1, {60, 40, 80, 12}, "CUST-NAME", 20);
  f.staticText({10, 40, 40, 10}, "&Name");
  f.checkBox(2, {10, 10, 50, 10}, "CUST-ACTIVE", "Active");
  f.staticText({10, 120, 40, 10}, "Plain");
  f.beginArray("ORDER-LINE", 2, 1, 1);
  f.edit(3, {200, 80, 40, 10}, "LINE-ITEM", 8);
  f.staticText({170, 80, 28, 10}, "&Item");
  f.edit(4, {200, 100, 40, 10}, "LINE-ITEM-02-01", 8);
  f.staticText({170, 100, 28, 10}, "&Item");
  f.endArray();
  f.edit(5, {10, 90, 80, 12}, "CUST-NOTE", 20);
  f.size(260, 140);
  model::PanelModel& m = f.model();
  const model::PanelRecords r{&m.file, &m.header, &m.strings, &m.pool, &m.controls,
                              &m.definitions, &m.heap, &m.pages, &m.menus};
  model::resetPhysicalOrder(r);
  const auto key = [&](int n) { return model::control(m.controls, n).CTL_ORDER_KEY; };
  std::vector<int> keys;
  for (int n = 1; n <= m.header.P2_CONTROL_COUNT; ++n) keys.push_back(key(n));
  EXPECT_EQ(keys, (std::vector<int>{4, 3, 2, 1, 5, 6, 7, 8, 9}));
  model::QVE_SORT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus);
  saveFixture(folder, f);
  proof().compiles("PORDER.COB");
  auto saved = savedPanel(folder, "PORDER");
  // The controls by their places: Plain, the check box, "&Name" and its field, the array's two
  // occurrences, the note.
  std::vector<std::pair<int, int>> order;
  for (int n = 1; n <= saved->header.P2_CONTROL_COUNT; ++n) {
    const model::ControlRecord& c = model::control(saved->controls, n);
    order.emplace_back(static_cast<int>(c.P2_C_X), static_cast<int>(c.P2_C_Y));
  }
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{
                       {10, 120}, {10, 10}, {10, 40}, {60, 40}, {200, 80}, {170, 80}, {200, 100}, {170, 100}, {10, 90}}));
}

// A sort lowers an array's plain labels with every plain label, out of the array's block; what
// the copybook carries of the array stays whole: its members, the replicate's name, the counts.
TEST(PhysicalOrder, ASortKeepsAnArrayWithPlainLabelsWhole) {
  const std::string folder = proof().folder();
  forge::PanelForge f(PanelType::kPopup, "PSORTA", "Sorted");
  f.edit(1, {60, 10, 80, 12}, "CUST-NAME", 20);
  f.beginArray("ORDER-LINE", 2, 1, 1);
  f.edit(2, {200, 80, 40, 10}, "LINE-ITEM", 8);
  f.staticText({170, 80, 28, 10}, "Item");
  f.edit(3, {200, 100, 40, 10}, "LINE-ITEM-02-01", 8);
  f.staticText({170, 100, 28, 10}, "Item");
  f.endArray();
  f.edit(4, {10, 90, 80, 12}, "CUST-NOTE", 20);
  f.size(260, 140);
  model::PanelModel& m = f.model();
  model::QVE_SORT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus);
  saveFixture(folder, f);
  proof().compiles("PSORTA.COB");
  auto saved = savedPanel(folder, "PSORTA");
  std::vector<std::string> order;  // a label's text, a field's name
  for (int n = 1; n <= saved->header.P2_CONTROL_COUNT; ++n) {
    const model::ControlRecord& c = model::control(saved->controls, n);
    const std::string name(trimmed(c.CTL_DATA_NAME));
    order.push_back((name.empty() ? std::string("label") : name) + (model::arrayOf(c) == 1 ? " of the array" : ""));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"label of the array", "label of the array", "CUST-NAME",
                                             "LINE-ITEM of the array", "LINE-ITEM-02-01 of the array", "CUST-NOTE"}));
  ASSERT_EQ(saved->header.ARRAY_COUNT, 1);
  EXPECT_EQ(saved->header.ARRAYS[0].FIELDS_PER_OCCURRENCE, 1);
  EXPECT_EQ(saved->header.ARRAYS[0].CONTROLS_PER_OCCURRENCE, 1);
}

}  // namespace
}  // namespace qv::test
