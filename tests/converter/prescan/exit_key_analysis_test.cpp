// The exit-key analysis as a table of programs' lines: which panels each registers and which key
// codes it records for each, in order, through the real panel table; a library stands behind the
// table only as the plain and special panels each case names.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "converter/legacy/legacy_keys.h"
#include "converter/prescan/exit_key_analysis.h"
#include "converter/prescan/panel_usage.h"

namespace qv::prescan {
namespace {

using Keys = std::map<std::string, std::vector<int>>;

// Statements in Area B of a standard-format program, after the line that settles the layout.
std::vector<std::string> areaB(std::initializer_list<const char*> statements) {
  // Seven blanks put IDENTIFICATION in column 8, which is what makes the analysis take the layout
  // as standard. The statements get eleven blanks and so start in column 12, where Area B begins.
  std::vector<std::string> lines{"       IDENTIFICATION DIVISION."};
  for (const char* s : statements) lines.push_back(std::string("           ") + s);
  return lines;
}

// The line with `text` in columns 73 and on.
std::string pastColumn72(std::string line, const char* text) {
  // A short line is padded and a long one cut, so `text` begins at index 72, which is column 73,
  // whatever the line's length.
  line.resize(72, ' ');
  return line + text;
}

struct Analysed {
  Keys keys;  // every registered panel, with its recorded codes
  ExitKeyAnalysis::Format format;
};

// Runs the lines through a new table and a new analysis, so no case sees the panels or keys of
// another. The two sets stand for the library: a name in neither keeps the class its entry was
// made with.
Analysed analyse(const std::vector<std::string>& lines, const std::set<std::string>& plain = {"CUSTMAIN"},
                 const std::set<std::string>& special = {}) {
  // The table calls this with an entry to be classified, and the class set here decides whether
  // the generic name PANEL-EXIT-KEY can be credited to that panel.
  PanelUsageTable table([&](PanelUsageEntry& e) {
    if (plain.count(e.name)) e.libraryClass = LibraryClass::Plain;
    if (special.count(e.name)) e.libraryClass = LibraryClass::Special;
  });
  ExitKeyAnalysis a;
  a.reset();
  // The lines must go in one by one and in program order, because an open test, an EVALUATE or a
  // held generic key carries over from one line to the next.
  for (const std::string& line : lines) a.analyse(line, table);
  Analysed result{{}, a.format()};
  for (const PanelUsageEntry& e : table.entries()) {
    // Taking the reference creates the map entry before any code is seen, so a panel that was
    // registered without keys shows up as an empty list and differs from one never registered.
    std::vector<int>& codes = result.keys[e.name];
    // A slot of 0 is an empty one. The others are copied in slot order, so the expected lists
    // check the order of recording too.
    for (const int code : e.slots)
      if (code != 0) codes.push_back(code);
  }
  return result;
}

// F1 to F10 have the codes 59 to 68, so F3 is expected as 61, and ESCAPE is 222. An expected panel
// with an empty list must be registered without keys, while an empty map means that no panel may
// be registered at all.
TEST(ExitKeyAnalysis, TheKeysEachReferenceIsComparedWith) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    Keys keys;
  };
  // Two traces show the less obvious rules. In "IF F6 = CUSTMAIN-EXIT-KEY", then "OR (F7)", F6
  // stands before the reference and is passed over, so 65 alone is recorded. With the generic name
  // tested before the first call, 61 and 222 are held until CUSTMAIN is passed, and the later F8
  // adds 66 behind them.
  const Case cases[] = {
      {"a key by name and by number, once", areaB({"IF CUSTMAIN-EXIT-KEY = F1 OR 059"}), {{"CUSTMAIN", {59}}}},
      {"the WHEN values of an EVALUATE up to its END-EVALUATE",
       areaB({"EVALUATE CUSTMAIN-EXIT-KEY", "WHEN F3", "WHEN ESCAPE", "END-EVALUATE", "EVALUATE OPTION-CODE",
              "WHEN F5"}),
       {{"CUSTMAIN", {61, 222}}}},
      {"a qualifier names the panel", areaB({"IF CUSTMAIN-EXIT-KEY OF CUST-PANEL = F2"}),
       {{"CUSTMAIN", {}}, {"CUST", {60}}}},
      {"IN qualifies as OF does, after WHEN", areaB({"EVALUATE TRUE", "WHEN LOOK-EXIT-KEY IN CUSTLOOK-PANEL = HOME"}),
       {{"LOOK", {}}, {"CUSTLOOK", {223}}}},
      {"a verb ends the test only for later lines",
       areaB({"IF CUSTMAIN-EXIT-KEY = F1 MOVE F2 TO X", "F3"}), {{"CUSTMAIN", {59, 60}}}},
      {"a test continued on the next line ends at its period",
       areaB({"IF CUSTMAIN-EXIT-KEY =", "F10.", "F11"}), {{"CUSTMAIN", {68}}}},
      {"UNTIL over two lines", areaB({"PERFORM EDIT UNTIL CUSTMAIN-EXIT-KEY = F3", "OR ESCAPE.", "DISPLAY F4"}),
       {{"CUSTMAIN", {61, 222}}}},
      {"a relational word before the reference: the values from it on", areaB({"IF F6 = CUSTMAIN-EXIT-KEY", "OR (F7)"}),
       {{"CUSTMAIN", {65}}}},
      {"a reference that is no test collects nothing", areaB({"MOVE CUSTMAIN-EXIT-KEY TO SAVED", "F1"}),
       {{"CUSTMAIN", {}}}},
      {"numbers that are no legacy key", areaB({"IF CUSTMAIN-EXIT-KEY = 1005 OR 59 OR 12345 OR 5X OR 999"}),
       {{"CUSTMAIN", {59}}}},
      {"a code two names share is recorded once", areaB({"IF CUSTMAIN-EXIT-KEY = INSERT OR ALT-X OR 045"}),
       {{"CUSTMAIN", {45}}}},
      {"the keys inside a literal are one word", areaB({"IF CUSTMAIN-EXIT-KEY = F4 DISPLAY \"PRESS F1 OR F2\""}),
       {{"CUSTMAIN", {62}}}},
      {"a literal left open runs on into the next line split",
       areaB({"IF CUSTMAIN-EXIT-KEY = F4 DISPLAY \"PRESS F1 OR", "F2 NOW\" F5"}), {{"CUSTMAIN", {62, 63}}}},
      {"lower case", areaB({"if custmain-exit-key = f9 or shift-f1"}), {{"CUSTMAIN", {67, 84}}}},
      {"comment lines are not read",
       {"       IDENTIFICATION DIVISION.", "      *    IF CUSTMAIN-EXIT-KEY = F1", "           IF CUSTMAIN-EXIT-KEY = F8"},
       {{"CUSTMAIN", {66}}}},
      {"a name from the line's first two positions has no prefix",
       {"       IDENTIFICATION DIVISION.", "       X-EXIT-KEY = F1", "        Y-EXIT-KEY = F2"}, {}},
      {"names that cannot name a file are not registered",
       areaB({"IF ..\\X-EXIT-KEY = F1", "IF CON-EXIT-KEY = F2", "IF AUX-EXIT-KEY = F3", "IF LPT1-EXIT-KEY = F4",
              "IF 9PANEL-EXIT-KEY = F5", "IF CUSTMAIN-EXIT-KEY = F6"}),
       {{"CUSTMAIN", {64}}}},
      {"the generic name goes to the one plain panel passed last",
       areaB({"CALL \"QVSCREEN\" USING CUSTMAIN-PASS-TO-EXIT", "IF PANEL-EXIT-KEY = F1"}), {{"CUSTMAIN", {59}}}},
      {"the generic name before any panel was passed is dropped", areaB({"IF PANEL-EXIT-KEY = F1"}), {}},
      {"the generic name tested before the first call goes to the plain panel then passed",
       areaB({"PERFORM SHOW-ITEM UNTIL PANEL-EXIT-KEY = F3 OR 222.", "CALL \"QVSCREEN\" USING CUSTMAIN-PASS-TO-EXIT",
              "IF PANEL-EXIT-KEY = F8"}),
       {{"CUSTMAIN", {61, 222, 66}}}},
      {"the generic name beside two plain panels is dropped",
       areaB({"CALL \"X\" USING CUSTMAIN-PASS-TO-EXIT", "CALL \"X\" USING ORDCONF-PASS-TO-EXIT",
              "IF PANEL-EXIT-KEY = F1"}),
       {{"CUSTMAIN", {}}, {"ORDCONF", {}}}},
  };
  // Both names are plain in each case, which the last one needs: with two plain panels passed, the
  // generic name has no single owner. The maps are compared whole, so an extra panel fails a case
  // just as a missing key does.
  for (const Case& c : cases) {
    EXPECT_EQ(analyse(c.lines, {"CUSTMAIN", "ORDCONF"}).keys, c.keys) << c.name;
  }
}

// The layout decides which columns hold statements and where a comment's asterisk stands, so each
// case checks the format found and the keys read under it.
TEST(ExitKeyAnalysis, TheLayoutFollowsTheFirstLinesThatShowIt) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    ExitKeyAnalysis::Format format;
    Keys keys;
  };
  using F = ExitKeyAnalysis::Format;
  // Lines that must be skipped carry a key of their own, so reading one shows up as an extra code.
  // The asterisk in column 1 hides F1 (59) in the column-2 layout and F5 (63) where no layout was
  // found, and F7 past column 72 would add 65.
  const Case cases[] = {
      {"sequence numbers", {"000100 IDENTIFICATION DIVISION.", "000200     IF CUSTMAIN-EXIT-KEY = F1"}, F::Standard,
       {{"CUSTMAIN", {59}}}},
      {"ID DIVISION in column 8", {"       ID DIVISION.", "           IF CUSTMAIN-EXIT-KEY = F1"}, F::Standard,
       {{"CUSTMAIN", {59}}}},
      {"text from column 2", {" IDENTIFICATION DIVISION.", "*    IF CUSTMAIN-EXIT-KEY = F1", "  IF CUSTMAIN-EXIT-KEY = F2"},
       F::FromColumnTwo, {{"CUSTMAIN", {60}}}},
      {"ID DIVISION from column 2 in lower case", {" id division.", "    if custmain-exit-key = f3"},
       F::FromColumnTwo, {{"CUSTMAIN", {61}}}},
      {"no layout shown: every column is read",
       {"  PROGRAM-ID. X.", "    IF CUSTMAIN-EXIT-KEY = F4", "*   IF CUSTMAIN-EXIT-KEY = F5"}, F::Undetermined,
       {{"CUSTMAIN", {62}}}},
      {"text past column 72 of the standard layout is not read",
       {"       IDENTIFICATION DIVISION.", pastColumn72("           IF CUSTMAIN-EXIT-KEY = F6 OR", "F7")},
       F::Standard, {{"CUSTMAIN", {64}}}},
  };
  for (const Case& c : cases) {
    const Analysed a = analyse(c.lines);
    EXPECT_EQ(a.format, c.format) << c.name;
    EXPECT_EQ(a.keys, c.keys) << c.name;
  }
}

TEST(ExitKeyAnalysis, APanelKeepsAHundredKeysAndATableAHundredPanels) {
  // Every key of the table: 101 codes, of which the last does not find a slot.
  std::vector<std::string> lines{"       IDENTIFICATION DIVISION."};
  // One test a line, in the order of the key table, so slot order must equal table order and the
  // last row is the one left over.
  for (const legacy::LegacyKey& k : legacy::legacyKeys())
    lines.push_back("           IF CUSTMAIN-EXIT-KEY = " + std::string(k.name));
  const std::vector<int> codes = analyse(lines).keys.at("CUSTMAIN");
  // This has to stop the test on failure, since front() and back() below are undefined on an empty
  // vector.
  ASSERT_EQ(codes.size(), static_cast<std::size_t>(kKeySlots));
  EXPECT_EQ(codes.front(), 129) << "ALT-0, the table's first row";
  EXPECT_EQ(codes.back(), 222) << "ESCAPE; HOME after it finds no slot";

  // Drops the key lines of the first half and leaves the division line alone, so the layout is
  // settled again for the new program.
  lines.assign(1, "       IDENTIFICATION DIVISION.");
  // The names run from P0 to P100, which is one panel more than the table takes.
  for (int p = 0; p < 101; ++p) lines.push_back("           IF P" + std::to_string(p) + "-EXIT-KEY = F1");
  // No classifying function is given here, as the limit counts registered panels of whatever
  // class.
  PanelUsageTable table(nullptr);
  ExitKeyAnalysis a;
  a.reset();
  for (const std::string& line : lines) a.analyse(line, table);
  EXPECT_EQ(table.entries().size(), kPanelLimit);
  EXPECT_TRUE(table.overflowed());
  // P0 takes the first entry, so the hundredth is P99 and P100 is the one turned away. The entries
  // already made stay as they were.
  EXPECT_EQ(table.entries().back().name, "P99");
  EXPECT_EQ(table.entries().back().slots[0], 59);
}

}  // namespace
}  // namespace qv::prescan
