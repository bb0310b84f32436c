// The comment block a copybook begins with: the warning box, the header labels at their fixed
// columns in both source formats, the generation options, the description, and the help texts of
// the panel, its menu elements and its controls from the help-text file.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/generator/image_packing.h"
#include "editor/generator/save_status.h"
#include "editor/model/help_text_file.h"
#include "tests/editor/generator/area_proof.h"
#include "tests/editor/generator/copybook_lines.h"
#include "tests/editor/generator/image_test_support.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

using namespace qv::generator;
namespace PT = qv::PanelType;

const CopybookProof& proof() {
  static const CopybookProof p("header");
  return p;
}

std::vector<std::string> saved(PanelMaker& p, const SaveOptions& o) {
  std::string file;
  EXPECT_EQ(saveCopybook(proof(), p.m, o, file), kSaveDone);
  proof().compiles(file, o.format);
  return copybookLines(ScratchDirectory::read(proof().file(file)));
}

const std::string* lineWith(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return &l;
  return nullptr;
}

TEST(CopybookHeader, LabelsStandAtTheirColumnsInBothFormats) {
  for (const char format : {'1', '2'}) {
    const std::string name = std::string("PHEAD") + format;
    PanelMaker p(PT::kMain, name);
    setText(p.m.header.PHR_DESCRIPTION, "Order entry, the main window");
    const auto lines = saved(p, {format, false, 200, true, true, true});
    const int f = format == '1' ? 6 : 0;
    EXPECT_EQ(lines[0], std::string(static_cast<std::size_t>(f), ' ') + std::string(72 - f, '*'));
    EXPECT_EQ(columns(lines[2], 10, 61), "DO NOT EDIT!  : Created by GUI Quorvel panel editor.");
    EXPECT_EQ(columns(lines[5], 24, 62), ": maintain this file.  NEVER use a text");
    const auto label = [&](const std::string& text) -> std::string {
      const std::string* l = lineWith(lines, text);
      if (l == nullptr) return "(missing " + text + ")";
      EXPECT_EQ(columns(*l, f + 1, f + 3), "*:-") << *l;
      EXPECT_EQ(columns(*l, 72, 72), "*") << *l;
      return *l;
    };
    const std::string first = label("Panel Name:");
    EXPECT_EQ(columns(first, 22, 32) + "|" + columns(first, 34, 39), "Panel Name:|" + name);
    EXPECT_EQ(columns(first, 46, 55), "Generated:");
    EXPECT_TRUE(std::regex_match(columns(first, 57, 67), std::regex("[0-3][0-9]/[A-Z]{3}/20[0-9]{2}")))
        << columns(first, 57, 67);
    const std::string version = label("Panel Ver.:");
    EXPECT_EQ(columns(version, 34, 34) + "|" + columns(version, 46, 60), "1|PanelType: Main");
    EXPECT_EQ(columns(label("Packer Rev:"), 34, 36), "30 ");
    const std::string runtime = label("RuntimeRev:");
    EXPECT_EQ(columns(runtime, 34, 35) + "|" + columns(runtime, 46, 57), "9 |Fields...: 0");
    const Built b = build(p.m);
    const std::int64_t memory = std::int64_t{b.header().P1_LENGTH} + b.header().P2_LENGTH +
                                b.header().P3_LENGTH + b.header().P4_LENGTH;
    EXPECT_EQ(trimmed(columns(label("Memory...:"), 57, 71)), std::to_string(memory))
        << "NoPack: the plain image";
    std::vector<std::string> options;
    for (const std::string& l : lines)
      if (l.find("Gen Option:") != std::string::npos) options.emplace_back(trimmed(columns(l, 34, 71)));
    EXPECT_EQ(options, (std::vector<std::string>{"NoPack", "DetailedStrings", "NoAttribLabels"}));
    const std::string* description = lineWith(lines, "*:>");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(columns(*description, f + 5, f + 32), "Order entry, the main window");
    const std::string empty =
        std::string(static_cast<std::size_t>(f), ' ') + "*" + std::string(71 - f - 1, ' ') + "*";
    EXPECT_EQ(*(description - 1), empty);
    EXPECT_EQ(*(description + 1), empty);
  }
}

TEST(CopybookHeader, APanelWithoutDescriptionOrOptionsKeepsBothEmptyCommentLines) {
  PanelMaker p(PT::kPopup, "PHEAD3");
  const auto lines = saved(p, {});
  EXPECT_EQ(lineWith(lines, "Gen Option:"), nullptr);
  EXPECT_EQ(lineWith(lines, "*:>"), nullptr);
  const std::string* last = lineWith(lines, "Fields...:");
  ASSERT_NE(last, nullptr);
  const std::string empty = "      *" + std::string(64, ' ') + "*";
  EXPECT_EQ(*(last + 1), empty);
  EXPECT_EQ(*(last + 2), empty);
  EXPECT_EQ(*(last + 3), "      " + std::string(66, '*'));
}

// A record of the help-text file.
void helpRecord(const char* panel, int language, const char* kind, int number, std::string_view text,
                const char* before = "", char deleted = ' ', const char* address = "",
                const char* words = "") {
  HelpIoBlock block;
  std::memset(&block, ' ', sizeof block);
  setText(block.OPERATION, help_operation::kWrite);
  static HelpTextRecord r;
  std::memset(&r, ' ', sizeof r);
  setText(r.KEY.PANEL_NAME, panel);
  setDigits(r.KEY.LANGUAGE, language);
  setText(r.KEY.KIND, kind);
  if (number > 0) setDigits(r.KEY.NUMBER, number);
  setText(r.PREPEND, before);
  r.DELETED = deleted;
  setText(r.HELP_ADDRESS, address);
  setText(r.KEY_WORDS, words);
  r.TEXT_LENGTH = static_cast<std::int16_t>(text.size());
  std::memcpy(r.TEXT, text.data(), text.size());
  model::QVEHLPIO(block, r);
  ASSERT_EQ(std::string(block.FILE_STATUS, 2), "00");
}

void helpOperation(std::string_view code, const std::string& folder = {}) {
  HelpIoBlock block;
  std::memset(&block, ' ', sizeof block);
  setText(block.OPERATION, code);
  copyTerminated(block.FOLDER, folder);
  static HelpTextRecord r;
  model::QVEHLPIO(block, r);
}

TEST(CopybookHelp, TheHelpTextsOfThePanelItsMenuAndItsControlsInEveryLanguage) {
  ScratchDirectory dir("qv-gen-help");
  helpOperation(help_operation::kSetFolder, dir.path() + "\\");
  const std::string sixtyOne(61, 'x');
  helpRecord("PHELP", 1, "AT", 0, "The panel's help\r\nin two lines", "ET0007");
  helpRecord("PHELP", 1, "ET", 7, sixtyOne, "ET0008", ' ', "http://example.com/help/orders",
             "orders customers");
  helpRecord("PHELP", 1, "ET", 8, "Shared intro", "", 'D');
  helpRecord("PHELP", 1, "FT", 3, "The field's help");
  helpRecord("PHELP", 2, "ET", 7, "Hulp bij openen");
  PanelMaker p(PT::kPopup, "PHELP", 2);
  const int open = p.menu(model::kMenuBar, '1', 101, "&Open", "MENU-OPEN");
  element(p.m.menus, open).HELP_NUMBER = 7;
  p.edit({4, 4, 80, 12}, "FIRST-FIELD", 10);
  p.edit({4, 20, 80, 12}, "SECOND-FIELD", 10);
  const int third = p.edit({4, 36, 80, 12}, "THIRD-FIELD", 10);
  control(p.m.controls, third).CTL_HELP_NUMBER = 3;
  const auto lines = saved(p, {});
  helpOperation(help_operation::kDeleteFile);
  std::vector<std::string> help;
  for (const std::string& l : lines)
    if (l.size() > 9 && l.substr(6, 2) == "*:" && std::string("Hhuw").find(l[8]) != std::string::npos)
      help.push_back(l.substr(8, 1) + "|" + std::string(trimmed(columns(l, 11, 71))) + "|" + l.substr(71));
  const std::vector<std::string> expected = {
      "H|L01ENGLISH   ET0007|*",
      "h|The panel's help<BR>in two lines|*",
      // The element's links name it by its number in the menu table; a linked record marked
      // deleted lends its text.
      "H|E0001ET0008" + std::string(10, ' ') + "MENU-OPEN|*",
      "h|Shared intro<BR>" + sixtyOne.substr(0, 45) + "|*",
      "h|" + sixtyOne.substr(45) + "|*",
      "u|http://example.com/help/orders|*",
      "w|orders customers|*",
      "H|F0003" + std::string(16, ' ') + "THIRD-FIELD|*",
      "h|The field's help|*",
      "H|L02DUTCH|*",
      "H|E0001" + std::string(16, ' ') + "MENU-OPEN|*",
      "h|Hulp bij openen|*",
  };
  EXPECT_EQ(help, expected);
  const std::string* title = lineWith(lines, "---------------Help Information-------------");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->find("---"), 20u);
  EXPECT_EQ(*(title - 1), "      *" + std::string(64, ' ') + "*");
}

TEST(CopybookHelp, NoHelpFileGivesNoHelpLinesAndMakesNoFile) {
  ScratchDirectory dir("qv-gen-nohelp");
  helpOperation(help_operation::kSetFolder, dir.path() + "\\");
  PanelMaker p(PT::kPopup, "PNOHELP");
  element(p.m.menus, p.menu(model::kMenuBar, '1', 101, "&Open", "MENU-OPEN")).HELP_NUMBER = 1;
  const auto lines = saved(p, {});
  EXPECT_EQ(lineWith(lines, "Help Information"), nullptr);
  EXPECT_FALSE(ScratchDirectory::exists(dir.path() + "\\" + std::string(model::kDefaultHelpFileName)));
}

}  // namespace
}  // namespace qv::test
