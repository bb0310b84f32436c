// The sample template of the documentation over the test panels: every program type in both
// source formats, each file then compiled by generator_cobol_check against the panels' copybooks
// (a SECTION inside a driver program that COPYs them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/tools/program_shells/generation_run.h"
#include "editor/tools/program_shells/shell_sections.h"
#include "tests/editor/tools/program_shells/shell_run_support.h"
#include "tests/support/scratch_directory.h"

#ifndef QV_SAMPLE_TEMPLATE
#error "QV_SAMPLE_TEMPLATE names the documentation's sample template"
#endif

namespace qv::test {
namespace {

using shells::ProgramType;

const std::vector<std::string> kPanels{"ORDMAIN", "ORDERS", "ORDLIST", "ORDSHEET"};

struct Written {
  const char* what;
  int files;
  bool section;
  bool allPanels;
};
// The files of one call in the order of the runs.
constexpr Written kRuns[] = {{"subroutine for all panels", 1, false, true},
                             {"section for all panels", 1, true, true},
                             {"subroutine per panel", 4, false, false},
                             {"section per panel", 4, true, false},
                             {"main program for all panels", 1, false, true},
                             {"main program per panel", 4, false, false}};

class SampleTemplate : public testing::TestWithParam<shells::SourceFormat> {};

TEST_P(SampleTemplate, WritesAProgramOfEveryTypeThatCompiles) {
  const shells::SourceFormat format = GetParam();
  const bool standard = format == shells::SourceFormat::Standard;
  const shells::ShellTemplate t = shells::ShellTemplate::read(QV_SAMPLE_TEMPLATE);
  ASSERT_EQ(t.problem(), shells::TemplateProblem::None);
  const std::vector<shells::Section> sections = shells::readSections(t);
  shells::OpenPanels open(shellPanels().table({"ORDMAIN", "ORDERS", "ORDLIST", "ORDSHEET"}));
  shells::GenerationRequest r;
  r.types.fill(true);
  r.prefix = standard ? "ORD" : "SHT";
  r.extension = "CBL";
  r.folderField = shellProof().folder();
  r.format = format;
  r.date = "20261227";
  r.company = "ACME TRADING";
  r.user = "JANE";
  RecordingDisplay display;
  const shells::GenerationOutcome o = shells::generateShells(open, display, t, sections, r);
  EXPECT_TRUE(display.stops.empty());
  EXPECT_TRUE(o.failed.empty());
  ASSERT_EQ(o.written.size(), 15u);
  int n = 0;
  for (const Written& w : kRuns) {
    for (int k = 0; k < w.files; ++k) {
      const std::string name = r.prefix + (n + 1 < 10 ? "00" : "0") + std::to_string(n + 1) + ".CBL";
      EXPECT_EQ(o.written[n], shellProof().file(name)) << w.what;
      std::vector<std::string> copybooks;
      if (w.section) copybooks = w.allPanels ? kPanels : std::vector<std::string>{kPanels[k]};
      shellProof().compilesProgram(name, standard ? '1' : '2', copybooks);
      const std::string text = ScratchDirectory::read(shellProof().file(name));
      // Every open panel's paragraphs in a file for all panels, the file's own in one per panel.
      for (int p = 0; p < 4; ++p) {
        const bool held = w.allPanels || p == k;
        EXPECT_EQ(text.find(kPanels[p] + "-SHOW.") != std::string::npos, held) << name << " " << kPanels[p];
      }
      ++n;
    }
  }
  const std::string orders = ScratchDirectory::read(shellProof().file(r.prefix + "004.CBL"));
  for (const char* line : {"WHEN CUSTNO-H", "WHEN SHIP-VIA-B", "WHEN LOGO-I", "WHEN PICK-CUST-S",
                           "WHEN ORDERS-SAVE-ALL", "WHEN ORDERS-COPY-LINE", "The list view ORDER-LINES",
                           "The tree view CATEGORIES", "The list box ITEM-LIST", "The combo box SHIP-VIA",
                           "*            Save--All", "SET ORDERS-PRINT-ALL-FORM-ENABLED", "INITIALIZE ORDER-NOTE",
                           "written 20261227  by JANE", "* for ACME TRADING", "is a popup window",
                           "PROGRAM-ID. " /* a subroutine */}) {
    EXPECT_NE(orders.find(line), std::string::npos) << line;
  }
}

// The check is no formality: a shell that names what the copybook does not declare (the switch
// name cut at 13 characters, as the copybook never writes it) is refused, and so is one whose
// placeholder pushed code past column 72, which the compiler would drop without a word.
TEST(SampleTemplateCheck, RefusesUndeclaredNamesAndCodePastColumn72) {
  const char* kTemplate =
      "%MOD:PROG-MODULE:\n"
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. @@PROGRAM-NAME@@.\n"
      "       DATA DIVISION.\n"
      "       WORKING-STORAGE SECTION.\n"
      "       COPY @@PANEL@@.\n"
      "       PROCEDURE DIVISION.\n"
      "      !!INCLUDE:BODY\n"
      "           GOBACK.\n"
      "%BODY::\n"
      "??IF:CONTROLNAME CUSTNO !!THEN\n"
      "           SET ORDERS-PRINT-ALL-FOR-ENABLED TO TRUE.\n"
      "!!END-IF:\n"
      "??IF:PANELTYPE MAIN !!THEN\n"
      "           MOVE SPACES TO                                         @@PANEL@@-4.\n"
      "!!END-IF:\n";
  const shells::ShellTemplate t = shells::ShellTemplate::fromText(kTemplate);
  const std::vector<shells::Section> sections = shells::readSections(t);
  shells::OpenPanels open(shellPanels().table({"ORDERS", "ORDMAIN"}));
  shells::GenerationRequest r;
  r.types[static_cast<int>(ProgramType::ModuleEach)] = true;
  r.prefix = "BAD";
  r.extension = "CBL";
  r.folderField = shellProof().folder();
  RecordingDisplay display;
  const shells::GenerationOutcome o = shells::generateShells(open, display, t, sections, r);
  ASSERT_EQ(o.written.size(), 2u);
  shellProof().refusedProgram("BAD001.CBL");
  shellProof().refusedProgram("BAD002.CBL");
}

INSTANTIATE_TEST_SUITE_P(Formats, SampleTemplate,
                         testing::Values(shells::SourceFormat::Standard, shells::SourceFormat::Short));

}  // namespace
}  // namespace qv::test
