// The help generator of a running QVEDIT, driven from outside as its user drives it: the editor
// starts on a profile of the sample application's folder, the test chooses Help Generator from the
// main window's menu, selects the panels by each of the three methods (every panel of the folder,
// three names typed into the open-file dialog, two picks in the panel index and its Cancel),
// generates web pages and HTML Help input, chooses the main panel when two were loaded and cancels
// the choice once; the profile file the editor's exit writes is the one it started on. The pages
// must pass tidy and render in chromium, the projects must compile in chmcmd without a word of
// complaint, the project's opening must reach the program registered for it, and Wine's viewer
// must open the compiled help.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/base/application_profile.h"
#include "tests/editor/base/profile_test_support.h"
#include "tests/editor/generator/copybook_lines.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/editor/tools/index_window.h"
#include "tests/editor/tools/sample_application.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/host_command.h"
#include "tests/support/loop_mark.h"
#include "tests/support/started_program.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

constexpr const char* kProjectType = "QVTest.HelpProject";
constexpr int kFileNameBox = 0x47c;  // of the open-file dialog
constexpr std::int16_t kHelpGenerator = 37;  // the File menu's "Help Generator"

std::string text(HWND control) {
  char t[512] = {};
  SendMessageA(control, WM_GETTEXT, sizeof t, reinterpret_cast<LPARAM>(t));
  return t;
}

// Types the text into an edit as a user does: a click puts the focus into it first, so that the
// panel takes the new text when the focus leaves it or an event comes.
void typeInto(HWND edit, const std::string& value) {
  PostMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  PostMessageA(edit, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  const DWORD thread = GetWindowThreadProcessId(edit, nullptr);
  EXPECT_TRUE(waitUntil([&] {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(thread, &info) && info.hwndFocus == edit;
  })) << "the field did not take the focus";
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value.c_str()));
}

HWND button(HWND window, const char* caption) {
  return FindWindowExA(window, nullptr, "Button", caption);
}

// Waits for a window of that title other than `other`, until its thread waits for the user.
HWND shown(const std::string& title, HWND other = nullptr, DWORD timeoutMs = 20000) {
  HWND w = nullptr;
  if (!waitUntil([&] { return (w = windowTitled(title)) != nullptr && w != other; }, timeoutMs)) return nullptr;
  untilLoopWaits(w, 10000);
  return w;
}

// The program registered for HTML Help projects while the test runs: the recorder.
class ProjectHandler {
 public:
  explicit ProjectHandler(const std::string& recorded) {
    _putenv_s("QV_RECORDER_FILE", recorded.c_str());
    set(".hhp", kProjectType);
    set(std::string(kProjectType) + "\\shell\\open\\command", "\"" + besideTest("RECORDER.exe") + "\" \"%1\"");
  }
  ~ProjectHandler() {
    RegDeleteTreeA(HKEY_CLASSES_ROOT, ".hhp");
    RegDeleteTreeA(HKEY_CLASSES_ROOT, kProjectType);
  }

 private:
  static void set(const std::string& key, const std::string& value) {
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr), ERROR_SUCCESS);
    RegSetValueExA(k, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), static_cast<DWORD>(value.size() + 1));
    RegCloseKey(k);
  }
};

// A host command's output lines that hold "Error" or "Warning".
std::vector<std::string> complaints(const std::string& output) {
  std::vector<std::string> found;
  std::size_t at = 0;
  while (at < output.size()) {
    const std::size_t end = std::min(output.find('\n', at), output.size());
    const std::string line = output.substr(at, end - at);
    if (line.find("Error") != std::string::npos || line.find("Warning") != std::string::npos) found.push_back(line);
    at = end + 1;
  }
  return found;
}

class HelpGeneratorDialog : public testing::Test {
 protected:
  HelpGeneratorDialog()
      : host("/tmp/qv-helpgen-" + std::to_string(GetCurrentProcessId())),
        dir("Z:\\tmp\\", "qv-helpgen-" + std::to_string(GetCurrentProcessId())),
        app(dir.file("APP") + "\\"),
        more(dir.file("MORE") + "\\"),
        help(app + "HELP\\"),
        profile(dir.file("EDITOR.INI")),
        recorded(dir.file("recorded.txt")) {
    CreateDirectoryA(dir.file("APP").c_str(), nullptr);
    CreateDirectoryA(dir.file("MORE").c_str(), nullptr);
    saveSampleApplication(app);
    saveSecondMain(more);
    saveOrders(more);
    saveCustomers(more);
  }

  // Each .htm of the help folder, run through tidy: its complaints.
  void tidyEveryPage() {
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((help + "*.htm").c_str(), &found);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    int pages = 0;
    do {
      const HostRun run = runHostCommand("tidy -q -e " + shellQuoted(host + "/APP/HELP/" + found.cFileName));
      EXPECT_TRUE(run.finished);
      EXPECT_EQ(run.exitCode, 0) << found.cFileName << ": " << run.output;
      EXPECT_EQ(run.output, "") << found.cFileName;
      ++pages;
    } while (FindNextFileA(h, &found));
    FindClose(h);
    EXPECT_GE(pages, 5);
  }

  void compiles(const std::string& project) {
    const HostRun run = runHostCommand("cd " + shellQuoted(host + "/APP/HELP") + " && chmcmd " + project, 60000);
    ASSERT_TRUE(run.finished) << project;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(complaints(run.output), std::vector<std::string>{}) << run.output;
    const std::string chm = project.substr(0, project.size() - 4) + ".chm";
    EXPECT_TRUE(ScratchDirectory::exists(help + chm)) << run.output;
  }

  bool exists(const std::string& file) const { return ScratchDirectory::exists(help + file); }
  std::vector<std::string> lines(const std::string& file) const { return copybookLines(ScratchDirectory::read(help + file)); }

  // QVEDIT started on a profile whose panels lie in `source` (the build's program, or a copy of it
  // in another folder). The profile file is the one the editor's own exit writes of it, and the
  // folder as the editor reads it (in capitals) is kept.
  EditorRun& startEditor(const std::string& source, const std::string& program = besideTest("QVEDIT.exe")) {
    ApplicationProfile p = defaultProfile();
    p.SUPPRESS_SPLASH = '1';
    p.PREVENT_UPDATE_CHECK = 'Y';
    std::memset(p.PANEL_SOURCE_DIRECTORY, 0, sizeof p.PANEL_SOURCE_DIRECTORY);
    copyTerminated(p.PANEL_SOURCE_DIRECTORY, source);
    setText(p.COPYBOOK_EXTENSION, "COB");
    writeProfile(profile, p);
    const ApplicationProfile read = readProfile(profile);
    writeProfile(profile, read);
    profileText = fileText(profile);
    sourceRead = untilNul(read.PANEL_SOURCE_DIRECTORY, sizeof read.PANEL_SOURCE_DIRECTORY);
    editor = std::make_unique<EditorRun>(ProgramStart{program, "\"" + profile + "\"", {}});
    return *editor;
  }

  // The copybook extension emptied in the editor's profile dialog, as its user may, and the sheet's
  // OK given: the profile file that OK writes is the one the exit must write again.
  void emptyExtension() {
    const HWND sheet = editor->openProfileSheet();
    ASSERT_NE(sheet, nullptr);
    const std::vector<HWND> extension = controlsOf(sheet, "Edit", "COB");
    ASSERT_EQ(extension.size(), 1u);
    qv::test::typeInto(sheet, extension.front(), "\b");
    ASSERT_TRUE(editor->endSheet(sheet, IDOK));
    profileText = fileText(profile);
    EXPECT_EQ(profileText.find("Extension="), std::string::npos) << profileText;
  }

  // Help Generator chosen from the main window's menu: the generator's dialog once it waits.
  HWND openGenerator() {
    EXPECT_TRUE(editor->choose(kHelpGenerator, [&] { return editor->program().shows("Help File Generation"); }));
    return editor->waiting("Help File Generation");
  }

  // The generator's Exit, then the editor's: the profile file the editor's exit writes is the one
  // it started on, for the generator changes nothing of the caller's profile.
  void exitBoth(HWND dialog) {
    EXPECT_TRUE(pressButton(dialog, "Exit"));
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(dialog); }, 20000)) << "the generator's dialog stays";
    DeleteFileA(profile.c_str());
    EXPECT_EQ(editor->exitByMenu(), 0);
    EXPECT_EQ(fileText(profile), profileText) << "the generator changed the caller's profile";
  }

  std::string host;
  ScratchDirectory dir;
  std::string app, more, help, profile, recorded;
  std::string profileText, sourceRead;
  std::unique_ptr<EditorRun> editor;
};

// The generator's dialog and its controls.
struct GeneratorWindow {
  HWND dialog = nullptr;

  HWND edit(int n) const { return controlsOf(dialog, "Edit")[static_cast<std::size_t>(n)]; }
  bool canGenerate() const { return IsWindowEnabled(button(dialog, "Generate Help")) != FALSE; }
  void click(const char* caption) const { SendMessageA(button(dialog, caption), BM_CLICK, 0, 0); }
  void press(const char* caption) const { EXPECT_TRUE(pressButton(dialog, caption)) << caption; }
  // Select Panels, and the wait until a panel was loaded.
  void selectAndWait() const {
    press("Select Panels");
    EXPECT_TRUE(waitUntil([&] { return canGenerate(); }, 30000)) << "no panel was loaded";
    untilLoopWaits(dialog, 10000);
  }
  // Generate Help, and the wait until the run is over (its button disabled again).
  void generateAndWait() const {
    press("Generate Help");
    EXPECT_TRUE(waitUntil([&] { return !canGenerate(); }, 60000)) << "the run did not end";
    untilLoopWaits(dialog, 10000);
  }
};

TEST_F(HelpGeneratorDialog, EachMethodBothOutputsAndTheChoiceOfTheMainPanel) {
  ProjectHandler handler(recorded);
  ASSERT_NE(startEditor(app).main(), nullptr);
  GeneratorWindow g{openGenerator()};
  ASSERT_NE(g.dialog, nullptr);
  EXPECT_EQ(text(g.edit(0)), sourceRead) << "the profile's folder";
  EXPECT_EQ(text(g.edit(1)), sourceRead + "HELP\\");
  EXPECT_FALSE(g.canGenerate()) << "nothing loaded yet";
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QVEHLPGN"));
  typeInto(g.edit(2), "Help for \"Orders\"");

  // Every panel of the folder, as web pages.
  g.selectAndWait();
  g.generateAndWait();
  for (const char* page : {"MAINAPP01.htm", "ORDERS01.htm", "ORDERS02.htm", "ORDERS03.htm", "CUSTS01.htm", "help.css"})
    EXPECT_TRUE(exists(page)) << page;
  EXPECT_FALSE(exists("MAINAPP02.htm")) << "a panel of one language";
  EXPECT_EQ(ScratchDirectory::read(help + "help.css"), ScratchDirectory::read(besideTest("TEMPLATE\\CLASSIC.CSS")));
  tidyEveryPage();

  // Three names typed into the open-file dialog, from the other folder, as HTML Help input.
  g.click("MS HtmlHelp Input Files");
  g.click("Select with Windows File-open Dialog");
  typeInto(g.edit(0), more);
  {
    DialogDriver files(
        [](HWND files) {
          setControlText(dialogControl(files, kFileNameBox, "Edit"), "\"SECOND.COB\" \"ORDERS.COB\" \"CUSTS.COB\"");
          EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "open-file-dialog"));
        },
        IDOK, editor->processId());
    g.press("Select Panels");
    ASSERT_TRUE(waitUntil([&] { return files.handled(); }, 20000)) << "no open-file dialog";
    EXPECT_EQ(files.title(), "Select Panels for Help Compilation");
    EXPECT_TRUE(waitUntil([&] { return g.canGenerate(); }, 30000)) << "the three files were not loaded";
    EXPECT_EQ(files.complaints(), std::vector<std::string>{});
  }
  untilLoopWaits(g.dialog, 10000);

  // Two main panels: the choice of the main, here the second one.
  g.press("Generate Help");
  const HWND choice = shown("Select Main for Help");
  ASSERT_NE(choice, nullptr);
  const HWND mains = controlsOf(choice, "ComboBox").front();
  EXPECT_EQ(SendMessageA(mains, CB_GETCOUNT, 0, 0), 2);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QVHLPSEL"));
  SendMessageA(mains, CB_SETCURSEL, 1, 0);
  PostMessageA(choice, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(mains), CBN_SELCHANGE), reinterpret_cast<LPARAM>(mains));
  EXPECT_TRUE(pressButton(choice, "OK"));
  EXPECT_TRUE(waitUntil([&] { return !g.canGenerate(); }, 60000)) << "the run did not end";
  for (const char* file : {"SECOND01.hhp", "SECOND01.hhc", "SECOND01.hhk", "SECOND01.htm"}) EXPECT_TRUE(exists(file)) << file;
  EXPECT_FALSE(exists("SECOND01.wrk"));
  EXPECT_TRUE(waitUntil([&] { return ScratchDirectory::exists(recorded); }, 20000)) << "the project was not opened";
  EXPECT_NE(ScratchDirectory::read(recorded).find("SECOND01.hhp"), std::string::npos) << ScratchDirectory::read(recorded);
  compiles("SECOND01.hhp");

  // Two picks in the panel index, then its Cancel; the choice of the main cancelled this time.
  g.click("Select individually using Panel Index");
  g.press("Select Panels");
  HWND last = nullptr;
  for (int pick = 0; pick < 2; ++pick) {
    const IndexWindow index = IndexWindow::shown(last);
    ASSERT_NE(index.list, nullptr) << "pick " << pick;
    last = index.dialog;
    index.doubleClickFirstRow();
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(index.dialog); }, 20000));
  }
  const IndexWindow index = IndexWindow::shown();
  ASSERT_NE(index.dialog, nullptr);
  index.press("Cancel");
  EXPECT_TRUE(waitUntil([&] { return g.canGenerate(); }, 30000));
  untilLoopWaits(g.dialog, 10000);
  g.press("Generate Help");
  const HWND again = shown("Select Main for Help");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(pressButton(again, "Cancel"));
  EXPECT_TRUE(waitUntil([&] { return !g.canGenerate(); }, 60000)) << "the run did not end";
  EXPECT_TRUE(waitUntil([&] { return exists("NO-MAIN01.hhp"); }, 10000));
  const std::vector<std::string> project = lines("NO-MAIN01.hhp");
  EXPECT_NE(std::find(project.begin(), project.end(), "Default topic=MAINAPP01.htm"), project.end())
      << "a run without a main panel opens on a page it wrote";
  compiles("NO-MAIN01.hhp");

  exitBoth(g.dialog);

  // A page with its style sheet as a browser shows it, and the compiled help in Wine's viewer,
  // which shows its contents but no page (it has no HTML engine).
  const std::string shot = hostPathOf(std::string(QV_ARTEFACT_FOLDER) + "/help-page-ORDERS01.png");
  const HostRun browser = runHostCommand("chromium --headless --no-sandbox --disable-gpu --hide-scrollbars "
                                         "--window-size=900,700 --screenshot=" + shellQuoted(shot) + " " +
                                             shellQuoted("file://" + host + "/APP/HELP/ORDERS01.htm"),
                                         120000);
  EXPECT_TRUE(browser.finished);
  EXPECT_EQ(browser.exitCode, 0) << browser.output;
  EXPECT_TRUE(ScratchDirectory::exists(windowsPathOf(shot))) << browser.output;
  StartedProgram viewer("C:\\windows\\hh.exe", "\"" + help + "SECOND01.chm\"");
  ASSERT_TRUE(viewer.ok());
  const HWND contents = shown("Help for 'Orders'");
  EXPECT_NE(contents, nullptr) << "Wine's viewer did not open the compiled help";
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "hh-SECOND01-contents"));
  if (contents != nullptr) PostMessageA(contents, WM_CLOSE, 0, 0);
  EXPECT_NE(viewer.exitCode(20000), -1) << "the viewer did not close";
}

// The editor's folder is the one its program lies in: a copy of the editor in a folder without
// style sheets lists none, and the run copies none and goes on.
TEST_F(HelpGeneratorDialog, AnEditorFolderWithoutStyleSheetsCopiesNone) {
  const std::string folder = dir.file("EDITOR") + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  for (const char* file : {"QVEDIT.exe", "QV32.dll"}) ASSERT_TRUE(CopyFileA(besideTest(file).c_str(), (folder + file).c_str(), FALSE));
  ASSERT_NE(startEditor(app, folder + "QVEDIT.exe").main(), nullptr);
  GeneratorWindow g{openGenerator()};
  ASSERT_NE(g.dialog, nullptr);
  EXPECT_EQ(SendMessageA(controlsOf(g.dialog, "ListBox").front(), LB_GETCOUNT, 0, 0), 0);
  g.selectAndWait();
  g.generateAndWait();
  EXPECT_TRUE(exists("ORDERS01.htm"));
  EXPECT_FALSE(exists("help.css"));
  exitBoth(g.dialog);
}

// The progress panel names the panel being loaded, and its Cancel ends the loading of the files
// chosen in the open-file dialog: none after the one it names is loaded. The panel stands only for
// the moment of a load, so the program is held still while it is looked at and answered, once a
// few loads have painted it.
TEST_F(HelpGeneratorDialog, TheProgressPanelsCancelEndsTheChosenFiles) {
  std::vector<std::string> chosen = {"SECOND", "ORDERS", "CUSTS"};
  for (int i = 1; i <= 9; ++i) {
    PanelMaker p(PanelType::kPopup, "EXTRA" + std::to_string(i));
    saveCopybook(more, p);
    chosen.push_back("EXTRA" + std::to_string(i));
  }
  std::string names;
  for (const std::string& c : chosen) names += "\"" + c + ".COB\" ";
  ASSERT_NE(startEditor(app).main(), nullptr);
  GeneratorWindow g{openGenerator()};
  ASSERT_NE(g.dialog, nullptr);
  g.click("Select with Windows File-open Dialog");
  typeInto(g.edit(0), more);
  g.press("Select Panels");
  const HWND files = shown("Select Panels for Help Compilation");
  ASSERT_NE(files, nullptr);
  SendMessageA(controlsOf(files, "Edit").front(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(names.c_str()));
  PostMessageA(files, WM_COMMAND, IDOK, 0);
  HWND progress = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (progress = windowTitled("Help Generation Progress")) != nullptr; }, 20000));
  auto named = chosen.end();
  ASSERT_TRUE(waitUntil(
      [&] {
        const std::vector<HWND> field = controlsOf(progress, "Edit");
        if (field.empty()) return false;
        named = std::find(chosen.begin(), chosen.end(), std::string(trimmed(text(field.front()))));
        return named != chosen.end() && named - chosen.begin() >= 2;
      },
      20000));
  {
    const HeldProgram held(editor->program());
    ASSERT_TRUE(held.ok());
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QVEHLPW1"));
    EXPECT_TRUE(pressButton(progress, "Cancel"));
  }
  ASSERT_LT(named - chosen.begin(), static_cast<std::ptrdiff_t>(chosen.size()) - 2) << "the test came too late: the last files were being loaded";
  EXPECT_TRUE(waitUntil([&] { return windowTitled("Help Generation Progress") == nullptr; }, 20000))
      << "the progress panel stays";
  ASSERT_TRUE(waitUntil([&] { return g.canGenerate(); }, 20000)) << "the panels before the Cancel were loaded";
  untilLoopWaits(g.dialog, 10000);
  g.generateAndWait();
  EXPECT_TRUE(exists("SECOND01.htm"));
  for (auto later = named + 1; later != chosen.end(); ++later)
    EXPECT_FALSE(exists(*later + "01.htm")) << *later << " was loaded after the Cancel";
  exitBoth(g.dialog);
}

// The box the dialog shows its message in: the box's text, once it came; the box is answered.
std::string answeredBox(HWND dialog) {
  HWND box = nullptr;
  if (!waitUntil([&] { return (box = windowTitled("Error/QVEHLPGN")) != nullptr; }, 20000)) return {};
  std::string said;
  for (HWND t : controlsOf(box, "Static")) said += text(t);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  waitUntil([&] { return !IsWindow(box); }, 10000);
  untilLoopWaits(dialog, 10000);
  return said;
}

// The pages of a help folder: each passes tidy, and every link of each resolves to a page or file
// of the folder (addresses of the web and same-page anchors aside). The number of pages.
int walkPages(const std::string& folder, const std::string& hostFolder) {
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((folder + "*.htm").c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return 0;
  int pages = 0;
  do {
    const std::string page = found.cFileName;
    const HostRun run = runHostCommand("tidy -q -e " + shellQuoted(hostFolder + "/" + page));
    EXPECT_EQ(run.exitCode, 0) << page << ": " << run.output;
    const std::string html = ScratchDirectory::read(folder + page);
    for (std::size_t at = html.find("href=\""); at != std::string::npos; at = html.find("href=\"", at + 1)) {
      std::string target = html.substr(at + 6, html.find('"', at + 6) - at - 6);
      if (target.rfind("http:", 0) == 0 || target.rfind("https:", 0) == 0 || target.rfind("mailto:", 0) == 0) continue;
      target = target.substr(0, target.find('#'));
      if (!target.empty()) {
        EXPECT_TRUE(ScratchDirectory::exists(folder + target)) << page << " links " << target;
      }
    }
    ++pages;
  } while (FindNextFileA(h, &found));
  FindClose(h);
  return pages;
}

// Panels without help text of their own; a main panel without help beside a popup with it; the
// sample application, whose main panel has help too. None says so and writes nothing; with one or
// several, every link of every page resolves ("Index" among them) and tidy takes every page.
TEST_F(HelpGeneratorDialog, NoneOneAndSeveralPanelsHelpLeaveNoLinkUnresolved) {
  const auto folderOf = [&](const std::string& name) {
    CreateDirectoryA(dir.file(name).c_str(), nullptr);
    CreateDirectoryA(dir.file(name + "\\HELP").c_str(), nullptr);
    return dir.file(name) + "\\";
  };
  const std::string none = folderOf("NONE"), one = folderOf("ONE");
  const auto save = [](const std::string& folder, std::int16_t type, const char* name, const char* help) {
    PanelMaker p(type, name);
    p.edit({10, 10, 80, 12}, "CUST-NAME", 20);
    HelpedPanel h(folder, p);
    if (help != nullptr) h.panelHelp(1, {.text = help});
    h.save();
  };
  save(none, PanelType::kMain, "MAINN", nullptr);
  save(none, PanelType::kPopup, "PNONE", nullptr);
  save(one, PanelType::kMain, "MAINO", nullptr);
  save(one, PanelType::kPopup, "PONE", "The only help of the application.");
  struct Case {
    std::string folder, hostFolder;
    int pages;  // 0: none, and the box says so
  };
  const Case cases[] = {{none, host + "/NONE/HELP", 0}, {one, host + "/ONE/HELP", 1}, {app, host + "/APP/HELP", 5}};
  CreateDirectoryA(help.c_str(), nullptr);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.folder);
    ASSERT_NE(startEditor(k.folder).main(), nullptr);
    GeneratorWindow g{openGenerator()};
    ASSERT_NE(g.dialog, nullptr);
    EXPECT_EQ(text(g.edit(1)), sourceRead + "HELP\\");
    g.selectAndWait();
    if (k.pages == 0) {
      g.press("Generate Help");
      const std::string said = answeredBox(g.dialog);
      EXPECT_NE(said.find("None of the panels loaded has help text"), std::string::npos) << said;
      EXPECT_EQ(walkPages(k.folder + "HELP\\", k.hostFolder), 0) << "pages written without help text";
    } else {
      g.generateAndWait();
      EXPECT_GE(walkPages(k.folder + "HELP\\", k.hostFolder), k.pages);
    }
    exitBoth(g.dialog);
  }
}

TEST_F(HelpGeneratorDialog, WhatCannotBeLoadedIsReportedAndNothingIsLoadedHalf) {
  const std::string odd = dir.file("ODD") + "\\";
  CreateDirectoryA(dir.file("ODD").c_str(), nullptr);
  dir.write("ODD\\BOGUS.COB", "      *:- looks like a header line, but no panel follows\r\n");
  dir.write("ODD\\NOTES.TXT", "      *:> a title line of a file of another extension\r\n");
  std::string many;
  for (int i = 0; i < 80; ++i) {
    const std::string name = "P" + zeroPadded(i, 7) + ".COB";
    dir.write("ODD\\" + name, "not a copybook\r\n");
    many += "\"" + name + "\" ";
  }
  // A profile without an extension: every file of the folder is looked at, and the profile stays so.
  ASSERT_NE(startEditor(odd).main(), nullptr);
  emptyExtension();
  GeneratorWindow g{openGenerator()};
  ASSERT_NE(g.dialog, nullptr);
  g.press("Select Panels");
  const std::string notLoaded = answeredBox(g.dialog);
  EXPECT_NE(notLoaded.find("BOGUS.COB"), std::string::npos) << notLoaded;
  EXPECT_NE(notLoaded.find("NOTES.TXT"), std::string::npos) << notLoaded;
  EXPECT_EQ(notLoaded.find("P0000001"), std::string::npos) << "files without a header are passed over in silence";
  EXPECT_FALSE(g.canGenerate()) << "a load that read no panel counts for nothing";

  // More files than one answer of the open-file dialog holds: said, and none of them loaded.
  g.click("Select with Windows File-open Dialog");
  g.press("Select Panels");
  const HWND files = shown("Select Panels for Help Compilation");
  ASSERT_NE(files, nullptr);
  SendMessageA(controlsOf(files, "Edit").front(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(many.c_str()));
  PostMessageA(files, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(files); }, 20000));
  const std::string tooMany = answeredBox(g.dialog);
  EXPECT_FALSE(tooMany.empty()) << "the oversized selection was not reported";
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QVEHLPGN-after-oversized-selection"));
  EXPECT_FALSE(g.canGenerate());
  exitBoth(g.dialog);
}

}  // namespace
}  // namespace qv::test
