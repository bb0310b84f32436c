// The one table of the panel's style options, and the reading and rebuilding of the words over it.
#include "editor/dialogs/style_options.h"

#include <algorithm>
#include <iterator>

namespace qv::dialogs {
namespace {

enum class Word { kStyle, kExtended, kSwitches };
enum class When { kAlways, kWizard, kNotWizard };  // as "Acts as Wizard" stands

struct StyleOption {
  Word word;
  std::uint32_t bits;
  const char* rows;      // types 1 to 7: '0' never set, '1' always set, '2' follows the control
  int field;             // 0: no control
  bool inverted;         // the control's bit-set state is unchecked
  const char* defaults;  // types 1 to 7: 'Y' puts the control into its bit-set state for a new panel
  When when = When::kAlways;
};

constexpr int kWizardField = 55;

// In the order the dialog reads them. The sheet's rows are the window style of type 5.
constexpr StyleOption kOptions[] = {
    {Word::kStyle, 0x10000000, "1111011", 0, false, nullptr},      // WS_VISIBLE
    {Word::kStyle, 0x00C00000, "0210011", 9, true, nullptr},       // WS_CAPTION: "No title bar"
    {Word::kStyle, 0x00030000, "0210011", 13, false, "NNYNNYY"},   // WS_MINIMIZEBOX | WS_MAXIMIZEBOX
    {Word::kStyle, 0x00080000, "0220011", 12, false, "NNYNNYY"},   // WS_SYSMENU
    {Word::kStyle, 0x00040000, "0220011", 33, false, "NNYNNYY"},   // WS_THICKFRAME
    {Word::kStyle, 0x00800000, "1000000", 0, false, nullptr},      // WS_BORDER
    {Word::kStyle, 0x00000800, "0220000", 24, false, nullptr},     // DS_CENTER of popups and MDI windows
    {Word::kSwitches, 0x0001, "0000022", 24, false, "NNNNNYY"},    // the main windows' centring
    {Word::kSwitches, 0x0200, "0221022", 27, false, nullptr},      // "Use exact position:"
    {Word::kExtended, 0x001, "0100000", 0, false, nullptr},        // WS_EX_DLGMODALFRAME
    {Word::kExtended, 0x008, "1221000", 19, false, "YYNYNNN"},     // WS_EX_TOPMOST
    {Word::kExtended, 0x010, "2220022", 34, false, "NNNNNNN"},     // WS_EX_ACCEPTFILES
    {Word::kExtended, 0x020, "0220000", 18, false, "NNNNNNN"},     // WS_EX_TRANSPARENT
    {Word::kExtended, 0x040, "0010000", 0, false, nullptr},        // WS_EX_MDICHILD
    {Word::kExtended, 0x100, "0220000", 17, false, "NYYNNNN"},     // WS_EX_WINDOWEDGE
    {Word::kExtended, 0x200, "1220000", 15, false, "YNNNNNN"},     // WS_EX_CLIENTEDGE
    {Word::kExtended, 0x400, "0220012", 11, false, "NNNNNNY"},     // WS_EX_CONTEXTHELP
    {Word::kExtended, 0x20000, "0220000", 16, false, "NNYNNNN"},   // WS_EX_STATICEDGE
    {Word::kStyle, 0x400, "0000100", 0, false, nullptr},           // PSH_MODELESS
    {Word::kStyle, 0x200, "0000200", 53, false, "NNNNYNN"},        // PSH_HASHELP: "Help"
    {Word::kStyle, 0x80, "0000200", 52, true, "NNNNNNN"},          // PSH_NOAPPLYNOW: "Apply"
    {Word::kStyle, 0x2000000, "0000200", 54, true, "NNNNYNN", When::kNotWizard},  // PSH_NOCONTEXTHELP
    {Word::kStyle, 0x20, "0000200", kWizardField, false, "NNNNNNN"},              // PSH_WIZARD
    {Word::kStyle, 0x10, "0000200", 56, false, "NNNNNNN", When::kWizard},         // PSH_WIZARDHASFINISH
    {Word::kStyle, 0x1000, "0000200", 54, false, nullptr, When::kWizard},         // PSH_WIZARDCONTEXTHELP
    {Word::kStyle, 0x2000, "0000200", 57, false, "NNNNNNN", When::kWizard},       // wizard 97 style
    {Word::kSwitches, 0x0020, "2222222", 32, false, "YYYNYYY"},    // state kept in the registry
    {Word::kSwitches, 0x0040, "0200000", 36, false, "NNNNNNN"},    // "Not captive in main"
    {Word::kSwitches, 0x0080, "0200000", 35, false, "NYNNNNN"},    // "Modal (disables all others)"
    {Word::kSwitches, 0x0400, "0200000", 49, false, "NNNNNNN"},    // its own status bar
    {Word::kSwitches, 0x0800, "2222200", 38, false, "NNNNNNN"},    // Enter as Tab in edits
    {Word::kSwitches, 0x4000, "2222200", 39, false, "NNNNNNN"},    // Enter as Tab always
    {Word::kSwitches, 0x2000, "2222200", 40, false, "NNNNNNN"},    // arrows as Tab
    {Word::kSwitches, 0x1000, "0000020", 65, false, "NNNNNNN"},    // main deferred
};

// The radio groups among the options; the first radio stands for none of the others' bits.
constexpr int kRadioGroups[][3] = {{10, 11, 13}, {23, 24, 27}, {37, 38, 39}};

const int* groupOf(int field) {
  for (const auto& g : kRadioGroups)
    if (std::find(std::begin(g), std::end(g), field) != std::end(g)) return g;
  return nullptr;
}

char rowFor(const StyleOption& o, int type) { return type >= 1 && type <= 7 ? o.rows[type - 1] : '0'; }

std::uint32_t wordOf(const StyleWords& w, Word word) {
  return word == Word::kStyle ? w.style : word == Word::kExtended ? w.extended : w.switches;
}

void addBits(StyleWords& w, const StyleOption& o) {
  if (o.word == Word::kStyle) w.style |= o.bits;
  if (o.word == Word::kExtended) w.extended |= o.bits;
  if (o.word == Word::kSwitches) w.switches = static_cast<std::uint16_t>(w.switches | o.bits);
}

bool applies(const StyleOption& o, bool wizard) {
  return o.when == When::kAlways || (o.when == When::kWizard) == wizard;
}

void putInSetState(OptionStates& s, const StyleOption& o) {
  if (o.field > 0) s.set(o.field, !o.inverted);
}

// An always-set bit shows its control in its bit-set state; a radio whose group already has a
// choice of its own keeps that choice, since the bit is set whatever the radios say.
void alwaysSetRows(OptionStates& s, int type) {
  for (const StyleOption& o : kOptions) {
    if (rowFor(o, type) != '1' || o.field == 0) continue;
    if (const int* g = groupOf(o.field); g != nullptr && (s.on(g[1]) || s.on(g[2]))) continue;
    putInSetState(s, o);
  }
}

// A radio group that the words leave without a choice shows its first radio.
void settleGroups(OptionStates& s) {
  for (const auto& g : kRadioGroups)
    if (!s.on(g[0]) && !s.on(g[1]) && !s.on(g[2])) s.set(g[0], true);
}

}  // namespace

void OptionStates::set(int field, bool value) {
  if (field < 0 || field >= kFields) return;
  if (value)
    if (const int* g = groupOf(field))
      for (int k = 0; k < 3; ++k) on_[static_cast<std::size_t>(g[k])] = false;
  on_[static_cast<std::size_t>(field)] = value;
}

OptionStates resetOptions() {
  OptionStates s;
  for (const int field : {23, 52, 54, 37}) s.set(field, true);
  return s;
}

OptionStates newPanelOptions(int type) {
  OptionStates s = resetOptions();
  if (type < 1 || type > 7) return s;
  for (const StyleOption& o : kOptions)
    if (o.defaults != nullptr && o.defaults[type - 1] == 'Y') putInSetState(s, o);
  alwaysSetRows(s, type);
  settleGroups(s);
  return s;
}

OptionStates readOptions(OptionStates s, int type, const StyleWords& words) {
  if (type < 1 || type > 7) return s;
  const bool wizard = (words.style & 0x20) != 0 && type == 5;
  // Each control the type leaves to the user takes the state its bits give, either way, so that
  // OK on an unchanged panel gives back its words.
  for (const StyleOption& o : kOptions) {
    if (rowFor(o, type) != '2' || o.field == 0 || !applies(o, wizard)) continue;
    const bool bitsSet = (wordOf(words, o.word) & o.bits) == o.bits;
    if (groupOf(o.field) != nullptr) {
      if (bitsSet || s.on(o.field)) s.set(o.field, bitsSet);
      continue;
    }
    s.set(o.field, bitsSet != o.inverted);
  }
  // The position: exact, else centred (the main windows by their switch), else the default.
  const bool main = type == 6 || type == 7;
  const bool centred = main ? (words.switches & 0x0001) != 0 : (words.style & 0x0800) != 0;
  s.set((words.switches & 0x0200) != 0 ? 27 : centred ? 24 : 23, true);
  settleGroups(s);
  return s;
}

OptionStates existingOptions(int type, const StyleWords& words) {
  OptionStates s = resetOptions();
  alwaysSetRows(s, type);
  return readOptions(s, type, words);
}

StyleWords buildWords(int type, const OptionStates& s) {
  StyleWords w;
  if (type < 1 || type > 7) return w;
  const bool wizard = type == 5 && s.on(kWizardField);
  for (const StyleOption& o : kOptions) {
    const char row = rowFor(o, type);
    if (row == '1') addBits(w, o);
    if (row == '2' && o.field > 0 && applies(o, wizard) && s.on(o.field) != o.inverted) addBits(w, o);
  }
  return w;
}

bool offered(int field, int type) {
  for (const StyleOption& o : kOptions)
    if (o.field == field && rowFor(o, type) == '2') return true;
  if (const int* g = groupOf(field))
    if (field == g[0]) return offered(g[1], type) || offered(g[2], type);
  return false;
}

const std::array<int, 30>& optionFields() {
  static const std::array<int, 30> kFields = {9,  10, 11, 12, 13, 15, 16, 17, 18, 19, 23, 24, 27, 32, 33,
                                              34, 35, 36, 37, 38, 39, 40, 49, 52, 53, 54, 55, 56, 57, 65};
  return kFields;
}

}  // namespace qv::dialogs
