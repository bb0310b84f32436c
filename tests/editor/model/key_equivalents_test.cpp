// Key equivalents: the 173-key table, names and numbers both ways, the keys a panel has already
// taken (accelerators, the default push button, tab-key styles, mnemonics by element kind and
// level), and the accelerator dialog, driven here by a scripted panel call.
#include "editor/model/key_equivalents.h"

#include <set>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/dialog_call.h"
#include "editor/model/key_table.h"
#include "tests/editor/model/model_fixture.h"

namespace qv::test {
namespace {

// Starts from -1, so a result of 0 shows that the call itself reported an unknown name and did not
// merely leave the number alone.
std::int16_t numberOf(std::string_view name) {
  char field[kKeyNameWidth];
  setText(field, name);
  std::int16_t number = -1;
  QVE_KEQV_ACCEL(field, number);
  return number;
}

// Returns the whole fixed-width field with its trailing blanks, so expected names have to go
// through padded() before they are compared.
std::string nameOf(std::int16_t number) {
  char field[kKeyNameWidth];
  QVE_KEQV_NAME(number, field);
  return std::string(field, sizeof field);
}

std::string padded(std::string_view name) {
  std::string s(name);
  s.resize(kKeyNameWidth, ' ');
  return s;
}

TEST(KeyTable, HoldsTheKeysInTheirFamiliesAndOrder) {
  const auto keys = keyTable();
  std::set<int> numbers;
  for (const KeyEquivalent& k : keys) {
    numbers.insert(k.number);
    EXPECT_LE(k.name.size(), static_cast<std::size_t>(kKeyNameWidth)) << k.name;
  }
  // The set drops duplicates, so 173 distinct numbers also mean that no two keys share one.
  EXPECT_EQ(numbers.size(), 173u);
  // The border between the families matters to the dialog: entries 0 to 124 are the keys without
  // ALT and 125 to 172 the 48 ALT keys, which can be hidden.
  EXPECT_EQ(keys[124].name, "Ctrl+Y");
  EXPECT_EQ(keys[125].name, "ALT+A");
  EXPECT_EQ(keys[172].name, "ALT+F12");
  // Collects each flagged key with its flag in table order, so one comparison catches a missing
  // flag, an extra one and a changed order. The dialog test shows the effect of two of them: F1
  // with R is marked NoGood, and F10 with S brings up a note.
  std::string flagged;
  for (const KeyEquivalent& k : keys)
    if (k.flag != ' ') flagged += std::string(k.name) + k.flag + " ";
  EXPECT_EQ(flagged,
            "Cursor DownS Cursor LeftS Cursor RightS Cursor UpS EndS F1R F10S Page DownS Page UpS InsertR "
            "DeleteR HomeS ALT+F1S ALT+F4S ALT+F6S ALT+F10S ");
}

TEST(KeyTable, NamesAndNumbersConvertBothWays) {
  struct Case {
    const char* name;
    std::int16_t number;
  };
  const Case cases[] = {
      {"Ctrl+Shift+0", 580},
      {"Ctrl+Shift+Minus", 348},
      {"Ctrl+Shift+=", 349},
      {"Ctrl+Shift+F12", 601},
      {"Ctrl+Shift+A", 554},
      {"Ctrl+Shift+Z", 579},
      {"Ctrl+Cursor Left", 455},
      {"Ctrl+F1", 501},
      {"Ctrl+Print Screen", 459},
      {"Cursor Down", 4},
      {"Enter", 6},
      {"F1", 56},
      {"F12", 67},
      {"Page Up", 11},
      {"Shift+F12", 690},
      {"Escape", 7},
      {"Ctrl+A", 465},
      {"Ctrl+D", 468},
      {"Ctrl+Y", 489},
      {"ALT+A", 109},
      {"ALT+Z", 134},
      {"ALT+0", 135},
      {"ALT+9", 144},
      {"ALT+F1", 145},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numberOf(c.name), c.number) << c.name;
    EXPECT_EQ(nameOf(c.number), padded(c.name)) << c.number;
  }
  // Names are found regardless of case. F4 is three behind ALT+F1, hence 145 + 3 = 148.
  EXPECT_EQ(numberOf("alt+f4"), 148);
  EXPECT_EQ(numberOf("cTRL+sHIFT+f3"), 592);
  for (const char* unknown : {"Ctrl+C", "Ctrl+Z", "ALT+F13", ""}) EXPECT_EQ(numberOf(unknown), 0) << unknown;
  // 467 is the gap in the Ctrl letters where Ctrl+C would be, between Ctrl+A at 465 and Ctrl+D at
  // 468. Numbers without a key give the text for no key instead of an empty field.
  for (std::int16_t unknown : {0, 467, -6, 999})
    EXPECT_EQ(nameOf(unknown), padded("No KBD Equiv")) << unknown;
}

// Gives the key functions the parts of the test panel once, through QVE_KEQV_POINT. The later
// calls pass only a key and what is being edited, and they see changes the tests make to the panel
// afterwards.
class KeyCheckTest : public ModelTest {
 protected:
  KeyCheckTest() {
    QVE_KEQV_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus);
  }
  // Removes the scripted dialog call, which refers to local variables of a finished test and must
  // not be called again.
  ~KeyCheckTest() override { setDialogCall({}); }

  // Element and control name what is being edited, and its own key does not count as taken. Zero
  // for both means that nothing is being edited.
  std::int16_t check(std::string_view key, int element, int control) {
    char name[kKeyNameWidth];
    setText(name, "");
    return QVE_KEQV_CHECK(numberOf(key), static_cast<std::int16_t>(element),
                          static_cast<std::int16_t>(control), name);
  }
  // The new element takes the number after the present count. Its text is stored first, and then
  // the kind, level and accelerator are set in the entry of that number.
  int menuElement(char kind, char level, std::string_view text = "item", std::int16_t accelerator = 0) {
    const int e = m.header.P2_MENU_ITEM_COUNT + 1;
    EXPECT_EQ(put(kClassMenuText, e, text), kDone);
    element(m.menus, e).P2_ME_TYPE = kind;
    element(m.menus, e).P2_ME_LEVEL = level;
    element(m.menus, e).P2_ME_ACCELERATOR = accelerator;
    return e;
  }
  int labelledControl(int type, std::string_view label, std::int32_t style = 0) {
    const int n = addControl(type);
    put(kClassLabel, n, label);
    control(m.controls, n).P2_C_STYLE = style;
    return n;
  }
};

TEST_F(KeyCheckTest, AnAcceleratorIsTakenForEveryOtherElement) {
  const int save = menuElement(kMenuBar, '2', "Save", numberOf("Ctrl+S"));
  const int other = menuElement(kMenuBar, '2');
  EXPECT_EQ(check("Ctrl+S", other, 0), kNotAvailable);
  EXPECT_EQ(check("Ctrl+S", save, 0), kDone);
  EXPECT_EQ(check("Ctrl+T", other, 0), kDone);
  char name[kKeyNameWidth] = {};
  // 467 is not in the key table, and that is reported as out of range, not as taken.
  EXPECT_EQ(QVE_KEQV_CHECK(467, static_cast<std::int16_t>(other), 0, name), kOutOfRange);
}

TEST_F(KeyCheckTest, TabKeyStylesTakeEnterAndTheArrows) {
  const int e = menuElement(kMenuBar, '1');
  // Each assignment replaces all the styles, so the cases do not add up: once 0x2000 is set,
  // 0x4000 no longer applies.
  m.header.P2_PRIVATE_STYLES = 0x0800;
  EXPECT_EQ(check("Enter", e, 0), kDone) << "Enter as Tab only in edit controls leaves it free";
  m.header.P2_PRIVATE_STYLES = 0x4000;
  EXPECT_EQ(check("Enter", e, 0), kNotAvailable);
  EXPECT_EQ(check("Enter", 0, 0), kNotAvailable);
  EXPECT_EQ(check("Cursor Down", e, 0), kDone);
  m.header.P2_PRIVATE_STYLES = 0x2000;
  EXPECT_EQ(check("Cursor Down", e, 0), kNotAvailable);
  EXPECT_EQ(check("Cursor Up", e, 0), kNotAvailable);
  // Only the up and down arrows are taken by this style; the left arrow stays free.
  EXPECT_EQ(check("Cursor Left", e, 0), kDone);
}

TEST_F(KeyCheckTest, TheDefaultPushButtonTakesEnter) {
  const int button = labelledControl(kTypePushButton, "OK", 0x1);
  const int own = menuElement(kMenuPushButton, '1');
  // The element belongs to the button that already answers to Enter, so for this element the key
  // is not a conflict. An element elsewhere on the panel is refused.
  element(m.menus, own).OWNER_CONTROL = static_cast<std::int16_t>(button);
  const int other = menuElement(kMenuBar, '1');
  EXPECT_EQ(check("Enter", other, 0), kNotAvailable);
  EXPECT_EQ(check("Enter", own, 0), kDone);
  // With the style bit gone the button is no longer the default one, and Enter becomes free for
  // the others.
  control(m.controls, button).P2_C_STYLE = 0;
  EXPECT_EQ(check("Enter", other, 0), kDone);
}

TEST_F(KeyCheckTest, AMnemonicTakesItsAltKeyByElementKindAndLevel) {
  const int label = labelledControl(kTypeEdit, "&Name");
  const int other = labelledControl(kTypeEdit, "City");
  const int top = menuElement(kMenuBar, '1', "&File");
  const int sub = menuElement(kMenuBar, '2', "&Open");
  const int context = menuElement(kMenuControlContext, '1');
  // Each case names the element or control being edited, with 0 for none. Who asks matters: ALT+O
  // is free for a top-level element although a submenu text marks the O, but it is taken when
  // nothing is being edited.
  struct Case {
    const char* what;
    const char* key;
    int element;
    int control;
    std::int16_t expected;
  };
  const Case cases[] = {
      {"a top-level menu-bar element and a control's mnemonic", "ALT+N", top, 0, kNotAvailable},
      {"a submenu element", "ALT+N", sub, 0, kDone},
      {"a context-menu element", "ALT+N", context, 0, kDone},
      {"the control that has the mnemonic", "ALT+N", 0, label, kDone},
      {"another control", "ALT+N", 0, other, kNotAvailable},
      {"nothing being edited", "ALT+N", 0, 0, kNotAvailable},
      {"a top-level menu text for a top-level element", "ALT+F", top, 0, kNotAvailable},
      {"a submenu text for a top-level element", "ALT+O", top, 0, kDone},
      {"a submenu text with nothing being edited", "ALT+O", 0, 0, kNotAvailable},
      {"Alt with a function key is no mnemonic", "ALT+F4", 0, 0, kDone},
      {"a letter no string marks", "ALT+Q", 0, 0, kDone},
  };
  for (const Case& c : cases) EXPECT_EQ(check(c.key, c.element, c.control), c.expected) << c.what;
}

TEST_F(KeyCheckTest, MnemonicsComeFromEveryLanguageButNotFromPlainStaticTexts) {
  labelledControl(kTypeStaticText, "&Raw", 0x80);
  const int label = labelledControl(kTypeStaticText, "Plain");
  // The mnemonic is put in the second language only, while the first language's label has none.
  // The check must look through all languages to find it.
  put(kClassLabel, label, "&Klar", 2);
  put(kClassExtra, 1, "&Extra");
  const int top = menuElement(kMenuBar, '1');
  EXPECT_EQ(check("ALT+R", 0, 0), kDone) << "no prefixes in a static text of style 0x80";
  EXPECT_EQ(check("ALT+K", 0, 0), kNotAvailable) << "the second language's label";
  EXPECT_EQ(check("ALT+E", 0, 0), kDone) << "an extra string alone does not count";
  EXPECT_EQ(check("ALT+E", top, 0), kNotAvailable) << "but it does for a top-level element";
}

// Replaces the real dialog by a list of steps. Each step plays the user for one showing: it checks
// the panel, may change it, and returns the event that ends that showing.
class KeyDialogTest : public KeyCheckTest {
 protected:
  // Each step sees the panel as shown and may change it before it returns its event.
  using Step = std::function<std::int16_t(KeySelectionPanel&)>;

  // The scripted call holds references to this method's variables, so it is valid only while the
  // method runs; the next run or the destructor replaces it. At the end each step must have been
  // used and the window closed.
  void run(std::vector<Step> steps, std::int16_t& number, char (&name)[kKeyNameWidth]) {
    std::size_t step = 0;
    closed = false;
    setDialogCall([&](std::string_view panel, void* data, std::int16_t option) -> std::int16_t {
      EXPECT_EQ(panel, "PQVEKEYS");
      if (option == kCloseWindow) {
        closed = true;
        return 0;
      }
      EXPECT_LT(step, steps.size()) << "the dialog was shown more often than scripted";
      // Too many showings are answered with Cancel, so a dialog that fails to end makes the test
      // fail instead of looping for ever.
      return step < steps.size() ? steps[step++](*static_cast<KeySelectionPanel*>(data)) : kKeyDialogCancel;
    });
    QVE_KEQV_FETCH(number, 0, 0, name);
    EXPECT_EQ(step, steps.size());
    EXPECT_TRUE(closed);
  }
  static int keyLines(const KeySelectionPanel& p) {
    int n = 0;
    for (int line = 1; line < kAcceleratorLineCount; ++line) n += p.LINES[line].TEXT[0] != '\0';
    return n;
  }
  // The line of the key; a key without a line gives the unused last line.
  static int lineOf(const KeySelectionPanel& p, std::string_view key) {
    for (int line = 0; line < kAcceleratorLineCount; ++line)
      if (trimmed(std::string_view(p.LINES[line].TEXT, kKeyNameWidth)) == key) return line;
    return kAcceleratorLineCount - 1;
  }
  static void select(KeySelectionPanel& p, int line) {
    // Clears the old mark first, because the dialog opens with the current key selected and two
    // marked lines would leave the choice open.
    for (AcceleratorLine& l : p.LINES) l.SELECTED = ' ';
    p.LINES[line].SELECTED = 'S';
  }

  bool closed = false;
};

TEST_F(KeyDialogTest, TheUserChoosesAKeyAndSeesItsNote) {
  std::int16_t number = numberOf("ALT+X");
  char name[kKeyNameWidth];
  setText(name, "ALT+X");
  std::string note;
  run({[](KeySelectionPanel& p) {
         // The current key is an ALT key, so the dialog opens with those keys shown; otherwise its
         // own line would be missing.
         EXPECT_EQ(p.SHOW_ALT_KEYS, '1');
         EXPECT_EQ(keyLines(p), 173);
         EXPECT_EQ(std::string(p.LINES[0].TEXT, kAcceleratorLineWidth), "NoKbd Equivalence      ");
         EXPECT_EQ(p.LINES[lineOf(p, "ALT+X")].SELECTED, 'S');
         EXPECT_EQ(std::string(p.LINES[lineOf(p, "F1")].TEXT, kAcceleratorLineWidth),
                   "F1               NoGood");
         p.SHOW_ALT_KEYS = '0';
         return kShowAltKeysChanged;
       },
       [](KeySelectionPanel& p) {
         // 173 keys less the 48 with ALT leave 125.
         EXPECT_EQ(keyLines(p), 125);
         select(p, lineOf(p, "F10"));
         // Shows the panel once more instead of ending the dialog, so the next step can read the
         // note about the key just selected.
         return std::int16_t{1};
       },
       [&note](KeySelectionPanel& p) {
         note = trimmed(p.MESSAGE);
         return kKeyDialogOk;
       }},
      number, name);
  EXPECT_EQ(note, "Note: Some Windows interface functionality will be unavailable if you select this key.");
  // F1 has the number 56 and F10 lies nine behind it.
  EXPECT_EQ(number, 65);
  EXPECT_EQ(std::string(name, sizeof name), padded("F10"));
}

TEST_F(KeyDialogTest, CancelClosingAndNoKeyEndTheDialog) {
  struct Case {
    const char* what;
    std::int16_t event;
    bool noKey;
    std::int16_t expected;
    const char* name;
  };
  const Case cases[] = {
      {"Cancel keeps the key", kKeyDialogCancel, false, 56, "F1"},
      {"closing the window keeps the key", kWindowClosed, false, 56, "F1"},
      {"OK on the first line takes no key", kKeyDialogOk, true, 0, "No KBD Equiv"},
  };
  for (const Case& c : cases) {
    std::int16_t number = 56;
    char name[kKeyNameWidth];
    setText(name, "F1");
    run({[&c](KeySelectionPanel& p) {
          // F1 is not an ALT key, so the ALT keys start out hidden here.
          EXPECT_EQ(p.SHOW_ALT_KEYS, '0');
          if (c.noKey) select(p, 0);
          return c.event;
        }},
        number, name);
    EXPECT_EQ(number, c.expected) << c.what;
    EXPECT_EQ(std::string(name, sizeof name), padded(c.name)) << c.what;
  }
}

TEST_F(KeyDialogTest, KeysTakenOnThePanelAreOfferedAsEmptyLines) {
  menuElement(kMenuBar, '2', "Save", numberOf("Ctrl+S"));
  std::int16_t number = 0;
  char name[kKeyNameWidth];
  setText(name, "No KBD Equiv");
  run({[](KeySelectionPanel& p) {
        // The 125 keys without ALT less Ctrl+S, which the Save element holds, leave 124.
        EXPECT_EQ(keyLines(p), 124);
        // The last line is the helper's answer for a key without a line, so this confirms that
        // Ctrl+S is not offered.
        EXPECT_EQ(lineOf(p, "Ctrl+S"), kAcceleratorLineCount - 1);
        // The taken key leaves a gap and the lines behind it do not move up, so the gap is
        // directly below Ctrl+R.
        select(p, lineOf(p, "Ctrl+R") + 1);  // the empty line of Ctrl+S
        return kKeyDialogOk;
      }},
      number, name);
  EXPECT_EQ(number, 0) << "an empty line offers no key";
}

}  // namespace
}  // namespace qv::test
