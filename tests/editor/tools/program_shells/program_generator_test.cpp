// QV2100 as its user meets it: the editor's stand-in program started from a folder whose name has
// a blank, with the shop's TEMPLATE folder beside it and three copybooks opened; the test finds the
// dialog and its controls, picks the output folder in the real folder dialog, runs each program
// type in both formats, reads the finishing box and the progress, opens the template in Notepad
// and closes it by its process id; then the real QVEDIT.exe runs it from its design windows over
// two open panels. The programs written are compiled by generator_cobol_check.
#include <gtest/gtest.h>
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <string>
#include <vector>

#include "tests/editor/design/design_windows.h"
#include "tests/editor/model/reader/load_fixture.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/editor/tools/program_shells/opened_panels.h"
#include "tests/editor/tools/program_shells/shell_panels.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/loop_mark.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/started_program.h"
#include "tests/support/window_names.h"

#ifndef QV_SAMPLE_TEMPLATE
#error "QV_SAMPLE_TEMPLATE names the documentation's sample template"
#endif
#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

constexpr const char* kTitle = "Generate Program Shells";
constexpr DWORD kWait = 20000;

std::string windowsPath(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

constexpr const char* kStandIn = "shell_generator_driver.exe";

// The editor's folder: a copy of the program (the editor's stand-in, or QVEDIT.exe itself) and of
// QV32.dll in a folder whose name holds a blank, with a TEMPLATE folder of the sample under three
// names (SAMPLE, MAIN-V2 listed as MAIN, and a long name listed by its first eight characters,
// whose file does not exist under them).
class EditorFolder {
 public:
  explicit EditorFolder(bool templates = true, const std::string& program = kStandIn)
      : top_("qv shells " + std::to_string(GetCurrentProcessId()) + (templates ? "" : " bare") +
             (program == kStandIn ? "" : " editor")),
        folder_(top_.path() + "\\Quorvel Editor\\") {
    CreateDirectoryA(folder_.c_str(), nullptr);
    for (const std::string& file : {program, std::string("QV32.dll")})
      CopyFileA(besideTest(file).c_str(), (folder_ + file).c_str(), FALSE);
    if (!templates) return;
    CreateDirectoryA((folder_ + "TEMPLATE").c_str(), nullptr);
    const std::string sample = windowsPath(QV_SAMPLE_TEMPLATE);
    for (const char* name : {"SAMPLE.QTM", "MAIN-V2.QTM", "LONGTEMPLATE.QTM"})
      CopyFileA(sample.c_str(), (folder_ + "TEMPLATE\\" + name).c_str(), FALSE);
  }
  const std::string& folder() const { return folder_; }

 private:
  ScratchDirectory top_;
  std::string folder_;
};

// The copybooks the driver opens and the programs the generator writes lie in one folder, the
// only folder in its parent: the folder dialog, which shows the folder typed before as its root,
// then offers it as the first child.
const CopybookProof& shellsProof() {
  static const CopybookProof* proof = [] {
    std::string top = windowsPath(QV_COPYBOOK_TOP);
    CreateDirectoryA(top.c_str(), nullptr);
    CreateDirectoryA((top + "\\program-generator").c_str(), nullptr);
    auto* p = new CopybookProof("program-generator\\shells");
    const ScratchDirectory help("qv-generator-help-" + std::to_string(GetCurrentProcessId()));
    helpFileIn(help.path());
    OpenedPanels panels(p->folder());
    for (forge::PanelForge (*describe)() : {mainPanel, ordersPanel, sheetPanel}) {
      forge::PanelForge f = describe();
      std::string problem;
      if (!panels.open(f, problem)) ADD_FAILURE() << problem;
    }
    helpFileIn(".");
    return p;
  }();
  return *proof;
}

std::string parentOf(const std::string& folder) {
  return folder.substr(0, folder.find_last_of('\\', folder.size() - 2));
}

struct ChildSearch {
  std::string cls, text;
  std::vector<HWND> found;
};

BOOL CALLBACK visitChild(HWND w, LPARAM param) {
  auto& s = *reinterpret_cast<ChildSearch*>(param);
  if (className(w) == s.cls && (s.text.empty() || windowText(w) == s.text)) s.found.push_back(w);
  return TRUE;
}

// The controls of a class (and caption) directly inside the window, in their order.
std::vector<HWND> controls(HWND window, const std::string& cls, const std::string& text = {}) {
  ChildSearch s{cls, text, {}};
  for (HWND w = FindWindowExA(window, nullptr, nullptr, nullptr); w != nullptr;
       w = FindWindowExA(window, w, nullptr, nullptr))
    visitChild(w, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

struct OwnedSearch {
  DWORD pid;
  std::string cls, title;
  HWND found = nullptr;
};

BOOL CALLBACK visitTop(HWND w, LPARAM param) {
  auto& s = *reinterpret_cast<OwnedSearch*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if ((s.pid == 0 || pid == s.pid) && IsWindowVisible(w) && className(w) == s.cls &&
      windowText(w).find(s.title) != std::string::npos)
    s.found = w;
  return s.found == nullptr;
}

// A visible top-level window of the class whose title holds `title`, of the process (any when 0).
HWND topWindow(DWORD pid, const std::string& cls, const std::string& title) {
  OwnedSearch s{pid, cls, title};
  EnumWindows(visitTop, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

void keepScreenshot(const std::string& name) {
  const std::string folder = windowsPath(QV_ARTEFACT_FOLDER);
  for (std::size_t at = folder.find('\\', 3); at != std::string::npos; at = folder.find('\\', at + 1))
    CreateDirectoryA(folder.substr(0, at).c_str(), nullptr);
  CreateDirectoryA(folder.c_str(), nullptr);
  std::string command = "\"" + besideTest("QVSHOT.exe") + "\" \"" + folder + "\\" + name + ".png\"";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(
      CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 30000), WAIT_OBJECT_0) << "no screenshot of " << name;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

void answer(HWND box, int button) {
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
}

// The generator's dialog of a program, found among its windows and driven as its user drives it.
class GeneratorWindow {
 public:
  explicit GeneratorWindow(DWORD processId = 0) : processId_(processId) {}
  virtual ~GeneratorWindow() = default;
  GeneratorWindow(const GeneratorWindow&) = delete;
  GeneratorWindow& operator=(const GeneratorWindow&) = delete;

  // The dialog of the next call, once the one before it has gone.
  HWND nextDialog() {
    const HWND before = dialog_;
    dialog_ = nullptr;
    waitUntil(
        [&] {
          if (before != nullptr && IsWindow(before)) return false;
          return (dialog_ = topWindow(processId_, "#32770", kTitle)) != nullptr;
        },
        kWait);
    if (dialog_ != nullptr) untilLoopWaits(dialog_, kWait);
    return dialog_;
  }

  HWND dialog() const { return dialog_; }
  DWORD processId() const { return processId_; }
  HWND button(const std::string& caption) const {
    const auto found = controls(dialog_, "Button", caption);
    return found.empty() ? nullptr : found.front();
  }
  HWND edit(int n) const { return controls(dialog_, "Edit").at(static_cast<std::size_t>(n)); }
  HWND combo(int n) const { return controls(dialog_, "ComboBox").at(static_cast<std::size_t>(n)); }

  // A user acts on the window in front, and a click on it follows its input: a command posted to a
  // panel that lost the foreground to another program follows a posted message, which lets the
  // panel call take up the inactivation it noted meanwhile.
  void toFront() const {
    if (GetForegroundWindow() != dialog_) SetForegroundWindow(dialog_);
    waitUntil([&] { return GetForegroundWindow() == dialog_ || !IsWindow(dialog_); }, kWait);
    PostMessageA(dialog_, WM_NULL, 0, 0);
    untilLoopWaits(dialog_, kWait);
  }
  void click(const std::string& caption) const {
    const HWND b = button(caption);
    ASSERT_NE(b, nullptr) << caption;
    toFront();
    PostMessageA(dialog_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(b), BN_CLICKED), reinterpret_cast<LPARAM>(b));
  }
  void check(const std::string& caption) const {
    toFront();
    SendMessageA(button(caption), BM_CLICK, 0, 0);
  }
  // Text typed into an edit, then the focus gone on, which reports the text to the dialog.
  void type(HWND control, const std::string& text) const {
    toFront();
    SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageA(dialog_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), EN_KILLFOCUS),
                 reinterpret_cast<LPARAM>(control));
  }
  // An entry chosen in a combo box's list (0 the templates, 1 the extensions) as a click on it
  // reports the change.
  void chooseTemplate(const std::string& name) const { choose(0, name); }
  void choose(int box, const std::string& name) const {
    const HWND list = combo(box);
    toFront();
    ASSERT_NE(
        SendMessageA(list, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str())),
        CB_ERR)
        << name;
    PostMessageA(dialog_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
  }
  void close() const {
    toFront();
    PostMessageA(dialog_, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  // The next box of the program (a message box or the folder dialog).
  HWND box() const {
    HWND found = nullptr;
    waitUntil(
        [&] {
          const auto boxes = findBoxes(processId_);
          found = boxes.empty() ? nullptr : boxes.front();
          return found != nullptr;
        },
        kWait);
    if (found != nullptr) untilLoopWaits(found, kWait);
    return found;
  }
  // Answers a box whose answer ends the dialog. Under Wine without a window manager the box can
  // close with no window of the program in front; its answer then waits in the panel call until
  // the user clicks on the dialog left behind, which the test does then.
  void answerLast(HWND box, int button) const {
    answer(box, button);
    waitUntil([&] { return ended() || GetForegroundWindow() == GetDesktopWindow(); }, kWait);
    if (!ended()) toFront();
  }

 protected:
  // Whether the dialog's call is over.
  virtual bool ended() const { return !IsWindow(dialog_); }
  void setProcess(DWORD processId) { processId_ = processId; }

 private:
  DWORD processId_;
  HWND dialog_ = nullptr;
};

// One start of the editor's stand-in over the panels, and its generator dialog.
class GeneratorStart : public GeneratorWindow {
 public:
  // The stand-in calls the generator `calls` times, one dialog after the other.
  GeneratorStart(const EditorFolder& editor, std::initializer_list<const char*> panels, int calls = 1) {
    // The folder without its closing backslash, which would escape the quote after it.
    const std::string copybooks = shellsProof().folder().substr(0, shellsProof().folder().size() - 1);
    std::string command = "\"" + editor.folder() + "shell_generator_driver.exe\" --calls=" + std::to_string(calls) +
                          " \"" + copybooks + "\"";
    for (const char* p : panels) command += std::string(" ") + p;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    started_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              editor.folder().c_str(), &si, &pi_) != 0;
    setProcess(pi_.dwProcessId);
    if (started_) nextDialog();
  }
  ~GeneratorStart() override {
    if (!started_) return;
    if (WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(pi_.hProcess, 99);
    CloseHandle(pi_.hThread);
    CloseHandle(pi_.hProcess);
  }

  long exitCode(DWORD timeoutMs = kWait) const {
    if (WaitForSingleObject(pi_.hProcess, timeoutMs) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(pi_.hProcess, &code);
    return static_cast<long>(code);
  }

 protected:
  bool ended() const override { return WaitForSingleObject(pi_.hProcess, 0) == WAIT_OBJECT_0; }

 private:
  PROCESS_INFORMATION pi_{};
  bool started_ = false;
};

// The texts of a box's static controls, joined by '\n'.
std::string boxText(HWND box) {
  std::string text;
  for (HWND s : controls(box, "Static"))
    if (const std::string t = windowText(s); !t.empty()) text += (text.empty() ? "" : "\n") + t;
  return text;
}

const char* const kEachTypes[] = {"One Main program for EACH panel (good for testing)",
                                  "One Subroutine for EACH panel (recommended for applications)",
                                  "One COBOL Section for EACH panel"};

TEST(ProgramGenerator, WithOnePanelOpenTheTypesForEachPanelAreOff) {
  EditorFolder editor;
  GeneratorStart one(editor, {"ORDERS"});
  ASSERT_NE(one.dialog(), nullptr) << "the dialog did not come up";
  for (const char* type : kEachTypes) EXPECT_FALSE(IsWindowEnabled(one.button(type))) << type;
  EXPECT_TRUE(IsWindowEnabled(one.button("One Subroutine containing ALL panels")));
  EXPECT_EQ(SendMessageA(one.button("One Subroutine containing ALL panels"), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(one.button("COBOL format 1-80 (standard)"), BM_GETCHECK, 0, 0), BST_CHECKED);
  // The sorted list of the three templates, each by its first eight characters up to a "-".
  EXPECT_EQ(SendMessageA(one.combo(0), CB_GETCOUNT, 0, 0), 3);
  for (const char* name : {"LONGTEMP", "MAIN", "SAMPLE"})
    EXPECT_NE(SendMessageA(one.combo(0), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(name)),
              CB_ERR)
        << name;
  EXPECT_EQ(controlText(one.combo(1)), "COB");
  one.click("Cancel");
  EXPECT_EQ(one.exitCode(), 0);

  GeneratorStart two(editor, {"ORDMAIN", "ORDERS"});
  ASSERT_NE(two.dialog(), nullptr);
  for (const char* type : kEachTypes) EXPECT_TRUE(IsWindowEnabled(two.button(type))) << type;
  two.close();
  EXPECT_EQ(two.exitCode(), 0);
}

TEST(ProgramGenerator, PrefixAndExtensionStayFromOneCallToTheNextAndTheRestStartsAgain) {
  EditorFolder editor;
  GeneratorStart start(editor, {"ORDMAIN", "ORDERS"}, 2);
  ASSERT_NE(start.dialog(), nullptr);
  start.type(start.edit(0), "INV");
  start.choose(1, "CBL");
  start.check("One Main program for EACH panel (good for testing)");
  start.check("COBOL format 1-74");
  start.click("Cancel");
  ASSERT_NE(start.nextDialog(), nullptr) << "no dialog of the second call";
  EXPECT_EQ(controlText(start.edit(0)), "INV");
  EXPECT_EQ(controlText(start.combo(1)), "CBL");
  EXPECT_EQ(SendMessageA(start.button("One Subroutine containing ALL panels"), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(start.button("One Main program for EACH panel (good for testing)"), BM_GETCHECK, 0, 0),
            BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(start.button("COBOL format 1-80 (standard)"), BM_GETCHECK, 0, 0), BST_CHECKED);
  start.close();
  EXPECT_EQ(start.exitCode(), 0);
}

TEST(ProgramGenerator, EditSelectedTemplateOpensItInNotepad) {
  EditorFolder editor;
  GeneratorStart start(editor, {"ORDMAIN", "ORDERS"});
  ASSERT_NE(start.dialog(), nullptr);
  start.chooseTemplate("SAMPLE");
  start.click("Edit selected template...");
  HWND notepad = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (notepad = topWindow(0, "Notepad", "SAMPLE.QTM")) != nullptr; }, kWait))
      << "no Notepad window on SAMPLE.QTM: the quoted path of a folder with a blank";
  DWORD pid = 0;
  GetWindowThreadProcessId(notepad, &pid);
  // Its text is the template's: the file of the folder with the blank, not a part of its path.
  const HWND text = FindWindowExA(notepad, nullptr, "Edit", nullptr);
  ASSERT_NE(text, nullptr);
  char first[64] = {};
  SendMessageA(text, WM_GETTEXT, sizeof first, reinterpret_cast<LPARAM>(first));
  EXPECT_EQ(std::string(first).rfind("# SAMPLE.QTM", 0), 0u) << first;
  // The dialog went on at once, without waiting for Notepad.
  EXPECT_TRUE(untilLoopWaits(start.dialog(), kWait));
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
  ASSERT_NE(process, nullptr);
  TerminateProcess(process, 0);
  EXPECT_EQ(WaitForSingleObject(process, kWait), WAIT_OBJECT_0);
  CloseHandle(process);
  start.click("Cancel");
  EXPECT_EQ(start.exitCode(), 0);
}

struct KindRun {
  const char* type;
  bool standardFormat;
  int files;  // one per open panel, or one for all
  bool section;
};

// The six program types, formats alternating, over the three panels; the numbers go on from one
// call to the next, each call skipping the files the ones before it wrote.
const KindRun kKindRuns[] = {{"One Main program containing ALL panels", true, 1, false},
                             {"One Main program for EACH panel (good for testing)", false, 3, false},
                             {"One Subroutine containing ALL panels", false, 1, false},
                             {"One Subroutine for EACH panel (recommended for applications)", true, 3, false},
                             {"One COBOL SECTION containing ALL panels", true, 1, true},
                             {"One COBOL Section for EACH panel", false, 3, true}};
const std::vector<std::string> kPanels{"ORDMAIN", "ORDERS", "ORDSHEET"};

TEST(ProgramGenerator, EachTypeWritesItsFilesIntoTheFolderPickedInTheFolderDialog) {
  const CopybookProof& proof = shellsProof();
  EditorFolder editor;
  int number = 0;
  for (const KindRun& run : kKindRuns) {
    SCOPED_TRACE(run.type);
    GeneratorStart start(editor, {"ORDMAIN", "ORDERS", "ORDSHEET"});
    ASSERT_NE(start.dialog(), nullptr);
    start.chooseTemplate("SAMPLE");
    start.check(run.type);
    start.check(run.standardFormat ? "COBOL format 1-80 (standard)" : "COBOL format 1-74");
    start.type(start.edit(0), "ORD");
    // The folder dialog opens on the folder typed, whose only folder is the one to pick.
    const std::string folder = proof.folder().substr(0, proof.folder().size() - 1);
    start.type(start.edit(1), parentOf(proof.folder()));
    start.click("Browse...");
    const HWND browse = start.box();
    ASSERT_NE(browse, nullptr) << "no folder dialog";
    const HWND tree = FindWindowExA(browse, nullptr, "SysTreeView32", nullptr);
    ASSERT_NE(tree, nullptr);
    const auto root = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    const auto child = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(root)));
    ASSERT_NE(child, nullptr) << "the folder dialog shows no folder below its root";
    SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(child));
    answer(browse, IDOK);
    ASSERT_TRUE(waitUntil([&] { return controlText(start.edit(1)) == folder; }, kWait)) << controlText(start.edit(1));

    start.click("Generate");
    const HWND finished = start.box();
    ASSERT_NE(finished, nullptr) << "no finishing box";
    number += run.files;
    const std::string last =
        proof.folder() + "ORD" + (number < 10 ? "00" : "0") + std::to_string(number) + ".COB";
    EXPECT_EQ(boxText(finished), "Finished GENERATION of " + last);
    if (run.files > 1) {
      EXPECT_EQ(
          SendMessageA(FindWindowExA(start.dialog(), nullptr, PROGRESS_CLASSA, nullptr), PBM_GETPOS, 0, 0),
          100);
      if (run.section) keepScreenshot("GENCTL1-finished");
    }
    start.answerLast(finished, IDOK);
    EXPECT_EQ(start.exitCode(), 0) << "the box's OK ends the dialog";

    for (int k = 0; k < run.files; ++k) {
      const int n = number - run.files + 1 + k;
      const std::string name = std::string("ORD") + (n < 10 ? "00" : "0") + std::to_string(n) + ".COB";
      EXPECT_TRUE(ScratchDirectory::exists(proof.file(name))) << name;
      std::vector<std::string> copybooks;
      if (run.section) copybooks = run.files == 1 ? kPanels : std::vector<std::string>{kPanels[k]};
      proof.compilesProgram(name, run.standardFormat ? '1' : '2', copybooks);
    }
  }
}

TEST(ProgramGenerator, ItsBoxesEndTheDialog) {
  {
    EditorFolder bare(false);
    GeneratorStart start(bare, {"ORDERS"});
    ASSERT_NE(start.dialog(), nullptr);
    const HWND box = start.box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(boxText(box), "No templates found in " + bare.folder() + "TEMPLATE\\");
    start.answerLast(box, IDOK);
    EXPECT_EQ(start.exitCode(), 0);
  }
  EditorFolder editor;
  {
    // LONGTEMPLATE.QTM is listed as LONGTEMP, which names no file.
    GeneratorStart start(editor, {"ORDERS"});
    ASSERT_NE(start.dialog(), nullptr);
    start.chooseTemplate("LONGTEMP");
    start.click("Generate");
    const HWND box = start.box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(boxText(box), "COULD NOT OPEN TEMPLATE");
    start.answerLast(box, IDOK);
    EXPECT_EQ(start.exitCode(), 0);
  }
  {
    GeneratorStart start(editor, {"ORDERS"});
    ASSERT_NE(start.dialog(), nullptr);
    start.chooseTemplate("SAMPLE");
    start.type(start.edit(0), "A.B");
    start.click("Generate");
    const HWND box = start.box();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(boxText(box).find("letters, digits and hyphens"), std::string::npos) << boxText(box);
    start.answerLast(box, IDOK);
    EXPECT_EQ(start.exitCode(), 0);
  }
  {
    // A folder that does not exist: the file cannot be made, and the finishing box says so.
    const std::string missing = "Z:\\qv-no-folder-" + std::to_string(GetCurrentProcessId());
    GeneratorStart start(editor, {"ORDERS"});
    ASSERT_NE(start.dialog(), nullptr);
    start.chooseTemplate("SAMPLE");
    start.type(start.edit(0), "ORD");
    start.type(start.edit(1), missing);
    start.click("Generate");
    const HWND box = start.box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(boxText(box), "Finished GENERATION of " + missing + "\\ORD001.COB - 1 not written: ORD001.COB");
    start.answerLast(box, IDOK);
    EXPECT_EQ(start.exitCode(), 0);
  }
}

// A main program's first panel must be a main panel: a main program over popups alone would stop at
// run time, so the finishing box warns of it; the file is written all the same, and other program
// types over the same set are no main programs and get no warning.
constexpr const char* kNoMainPanel = "No main panel: a program's first panel must be a main panel. ";

TEST(ProgramGenerator, MainProgramsOverASetWithoutAMainPanelAreWarnedOf) {
  const CopybookProof& proof = shellsProof();
  EditorFolder editor;
  struct Case {
    const char* type;
    bool warned;
  };
  for (const Case& k : {Case{"One Main program containing ALL panels", true},
                        Case{"One Main program for EACH panel (good for testing)", true},
                        Case{"One Subroutine containing ALL panels", false}}) {
    SCOPED_TRACE(k.type);
    GeneratorStart start(editor, {"ORDERS", "ORDSHEET"});
    ASSERT_NE(start.dialog(), nullptr);
    start.chooseTemplate("SAMPLE");
    start.check(k.type);
    start.type(start.edit(0), "NOM");
    start.type(start.edit(1), proof.folder().substr(0, proof.folder().size() - 1));
    start.click("Generate");
    const HWND box = start.box();
    ASSERT_NE(box, nullptr) << "no finishing box";
    const std::string text = boxText(box);
    EXPECT_EQ(text.rfind(std::string(kNoMainPanel) + "Finished GENERATION of ", 0) == 0, k.warned) << text;
    EXPECT_NE(text.find("Finished GENERATION of "), std::string::npos) << text;
    start.answerLast(box, IDOK);
    EXPECT_EQ(start.exitCode(), 0);
  }
}

// The real editor: QVEDIT.exe in the editor's folder with its TEMPLATE folder, two panels open in
// their design windows, and the design window's File and Tools "Program Generator" running the
// generator over the editor's own open-panel table. The output folder is the profile's code folder,
// and the session goes on with the panel whose window raised the command.
TEST(ProgramGenerator, TheEditorsCommandsGenerateOverItsOpenPanels) {
  static const CopybookProof proof("qvedit-shells");
  {
    const ScratchDirectory help("qv-editor-shells-help-" + std::to_string(GetCurrentProcessId()));
    helpFileIn(help.path());
    OpenedPanels panels(proof.folder());
    for (forge::PanelForge (*describe)() : {ordersPanel, listOnlyPanel}) {
      forge::PanelForge f = describe();
      std::string problem;
      ASSERT_TRUE(panels.open(f, problem)) << problem;
    }
    helpFileIn(".");
  }
  const std::string folder = proof.folder();
  useSessionProfile(folder, {}, "[FILELOCATIONS]\r\nCodeGenOut=" + folder.substr(0, folder.size() - 1) + "\r\n");
  // The editor reads the profile's folders in capitals, with their closing backslash.
  std::string codeFolder = folder;
  CharUpperBuffA(codeFolder.data(), static_cast<DWORD>(codeFolder.size()));
  EditorFolder program(true, "QVEDIT.exe");
  EditorRun editor(ProgramStart{program.folder() + "QVEDIT.exe", "\"" + folder + "ORDERS.COB\"", {}});
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = withOneDesignWindow(editor);
  ASSERT_NE(main, nullptr) << "no design window";
  {
    DialogDriver open([&](HWND d) { setControlText(dialogControl(d, 0x47c, "Edit"), "ORDLIST.COB"); }, IDOK,
                      editor.processId());
    ASSERT_TRUE(editor.choose(353, [&] { return open.handled(); })) << "no open dialog";
    ASSERT_TRUE(open.waitClosed());
  }
  ASSERT_TRUE(waitUntil([&] { return designWindows(main).size() == 2 && editor.main(0) != nullptr; }, kWait));

  GeneratorWindow g(editor.processId());
  int number = 0;
  // One run from the design window's command: a type in a format, its files numbered on, each
  // compiled by cobc; the dialog's box ends it and the editor waits again with its panels.
  const auto generate = [&](std::int16_t command, const char* type, bool standard, int files, bool each) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(editor.choose(command, [&] { return topWindow(editor.processId(), "#32770", kTitle) != nullptr; }))
        << "no generator dialog";
    ASSERT_NE(g.nextDialog(), nullptr);
    // The folder is the profile's code folder; the prefix typed in the first dialog stays.
    for (const char* t : kEachTypes) EXPECT_EQ(IsWindowEnabled(g.button(t)) != 0, each) << t;
    EXPECT_EQ(controlText(g.edit(1)), codeFolder);
    if (number == 0) g.type(g.edit(0), "ORD");
    EXPECT_EQ(controlText(g.edit(0)), "ORD");
    g.chooseTemplate("SAMPLE");
    g.check(type);
    g.check(standard ? "COBOL format 1-80 (standard)" : "COBOL format 1-74");
    g.click("Generate");
    const HWND finished = g.box();
    ASSERT_NE(finished, nullptr) << "no finishing box";
    number += files;
    // The open panels are popups: a main program over them is warned of.
    const std::string warning =
        std::string_view(type).find("Main program") != std::string_view::npos ? kNoMainPanel : "";
    EXPECT_EQ(boxText(finished),
              (warning + "Finished GENERATION of " + codeFolder + "ORD00" + std::to_string(number) + ".COB").substr(0, 117) +
                  (warning.empty() ? "" : "..."));
    if (files > 1) {
      EXPECT_EQ(SendMessageA(FindWindowExA(g.dialog(), nullptr, PROGRESS_CLASSA, nullptr), PBM_GETPOS, 0, 0), 100);
      keepScreenshot("QVEDIT-GENCTL1-finished");
    }
    g.answerLast(finished, IDOK);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(g.dialog()); }, kWait)) << "the box's OK ends the dialog";
    ASSERT_NE(editor.main(), nullptr) << "the editor does not wait again";
    for (int n = number - files + 1; n <= number; ++n)
      proof.compilesProgram("ORD00" + std::to_string(n) + ".COB", standard ? '1' : '2');
  };
  generate(421, "One Subroutine for EACH panel (recommended for applications)", false, 2, true);
  EXPECT_EQ(designWindows(main).size(), 2u);
  generate(409, "One Main program containing ALL panels", true, 1, true);
  EXPECT_EQ(designWindows(main).size(), 2u);
  const std::string both = ScratchDirectory::read(proof.file("ORD003.COB"));
  EXPECT_NE(both.find("COPY ORDERS."), std::string::npos);
  EXPECT_NE(both.find("COPY ORDLIST."), std::string::npos);

  // The all-panels run selected the first panel last. Close closes the panel of the window that
  // raised the command, the one opened last; what stays open is the other, as the next run shows.
  ASSERT_TRUE(editor.choose(339, [&] { return designWindows(main).size() == 1; }));
  std::string ordersPath = folder + "ORDERS.COB";
  CharUpperBuffA(ordersPath.data(), static_cast<DWORD>(ordersPath.size()));
  EXPECT_EQ(titleOf(designWindows(main)[0]), ordersPath);
  generate(409, "One Main program containing ALL panels", true, 1, false);
  const std::string left = ScratchDirectory::read(proof.file("ORD004.COB"));
  EXPECT_NE(left.find("COPY ORDERS."), std::string::npos);
  EXPECT_EQ(left.find("COPY ORDLIST."), std::string::npos) << "the closed panel is still in the table";
  BoxWatcher boxes(editor.processId(), IDNO);
  EXPECT_EQ(editor.exitByMenu(), 0);
}

}  // namespace
}  // namespace qv::test
