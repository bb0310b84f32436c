// Panels made in the model, built by a test build (save mode 300) and shown by the real QV32.dll:
// every panel type, with no fields and with many, one language and three, a menu bar, status-bar
// cells, every list control and a property sheet with pages. Each shown panel is checked through
// its windows and kept as a screenshot in the build's artefact folder; each is also saved as a
// copybook for the host's COBOL compiler.
#include <gtest/gtest.h>
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>
#include <prsht.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/generator/save_status.h"
#include "runtime/records/panel_areas.h"
#include "runtime/entries.h"
#include "tests/editor/generator/panel_maker.h"
#include "tests/runtime/frames/frame_support.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

using namespace qv::generator;
namespace PT = qv::PanelType;
namespace DO = qv::DisplayOption;

// Builds panels in the model, hands their areas to QV32 as an application would, and looks at the
// windows that result through plain Win32 calls. A ShownPanel owns copies of the four areas; each
// call writes an option into panel 1 and reads the event back from there. The usual path of a
// panel is build, display, check, screenshot, close, then a save to the folder of the one shared
// proof, where the copybook is compiled. The main panels are shown first and closed last, so the
// other panels appear and go while a main window is open.
const CopybookProof& proof() {
  static const CopybookProof p("display");
  return p;
}

// The whole screen as a PNG, taken by the screenshot program beside the test.
void screenshot(const std::string& name) {
  std::string folder = QV_ARTEFACT_FOLDER;
  for (char& c : folder)
    if (c == '/') c = '\\';
  // The result is ignored because the call also fails when the folder already exists, which is the
  // normal case after the first screenshot. Only the last level of the path is created.
  CreateDirectoryA(folder.c_str(), nullptr);
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, sizeof self);
  std::string program(self);
  // The text up to and including the last backslash is kept. Without a backslash, npos + 1 wraps
  // to 0 and the prefix is empty.
  program = program.substr(0, program.rfind('\\') + 1) + "QVSHOT.exe";
  // Both paths are quoted so that a blank in a folder name does not split an argument. The string
  // is not const because CreateProcessA takes a writable command line.
  std::string command = "\"" + program + "\" \"" + folder + "\\" + name + ".png\"";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  // A failing ASSERT leaves only this function; the test that asked for the screenshot goes on.
  ASSERT_TRUE(
      CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
      << program;
  const DWORD waited = WaitForSingleObject(pi.hProcess, 30000);
  // Starting at 1 makes a failed GetExitCodeProcess count as a failed screenshot. After a timeout
  // the code read is STILL_ACTIVE, 259, so the check on the code fails along with the check on the
  // wait.
  DWORD code = 1;
  GetExitCodeProcess(pi.hProcess, &code);
  // Ends a program that is still running after 30 seconds, so that it does not outlive the test.
  // This must come before its process handle is closed.
  if (waited != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  EXPECT_EQ(waited, WAIT_OBJECT_0) << "the screenshot of " << name << " took too long";
  EXPECT_EQ(code, 0u) << "no screenshot of " << name;
}

// The areas of a test build, called as an application calls the runtime.
struct ShownPanel {
  std::vector<char> p1, p3, p4;
  std::vector<std::uint8_t> p2;

  // Copies the areas out of the build, so later changes to the model, such as those of
  // saveForTheCompiler, do not reach the shown panel. Whatever should show must therefore be set
  // in the model before this constructor runs.
  explicit ShownPanel(PanelModel& m) {
    const TestBuild t = buildTest(m);
    EXPECT_EQ(t.status, kSaveDone);
    p1 = t.areas.panel1;
    p2 = t.image;
    p3 = t.areas.panel3;
    p4 = t.areas.panel4;
    // Only a main panel's panel-4 begins with the global items. Other types can have a panel-4 of
    // a single byte, so writing through globals() for them would run past the vector.
    if (isMainPanelType(m.header.P2_TYPE)) globals().MULTIPLE_INSTANCE = 'Y';
    fixed().X_POSITION = 40;
    fixed().Y_POSITION = 40;
  }
  Panel1Fixed& fixed() { return *reinterpret_cast<Panel1Fixed*>(p1.data()); }
  MainPanelGlobals& globals() { return *reinterpret_cast<MainPanelGlobals*>(p4.data()); }
  // Panel 1 holds the handle as a number, which is widened to pointer size before the cast. Read
  // it after a display call, not before.
  HWND window() { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(fixed().HWND)); }
  // The option travels in panel 1 and the event comes back in the same area, so each call
  // overwrites the event of the one before. The tests expect 0 from a display.
  std::int16_t call(std::int16_t option) {
    fixed().DISPLAY_OPTION = option;
    QV32(p1.data(), p2.data(), p3.data(), p4.data());
    return fixed().EVENT_ID;
  }
};

// Saves the panel as a copybook too, so that the compiler proves each panel of the table.
void saveForTheCompiler(PanelModel& m) {
  // Changes the model's own save settings: directory, extension, format and mode. The file is then
  // looked up by the trimmed panel name, so PGBASE is compiled as PGBASE.COB.
  copyTerminated(m.file.PFB_SOURCE_DIRECTORY, proof().folder());
  setText(m.file.PFB_EXTENSION, "COB");
  m.file.PFB_SOURCE_FORMAT = '1';
  m.file.PFB_SAVE_MODE = kModeSave;
  ASSERT_EQ(saveModel(m), kSaveDone);
  proof().compiles(std::string(trimmed(m.header.PHR_PANEL_NAME)) + ".COB");
}

// A main panel of three languages with a menu bar and status-bar cells.
PanelMaker mainPanel(std::int16_t type, const char* name) {
  PanelMaker p(type, name, 3);
  p.title({"Generated main window", "Gegenereerd hoofdvenster", "Erzeugtes Hauptfenster"});
  p.m.header.P2_STYLE = WS_OVERLAPPEDWINDOW;
  p.m.header.P2_MAX_WIDTH = 400;
  p.m.header.P2_MAX_HEIGHT = 260;
  p.menu(kMenuBar, '1', 0, "&File", "MENU-FILE", false, MF_POPUP);
  p.menu(kMenuBar, '2', 101, "&Open", "MENU-OPEN", true);
  p.menu(kMenuBar, '2', 102, "E&xit", "MENU-EXIT");
  p.menu(kMenuBar, '1', 0, "&Help", "MENU-HELP", false, MF_POPUP);
  p.menu(kMenuBar, '2', 103, "&About", "MENU-ABOUT");
  // Menu elements count from 1 in the order they are made, so this points at &File.
  p.m.header.P2_FIRST_MAIN_MENU_CELL = 1;
  p.statusCell(20, 15);
  p.statusCell(10, 13);
  return p;
}

// A popup of one language with many fields of every kind.
PanelMaker fieldsPanel(std::int16_t type, const char* name) {
  // The order of the calls matters: the tests find a control by the dialog id 100 plus its place
  // here. The Name label is 101, its edit 102, the Town edit 104, the list box 108, the combo box
  // 109 and OK 113. A control put in between shifts the ids behind it.
  PanelMaker p(type, name);
  p.title({"Customer details"});
  p.staticText({10, 10, 50, 10}, "&Name:");
  p.edit({60, 8, 100, 12}, "CUST-NAME", 20, "SMITH");
  p.staticText({10, 26, 50, 10}, "&Town:");
  p.edit({60, 24, 100, 12}, "CUST-TOWN", 15, "LEEDS");
  p.checkBox({10, 42, 80, 10}, "CUST-ACTIVE", "&Active");
  p.radio({100, 42, 50, 10}, "CUST-KIND-A", "Kind A", 1);
  p.radio({150, 42, 50, 10}, "CUST-KIND-B", "Kind B", 1);
  p.listBox({10, 58, 90, 50}, "CUST-REGION", 6, 12, {"North", "South", "East", "West"});
  p.comboBox({110, 58, 90, 60}, "CUST-GRADE", 3, 8, {"Gold", "Silver", "Bronze"});
  p.listView({10, 112, 190, 50}, "CUST-ORDERS", 6, {10, 8}, 4);
  p.treeView({210, 8, 90, 100}, "CUST-TREE", 5, 12);
  p.groupBox({205, 112, 100, 50}, "Notes");
  p.pushButton({210, 170, 45, 14}, "OK", 201, "PUSH-OK");
  p.pushButton({260, 170, 45, 14}, "Cancel", 202, "PUSH-CANCEL");
  p.m.header.P2_MAX_WIDTH = 320;
  p.m.header.P2_MAX_HEIGHT = 200;
  return p;
}

class DisplayedPanels : public testing::Test {
 protected:
  BoxWatcher boxes;  // a box the runtime shows by mistake is answered, and fails the case below
  // GoogleTest runs this even when an ASSERT has ended the body early, so boxes seen before the
  // failure are still reported.
  void TearDown() override {
    for (const SeenBox& b : boxes.seen()) ADD_FAILURE() << "unexpected box \"" << b.title << "\": " << b.text;
  }
};

TEST_F(DisplayedPanels, MainBasePopupEmbeddedAndPropertySheet) {
  PanelMaker mainMade = mainPanel(PT::kMain, "PGMAIN");
  ShownPanel main(mainMade.m);
  const auto& header = *reinterpret_cast<const PanelDefinitionHeader*>(main.p2.data());
  ASSERT_GT(header.PANEL_1_OFFSETS.OFFSET_1_STATUSBAR_DEF, 0);
  // The status text goes into panel 1 before the first display call. The check above matters
  // because an offset of 0 would put these five characters over the start of the fixed part.
  std::memcpy(main.p1.data() + header.PANEL_1_OFFSETS.OFFSET_1_STATUSBAR_DEF, "Ready", 5);
  ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
  pump(300);
  ASSERT_TRUE(IsWindow(main.window()));
  // A result of 0 from find means the title begins with this text; something may follow it.
  EXPECT_EQ(windowText(main.window()).find("Generated main window"), 0u) << windowText(main.window());
  const HMENU bar = GetMenu(main.window());
  ASSERT_NE(bar, nullptr);
  char item[32] = {};
  GetMenuStringA(bar, 0, item, sizeof item, MF_BYPOSITION);
  EXPECT_STREQ(item, "&File");
  screenshot("6-main");

  {
    PanelMaker made(PT::kBase, "PGBASE");
    made.title({"An empty base panel"});
    ShownPanel base(made.m);
    ASSERT_EQ(base.call(DO::kDisplayAndReturn), 0);
    pump(200);
    ASSERT_TRUE(IsWindow(base.window()));
    EXPECT_EQ(GetWindow(base.window(), GW_CHILD), nullptr) << "no fields, no controls";
    screenshot("1-base");
    // The close comes while the four areas still exist, since they are freed with the ShownPanel
    // at the end of the block.
    base.call(DO::kClose);
    saveForTheCompiler(made.m);
  }
  {
    PanelMaker made = fieldsPanel(PT::kPopup, "PGPOPUP");
    ShownPanel popup(made.m);
    ASSERT_EQ(popup.call(DO::kDisplayAndReturn), 0);
    pump(300);
    const HWND w = popup.window();
    ASSERT_TRUE(IsWindow(w));
    EXPECT_EQ(windowText(w), "Customer details");
    EXPECT_EQ(windowText(GetDlgItem(w, 102)), "SMITH") << "the field's initial value";
    EXPECT_EQ(windowText(GetDlgItem(w, 101)), "&Name:");
    const HWND list = GetDlgItem(w, 108);
    ASSERT_NE(list, nullptr);
    // The box was made with room for 6 entries and given 4 texts, so the unused slots must not
    // show up as entries.
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 4);
    char entry[32] = {};
    // The index counts from 0, so 1 is the second entry. LB_GETTEXT is given no buffer size; 32
    // bytes hold the 12 characters of an entry and its end. Only the first five are compared, as
    // padding may follow.
    SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(entry));
    EXPECT_EQ(std::string(entry).substr(0, 5), "South");
    EXPECT_EQ(SendMessageA(GetDlgItem(w, 109), CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(windowText(GetDlgItem(w, 113)), "OK");
    screenshot("2-popup");
    popup.call(DO::kClose);
    saveForTheCompiler(made.m);
  }
  {
    PanelMaker made = fieldsPanel(PT::kEmbedded, "PGEMBED");
    made.m.header.P2_STYLE = WS_CHILD;
    ShownPanel embedded(made.m);
    ASSERT_EQ(embedded.call(DO::kDisplayAndReturn), 0);
    pump(200);
    ASSERT_TRUE(IsWindow(embedded.window()));
    EXPECT_EQ(windowText(GetDlgItem(embedded.window(), 104)), "LEEDS");
    screenshot("4-embedded");
    embedded.call(DO::kClose);
  }
  {
    PanelMaker made(PT::kPropertySheet, "PGSHEET", 3);
    made.title({"Customer sheet", "Klantblad", "Kundenblatt"});
    made.m.header.P2_STYLE = 0;
    for (const char* title : {"General", "Address", "Notes"}) {
      const int page = made.page(title);
      const int field =
          made.edit({10, 10 + 20 * page, 100, 12}, std::string("PAGE-FIELD-") + std::to_string(page), 10,
                    std::string("Page ") + std::to_string(page));
      // Ties the field to its page by the number that page() returned. For page 2 that is
      // PAGE-FIELD-2 at y = 50 with the value "Page 2".
      control(made.m.controls, field).P2_C_PSPAGEID = static_cast<std::uint16_t>(page);
    }
    ShownPanel sheet(made.m);
    ASSERT_EQ(sheet.call(DO::kDisplayAndReturn), 0);
    pump(300);
    const HWND w = sheet.window();
    ASSERT_TRUE(IsWindow(w));
    // The property sheet keeps its tabs in a child control of its own, with one tab for each page,
    // so the count of tabs proves the pages.
    const HWND tabs = reinterpret_cast<HWND>(SendMessageA(w, PSM_GETTABCONTROL, 0, 0));
    EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 3);
    TCITEMA tab{};
    char tabText[32] = {};
    tab.mask = TCIF_TEXT;
    // TCM_GETITEM copies the text into the caller's buffer, so pointer and size must be set before
    // the message is sent. Tab 1 is the second, counted from 0.
    tab.pszText = tabText;
    tab.cchTextMax = sizeof tabText;
    SendMessageA(tabs, TCM_GETITEMA, 1, reinterpret_cast<LPARAM>(&tab));
    EXPECT_STREQ(tabText, "Address");
    screenshot("5-property-sheet");
    sheet.call(DO::kClose);
    saveForTheCompiler(made.m);
  }
  main.call(DO::kClose);
  saveForTheCompiler(mainMade.m);
}

TEST_F(DisplayedPanels, MdiMainWithAnMdiChild) {
  PanelMaker mainMade = mainPanel(PT::kMdiMain, "PGMDI");
  // Larger than the 400 by 260 of mainPanel, which leaves room for the 320 by 200 child.
  mainMade.m.header.P2_MAX_WIDTH = 560;
  mainMade.m.header.P2_MAX_HEIGHT = 380;
  ShownPanel main(mainMade.m);
  ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
  pump(200);
  ASSERT_TRUE(IsWindow(main.window()));
  screenshot("7-mdi-main");
  {
    PanelMaker made = fieldsPanel(PT::kMdiChild, "PGCHILD");
    made.m.header.P2_STYLE = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    ShownPanel child(made.m);
    ASSERT_EQ(child.call(DO::kDisplayAndReturn), 0);
    pump(300);
    ASSERT_TRUE(IsWindow(child.window()));
    EXPECT_EQ(windowText(child.window()), "Customer details");
    EXPECT_NE(GetParent(child.window()), nullptr) << "an MDI child lives in the client";
    screenshot("3-mdi-child");
    child.call(DO::kClose);
    saveForTheCompiler(made.m);
  }
  // The child is closed before the main window whose client holds it.
  main.call(DO::kClose);
  saveForTheCompiler(mainMade.m);
}

}  // namespace
}  // namespace qv::test
