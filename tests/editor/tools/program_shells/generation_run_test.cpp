// The generation runs with their output files: the order of the six program types, the names
// numbered on across the call, exclusive creation that never writes over a file, the stop when no
// number is free, and every file that could not be made named in the outcome.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "editor/tools/program_shells/generation_run.h"
#include "editor/tools/program_shells/output_files.h"
#include "editor/tools/program_shells/shell_sections.h"
#include "tests/editor/tools/program_shells/shell_run_support.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

using shells::GenerationOutcome;
using shells::GenerationRequest;
using shells::ProgramType;

// Each program section names its kind, the panel and the program.
constexpr const char* kKindsTemplate =
    "%MOD:PROG-MODULE:\n"
    "      * MODULE @@PANEL@@ @@PROGRAM-NAME@@\n"
    "%SEC:PROG-SECTION:\n"
    "      * SECTION @@PANEL@@ @@PROGRAM-NAME@@\n"
    "%MAIN:PROG-MAIN:\n"
    "      * MAIN @@PANEL@@ @@PROGRAM-NAME@@\n";

// Shared by the tests below: generate() runs the generator over a template given as text, file()
// reads back what it wrote, and display records the progress values and stop messages. Each test
// gets its own fixture, so the recordings start empty each time.
class GenerationRun : public testing::Test {
 protected:
  // The process id in the folder name keeps two test processes running at once out of each other's
  // files.
  GenerationRun() : dir("qv-shells-" + std::to_string(GetCurrentProcessId())) {}

  // Goes through the generator's own steps, from template text to sections to files, without a
  // dialog. Prefix, extension and date are fixed, so a test varies only types, panels, template
  // and folder.
  GenerationOutcome generate(std::initializer_list<ProgramType> types,
                             std::initializer_list<std::string_view> panels = {"ORDMAIN", "ORDERS"},
                             const char* text = kKindsTemplate, std::string folder = {}) {
    shells::OpenPanels open(shellPanels().table(panels));
    const shells::ShellTemplate t = shells::ShellTemplate::fromText(text);
    const std::vector<shells::Section> sections = shells::readSections(t);
    GenerationRequest r;
    // The types become flags indexed by their enum value, so the order in which a test lists them
    // is lost and cannot influence the order of the run.
    for (ProgramType type : types) r.types[static_cast<int>(type)] = true;
    r.prefix = "ORD";
    r.extension = "COB";
    // An empty folder argument stands for the scratch directory; a test passes its own to try
    // other spellings or a missing folder.
    r.folderField = folder.empty() ? dir.path() : folder;
    r.date = "20261227";
    return shells::generateShells(open, display, t, sections, r);
  }
  std::string file(const std::string& name) const { return ScratchDirectory::read(dir.file(name)); }

  ScratchDirectory dir;
  RecordingDisplay display;
};

TEST_F(GenerationRun, TheTypesRunInTheirOrderAndTheNumbersCarryOver) {
  // The types are listed in another order than the expected one, which shows that the generator
  // sets the order itself: the module and section for all panels, then each module, each section,
  // and the main programs last.
  const GenerationOutcome o = generate({ProgramType::MainAll, ProgramType::MainEach, ProgramType::ModuleAll,
                                        ProgramType::ModuleEach, ProgramType::SectionAll, ProgramType::SectionEach});
  EXPECT_FALSE(o.stopped);
  EXPECT_TRUE(o.failed.empty());
  ASSERT_EQ(o.written.size(), 9u);
  // A run for all panels carries the first panel's name, ORDMAIN, and takes one number; a run for
  // each panel takes two here. That makes 1 + 1 + 2 + 2 + 1 + 2 = 9 files.
  const char* expected[] = {"MODULE ORDMAIN ORD001", "SECTION ORDMAIN ORD002", "MODULE ORDMAIN ORD003",
                            "MODULE ORDERS ORD004",  "SECTION ORDMAIN ORD005", "SECTION ORDERS ORD006",
                            "MAIN ORDMAIN ORD007",   "MAIN ORDMAIN ORD008",    "MAIN ORDERS ORD009"};
  for (int n = 1; n <= 9; ++n) {
    const std::string name = "ORD00" + std::to_string(n) + ".COB";
    EXPECT_EQ(file(name), "      * " + std::string(expected[n - 1]) + "\r\n") << name;
  }
  EXPECT_EQ(o.lastName, dir.file("ORD009.COB"));
  // The per-panel runs show 50 and 100 for each of their panels.
  EXPECT_EQ(display.shown, (std::vector<int>{50, 100, 50, 100, 50, 100}));
}

TEST_F(GenerationRun, ExistingFilesAreNeverWrittenOver) {
  dir.write("ORD001.COB", "FIRST");
  dir.write("ORD002.COB", "SECOND");
  // A file that cannot be read while another program holds it, and a folder under the next name.
  HANDLE held = CreateFileA(dir.file("ORD003.COB").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  ASSERT_TRUE(CreateDirectoryA(dir.file("ORD004.COB").c_str(), nullptr));
  const GenerationOutcome o = generate({ProgramType::ModuleEach}, {"ORDERS"});
  CloseHandle(held);
  // Numbers 001 to 004 are taken by two files, the held file and the folder, so 005 is the first
  // free one, and none of the four counts as a failure.
  EXPECT_EQ(o.written, (std::vector<std::string>{dir.file("ORD005.COB")}));
  EXPECT_EQ(file("ORD001.COB"), "FIRST");
  EXPECT_EQ(file("ORD002.COB"), "SECOND");
  EXPECT_EQ(file("ORD003.COB"), "");
  EXPECT_EQ(file("ORD005.COB"), "      * MODULE ORDERS ORD005\r\n");
}

TEST_F(GenerationRun, TheFolderWithOrWithoutItsBackslashGivesTheSameNames) {
  // This first call takes ORD001 in the folder given with trailing blanks. The second can only
  // arrive at ORD002 if both spellings lead to the same folder.
  generate({ProgramType::MainAll}, {"ORDERS"}, kKindsTemplate, dir.path() + "   ");
  const GenerationOutcome o = generate({ProgramType::MainAll}, {"ORDERS"}, kKindsTemplate, dir.path() + "\\");
  EXPECT_EQ(o.written, (std::vector<std::string>{dir.file("ORD002.COB")}));
  EXPECT_EQ(shells::outputFolder(""), "\\");
  EXPECT_EQ(shells::outputFolder("C:\\OUT"), shells::outputFolder("C:\\OUT\\"));
}

TEST_F(GenerationRun, NoFreeNumberStopsTheCallWithAMessage) {
  // Fills every three-digit number, 000 included, so the search finds nothing whether it begins at
  // 0 or at 1.
  for (int n = 0; n < 1000; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "ORD%03d.COB", n);
    dir.write(name, "");
  }
  const GenerationOutcome o = generate({ProgramType::ModuleAll, ProgramType::MainAll}, {"ORDERS"});
  EXPECT_TRUE(o.stopped);
  EXPECT_TRUE(o.written.empty());
  // Two types were asked for but only one message appears: the first stop ends the whole call, and
  // the second type is not tried.
  ASSERT_EQ(display.stops.size(), 1u);
  EXPECT_EQ(display.stops[0].rfind("No free number for the output file ", 0), 0u) << display.stops[0];
}

TEST_F(GenerationRun, FilesThatCannotBeMadeAreNamedAndTheRunGoesOn) {
  const std::string missing = dir.file("NO-SUCH-FOLDER");
  const GenerationOutcome o = generate({ProgramType::ModuleEach}, {"ORDMAIN", "ORDERS"}, kKindsTemplate, missing);
  EXPECT_FALSE(o.stopped);
  EXPECT_TRUE(o.written.empty());
  // A number is not used up by a file that could not be made, so both panels fail on ORD001 and
  // the same path is listed twice.
  EXPECT_EQ(o.failed, (std::vector<std::string>{missing + "\\ORD001.COB", missing + "\\ORD001.COB"}));
}

TEST_F(GenerationRun, AnOverflowEndsTheCallAndKeepsWhatWasWritten) {
  // Section P includes itself, so its text grows until the generator's limit ends the expansion.
  const GenerationOutcome o = generate({ProgramType::ModuleEach}, {"ORDMAIN", "ORDERS"},
                                       "%P:PROG-MODULE:\n       TOP.\n      !!INCLUDE:P\n");
  EXPECT_TRUE(o.stopped);
  ASSERT_EQ(o.written.size(), 1u);
  // Seven blanks, "TOP.", CR LF and one blank of the next line make 7 + 4 + 2 + 1 = 14 characters,
  // enough to show that the text before the overflow reached the file.
  EXPECT_EQ(file("ORD001.COB").substr(0, 14), "       TOP.\r\n ");
  EXPECT_FALSE(ScratchDirectory::exists(dir.file("ORD002.COB")));
}

TEST_F(GenerationRun, ATemplateWithoutTheKindWritesAnEmptyFile) {
  // The template holds only a main section, so a section program finds no text; its file is still
  // created and counted as written.
  const GenerationOutcome o = generate({ProgramType::SectionAll}, {"ORDERS"}, "%MAIN:PROG-MAIN:\n       X.\n");
  EXPECT_EQ(o.written, (std::vector<std::string>{dir.file("ORD001.COB")}));
  EXPECT_EQ(file("ORD001.COB"), "");
}

TEST(OutputNames, PrefixAndExtensionTakeLettersDigitsAndHyphensOnly) {
  // The empty string passes too, so a prefix or an extension may be left out.
  for (const char* good : {"", "ORD", "A-1", "cob"}) EXPECT_TRUE(shells::plainNamePart(good)) << good;
  for (const char* bad : {"..\\X", "A/B", "C:", "A B", "A.B", "A*"}) EXPECT_FALSE(shells::plainNamePart(bad)) << bad;
}

}  // namespace
}  // namespace qv::test
