// Whole copybooks of four panels, a main panel, a popup, a property sheet and a panel without
// fields, held against fixtures kept beside the test, with the lines that name the day, the
// machine and the user left out of the comparison. QV_WRITE_GOLDEN=1 writes the fixtures anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "common/fixed_text.h"
#include "editor/generator/save_status.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/generator/area_proof.h"
#include "tests/editor/generator/copybook_lines.h"
#include "tests/support/scratch_directory.h"

#ifndef QV_GOLDEN_FOLDER
#error "QV_GOLDEN_FOLDER names the folder of the fixtures"
#endif

namespace qv::test {
namespace {

namespace PT = qv::PanelType;

// Saves four panels made in the model as copybooks, has each one compiled, and compares its text
// with a stored fixture. Both sides pass through comparable(), which drops or dots out the parts
// that differ between saves, so only a real change of the output fails. The written text is
// returned unmasked, which lets a test look for single clauses in it. The proof folder is shared
// by the four panels, so their names must differ.
const CopybookProof& proof() {
  static const CopybookProof p("golden");
  return p;
}

std::string fixture(const std::string& name) {
  std::string path = std::string(QV_GOLDEN_FOLDER) + "/" + name;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

// The copybook without what changes from one save to the next.
std::string comparable(const std::string& text) {
  std::string out;
  for (std::string line : copybookLines(text)) {
    // Such a line is dropped whole, on both sides of the comparison.
    if (line.find("*:+") != std::string::npos) continue;
    for (const char* label : {"Generated:", "Machine..:"})
      if (const std::size_t at = line.find(label); at != std::string::npos && line.size() > at + 11)
        line.replace(at + 11, line.size() - 1 - (at + 11), std::string(line.size() - 1 - (at + 11), '.'));
    // This label has 11 characters, hence 12 where the others use 11.
    if (const std::size_t at = line.find("Edited by.:"); at != std::string::npos && line.size() > at + 12)
      line.replace(at + 12, line.size() - 1 - (at + 12), std::string(line.size() - 1 - (at + 12), '.'));
    out += line + "\n";
  }
  return out;
}

// The copybook written, held against its fixture.
std::string golden(PanelMaker& p) {
  std::string file;
  EXPECT_EQ(saveCopybook(proof(), p.m, {}, file), generator::kSaveDone);
  // Without a file name there is nothing to compile or compare; the failed status is already
  // reported above.
  if (file.empty()) return {};
  proof().compiles(file);
  const std::string written = ScratchDirectory::read(proof().file(file));
  // In this mode nothing is compared, though the copybook has already been compiled. Binary mode
  // keeps the CR LF ends as they were written.
  if (const char* w = std::getenv("QV_WRITE_GOLDEN"); w != nullptr && *w == '1') {
    std::ofstream(fixture(file), std::ios::binary) << written;
    return written;
  }
  const std::string kept = ScratchDirectory::read(fixture(file));
  EXPECT_FALSE(kept.empty()) << "no fixture " << fixture(file);
  EXPECT_EQ(comparable(written), comparable(kept))
      << file << " differs from its fixture; the copybook written is " << proof().file(file);
  return written;
}

TEST(GoldenCopybooks, AMainPanelAPopupASheetAndAPanelWithoutFields) {
  {
    PanelMaker p(PT::kMain, "GMAIN", 2);
    p.title({"Order entry", "Orderinvoer"});
    setText(p.m.header.PHR_DESCRIPTION, "The main window of the order entry");
    p.m.header.P2_STYLE = 0x00CF0000;  // WS_OVERLAPPEDWINDOW
    p.menu(model::kMenuBar, '1', 0, "&File", "MENU-FILE", false, 0x10);
    p.menu(model::kMenuBar, '2', 101, "&Open", "MENU-OPEN", true);
    p.menu(model::kMenuBar, '2', 102, "E&xit", "MENU-EXIT");
    p.m.header.P2_FIRST_MAIN_MENU_CELL = 1;
    p.statusCell(20, 15);
    p.statusCell(10, 13);
    setText(p.m.header.PHR_COMPANY_KEY, "Quorvel Example Company");
    setText(p.m.header.PHR_APPLICATION_KEY, "Orders");
    setText(p.m.header.PHR_HELP_STYLE, "CHM");
    p.m.header.TIMEOUT_TYPE = '1';
    // Exactly five digits are copied, without a terminating zero, so the number needs its leading
    // zeros.
    std::memcpy(p.m.header.TIMEOUT_SECONDS, "00300", 5);
    golden(p);
  }
  {
    PanelMaker p(PT::kPopup, "GPOPUP");
    p.title({"Customer details"});
    p.staticText({10, 10, 50, 10}, "&Name:");
    p.edit({60, 8, 100, 12}, "CUST-NAME", 20, "SMITH");
    // The apostrophe is there on purpose: the value ends up in a COBOL literal, and the compile
    // step shows whether it was written correctly.
    p.edit({60, 24, 100, 12}, "CUST-NOTE", 40, "Customer's own words, if any");
    p.checkBox({10, 42, 80, 10}, "CUST-ACTIVE", "&Active");
    p.listBox({10, 58, 90, 50}, "CUST-REGION", 4, 10, {"North", "South"});
    p.comboBox({110, 58, 90, 60}, "CUST-GRADE", 3, 8, {"Gold", "Silver", "Bronze"});
    // The amount column is a signed number of 5 and 2 digits.
    p.listView({10, 112, 190, 50}, "CUST-ORDERS", 6, {10, 8, 7}, 4, {'A', 'A', 2});
    p.treeView({210, 8, 90, 100}, "CUST-TREE", 5, 12);
    p.pushButton({210, 170, 45, 14}, "OK", 201, "PUSH-OK");
    const std::string written = golden(p);
    // The list view's rows declare each column by the PICTURE builder.
    EXPECT_NE(written.find("CUST-ORDERS-COL3"), std::string::npos);
    // The column is 7 digits wide with 2 decimals, which leaves 7 - 2 = 5 before the V.
    EXPECT_NE(written.find("PIC S9(5)V9(2)."), std::string::npos);
  }
  {
    PanelMaker p(PT::kPropertySheet, "GSHEET");
    p.title({"Customer sheet"});
    p.m.header.P2_STYLE = 0x20;
    for (const char* title : {"General", "Address"}) {
      const int page = p.page(title);
      const int field =
          p.edit({10, 10 + 20 * page, 100, 12}, std::string("SHEET-FIELD-") + std::to_string(page), 10);
      control(p.m.controls, field).P2_C_PSPAGEID = static_cast<std::uint16_t>(page);
    }
    golden(p);
  }
  {
    PanelMaker p(PT::kPopup, "GEMPTY");
    p.title({"Nothing to enter"});
    // A static text is a control but no field, so the panel has something to show and nothing to
    // enter.
    p.staticText({10, 10, 100, 10}, "Please wait.");
    golden(p);
  }
}

}  // namespace
}  // namespace qv::test
