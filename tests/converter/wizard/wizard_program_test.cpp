// QXVERT as its user runs it: the real program started under Wine, its pages reached by their
// buttons and menus, fields typed, check boxes clicked, the project kept through the real Save As
// and Open dialogs, the pre-scan of the order-entry application run from the Execution page, and
// the runs that fail, warn and are aborted. The screenshots stay in build/artefacts/converter/.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/converter/order_entry_pandat.h"
#include "tests/converter/wizard/converter_window.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/legacy_application.h"
#include "tests/support/posted_clicks.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/started_program.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif
#ifndef QV_LEGACY_APPLICATION
#error "QV_LEGACY_APPLICATION names the folder of the order-entry application"
#endif
#ifndef QV_GOLDEN_PROJECT
#error "QV_GOLDEN_PROJECT names the golden project file"
#endif

namespace qv::test {
namespace {

// The project's folder, as the golden project file names it.
constexpr const char* kFolder = "C:\\QV CONVERSION";
constexpr int kFileNameBox = 0x47c;      // the file name of the common dialogs
constexpr DWORD kRunTime = 60000;

std::string in(const std::string& name) {
  return std::string(kFolder) + "\\" + name;
}

void screenshot(const std::string& name) {
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, name)) << "no screenshot of " << name;
}

class WizardProgram : public testing::Test {
 protected:
  WizardProgram() : folder("C:\\", "QV CONVERSION") {
    CreateDirectoryA(in("SOURCES").c_str(), nullptr);
    EXPECT_TRUE(copyFiles(QV_LEGACY_APPLICATION "\\sources\\", "*.cob", in("SOURCES")));
    EXPECT_TRUE(orderEntryLibrary().write(in("PANELS.SOR")));
  }

  static std::map<std::string, std::string> pandat(const std::string& output) {
    std::map<std::string, std::string> files;
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((output + "\\PANDAT\\*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return files;
    do {
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        files[found.cFileName] = ScratchDirectory::read(output + "\\PANDAT\\" + found.cFileName);
    } while (FindNextFileA(h, &found));
    FindClose(h);
    return files;
  }

  // Goes to the Execution page, selects step 1 when it is not and presses Execute.
  static void execute(Converter& c) {
    c.press("Execution Controls");
    ASSERT_TRUE(c.page("Execution"));
    if (!c.checked("Analyze Application")) c.click("Analyze Application");
    ASSERT_TRUE(waitUntil([&] { return c.checked("Analyze Application"); }));
    c.press("Execute Selected Steps");
  }
  // Waits until the run ended with the code: the progress panel closed, the code shown, the step's
  // toggle released after a success and still pressed after a failure. A run that ends with the
  // code the page showed before it is known to have started by the caller.
  static void runEnds(Converter& c, const std::string& code) {
    const bool released = code == "0000";
    const bool ended = waitUntil([&] {
      return windowOfProcess(c.pid(), "Execution") != nullptr && windowTitled("Conversion Progress Report") == nullptr &&
             c.checked("Analyze Application") != released && textOf(c.edits()[kScanCode]) == code &&
             untilWaiting(c.main(), 200);
    }, kRunTime);
    EXPECT_TRUE(ended) << "the run did not end with " << code << ", the page shows " << textOf(c.edits()[kScanCode]);
    c.page("Execution");
  }

  ScratchDirectory folder;
};

TEST_F(WizardProgram, ANewProjectKeptThroughSaveAsAndThePrescanOfTheApplication) {
  Converter c;
  ASSERT_TRUE(c.program().ok());
  ASSERT_TRUE(c.page("Basic Info"));
  EXPECT_FALSE(controlsOf(c.main(), "Static", "OVERVIEW:").empty() &&
               controlsOf(c.main(), "Static", "\r\n\r\nOVERVIEW:").empty());
  screenshot("QXVERT1");

  {
    StartedProgram second("QXVERT.exe");
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.exitCode(20000), 0) << "a second copy ends at once";
    EXPECT_EQ(windowOfProcess(second.processId()), nullptr);
  }

  c.press("Next...");
  ASSERT_TRUE(c.page("Directories"));
  std::vector<HWND> e = c.edits();
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(textOf(e[kProject]), "");
  EXPECT_EQ(GetWindowLongA(e[kProject], GWL_STYLE) & ES_READONLY, ES_READONLY) << "set by Open and Save As only";
  EXPECT_EQ(textOf(e[kPattern]), "*.COB") << "an upper-case field";
  c.spelt({"library to convert.  Specify the complete path, file name, and extension.",
           "script file.  Specify the complete path, file name, and extension, which must be .SCR."});
  c.type(e[kSources], in("SOURCES"));
  c.type(e[kLibrary], in("PANELS.SOR"));
  c.type(e[kOutput], in("OUT"));
  c.type(e[kScript], in("QVCONV.SCR"));
  screenshot("QXVERT2");

  c.press("Conversion Options");
  ASSERT_TRUE(c.page("Options"));
  EXPECT_TRUE(c.checked("Convert to buttons")) << "the defaults";
  EXPECT_TRUE(c.checked("With Tooltip"));
  EXPECT_FALSE(c.enabled("Sunken")) << "no static text is accented yet";
  c.spelt({"Global Colors and Appearance", "CODE CHANGES to accommodate the new pushbuttons",
           "Most Windows software uses color sparingly."});
  c.click("Convert to buttons");
  EXPECT_TRUE(waitUntil([&] { return !c.enabled("With Tooltip"); }, 10000)) << "the rules protect it at once";
  c.page("Options");
  EXPECT_FALSE(c.checked("With Tooltip"));
  c.click(" Scale panels smaller. (Fits better on 640x480.)");
  EXPECT_TRUE(waitUntil([&] { return c.checked(" Scale panels smaller. (Fits better on 640x480.)"); }));
  screenshot("QXVERT3");

  c.press("Execution");
  ASSERT_TRUE(c.page("Execution"));
  EXPECT_FALSE(c.enabled("Execute Selected Steps")) << "no step runs before the project has a file";
  EXPECT_EQ(textOf(c.edits()[kScanCode]), "0000");
  EXPECT_FALSE(IsWindowEnabled(c.edits()[kScanCode]));
  c.spelt({"Selection pattern of panels to convert"});
  c.type(c.edits()[kPanelPattern], "CUST*");
  c.click("Analyze Application");
  EXPECT_TRUE(waitUntil([&] { return c.checked("Analyze Application"); })) << "it stays pressed";
  screenshot("QXVERT4");

  // Save with no project file asks for one first.
  c.press("Directories");
  ASSERT_TRUE(c.page("Directories"));
  {
    DialogDriver dialog([](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), in("ORDERS.QC2")); },
                        IDOK, c.pid());
    c.menu(7);
    EXPECT_TRUE(waitUntil([&] { return dialog.handled(); }, 20000)) << "no Save As dialog";
    EXPECT_EQ(dialog.title(), "Save Project File As");
    EXPECT_TRUE(waitUntil([&] { return ScratchDirectory::exists(in("ORDERS.QC2")); }, 10000));
  }
  ASSERT_TRUE(c.page("Directories"));
  EXPECT_EQ(ScratchDirectory::read(in("ORDERS.QC2")), ScratchDirectory::read(QV_GOLDEN_PROJECT));
  EXPECT_TRUE(waitUntil([&] { return textOf(c.edits()[kProject]) == "C:\\QV CONVERSION\\ORDERS.QC2"; }));
  EXPECT_EQ(textOf(c.edits()[kSources]), "C:\\QV CONVERSION\\SOURCES") << "read back whole";

  // Step 1 over the application, then again: the same files.
  execute(c);
  runEnds(c, "0000");
  EXPECT_EQ(pandat(in("OUT")), orderEntryPandat());
  c.press("Directories");
  ASSERT_TRUE(c.page("Directories"));
  execute(c);
  runEnds(c, "0000");
  EXPECT_EQ(pandat(in("OUT")), orderEntryPandat()) << "a second run changes nothing";

  // What the panel conversion wrote into a panel file: its key lines stay, the lines it added go.
  const std::string keyLines = "A F1=Help\r\nC\r\nS F3=Exit\r\nS F10=Save\r\n";
  std::string custmain = orderEntryPandat()["CUSTMAIN.DAT"];
  const std::size_t third = custmain.find("\r\n", custmain.find("\r\n") + 2) + 2;
  custmain.replace(third, 8, keyLines);
  const std::string withKeyLines = custmain;
  custmain += "%\r\nPANEL\r\n";
  folder.write("OUT\\PANDAT\\CUSTMAIN.DAT", custmain);
  c.press("Directories");
  ASSERT_TRUE(c.page("Directories"));
  execute(c);
  runEnds(c, "0000");
  EXPECT_EQ(pandat(in("OUT"))["CUSTMAIN.DAT"], withKeyLines);

  // Step 2 after step 1 again, over the panels the pattern CUST* selects.
  folder.write("EDITMASK.SEQ", orderEntryMasks());
  folder.write("KEYNAMES.NEW", orderEntryKeyNames());
  ASSERT_TRUE(c.page("Execution"));
  c.click("Convert Panels to GUI");
  ASSERT_TRUE(waitUntil([&] { return c.checked("Convert Panels to GUI"); }));
  c.press("Directories");
  ASSERT_TRUE(c.page("Directories"));
  execute(c);
  EXPECT_TRUE(waitUntil([&] {
    return windowOfProcess(c.pid(), "Execution") != nullptr && !c.checked("Convert Panels to GUI") &&
           textOf(c.edits()[kPanelsCode]) == "0000" && windowTitled("Conversion Progress Report") == nullptr &&
           untilWaiting(c.main(), 200);
  }, kRunTime)) << "step 2 did not end with 0000: " << textOf(c.edits()[kPanelsCode]);
  c.page("Execution");
  screenshot("QXVERT4-converted");
  for (const char* name : {"CUSTLOOK", "CUSTMAIN"})
    EXPECT_FALSE(ScratchDirectory::read(in("OUT\\PANELS\\") + name + ".COB").empty()) << name;
  EXPECT_FALSE(ScratchDirectory::exists(in("OUT\\PANELS\\ORDMENU.COB"))) << "not selected";
  EXPECT_NE(pandat(in("OUT"))["CUSTMAIN.DAT"].find("%\r\nPANEL\r\n"), std::string::npos) << "two records more";

  c.menu(4);  // "&Exit" of the Execution page
  EXPECT_EQ(c.program().exitCode(20000), 0);
}

TEST_F(WizardProgram, AProjectOpenedRunsThatFailWarnAndAreAborted) {
  folder.write("ORDERS.QC2", ScratchDirectory::read(QV_GOLDEN_PROJECT));
  std::string broken = ScratchDirectory::read(QV_GOLDEN_PROJECT);
  broken.replace(broken.find("PANELS.SOR"), 10, "NO LIBRARY.SOR");
  folder.write("BROKEN.QC2", broken);
  CreateDirectoryA(in("BRIEF").c_str(), nullptr);
  ASSERT_TRUE(copyFiles(QV_LEGACY_APPLICATION "\\sources\\", "*.cob", in("BRIEF")));
  folder.write("BRIEF\\BRIEF.cob", "       IDENTIFICATION DIVISION.\r\n       PROGRAM-ID. BRIEF.\r\n");

  Converter c("\"" + in("ORDERS.QC2") + "\"");
  ASSERT_TRUE(c.program().ok());
  ASSERT_TRUE(c.page("Basic Info"));
  c.press("Next...");
  ASSERT_TRUE(c.page("Directories"));
  EXPECT_EQ(textOf(c.edits()[kProject]), in("ORDERS.QC2"));
  EXPECT_EQ(textOf(c.edits()[kLibrary]), "C:\\QV CONVERSION\\PANELS.SOR") << "the tail's project";

  // An output folder that cannot be written (a file in its place): step 1 ends with 0098 and one
  // box naming the folder, the later steps do not run, and the output field is marked.
  folder.write("TAKEN", "a file");
  c.type(c.edits()[kOutput], in("TAKEN"));
  c.press("Execution Controls");
  ASSERT_TRUE(c.page("Execution"));
  const std::vector<const char*> later = {"Convert Panels to GUI", "Convert Programs"};
  for (const char* step : later) {
    if (!c.checked(step)) c.click(step);
    ASSERT_TRUE(waitUntil([&] { return c.checked(step); })) << step;
  }
  c.press("Directories");
  ASSERT_TRUE(c.page("Directories"));
  {
    BoxWatcher boxes(c.pid());
    execute(c);
    runEnds(c, "0098");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_NE(boxes.seen()[0].text.find("The folder " + in("TAKEN\\PANDAT\\") + " cannot be written."),
              std::string::npos) << boxes.seen()[0].text;
  }
  EXPECT_EQ(textOf(c.edits()[kPanelsCode]), "0000") << "not run";
  EXPECT_EQ(textOf(c.edits()[kProgramsCode]), "00") << "not run";
  for (const char* step : later) {
    EXPECT_TRUE(c.checked(step)) << step << " stays selected";
    c.click(step);
    ASSERT_TRUE(waitUntil([&] { return !c.checked(step); })) << step;
  }
  EXPECT_EQ(ScratchDirectory::read(in("TAKEN")), "a file");
  c.press("Directories");
  ASSERT_TRUE(c.page("Directories"));
  EXPECT_TRUE(waitUntil([&] { return c.focus() == c.edits()[kOutput]; })) << "the output field is marked";

  // A project file that cannot be read (another program holds it): one box names it, and the
  // pages keep what they show.
  {
    const HANDLE held = CreateFileA(in("BROKEN.QC2").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // The box comes after the dialog: the driver leaves it to the watcher.
    DialogDriver dialog([](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), in("BROKEN.QC2")); },
                        IDOK, c.pid(), false);
    c.menu(6);
    EXPECT_TRUE(waitUntil([&] { return dialog.handled(); }, 20000)) << "no Open dialog";
    EXPECT_TRUE(dialog.waitClosed());
    BoxWatcher boxes(c.pid());
    EXPECT_TRUE(boxes.waitFor(1, 20000)) << "no box about the file";
    CloseHandle(held);
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_NE(boxes.seen()[0].text.find("The project file " + in("BROKEN.QC2") + " cannot be read."),
              std::string::npos) << boxes.seen()[0].text;
  }
  ASSERT_TRUE(c.page("Directories"));
  EXPECT_EQ(textOf(c.edits()[kLibrary]), "C:\\QV CONVERSION\\PANELS.SOR") << "kept";
  EXPECT_EQ(textOf(c.edits()[kOutput]), in("TAKEN")) << "kept";
  // Nor can it be written then: one box, the file as it was, and the pages not read back from it.
  {
    const HANDLE held = CreateFileA(in("BROKEN.QC2").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    BoxWatcher boxes(c.pid());
    c.menu(7);
    EXPECT_TRUE(boxes.waitFor(1, 20000)) << "no box about the file";
    CloseHandle(held);
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_NE(boxes.seen()[0].text.find("The project file " + in("BROKEN.QC2") + " could not be written."),
              std::string::npos) << boxes.seen()[0].text;
  }
  ASSERT_TRUE(c.page("Directories"));
  EXPECT_EQ(ScratchDirectory::read(in("BROKEN.QC2")), broken);
  EXPECT_EQ(textOf(c.edits()[kOutput]), in("TAKEN")) << "kept";

  {
    DialogDriver dialog([](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), in("BROKEN.QC2")); },
                        IDOK, c.pid());
    c.menu(6);
    EXPECT_TRUE(waitUntil([&] { return dialog.handled(); }, 20000)) << "no Open dialog";
    EXPECT_EQ(dialog.title(), "Open Project File");
  }
  ASSERT_TRUE(c.page("Directories"));
  EXPECT_TRUE(waitUntil([&] { return textOf(c.edits()[kLibrary]) == "C:\\QV CONVERSION\\NO LIBRARY.SOR"; }));

  {
    BoxWatcher boxes(c.pid());
    execute(c);
    runEnds(c, "0099");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_NE(boxes.seen()[0].text.find("Quorvel Source file not found. Code:0035"), std::string::npos);
  }
  EXPECT_TRUE(c.checked("Analyze Application")) << "the failed step stays selected";
  c.press("Directories");
  ASSERT_TRUE(c.page("Directories"));
  EXPECT_TRUE(waitUntil([&] { return c.focus() == c.edits()[kLibrary]; })) << "the library field is marked";

  c.type(c.edits()[kLibrary], in("PANELS.SOR"));
  c.type(c.edits()[kSources], in("NOWHERE"));
  {
    BoxWatcher boxes(c.pid());
    execute(c);
    runEnds(c, "0203");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_NE(boxes.seen()[0].text.find("Could not find cobol source files 0203"), std::string::npos);
  }
  c.press("Directories");
  ASSERT_TRUE(c.page("Directories"));
  EXPECT_TRUE(waitUntil([&] { return c.focus() == c.edits()[kSources]; })) << "the sources' folder is marked";

  // A source of two lines: the warning, then on with OK, or an end before the next program with Cancel.
  c.type(c.edits()[kSources], in("BRIEF"));
  c.type(c.edits()[kOutput], in("OUT2"));
  {
    BoxWatcher boxes(c.pid(), IDOK);
    execute(c);
    runEnds(c, "0000");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].title, "Possible Problem ...?");
    EXPECT_NE(boxes.seen()[0].text.find("File may not be in ASCII format. End of file found after 000002 records"),
              std::string::npos);
  }
  std::map<std::string, std::string> expected = orderEntryPandat();
  expected["BRIEF.DNM"] = programFile({});
  EXPECT_EQ(pandat(in("OUT2")), expected);
  c.press("Directories");
  ASSERT_TRUE(c.page("Directories"));
  c.type(c.edits()[kOutput], in("OUT3"));
  {
    BoxWatcher boxes(c.pid(), IDCANCEL);
    execute(c);
    runEnds(c, "0097");
    EXPECT_EQ(boxes.seen().size(), 1u);
  }
  EXPECT_EQ(pandat(in("OUT3")), (std::map<std::string, std::string>{{"BRIEF.DNM", programFile({})}}));

  // Abort in the middle of a run of many programs: whole files for the programs read, none for the
  // rest. The menu's copies follow the application's programs in the order of their names.
  std::vector<std::string> programs = legacyProgramNames();
  std::map<std::string, std::string> all = orderEntryPandat();
  const std::string menu = ScratchDirectory::read(in("SOURCES\\ORDMENU.cob"));
  for (int copy = 0; copy < 300; ++copy) {
    const std::string name = "ZZ" + std::to_string(1000 + copy).substr(1);
    folder.write("SOURCES\\" + name + ".cob", menu);
    programs.push_back(name);
    all[name + ".DNM"] = all["ORDMENU.DNM"];
  }
  c.press("Directories");
  ASSERT_TRUE(c.page("Directories"));
  c.type(c.edits()[kSources], in("SOURCES"));
  c.type(c.edits()[kOutput], in("OUT4"));
  execute(c);
  HWND abort = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    const HWND progress = windowTitled("Conversion Progress Report");
    const std::vector<HWND> b = progress ? controlsOf(progress, "Button", "Abort") : std::vector<HWND>{};
    const std::vector<HWND> e = progress ? controlsOf(progress, "Edit") : std::vector<HWND>{};
    abort = b.empty() ? nullptr : b[0];
    return abort != nullptr && !e.empty() && textOf(e[0]).rfind("ZZ", 0) == 0;
  }, kRunTime)) << "no progress panel at the copies";
  {
    // Held, its windows answer nothing: the click waits in their queue for the next display.
    HeldProgram held(c.program());
    ASSERT_TRUE(held.ok());
    screenshot("QVEXPNL0");
    postClick(abort, MAKELPARAM(4, 4));
  }
  runEnds(c, "0097");
  const std::map<std::string, std::string> written = pandat(in("OUT4"));
  std::size_t read = 0;
  while (read < programs.size() && written.count(programs[read] + ".DNM")) ++read;
  EXPECT_LT(read, programs.size()) << "the run stopped before the last program";
  EXPECT_GE(read, legacyProgramNames().size()) << "the application's programs were read before the copies";
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const std::string dnm = programs[p] + ".DNM";
    if (p < read) {
      EXPECT_EQ(written.at(dnm), all.at(dnm)) << dnm << " whole";
    } else {
      EXPECT_EQ(written.count(dnm), 0u) << dnm << ": none for a program not read";
    }
  }

  PostMessageA(c.main(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(c.program().exitCode(20000), 0);
}

// The file the build put beside the programs (the shipped script), read whole.
std::string beside(const std::string& name) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path);
  return ScratchDirectory::read(folder.substr(0, folder.find_last_of('\\') + 1) + name);
}

// Copies the files of `from` that match `pattern` into the proof folder `to`, made anew.
void keepForProof(const std::string& from, const std::string& pattern, const std::string& to) {
  CreateDirectoryA(QV_PROOF_FOLDER, nullptr);
  CreateDirectoryA((std::string(QV_PROOF_FOLDER) + "\\wizard").c_str(), nullptr);
  CreateDirectoryA(to.c_str(), nullptr);
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((to + "\\*").c_str(), &found);
  if (h != INVALID_HANDLE_VALUE) {
    do DeleteFileA((to + "\\" + found.cFileName).c_str());
    while (FindNextFileA(h, &found));
    FindClose(h);
  }
  EXPECT_TRUE(copyFiles(from + "\\", pattern, to)) << from << "\\" << pattern;
}

TEST_F(WizardProgram, AllThreeStepsConvertTheApplicationWithTheShippedScript) {
  folder.write("ORDERS.QC2", ScratchDirectory::read(QV_GOLDEN_PROJECT));
  const std::string script = beside("CONVERT.SCR");
  ASSERT_FALSE(script.empty()) << "CONVERT.SCR is shipped beside QXVERT.exe";
  folder.write("QVCONV.SCR", script + "1 REPLACEWRD      X\r\n");
  folder.write("EDITMASK.SEQ", orderEntryMasks());
  folder.write("KEYNAMES.NEW", orderEntryKeyNames());
  std::map<std::string, std::string> sources;
  for (const std::string& p : legacyProgramNames()) sources[p] = ScratchDirectory::read(in("SOURCES\\" + p + ".cob"));
  const std::string library = ScratchDirectory::read(in("PANELS.SOR"));

  Converter c("\"" + in("ORDERS.QC2") + "\"");
  ASSERT_TRUE(c.program().ok());
  ASSERT_TRUE(c.toExecution());
  c.type(c.edits()[kPanelPattern], "");
  c.type(c.edits()[kProgramPattern], "*.COB");
  for (const char* step : {"Analyze Application", "Convert Panels to GUI", "Convert Programs"}) {
    if (!c.checked(step)) c.click(step);
    ASSERT_TRUE(waitUntil([&] { return c.checked(step); })) << step;
  }
  // A script with a rule the language does not have: the box names the script and its line, and
  // the step's toggle stays pressed; the first two steps ran.
  {
    BoxWatcher boxes(c.pid());
    c.press("Execute Selected Steps");
    EXPECT_TRUE(boxes.waitFor(1, kRunTime)) << "no box about the script";
    ASSERT_TRUE(waitUntil([&] { return textOf(c.edits()[kProgramsCode]) == "12" && untilWaiting(c.main(), 200); },
                          kRunTime))
        << "step 3 shows " << textOf(c.edits()[kProgramsCode]) << ", steps 1 and 2 " << textOf(c.edits()[kScanCode])
        << " " << textOf(c.edits()[kPanelsCode]) << (boxes.seen().empty() ? "" : ", box: " + boxes.seen()[0].text);
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_NE(boxes.seen()[0].text.find(in("QVCONV.SCR")), std::string::npos) << boxes.seen()[0].text;
    EXPECT_NE(boxes.seen()[0].text.find("is not one of the language"), std::string::npos) << boxes.seen()[0].text;
  }
  EXPECT_EQ(textOf(c.edits()[kScanCode]), "0000");
  EXPECT_EQ(textOf(c.edits()[kPanelsCode]), "0000");
  EXPECT_TRUE(c.checked("Convert Programs"));
  EXPECT_FALSE(c.checked("Convert Panels to GUI"));
  EXPECT_FALSE(ScratchDirectory::exists(in("OUT\\COBOLOUT"))) << "a refused script creates nothing";

  // The shipped script as it stands: every program converted, the sources and the library as
  // they were.
  folder.write("QVCONV.SCR", script);
  {
    BoxWatcher boxes(c.pid(), IDOK, true);
    c.press("Execute Selected Steps");
    EXPECT_TRUE(waitUntil([&] { return !c.checked("Convert Programs") && untilWaiting(c.main(), 200); }, kRunTime))
        << "step 3 shows " << textOf(c.edits()[kProgramsCode]);
    EXPECT_TRUE(boxes.seen().empty());
  }
  EXPECT_EQ(textOf(c.edits()[kProgramsCode]), "00");
  for (const std::string& p : legacyProgramNames()) {
    EXPECT_NE(ScratchDirectory::read(in("OUT\\COBOLOUT\\" + p + ".001")).find("CALL \"QV\" USING"), std::string::npos)
        << p;
    EXPECT_EQ(ScratchDirectory::read(in("SOURCES\\" + p + ".cob")), sources[p]) << p << " is unchanged";
  }
  EXPECT_EQ(ScratchDirectory::read(in("PANELS.SOR")), library) << "the library is unchanged";
  keepForProof(in("OUT\\COBOLOUT"), "*.001", std::string(QV_PROOF_FOLDER) + "\\wizard\\programs");
  keepForProof(in("OUT\\PANELS"), "*.COB", std::string(QV_PROOF_FOLDER) + "\\wizard\\panels");

  c.menu(4);  // "&Exit" of the Execution page
  EXPECT_EQ(c.program().exitCode(20000), 0);
}

// The converter carries the editor's programs its panel conversion points at its model, with
// the panels they show: the tooltip and help text editors, the key chooser and the duplicate
// event id question; a control dialog the conversion never calls stays out.
TEST(WizardImage, QxvertCarriesTheEditorPanelsOfTheProgramsItsRunPointsAt) {
  std::ifstream exe(besideTest("QXVERT.exe"), std::ios::binary);
  ASSERT_TRUE(exe.good());
  const std::string image((std::istreambuf_iterator<char>(exe)), std::istreambuf_iterator<char>());
  for (const char* panel : {"PQVEKEYS", "PQVEMNU2", "PQVETIPS", "PQVEHELP"})
    EXPECT_NE(image.find(panel), std::string::npos) << panel;
  EXPECT_EQ(image.find("PQVECTL3"), std::string::npos);
}

}  // namespace
}  // namespace qv::test
