// The shipped script over the order-entry application of tests/converter/application: the
// programs of both layouts converted for the panel call against copybooks that the panel builder
// and the real generator make for the application's panels, the reference files the pre-scan
// leaves for it, and the sources unchanged afterwards. The converted programs and the copybooks
// are left in the proof folder, where converted_programs_cobol has GnuCOBOL compile them.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>

#include "common/fixed_text.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_status.h"
#include "tests/converter/order_entry_pandat.h"
#include "tests/converter/sources/script_support.h"
#include "tests/support/legacy_application.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {
namespace {

struct FixtureField {
  const char* name;
  int width;
};

// The panels of the application as the panel conversion makes them: each legacy field an edit.
std::map<std::string, std::vector<FixtureField>> applicationPanels() {
  return {
      {"CUSTMAIN", {{"CUST-NUMBER", 6}, {"CUST-NAME", 30}, {"CUST-STREET", 30}, {"CUST-CITY", 20}, {"CUST-RATING", 1}}},
      {"CUSTLOOK", {{"LOOK-SORT", 1}, {"LOOK-LINE-1", 30}, {"LOOK-LINE-2", 30}, {"LOOK-LINE-3", 30}}},
      {"ORDCONF", {{"CONF-ANSWER", 1}}},
      {"ORDLINES",
       {{"ORD-NUMBER", 8}, {"ORD-CUSTOMER", 6}, {"ORD-ITEM-1", 10}, {"ORD-QTY-1", 5}, {"ORD-ITEM-2", 10}, {"ORD-QTY-2", 5}}},
      {"ORDMENU", {{"MENU-CHOICE", 1}, {"MENU-MESSAGE", 40}}},
  };
}

void savePanel(const std::string& name, const std::vector<FixtureField>& fields, const std::string& folder) {
  forge::PanelForge f(PanelType::kPopup, name, name);
  f.size(300, 40 + 16 * static_cast<int>(fields.size()));
  int number = 0;
  for (const FixtureField& field : fields) {
    f.edit(number + 1, {90, 10 + 16 * number, 4 * field.width + 8, 12}, field.name, field.width);
    ++number;
  }
  ASSERT_TRUE(f.finish()) << name;
  model::PanelModel& m = f.model();
  m.file.PFB_SOURCE_FORMAT = '1';
  m.file.PFB_HISTORIES = '0';
  ASSERT_EQ(generator::saveAs(m, folder, name, "COB"), generator::kSaveDone) << name;
}

// A rebuilt line of the layout of columns 1-74, with its mark in columns 75-78.
std::string marked74(std::string line) {
  line.resize(74, ' ');
  return line + "<<<<";
}

std::string programText(const std::string& name) {
  return ScratchDirectory::read(QV_LEGACY_APPLICATION "\\sources\\" + name + ".cob");
}

// The folder the compile proof reads, made anew.
std::string proofFolder(const std::string& part) {
  const std::string folder = std::string(QV_PROOF_FOLDER) + "\\fixture\\" + part;
  CreateDirectoryA(QV_PROOF_FOLDER, nullptr);
  CreateDirectoryA((std::string(QV_PROOF_FOLDER) + "\\fixture").c_str(), nullptr);
  CreateDirectoryA(folder.c_str(), nullptr);
  for (const std::string& f : filesIn(folder)) DeleteFileA((folder + "\\" + f).c_str());
  return folder;
}

TEST(ConvertedProgramsTest, TheShippedScriptConvertsTheApplicationForThePanelCall) {
  ConversionFolder f("qv-converted-programs");
  const char* programs[] = {"CUSTMNT", "ORDLINES", "ORDMENU"};
  std::map<std::string, std::string> before;
  for (const char* p : programs) {
    before[p] = programText(p);
    f.source(std::string(p) + ".cob", before[p]);
  }
  for (const auto& [file, text] : orderEntryPandat()) {
    if (file.ends_with(".DNM")) f.nameFile(file.substr(0, file.size() - 4), text);
  }
  const std::string panels = proofFolder("panels");
  for (const auto& [name, fields] : applicationPanels()) savePanel(name, fields, panels + "\\");
  sources::SilentProgress silent;
  const sources::ConversionOutcome o =
      sources::convertSources({f.dir.file("SOURCES") + "\\*.cob", f.dir.file("OUT"), QV_SHIPPED_SCRIPT}, silent);
  ASSERT_EQ(o.code, sources::ConvertCode::kDone) << (o.log.empty() ? std::string() : o.log.front());
  EXPECT_EQ(f.cobolout(), (std::vector<std::string>{"CUSTMNT.001", "ORDLINES.001", "ORDMENU.001", "QVEXCODE.LOG"}));

  const struct {
    const char* program;
    std::vector<std::string> lines;  // whole lines of the converted program
  } expected[] = {
      {"CUSTMNT",
       {"<<<<<<*    CALL \"QVSCREEN\" USING CUSTMAIN-PASS-TO-EXIT CUSTMAIN-PANEL",
        ">>>>>>     CALL \"QV\" USING CUSTMAIN-1 CUSTMAIN-2 CUSTMAIN-3 CUSTMAIN-4",
        ">>>>>>         UNTIL CUSTMAIN-EVENT-ID = F3 OR 222 .",
        ">>>>>>     IF CUSTLOOK-EVENT-ID = ESCAPE",
        ">>>>>>         WHEN CUSTLOOK-EVENT-ID = ENTER-KEY",
        ">>>>>>     IF ORDCONF-EVENT-ID NOT = ESCAPE AND CONF-ANSWER = \"Y\"",
        "               MOVE \"CUSTOMER SAVED, PRESS ENTER-KEY OR ESCAPE TO RETURN"}},
      {"ORDLINES",
       {marked74("      PERFORM ENTER-LINES UNTIL ORDLINES-EVENT-ID = F3 OR ESCAPE"),
        "*    call \"QVSCREEN\" using ordconf-pass-to-exit panel-control",
        marked74("      CALL \"QV\" USING ORDCONF-1 ORDCONF-2 ORDCONF-3 ORDCONF-4"),
        marked74("      IF ORDCONF-EVENT-ID = ENTER-KEY")}},
      {"ORDMENU",
       {">>>>>>     CALL \"QV\" USING ORDMENU-1 ORDMENU-2 ORDMENU-3 ORDMENU-4 .",
        ">>>>>>     PERFORM SHOW-MENU UNTIL ORDMENU-EVENT-ID = F3 OR ESCAPE .", ">>>>>>     EVALUATE ORDMENU-EVENT-ID",
        "001300     STOP RUN."}},
  };
  const std::string converted = proofFolder("programs");
  for (const auto& e : expected) {
    const std::string text = f.pass(std::string(e.program) + ".001");
    for (const std::string& line : e.lines)
      EXPECT_NE(text.find("\r\n" + line + "\r\n"), std::string::npos) << e.program << ": " << line << "\n" << text;
    CopyFileA(f.dir.file("OUT\\COBOLOUT\\" + std::string(e.program) + ".001").c_str(),
              (converted + "\\" + e.program + ".001").c_str(), FALSE);
  }
  for (const char* p : programs) EXPECT_EQ(programText(p), before[p]) << p << " is unchanged";
}

// The warehouse's stock program under the shipped script: what the script cannot convert of its
// panels' groups (a CALL "QVSCREEN" whose USING goes on over a second line, a call of a routine it
// does not know) is logged with the line of the converted program, and the run does not end as
// done; what it can (the pop-up's call on one line) is converted.
TEST(ConvertedProgramsTest, PanelGroupsTheScriptLeavesAreLoggedAndTheRunIsNotDone) {
  ConversionFolder f("qv-converted-warehouse");
  f.source("WHSTOCK.cob", warehouseProgram());
  f.nameFile("WHSTOCK", "# Hot fields referenced in this program.\r\nPANEL-EXIT-KEY  WHITEM-EXIT-KEY\r\n");
  for (const char* panel : {"WHITEM", "WHLOOK"}) f.dir.write(std::string("OUT\\PANDAT\\") + panel + ".DAT", panel);
  sources::SilentProgress silent;
  const sources::ConversionOutcome o =
      sources::convertSources({f.dir.file("SOURCES") + "\\*.cob", f.dir.file("OUT"), QV_SHIPPED_SCRIPT}, silent);
  EXPECT_EQ(o.code, sources::ConvertCode::kProgramPassedOver);
  ASSERT_FALSE(o.box.empty());
  EXPECT_NE(o.box.back().find("QVEXCODE.LOG"), std::string::npos);
  const std::string log = f.pass("QVEXCODE.LOG"), converted = f.pass("WHSTOCK.001");
  EXPECT_NE(converted.find("CALL \"QV\" USING WHLOOK-1 WHLOOK-2 WHLOOK-3 WHLOOK-4"), std::string::npos) << converted;
  const std::string out = f.dir.file("OUT\\COBOLOUT\\WHSTOCK.001");
  for (const std::string& line :
       {out + " line 16: CALL \"QV\" names WHITEM-PANEL", out + " line 22: CALL \"QVCLEAR\" names WHITEM-PANEL"})
    EXPECT_NE(log.find(line + ", a group of the legacy panel"), std::string::npos) << line << "\n" << log << converted;
  EXPECT_EQ(log.find("WHLOOK-PANEL"), std::string::npos) << log;
  EXPECT_EQ(log.find("QVBEEP"), std::string::npos) << "a call without the panel's group passes";
}

}  // namespace
}  // namespace qv::test
