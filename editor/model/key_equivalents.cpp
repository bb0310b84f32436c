// Key names and numbers, and which keys are still free on the current panel: its accelerators,
// its default push button, its tab-key styles and the mnemonics of its labels and menus.
#include "editor/model/key_equivalents.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/control_types.h"
#include "editor/model/current_panel.h"
#include "editor/model/key_program.h"
#include "editor/model/key_table.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"

namespace qv::model {
namespace {

// Decides for each table key whether the current panel already uses it, and turns the answer into
// list lines. The panel records are set once and shared by later calls; each list build first
// collects the mnemonics from the panel's strings, then tests key after key against styles,
// accelerators, the default button and those mnemonics. A taken key keeps its line but gets no
// text, and both the dialog and the availability check read that empty text as the answer. Without
// a current panel no key counts as taken.
constexpr std::string_view kNoKeyName = "No KBD Equiv";
constexpr std::string_view kNoKeyLine = "NoKbd Equivalence";
constexpr std::string_view kEnter = "Enter";
constexpr std::string_view kCursorDown = "Cursor Down";
constexpr std::string_view kCursorUp = "Cursor Up";
constexpr std::int16_t kEnterIsTab = 0x4000;    // Enter always moves to the next field
constexpr std::int16_t kArrowsAreTab = 0x2000;  // Cursor Down and Up move as Tab and Backtab
constexpr std::int32_t kDefaultButtonStyle = 0x01;
constexpr std::int32_t kNoPrefixStyle = 0x80;
constexpr int kMnemonicLimit = 36;

PanelRecords& current() {
  static PanelRecords c;
  return c;
}

struct Mnemonic {
  char character;  // upper case
  char source;     // the class of the string it came from: '3', '5', '6' or '2'
  int control;     // for a control label
  char level;      // for a menu text: the element's level '1' to '9'
};

// Gathers mnemonics language by language, and within a language from labels, page titles, extra
// strings and menu texts in that order. The order matters because a character is recorded once,
// with the source that held it first.
class MnemonicScan {
 public:
  explicit MnemonicScan(PanelRecords& p) : p_(p) {}

  std::vector<Mnemonic> collect() {
    PanelHeaderRecord& h = *p_.header;
    // A language count of 0 still scans the first language.
    const int languages = std::clamp<int>(h.P2_LANGUAGE_COUNT, 1, kLanguageLimit);
    for (int l = 1; l <= languages; ++l) {
      for (int n = 1; n <= std::clamp<int>(h.P2_CONTROL_COUNT, 0, kControlLimit); ++n) {
        const ControlRecord& c = control(*p_.controls, n);
        // In a static text with this style an ampersand is an ordinary character, so it marks no
        // mnemonic.
        if (c.P2_C_CONTROL_TYPE == kTypeStaticText && (c.P2_C_STYLE & kNoPrefixStyle) != 0) continue;
        scan(l, kClassLabel, n, Mnemonic{0, kClassLabel, n, 0});
      }
      for (int n = 1; n <= h.P2_PAGE_COUNT; ++n)
        scan(l, kClassPageTitle, n, Mnemonic{0, kClassPageTitle, 0, 0});
      for (int n = 1; n <= h.P2_EXTRA_STRING_COUNT; ++n)
        scan(l, kClassExtra, n, Mnemonic{0, kClassExtra, 0, 0});
      for (int e = 1; e <= std::clamp<int>(h.P2_MENU_ITEM_COUNT, 0, kMenuElementLimit); ++e)
        scan(l, kClassMenuText, e, Mnemonic{0, kClassMenuText, 0, element(*p_.menus, e).P2_ME_LEVEL});
    }
    return found_;
  }

 private:
  void scan(int language, char cls, int number, Mnemonic m) {
    const std::string text = stringText(*p_.header, *p_.cells, *p_.pool, cls, number, language);
    // The bound keeps text[i + 1] inside the string, so a trailing ampersand is ignored and an
    // empty text is not entered.
    for (std::size_t i = 0; i + 1 < text.size() && found_.size() < kMnemonicLimit; ++i) {
      if (text[i] != '&') continue;
      char c = text[i + 1];
      if (static_cast<unsigned char>(c) <= ' ' || !keyCharacters().alphanumeric(c)) continue;
      c = keyCharacters().upper(c);
      if (std::none_of(found_.begin(), found_.end(), [c](const Mnemonic& f) { return f.character == c; })) {
        m.character = c;
        found_.push_back(m);
      }
    }
  }

  PanelRecords& p_;
  std::vector<Mnemonic> found_;
};

// Whether the mnemonic makes the Alt combination unavailable for the element m or the control c
// being edited.
bool mnemonicConflicts(const PanelRecords& p, const Mnemonic& mn, int m, int c) {
  const bool topMenuText = mn.source == kClassMenuText && mn.level == '1';
  // While a menu element is edited, only a level 1 bar item, push button or blind can clash, and
  // then with labels, page titles, extra strings and other level 1 texts. Elements further down
  // never clash with a mnemonic.
  if (m >= 1 && m <= std::min<int>(p.header->P2_MENU_ITEM_COUNT, kMenuElementLimit)) {
    const MenuElement& e = element(*p.menus, m);
    const bool topLevelBarItem =
        (e.P2_ME_TYPE == kMenuBar || e.P2_ME_TYPE == kMenuPushButton || e.P2_ME_TYPE == kMenuBlind) &&
        e.P2_ME_LEVEL == '1';
    return topLevelBarItem && (mn.source == kClassLabel || mn.source == kClassPageTitle ||
                               mn.source == kClassExtra || topMenuText);
  }
  // A control may use the key of its own label's mnemonic; a mnemonic from elsewhere blocks it.
  if (m == 0 && c > 0) return !(mn.source == kClassLabel && mn.control == c);
  // With neither an element nor a control being edited, mnemonics of extra strings do not block
  // the key.
  if (m == 0 && c == 0)
    return mn.source == kClassLabel || mn.source == kClassPageTitle || mn.source == kClassMenuText;
  return false;
}

bool acceleratorTaken(const PanelRecords& p, int number, int m) {
  const int elements = std::clamp<int>(p.header->P2_MENU_ITEM_COUNT, 0, kMenuElementLimit);
  // Elements count from 1, so m = 0 leaves none out, while a real m lets the edited element keep
  // its own accelerator.
  for (int e = 1; e <= elements; ++e)
    if (e != m && element(*p.menus, e).P2_ME_ACCELERATOR == number) return true;
  return false;
}

bool defaultButtonElsewhere(const PanelRecords& p, int m) {
  const int elements = std::clamp<int>(p.header->P2_MENU_ITEM_COUNT, 0, kMenuElementLimit);
  for (int e = 1; e <= elements; ++e) {
    const MenuElement& el = element(*p.menus, e);
    // The owner number is checked before the control table is read with it on the next line.
    if (e == m || el.P2_ME_TYPE != kMenuPushButton || !isControl(*p.header, el.OWNER_CONTROL)) continue;
    if ((control(*p.controls, el.OWNER_CONTROL).P2_C_STYLE & kDefaultButtonStyle) != 0) return true;
  }
  return false;
}

// An Alt combination of one character is the key of the mnemonic of that character; Alt with a
// function key is not, whatever letter its name continues with.
char altCharacter(std::string_view name) {
  // ALT+F has 5 characters and gives F; ALT+F1 has 6 and gives zero, which ends the mnemonic test
  // in keyTaken.
  return name.size() == kAltPrefix.size() + 1 ? name.back() : '\0';
}

bool keyTaken(const PanelRecords& p, const std::vector<Mnemonic>& mnemonics, const KeyEquivalent& key, int m,
              int c) {
  const std::int16_t styles = p.header->P2_PRIVATE_STYLES;
  if (key.name == kEnter && (styles & kEnterIsTab) != 0) return true;
  if ((key.name == kCursorDown || key.name == kCursorUp) && (styles & kArrowsAreTab) != 0) return true;
  if (acceleratorTaken(p, key.number, m)) return true;
  if (key.name == kEnter && defaultButtonElsewhere(p, m)) return true;
  const char alt = altCharacter(key.name);
  if (alt == '\0') return false;
  const auto mn = std::find_if(mnemonics.begin(), mnemonics.end(),
                               [alt](const Mnemonic& f) { return f.character == alt; });
  return mn != mnemonics.end() && mnemonicConflicts(p, *mn, m, c);
}

}  // namespace

std::string acceleratorLineText(const KeyEquivalent& key) {
  std::string text(key.name);
  text.resize(kKeyNameWidth, ' ');
  return text + (key.flag == 'S' ? "-Avoid" : key.flag == 'R' ? "NoGood" : "      ");
}

void QVE_KEQV_POINT(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                    StringTextPool& pool, ControlTable& controls, ControlDefinitionArea& definitions,
                    ControlHeap& heap, PropertySheetPageTable& pages, MenuTable& menus) {
  // Later lists and checks work on the panel given last, so this must be called again when another
  // panel becomes current.
  current() = panelRecords(file, header, cells, pool, controls, definitions, heap, pages, menus);
}

void QVE_KEQV_NAME(std::int16_t number, char (&name)[kKeyNameWidth]) {
  const int index = keyIndexOf(number);
  setText(name, index < 0 ? kNoKeyName : keyTable()[index].name);
}

void QVE_KEQV_ACCEL(const char (&name)[kKeyNameWidth], std::int16_t& number) {
  // Both sides are put in upper case, so "alt+f4" with trailing blanks finds ALT+F4 and gives 148.
  // The no-key name is not in the table and therefore gives 0.
  const std::string wanted = keyCharacters().upper(trimmed(name));
  number = 0;
  for (const KeyEquivalent& key : keyTable())
    if (keyCharacters().upper(key.name) == wanted) {
      number = key.number;
      return;
    }
}

void buildAcceleratorList(KeySelectionPanel& panel, int (&lineKeys)[kAcceleratorLineCount], bool withAlt,
                          int preselect, int menuElement, int control) {
  std::memset(panel.LINES, 0, sizeof panel.LINES);
  std::fill(std::begin(lineKeys), std::end(lineKeys), -1);
  setText(panel.LINES[0].TEXT, kNoKeyLine);
  const PanelRecords& p = current();
  std::vector<Mnemonic> mnemonics;
  if (p.pointed()) mnemonics = MnemonicScan(current()).collect();
  int line = 1;
  for (int i = 0; i < kKeyCount && line < kAcceleratorLineCount; ++i) {
    const KeyEquivalent& key = keyTable()[i];
    if (isAltKey(i) && !withAlt) continue;
    // The map entry is made even for a taken key, so that QVE_KEQV_CHECK can find its line.
    lineKeys[line] = i;
    AcceleratorLine& l = panel.LINES[line++];
    // The mark does not depend on the key being free. A taken preselected key thus ends up marked
    // with empty text, which the dialog's lookup skips.
    if (key.number == preselect) l.SELECTED = 'S';
    if (!p.pointed() || !keyTaken(p, mnemonics, key, menuElement, control)) setText(l.TEXT, acceleratorLineText(key));
  }
}

// Builds the full list and reads the answer from the key's line, so that check and dialog cannot
// disagree. It also sets the Alt check box state for the next dialog, even when the number turns
// out to be unknown.
std::int16_t QVE_KEQV_CHECK(std::int16_t number, std::int16_t menuElement, std::int16_t control,
                            const char (&)[kKeyNameWidth]) {
  KeySelectionPanel panel;
  int lineKeys[kAcceleratorLineCount];
  buildAcceleratorList(panel, lineKeys, true, number, menuElement, control);
  keyDialogState().showAltKeys = '1';
  const int index = keyIndexOf(number);
  if (index < 0) return kOutOfRange;
  const int line = static_cast<int>(std::find(std::begin(lineKeys), std::end(lineKeys), index) - lineKeys);
  return panel.LINES[line].TEXT[0] == '\0' ? kNotAvailable : kDone;
}

}  // namespace qv::model
