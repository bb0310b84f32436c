// The control dialogs' frame under a small dialog of the test's own on the tooltip panel: the state
// byte through a run (the load step only for "I" and "0", "P" kept by a refused name, "O" and "C"
// at the end), the name check's marks and boxes, and the option flags and style words through the
// real wrapper entries of QV32.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/fixed_text.h"
#include "editor/dialogs/control_dialog.h"
#include "editor/dialogs/panels/PQVETIPS.h"
#include "editor/shell/panels/QVEMAIN.h"
#include "floor/program_trace.h"
#include "runtime/records/panel_definition.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/program_windows.h"

namespace qv::dialogs {
namespace {

using namespace qv::test;
namespace P = PQVETIPS;

ProgramTrace& fixtureTrace() {
  static ProgramTrace trace = editorTrace("QVECTLTS");
  return trace;
}

// A dialog of one field, the record's data name, with OK and Cancel.
class NameDialog : public ControlDialog {
 public:
  explicit NameDialog(const ControlCall& call)
      : ControlDialog(fixtureTrace(), places(), call) {}

  int loads = 0;
  std::vector<char> statusAfterOk;
  std::atomic<int> events{0};  // the name field's process byte after each OK

 private:
  static DialogPlaces places() {
    return {P::kAreas, P::PQVETIPS_ATTRIBUTE_TABLE, 1, nullptr, 0, nullptr, &P::TIPS_TEXT, 1, "pqvetips"};
  }
  void start() override { clearAttributes(); }
  void load() override {
    ++loads;
    panel().put(P::TIPS_TEXT, trimmed(record().CTL_DATA_NAME));
  }
  void handle(std::int16_t event) override {
    react(event);
    ++events;
  }
  void react(std::int16_t event) {
    if (event == P::PQVETIPS_CANCEL || event == 8003) return cancel();
    if (event != P::PQVETIPS_OK) return;
    const bool accepted = nameAccepted(true);
    statusAfterOk.push_back(static_cast<char>(attributes(1)[0]));
    setText(record().CTL_DATA_NAME, upperCase(panel().text(P::TIPS_TEXT)));
    if (accepted) setState(dialog_state::kConfirmed);
    attributes(1)[0] = 0;
  }
};

// The user's part: each step acts on the dialog window once it waits.
using Step = std::function<void(HWND dialog)>;

void typeName(HWND dialog, const std::string& name) {
  typeInto(descendantOfClass(dialog, "Edit"), name);
}
void press(HWND dialog, const char* caption) { clickButton(descendantOfClass(dialog, "Button", caption)); }

struct Outcome {
  char state;
  int loads;
  std::vector<char> marks;
  std::string name;
};

// The editor's main window, over which the dialog's popup shows, as in the editor.
void showMainWindow() {
  static const bool shown = [] {
    QVEMAIN_P4[offsetof(MainPanelGlobals, MULTIPLE_INSTANCE)] = QVEMAIN::QVEMAIN_MULTIPLE_INSTANCE_YES[0];
    CompiledPanel(QVEMAIN::kAreas).show(DisplayOption::kDisplayAndReturn);
    return true;
  }();
  (void)shown;
}

Outcome runDialog(char state, const std::string& name, std::vector<Step> steps) {
  showMainWindow();
  model::ControlRecord record{};
  setText(record.CTL_DATA_NAME, name);
  char dialogState = state;
  char text[kControlTextLength] = {};
  NameDialog dialog({&record, text, &dialogState});
  std::thread user([&] {
    for (const Step& step : steps) {
      HWND w = waitForWindow(GetCurrentProcessId(), "ToolTip Help");
      if (w == nullptr) {
        ADD_FAILURE() << "the dialog did not show";
        return;
      }
      const int before = dialog.events;
      step(w);
      // The next step waits until the dialog has taken this one's event.
      if (!waitUntil([&] { return dialog.events > before; }, 20000)) return;
    }
  });
  dialog.run();
  user.join();
  return {dialogState, dialog.loads, dialog.statusAfterOk, std::string(trimmed(record.CTL_DATA_NAME))};
}

TEST(ControlDialogFrame, TheStateByteLeadsTheRun) {
  // An existing control: loaded, confirmed with its name.
  Outcome o = runDialog('I', "CUST-NAME", {[](HWND w) { press(w, "OK"); }});
  EXPECT_EQ(o.state, 'O');
  EXPECT_EQ(o.loads, 1);
  EXPECT_EQ(o.name, "CUST-NAME");

  // A new control: loaded too; Cancel ends it with "C".
  o = runDialog('0', "NEW-FIELD", {[](HWND w) { press(w, "Cancel"); }});
  EXPECT_EQ(o.state, 'C');
  EXPECT_EQ(o.loads, 1);

  // Any other state skips the load step: the field shows what it held when the dialog last closed.
  o = runDialog('P', "IGNORED", {[](HWND w) { press(w, "OK"); }});
  EXPECT_EQ(o.loads, 0);
  EXPECT_EQ(o.state, 'O');
  EXPECT_EQ(o.name, "NEW-FIELD");
}

TEST(ControlDialogFrame, ARefusedNameKeepsTheDialogOpenWithItsFieldMarked) {
  // Blank: marked in error without a box, then a name is typed and OK confirms.
  BoxWatcher boxes(0, IDOK);
  Outcome o = runDialog('I', "", {[](HWND w) { press(w, "OK"); },
                                  [](HWND w) {
                                    typeName(w, "ORDER-DATE");
                                    press(w, "OK");
                                  }});
  EXPECT_EQ(o.state, 'O');
  ASSERT_EQ(o.marks.size(), 2u);
  EXPECT_EQ(o.marks[0], 'E');
  EXPECT_NE(o.marks[1], 'E') << "an accepted name is not marked";
  EXPECT_EQ(o.name, "ORDER-DATE");
  EXPECT_TRUE(boxes.seen().empty());

  // A reserved word and FILLER are refused with a box each, the dialog kept open.
  o = runDialog('I', "DATE", {[](HWND w) { press(w, "OK"); },
                              [](HWND w) {
                                typeName(w, "FILLER");
                                press(w, "OK");
                              },
                              [](HWND w) { press(w, "Cancel"); }});
  EXPECT_EQ(o.state, 'C');
  ASSERT_EQ(o.marks.size(), 2u);
  EXPECT_EQ(o.marks[0], 'E');
  EXPECT_EQ(o.marks[1], 'E');
  ASSERT_TRUE(boxes.waitFor(2));
  const auto seen = boxes.seen();
  EXPECT_NE(seen[0].text.find("\"DATE\""), std::string::npos) << seen[0].text;
  EXPECT_NE(seen[0].text.find("reserves"), std::string::npos) << seen[0].text;
  EXPECT_NE(seen[1].text.find("FILLER"), std::string::npos) << seen[1].text;
}

TEST(ControlDialogFrame, OptionFlagsCountFromTheMostSignificantBit) {
  const DebugBlock& b = fixtureTrace().block();
  const char packed[2] = {static_cast<char>(0x08), static_cast<char>(0x88)};
  OptionFlags f = OptionFlags::unpacked(b, packed);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(f[k], k == 4 || k == 8 || k == 12) << k;
  f.set(4, false);
  f.set(0, true);
  f.set(15, true);
  char out[2] = {};
  f.pack(b, out);
  EXPECT_EQ(static_cast<unsigned char>(out[0]), 0x80);
  EXPECT_EQ(static_cast<unsigned char>(out[1]), 0x89);
  EXPECT_EQ(f.traced(b), 0x8089);
}

TEST(ControlDialogFrame, StylesAreTestedByMaskAndRebuiltFromTheirBase) {
  const DebugBlock& b = fixtureTrace().block();
  struct Case {
    std::int32_t word, mask;
    bool on;
  } cases[] = {
      {0x50010080, 0x80, true},   // ES_AUTOHSCROLL
      {0x50010001, 0x3, false},   // centre alone is not right and centre
      {0x50010006, 0x6, true},    // ES_RIGHT with ES_MULTILINE
      {0x10000000, 0x50000000, false},
  };
  for (const Case& c : cases) EXPECT_EQ(styleHas(b, c.word, c.mask), c.on) << std::hex << c.word << " " << c.mask;
  // The old word's ES_WANTRETURN (0x1000) drops; its WS_GROUP stays.
  const std::int32_t old = 0x50031000;
  const std::int32_t rebuilt =
      StyleWord(b, 0x50000000).with(true, 0x2).with(true, 0x4).with(false, 0x80).carried(old, kGroupStyle).word();
  EXPECT_EQ(rebuilt, 0x50020006);
}

TEST(ControlDialogFrame, NamesTheCopybookCannotCarryAreNamed) {
  struct Case {
    const char* name;
    bool usable;
  } cases[] = {{"CUST-NAME", true}, {"date", false}, {"STATUS", false}, {"ORDER-", false},
               {"A23456789012345678901234567890", true}, {"A234567890123456789012345678901", false}};
  for (const Case& c : cases) EXPECT_EQ(ControlDialog::nameProblem(c.name).empty(), c.usable) << c.name;
}

}  // namespace
}  // namespace qv::dialogs
