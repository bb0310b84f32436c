// The option table of the profile dialog's appearance page, one row per option, and the bits a
// type has without any option.
#include "editor/dialogs/appearance_options.h"

namespace qv::dialogs {
namespace {

enum class Word { None, Style, Extended, Behaviour };

constexpr std::uint32_t kCaption = 0xC00000;  // WS_CAPTION
constexpr std::uint32_t kVisible = 0x10000000;

struct OptionRow {
  Word word;
  std::uint32_t bits;
  const char* offers;  // by type, FULL-SCREEN to MAIN-MDI: '0' none, '1' always on, '2' choice
  bool anyBit;         // shown checked when any of its bits is set, else when all are
};

// The title-bar buttons are radio buttons: "No buttons" is the one chosen when neither of the
// others is, and is offered wherever one of them is.
constexpr OptionRow kOptions[kOptionCount] = {
    {Word::Style, kCaption, "0210011", false},     // No title bar: checked when the bits are clear
    {Word::Style, 0x30000, "0210011", true},       // WS_MINIMIZEBOX, WS_MAXIMIZEBOX
    {Word::Extended, 0x400, "0220012", false},     // WS_EX_CONTEXTHELP
    {Word::None, 0, nullptr, false},               // No buttons on title bar
    {Word::Style, 0x80000, "0220011", false},      // WS_SYSMENU
    {Word::Style, 0x40000, "0220011", false},      // WS_THICKFRAME
    {Word::Extended, 0x8, "1221000", false},       // WS_EX_TOPMOST
    {Word::Extended, 0x10, "2220022", false},      // WS_EX_ACCEPTFILES
    {Word::Extended, 0x20, "0220000", false},      // WS_EX_TRANSPARENT
    {Word::Extended, 0x100, "0220000", false},     // WS_EX_WINDOWEDGE
    {Word::Extended, 0x200, "1220000", false},     // WS_EX_CLIENTEDGE
    {Word::Extended, 0x20000, "0220000", false},   // WS_EX_STATICEDGE
    {Word::Behaviour, 0x20, "2222222", false},     // saved state
    {Word::Behaviour, 0x40, "0200000", false},     // not captive in the main window
    {Word::Behaviour, 0x80, "0200000", false},     // modal
};

// The bits a type always has, in its three words.
struct FixedBits {
  std::uint32_t style, extended, behaviour;
};
constexpr FixedBits kFixed[kPanelTypeCount] = {
    {kVisible | 0x800000, 0, 0},  // FULL-SCREEN: WS_BORDER
    {kVisible, 0x1, 0},           // POPUP-WINDOW: WS_EX_DLGMODALFRAME
    {kVisible, 0x40, 0},          // MDI-SCREEN: WS_EX_MDICHILD
    {kVisible, 0, 0x200},         // EMBEDED-WINDOW
    {0x400, 0, 0},                // PROPERTY-SHEET
    {kVisible, 0, 0},             // MAIN
    {kVisible, 0, 0},             // MAIN-MDI
};

std::uint32_t* wordOf(PanelTypeDefaults& w, Word word) {
  switch (word) {
    case Word::Style:
      return &w.WINDOW_STYLE;
    case Word::Extended:
      return &w.EXTENDED_STYLE;
    case Word::Behaviour:
      return &w.BEHAVIOUR_FLAGS;
    case Word::None:
      break;
  }
  return nullptr;
}

bool validType(int panelType) { return panelType >= 1 && panelType <= kPanelTypeCount; }

bool bitsShown(const OptionRow& row, std::uint32_t word) {
  const std::uint32_t set = word & row.bits;
  return row.anyBit ? set != 0 : set == row.bits;
}

}  // namespace

Offer offerOf(Option option, int panelType) {
  if (!validType(panelType) || option < 0 || option >= kOptionCount) return Offer::None;
  if (option == kNoButtons) {
    const Offer a = offerOf(kMaximizeMinimize, panelType), b = offerOf(kContextHelp, panelType);
    return a == Offer::Choice || b == Offer::Choice ? Offer::Choice : Offer::None;
  }
  switch (kOptions[option].offers[panelType - 1]) {
    case '1':
      return Offer::FixedOn;
    case '2':
      return Offer::Choice;
    default:
      return Offer::None;
  }
}

OptionStates showType(const PanelTypeDefaults& words, int panelType) {
  OptionStates states{};
  PanelTypeDefaults w = words;
  for (int o = 0; o < kOptionCount; ++o) {
    const auto option = static_cast<Option>(o);
    const OptionRow& row = kOptions[o];
    const Offer offer = offerOf(option, panelType);
    if (offer == Offer::None || row.word == Word::None) continue;
    // An option always on shows its bits set: for "No title bar" that is a title bar.
    const bool set = offer == Offer::FixedOn || bitsShown(row, *wordOf(w, row.word));
    states[o].checked = option == kNoTitleBar ? !set : set;
    states[o].enabled = offer == Offer::Choice;
  }
  if (offerOf(kNoButtons, panelType) == Offer::Choice) {
    states[kNoButtons].enabled = true;
    states[kNoButtons].checked = !states[kMaximizeMinimize].checked && !states[kContextHelp].checked;
    if (states[kMaximizeMinimize].checked) states[kContextHelp].checked = false;
  }
  if (states[kNoTitleBar].checked) {
    for (const Option o : {kSystemMenu, kMaximizeMinimize, kContextHelp, kNoButtons}) states[o] = {};
  }
  return states;
}

void saveType(PanelTypeDefaults& words, int panelType, const OptionStates& states) {
  if (!validType(panelType)) return;
  const FixedBits& fixed = kFixed[panelType - 1];
  words.WINDOW_STYLE = fixed.style;
  words.EXTENDED_STYLE = fixed.extended;
  words.BEHAVIOUR_FLAGS = fixed.behaviour;
  for (int o = 0; o < kOptionCount; ++o) {
    const auto option = static_cast<Option>(o);
    const OptionRow& row = kOptions[o];
    if (row.word == Word::None) continue;
    const Offer offer = offerOf(option, panelType);
    const bool wanted = option == kNoTitleBar ? !states[o].checked : states[o].checked;
    if (offer == Offer::FixedOn || (offer == Offer::Choice && wanted)) *wordOf(words, row.word) |= row.bits;
  }
}

}  // namespace qv::dialogs
