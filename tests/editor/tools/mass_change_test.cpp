// The mass change's change sets and its run over real copybooks the generator wrote: strings in
// two languages, menus, keys, blind items, colours, field properties and fonts; each copybook read
// back by the reader and compared, each written one proved by the compiler; names, panels open
// elsewhere, read-only and foreign files skipped with their messages and left whole.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/generator/copybook_comparison.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/generator/save_status.h"
#include "editor/model/control_records.h"
#include "editor/model/menu_table.h"
#include "editor/model/panel_model.h"
#include "editor/model/reader/copybook_load.h"
#include "editor/model/string_store.h"
#include "editor/tools/mass_change/change_sets.h"
#include "editor/tools/mass_change/colour_numbers.h"
#include "editor/tools/mass_change/mass_run.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/tools/mass_change_panels.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/whole_file.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {
namespace {

using masschange::ChangeSet;
using masschange::ColourChoice;

// Key numbers in the form that a change set's key pairs and blind items take. The other value used
// in a key pair is 0, for no key, and a menu item that lost its key reads back with an accelerator
// of 0.
constexpr std::int16_t kF2 = 57, kF5 = 60, kF6 = 61, kF7 = 62;

// Reads one string of the store, cut at the first NUL; a string without one is kept whole, as find
// then gives npos. Language 1 is English and 2 is French, the order saveMassPanel declares them
// in.
std::string textOf(model::PanelModel& m, char cls, int n, int language) {
  std::string t = model::stringText(m.header, m.strings, m.pool, cls, n, language);
  return t.substr(0, t.find('\0'));
}

struct Texts {
  std::string text, search, replacement, expected;
};

// Four pairs are applied to one text in order. A pair left empty must change nothing, so the cases
// below fill only the first one.
TEST(MassChangeText, PairsMatchWithoutCaseAndWithoutOverlapEachSeeingTheOnesBefore) {
  // In the second row it is the text that has one character: a search of one character does work
  // in a longer text, as the run of a's further down shows. "AAA" gives "BA" because the scan goes
  // on behind the match and finds a single A left.
  const Texts cases[] = {
      {"ABC and abc", "abc", "Xyz", "Xyz and Xyz"},
      {"A", "A", "B", "A"},                 // one character is never changed
      {"AAAA", "AA", "b", "bb"},            // no overlap: two occurrences, not three
      {"AAA", "AA", "B", "BA"},
      {"Acme Ltd", "acme   ", "ACME Corp", "ACME Corp Ltd"},  // trailing blanks do not count
      {"Acme", "", "x", "Acme"},
  };
  for (const Texts& c : cases) {
    std::array<masschange::StringPair, 4> pairs{};
    pairs[0] = {c.search, c.replacement};
    EXPECT_EQ(masschange::replacedText(c.text, pairs), c.expected) << c.text;
  }
  // A shortened text: the next pair scans what is left, to its new end.
  std::array<masschange::StringPair, 4> chain{};
  // The first pair cuts the text from 15 characters to the 6 of "x here". The second must then
  // find the x that the first put in, and must not read on into the old tail.
  chain[0] = {"LONG WORDS", "x"};
  chain[1] = {"X", "yy"};
  EXPECT_EQ(masschange::replacedText("long words here", chain), "yy here");
  // At most 100 occurrences per pair; the result cut at 6000 characters.
  std::array<masschange::StringPair, 4> many{};
  many[0] = {"a", "bb"};
  const std::string hundredAndOne(101, 'a');
  // The first 100 a's become 200 b's and the last a stays. The b's put in are not scanned again by
  // the same pair.
  EXPECT_EQ(masschange::replacedText(hundredAndOne, many), std::string(200, 'b') + "a");
  many[0] = {"a", std::string(100, 'c')};
  // 100 occurrences of 100 characters would make 10000, so the limit on the length is what ends
  // this one, not the limit on the count.
  EXPECT_EQ(masschange::replacedText(std::string(100, 'a'), many).size(), 6000u);
}

// Each test gets a scratch folder of its own, named by the process id so that test programs
// running side by side do not share it. Panels are saved there, run over by a pattern and read
// back from disk, so the checks see what was written and not what the run held in memory.
struct MassChange : testing::Test {
  MassChange() : folder("qv-mass-" + std::to_string(GetCurrentProcessId())) {}
  // The final backslash is required: the helpers and the patterns append the file name directly.
  std::string path() const { return folder.path() + "\\"; }

  void panel(const std::string& name, const std::string& extension = "COB") { saveMassPanel(path(), name, extension); }

  std::unique_ptr<model::PanelModel> reload(const std::string& name) { return reloadMassPanel(path(), name); }

  // The name is trimmed because the record holds it in a fixed width. Without a match the test is
  // marked failed and control 1 is returned, so that the caller still has a valid reference. The
  // reference points into the model and ends with it.
  static model::ControlRecord& named(model::PanelModel& m, std::string_view name) {
    for (int n = 1; n <= m.header.P2_CONTROL_COUNT; ++n)
      if (trimmed(model::control(m.controls, n).CTL_DATA_NAME) == name) return model::control(m.controls, n);
    ADD_FAILURE() << "no control " << name;
    return model::control(m.controls, 1);
  }
  // Gives the first control of the type, which is enough for the group box and the radio button,
  // as the panel has one of each. It fails in the same way as the search by name.
  static model::ControlRecord& ofType(model::PanelModel& m, std::uint16_t type) {
    for (int n = 1; n <= m.header.P2_CONTROL_COUNT; ++n)
      if (model::control(m.controls, n).P2_C_CONTROL_TYPE == type) return model::control(m.controls, n);
    ADD_FAILURE() << "no control of type " << type;
    return model::control(m.controls, 1);
  }

  // Each run starts with a fresh model, so nothing is carried over from the run before except
  // through the files. The hooks append to lines and clips, which a test clears between runs when
  // it looks at one run alone. The clip question gets the same answer for every panel.
  masschange::RunCount run(const std::string& pattern, const ChangeSet& c, char clip = 'Y') {
    auto m = model::newPanelModel();
    masschange::RunHooks hooks;
    hooks.show = [&](const std::string& line) {
      lines.push_back(line);
      return true;
    };
    hooks.clipAnswer = [&](const std::string&, int clipped) {
      clips.push_back(clipped);
      return clip;
    };
    return masschange::runMassChange(pattern, c, *m, hooks);
  }
  // True when a line begins with the text. rfind from position 0 can only match there, so whatever
  // follows in the message is left open.
  bool said(const std::string& start) const {
    for (const std::string& l : lines)
      if (l.rfind(start, 0) == 0) return true;
    return false;
  }
  // The proof is made at the first call and shared by the tests of this process, so each panel
  // name should be used for one copybook content at a time.
  void proveCompiles(const std::string& name) {
    static const CopybookProof proof("masschange");
    proof.write(name + ".cpy", ScratchDirectory::read(path() + name + ".COB"));
    proof.compiles(name + ".cpy");
  }

  ScratchDirectory folder;
  std::vector<std::string> lines;
  // One entry for each question asked, holding the number of clipped controls; its size is
  // therefore the number of questions.
  std::vector<int> clips;
};

TEST_F(MassChange, StringsNamesKeysAndBlindItemsChangeInEveryLanguageAndTheCopybookCompiles) {
  panel("CUST1");
  const std::string before = ScratchDirectory::read(path() + "CUST1.COB");
  ChangeSet c;
  c.strings[0] = {"acme", "Zenith"};
  c.names[0] = {"FILE-OPEN", "FILE-LOAD"};
  c.names[1] = {"FILE-LOAD", "FILE-READ"};  // a chain: OPEN becomes READ
  c.names[2] = {"", "NOTHING"};
  c.keys[0] = {kF2, 0};  // unused: the key goes
  // An item is added only if both its key and its id are free, and the items are taken in order.
  // The first takes F5 and 701; each of the other three then fails on one of the two.
  c.blind[0] = {kF5, "F5", 701};
  c.blind[1] = {kF5, "F5", 702};   // the key is in use by then
  c.blind[2] = {kF6, "F6", 101};   // the id is a menu item's
  c.blind[3] = {kF7, "F7", 1};     // the id is the push button's
  const masschange::RunCount n = run(path() + "*.COB", c);
  EXPECT_EQ(n.saved, 1);
  EXPECT_TRUE(said("SCANNING CUST1"));
  auto m = reload("CUST1");
  EXPECT_EQ(textOf(*m, model::kClassTitle, 1, 1), "Zenith Orders");
  // The French title had "ACME" in capitals: the match ignores case, and the replacement goes in
  // as it is written in the pair.
  EXPECT_EQ(textOf(*m, model::kClassTitle, 1, 2), "Commandes Zenith");
  std::vector<std::string> blind;
  for (int e = 1; e <= m->header.P2_MENU_ITEM_COUNT; ++e) {
    // The number of the menu element is also the number of its text in the string store, so one
    // index serves both.
    const model::MenuElement& el = model::element(m->menus, e);
    const std::string label = textOf(*m, model::kClassMenuText, e, 1);
    if (el.P2_ME_ID == 101) {
      EXPECT_EQ(trimmed(std::string_view(el.ME_88_NAME, sizeof el.ME_88_NAME)), "FILE-READ");
      EXPECT_EQ(el.P2_ME_ACCELERATOR, 0);
      EXPECT_EQ(label, "&Open Zenith");
    }
    // Label, id and 88-name go into one string, so the comparison below proves at once that a
    // single item was added and that the run made its name from the id.
    if (el.P2_ME_TYPE == model::kMenuBlind)
      blind.push_back(label + " " + std::to_string(el.P2_ME_ID) + " " +
                      std::string(trimmed(std::string_view(el.ME_88_NAME, sizeof el.ME_88_NAME))));
  }
  EXPECT_EQ(blind, std::vector<std::string>{"F5 701 MASS-BLIND-EVENT-701"});
  // The test does not know the static text's control number, so it accepts the new label on any
  // control. The old label held the word twice, in two spellings.
  bool staticChanged = false;
  for (int n = 1; n <= m->header.P2_CONTROL_COUNT; ++n)
    staticChanged = staticChanged || textOf(*m, model::kClassLabel, n, 1) == "Zenith Corp and Zenith";
  EXPECT_TRUE(staticChanged);
  EXPECT_EQ(ScratchDirectory::read(path() + "CUST1.BAK"), before) << "the backup holds the old copybook";
  proveCompiles("CUST1");
}

TEST_F(MassChange, ColoursGoFromEveryControlAndFieldPropertiesOnlyWhereTheFiltersSelect) {
  panel("CUST2");
  ChangeSet c;
  c.background.choice = ColourChoice::kRemove;
  c.base = {ColourChoice::kImpose, {10, 20, 30}, true};
  c.foreground = {ColourChoice::kImpose, {}, false};  // no colour chosen: nothing imposed
  // Kind and name must both select a field before its properties change. "CUST" is found anywhere
  // in the name, so WS-CUST-NAME and CUSTNO pass, while ORDER-TOTAL and PAY-CASH do not.
  c.kinds.regular = c.kinds.radio = true;
  c.nameFilter = "CUST";
  // In these switches '1' turns the property on and '2' turns it off.
  c.properties.border = '2';
  c.properties.sunken = '1';
  c.properties.autoskip = '2';
  ASSERT_EQ(run(path() + "CUST2.COB", c).saved, 1);
  auto m = reload("CUST2");
  for (int n = 1; n <= m->header.P2_CONTROL_COUNT; ++n) {
    EXPECT_TRUE(model::noColor(model::control(m->controls, n).FIRST_COLOR)) << n;
    // 128 is the blue saveMassPanel gave the second colour, so the foreground was left alone while
    // the background went.
    EXPECT_EQ(model::control(m->controls, n).SECOND_COLOR.BLUE, 128) << n;
  }
  EXPECT_EQ(m->header.PHR_BACK_COLOR.RED, 10);
  EXPECT_EQ(m->header.PHR_BACK_COLOR.BLUE, 30);
  const model::ControlRecord& name = named(*m, "WS-CUST-NAME");
  EXPECT_EQ(name.P2_C_STYLE & 0x00800000, 0) << "its border cleared";
  EXPECT_NE(name.P2_C_STYLEEX & 0x200, 0) << "an edit sinks by its client edge";
  // The bit is stored the other way round: it is set when autoskip is off.
  EXPECT_NE(static_cast<unsigned char>(name.P2_C_FLD_PROC_OP[1]) & 0x80, 0) << "no autoskip";
  EXPECT_EQ(named(*m, "CUSTNO").P2_C_STYLE & 0x00800000, 0);
  EXPECT_NE(named(*m, "ORDER-TOTAL").P2_C_STYLE & 0x00800000, 0) << "the filter leaves it out";
  EXPECT_EQ(named(*m, "PAY-CASH").P2_C_STYLEEX & 0x20000, 0) << "the name filter holds for radios too";
  proveCompiles("CUST2");

  // Output-only fields only, any kind: the protected total alone types over; a radio sinks by its
  // static edge.
  ChangeSet o;
  // This run goes over the file the first run rewrote. saveMassPanel protects ORDER-TOTAL alone,
  // so CUSTNO shows that an ordinary edit is passed over.
  o.kinds.any = true;
  o.outputOnly = '2';
  o.properties.overtype = '1';
  ASSERT_EQ(run(path() + "CUST2.COB", o).saved, 1);
  m = reload("CUST2");
  EXPECT_NE(static_cast<unsigned char>(named(*m, "ORDER-TOTAL").P2_C_FLD_PROC_OP[1]) & 0x02, 0);
  EXPECT_EQ(static_cast<unsigned char>(named(*m, "CUSTNO").P2_C_FLD_PROC_OP[1]) & 0x02, 0);
  // The same switch as in the first run, now without a name filter, so it reaches PAY-CASH. Bit
  // 0x20000 is expected here where the edit had 0x200.
  ChangeSet r;
  r.kinds.radio = true;
  r.properties.sunken = '1';
  ASSERT_EQ(run(path() + "CUST2.COB", r).saved, 1);
  m = reload("CUST2");
  EXPECT_NE(named(*m, "PAY-CASH").P2_C_STYLEEX & 0x20000, 0);
}

TEST_F(MassChange, AnImposedFontCountsTheControlsItClipsAndTheAnswerDecidesTheSave) {
  panel("FONT1");
  panel("FONT2");
  const std::string one = ScratchDirectory::read(path() + "FONT1.COB");
  const std::string two = ScratchDirectory::read(path() + "FONT2.COB");
  ChangeSet c;
  // The lines kind takes in the group box, which the Yes run below checks by its font. Radio
  // buttons are not selected and must keep theirs.
  c.kinds.regular = c.kinds.lines = true;
  c.font = masschange::FontChoice::kImpose;
  c.fontChosen = true;
  c.chosenFont.FNT_HEIGHT = -15;
  c.chosenFont.FNT_WEIGHT = 700;
  setText(c.chosenFont.FNT_FACENAME, "Tahoma");
  c.clipHeight = 11;  // the 10-high name field clips, the 12-high ones and the group box do not
  // No: nothing saved, the run goes on to the next panel.
  EXPECT_EQ(run(path() + "FONT?.COB", c, 'N').saved, 0);
  // Both panels were asked about, each with one clipped control: of the edits 10, 12 and 12 high,
  // only the first is under 11.
  EXPECT_EQ(clips, (std::vector<int>{1, 1}));
  EXPECT_EQ(ScratchDirectory::read(path() + "FONT1.COB"), one);
  // Cancel: the first panel is left and the run stops.
  clips.clear();
  run(path() + "FONT?.COB", c, 'C');
  // A single question shows that the run stopped at the first panel and never reached the second.
  EXPECT_EQ(clips.size(), 1u);
  EXPECT_EQ(ScratchDirectory::read(path() + "FONT2.COB"), two);
  // Yes: both saved with the font; the warning switched off asks nothing.
  clips.clear();
  EXPECT_EQ(run(path() + "FONT?.COB", c, 'Y').saved, 2);
  auto m = reload("FONT1");
  EXPECT_EQ(trimmed(named(*m, "WS-CUST-NAME").FONT_ENTRY.FNT_FACENAME), "Tahoma");
  EXPECT_EQ(trimmed(ofType(*m, ControlType::kGroupBox).FONT_ENTRY.FNT_FACENAME), "Tahoma");
  EXPECT_NE(trimmed(ofType(*m, ControlType::kRadioButton).FONT_ENTRY.FNT_FACENAME), "Tahoma");
  clips.clear();
  c.noClipWarning = true;
  // The Yes run left Tahoma in both files, so going back to the default font is a real change and
  // both are saved again.
  c.font = masschange::FontChoice::kDefault;
  EXPECT_EQ(run(path() + "FONT?.COB", c).saved, 2);
  EXPECT_TRUE(clips.empty());
  m = reload("FONT2");
  EXPECT_FALSE(model::hasOwnFont(named(*m, "WS-CUST-NAME").FONT_ENTRY));
  proveCompiles("FONT2");
}

// A copybook the run rewrites keeps every history line it had, in order, and gains the run's own;
// the companion file the run's load made goes with it.
TEST_F(MassChange, ARewrittenCopybookKeepsItsHistoryAndAddsTheRunsLine) {
  panel("HIST");
  const std::string file = path() + "HIST.COB";
  std::string text = ScratchDirectory::read(file);
  const std::vector<std::string> history = {"Converted from QUORVEL V2.x", "Generated 20260101 AT 10:00:00 BY WS-ONE",
                                            "Cloned from panel HOLD BY WS-TWO"};
  std::string lines;
  // Six blanks put the asterisk in column 7, where fixed-format COBOL expects the mark of a
  // comment line.
  for (const std::string& h : history) lines += "      *:+ " + h + "\r\n";
  const std::size_t area = text.find("       01  HIST-1.");
  // Must stop the test here, since inserting at npos would throw.
  ASSERT_NE(area, std::string::npos);
  text.insert(area, lines);
  ASSERT_TRUE(writeWhole(file, text));
  ChangeSet c;
  c.strings[0] = {"Acme", "Apex"};
  EXPECT_EQ(run(path() + "HIST.COB", c).saved, 1);
  const std::string saved = ScratchDirectory::read(file);
  std::size_t at = 0;
  for (const std::string& h : history) {
    // Each search starts where the line before was found, which proves the order as well. Once a
    // line is lost the position stays at npos, and the lines after it are reported too.
    at = saved.find("*:+ " + h, at);
    EXPECT_NE(at, std::string::npos) << "lost or out of order: " << h;
  }
  // Starts from the last history line, so the run's own line must come after it. If one was lost
  // it searches from the start, to keep this check independent of the loop.
  EXPECT_NE(saved.find("*:+ Mass change ", at == std::string::npos ? 0 : at), std::string::npos) << "no line of the run's own";
  EXPECT_EQ(GetFileAttributesA((path() + "HIST.TXT").c_str()), INVALID_FILE_ATTRIBUTES) << "the run left a companion file";
  proveCompiles("HIST");
}

TEST_F(MassChange, OnlyCopybooksThatWouldChangeAreWrittenAndOthersAreSkippedWhole) {
  panel("SAME");
  panel("LOCKED");
  panel("OPENED");
  // The file is ORDERS.OLD.COB, which the pattern *.COB still matches.
  panel("ORDERS", "OLD.COB");  // a second "." : not a panel file name
  const std::string same = ScratchDirectory::read(path() + "SAME.COB");
  // A byte-for-byte copy of SAME under a name of nine characters. The panel inside is a good one,
  // so only the file name can be the reason to skip it.
  ASSERT_TRUE(CopyFileA((path() + "SAME.COB").c_str(), (path() + "CUSTOMERS.COB").c_str(), FALSE));
  ASSERT_TRUE(SetFileAttributesA((path() + "LOCKED.COB").c_str(), FILE_ATTRIBUTE_READONLY));
  const std::string companion = "++++> Edit started on  27/12/2026 at 10:00 by WS-TWO\r\n";
  {
    // Binary mode keeps the bytes as given, so the file can be compared with the same string after
    // the run.
    FILE* f = std::fopen((path() + "OPENED.TXT").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(companion.data(), 1, companion.size(), f);
    std::fclose(f);
  }
  {
    FILE* f = std::fopen((path() + "NOTPANEL.COB").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // The file name is acceptable and the content is not a panel, so this one is refused at the
    // load and not by its name.
    std::fputs("       01  SOMETHING-ELSE PIC X.\r\n", f);
    std::fclose(f);
  }
  // An empty change set writes no copybook the generator of today wrote.
  const masschange::RunCount n = run(path() + "*.COB", ChangeSet{});
  EXPECT_EQ(n.saved, 0);
  EXPECT_EQ(ScratchDirectory::read(path() + "SAME.COB"), same);
  EXPECT_EQ(GetFileAttributesA((path() + "SAME.BAK").c_str()), INVALID_FILE_ATTRIBUTES) << "no backup either";
  // A changing run writes SAME and skips the others, each with its message.
  lines.clear();
  // The lines were cleared first, because messages of the empty run would otherwise satisfy the
  // checks below.
  ChangeSet c;
  c.strings[0] = {"Acme", "Apex"};
  run(path() + "*.COB", c);
  EXPECT_NE(ScratchDirectory::read(path() + "SAME.COB"), same);
  EXPECT_TRUE(said("Not a panel file name: CUSTOMERS.COB"));
  EXPECT_TRUE(said("Read-only or locked: LOCKED.COB"));
  EXPECT_TRUE(said("In use in another session: OPENED.COB"));
  EXPECT_TRUE(said("Unable to open NOTPANEL.COB"));
  EXPECT_EQ(ScratchDirectory::read(path() + "CUSTOMERS.COB"), same) << "the cut name's file is not touched";
  // Compared before OPENED is reloaded, so that the file is judged as the run left it.
  EXPECT_EQ(ScratchDirectory::read(path() + "OPENED.TXT"), companion);
  EXPECT_EQ(textOf(*reload("OPENED"), model::kClassTitle, 1, 1), "Acme Orders");
  EXPECT_EQ(textOf(*reload("LOCKED"), model::kClassTitle, 1, 1), "Acme Orders");
  EXPECT_EQ(GetFileAttributesA((path() + "SAME.TXT").c_str()), INVALID_FILE_ATTRIBUTES)
      << "the run's own load leaves no companion file";
  // Windows does not delete a read-only file, so the attribute is taken off before the scratch
  // folder is cleared away.
  SetFileAttributesA((path() + "LOCKED.COB").c_str(), FILE_ATTRIBUTE_NORMAL);
  // A pattern that matches nothing touches nothing.
  lines.clear();
  const masschange::RunCount none = run(path() + "NOSUCH*.COB", c);
  EXPECT_EQ(none.saved + none.skipped + none.unchanged, 0);
  EXPECT_TRUE(lines.empty());
  // The folder keeps its final separator, so a file name can be appended directly. A pattern
  // without a folder gives the current one, and "D:" gets no backslash, since "D:\" would mean the
  // root and not the drive's current folder.
  EXPECT_EQ(masschange::patternFolder("PANELS\\*.COB"), "PANELS\\");
  EXPECT_EQ(masschange::patternFolder("*.COB"), ".\\");
  EXPECT_EQ(masschange::patternFolder("D:*.COB"), "D:");
}

}  // namespace
}  // namespace qv::test
