// The sheet's loop: the key selectors through the key chooser, the colour and font groups with
// their Select buttons and fields, the colour and font dialogs, and OK, which refuses an Impose
// without a chosen colour or font and fills the change set.
#include "editor/tools/mass_change/items_sheet.h"

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/key_chooser.h"
#include "editor/model/font_choice.h"
#include "editor/tools/panels/QXCHG2.h"
#include "floor/compiled_panel.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/services/service_calls.h"

namespace qv::masschange {
namespace {

namespace P = QXCHG2;
using copybook::Item;

// Event numbers that run() compares with what the sheet returns.
constexpr std::int16_t kSheetOk = 8020, kSheetCancel = 8021;
// chooseColour masks the 0x1 out while the group has no colour yet.
constexpr std::int32_t kColourFlags = 0x1 | 0x2 | 0x100;  // CC_RGBINIT, CC_FULLOPEN, CC_ANYCOLOR
constexpr std::int32_t kFontFlags = 0x1 | 0x40000;       // CF_SCREENFONTS, CF_TTONLY
// chooseColour compares a group's page with these: for a kColourPage group it moves the focus, for
// a kFieldsPage group it leaves the field states alone.
constexpr int kColourPage = 4, kFieldsPage = 5;

// A group of Leave, Remove and Impose radios with its Select button, its colour field and the
// entry of the sheet's colour table that field shows.
struct ColourGroup {
  const Item* leave;
  const Item* remove;
  const Item* impose;
  const Item* button;
  const Item* field;
  // Number of the colour field in the sheet's attribute table, through which the field is hidden
  // or coloured.
  int fieldNumber;
  std::int16_t event;
  // Counted from 1 in the sheet's colour table, so entry 2 is colours[1].
  int entry;
  int page;
  // Member of the change set that fill() writes this group's row to.
  ColourRow ChangeSet::*row;
};
// A group's position here is also its index in SheetState::colours, worked out as &g - kGroups.
// Loops must therefore take the groups by reference, since a copy would give a meaningless index,
// and the two arrays must keep the same length.
const ColourGroup kGroups[] = {
    {&P::XCHG2_FG_L, &P::XCHG2_FG_R, &P::XCHG2_FG_I, &P::QXCHG2_DIS_SEL_FG, &P::XCHG2_FG_COLOUR, 65, 1, 2, kColourPage,
     &ChangeSet::foreground},
    {&P::XCHG2_BG_L, &P::XCHG2_BG_R, &P::XCHG2_BG_I, &P::QXCHG2_DIS_SEL_BG, &P::XCHG2_BG_COLOUR, 64, 2, 3, kColourPage,
     &ChangeSet::background},
    {&P::XCHG2_BASE_L, &P::XCHG2_BASE_R, &P::XCHG2_BASE_I, &P::QXCHG2_DIS_SEL_BASE, &P::XCHG2_BASE_COLOUR, 66, 3, 4,
     kColourPage, &ChangeSet::base},
    {&P::XCHG2_FIELD_BG_L, &P::XCHG2_FIELD_BG_R, &P::XCHG2_FIELD_BG_I, &P::QXCHG2_DIS_SEL_FIELD_BG,
     &P::XCHG2_FIELD_BG_COLOUR, 70, 4, 5, kFieldsPage, &ChangeSet::fieldBackground},
    {&P::XCHG2_FIELD_FG_L, &P::XCHG2_FIELD_FG_R, &P::XCHG2_FIELD_FG_I, &P::QXCHG2_DIS_SEL_FIELD_FG,
     &P::XCHG2_FIELD_FG_COLOUR, 74, 5, 6, kFieldsPage, &ChangeSet::fieldForeground},
};
constexpr int kFontNameField = 78;

// A key row: its selector field, the event it raises and where its key number is kept.
struct KeyRow {
  const Item* field;
  std::int16_t event;
  std::int16_t* number;
};

// In these tables index k means the same row as in the state's key arrays and the event arrays, so
// they have to be changed together.
const Item* const kSearch[4] = {&P::XCHG2_SEARCH_1, &P::XCHG2_SEARCH_2, &P::XCHG2_SEARCH_3, &P::XCHG2_SEARCH_4};
const Item* const kReplace[4] = {&P::XCHG2_REPLACE_1, &P::XCHG2_REPLACE_2, &P::XCHG2_REPLACE_3, &P::XCHG2_REPLACE_4};
const Item* const kOldName[4] = {&P::XCHG2_OLD_NAME_1, &P::XCHG2_OLD_NAME_2, &P::XCHG2_OLD_NAME_3,
                                 &P::XCHG2_OLD_NAME_4};
const Item* const kNewName[4] = {&P::XCHG2_NEW_NAME_1, &P::XCHG2_NEW_NAME_2, &P::XCHG2_NEW_NAME_3,
                                 &P::XCHG2_NEW_NAME_4};
const Item* const kOldKey[4] = {&P::XCHG2_OLD_KEY_1, &P::XCHG2_OLD_KEY_2, &P::XCHG2_OLD_KEY_3, &P::XCHG2_OLD_KEY_4};
const Item* const kNewKey[4] = {&P::XCHG2_NEW_KEY_1, &P::XCHG2_NEW_KEY_2, &P::XCHG2_NEW_KEY_3, &P::XCHG2_NEW_KEY_4};
const Item* const kBlindKey[6] = {&P::XCHG2_BLIND_KEY_1, &P::XCHG2_BLIND_KEY_2, &P::XCHG2_BLIND_KEY_3,
                                  &P::XCHG2_BLIND_KEY_4, &P::XCHG2_BLIND_KEY_5, &P::XCHG2_BLIND_KEY_6};
const Item* const kBlindEvent[6] = {&P::XCHG2_BLIND_EVENT_1, &P::XCHG2_BLIND_EVENT_2, &P::XCHG2_BLIND_EVENT_3,
                                    &P::XCHG2_BLIND_EVENT_4, &P::XCHG2_BLIND_EVENT_5, &P::XCHG2_BLIND_EVENT_6};
constexpr std::int16_t kOldKeyEvent[4] = {6017, 6019, 6020, 6023};
// Not in ascending order: the second row raises 6022 and the third 6021. The position ties an
// event to its row, so sorting the numbers would open the chooser for the wrong key.
constexpr std::int16_t kNewKeyEvent[4] = {6018, 6022, 6021, 6024};
constexpr std::int16_t kBlindEventOf[6] = {6031, 6032, 6033, 6034, 6039, 6041};

// What the sheet keeps between its displays and the mass change's calls.
struct SheetState {
  // Key numbers live here because the sheet's fields show only the key names. chooseKey changes
  // both together.
  std::array<std::int16_t, 4> oldKeys{}, newKeys{};
  std::array<std::int16_t, 6> blindKeys{};
  std::array<ColourRow, 5> colours{};
  std::array<std::int32_t, 16> custom{};
  model::FontEntry font{};
  bool fontChosen = false;
  int clipHeight = 0;
};

// One state for the whole process. Sheet objects last for a single call, so this is what carries
// keys, colours and the font from one opening to the next.
SheetState& state() {
  static SheetState s;
  return s;
}

class Sheet {
 public:
  // Shows the sheet again after each event until OK passes refused() or a cancelling event
  // arrives. The change set is written only by fill(), so leaving without OK keeps `c` as it was,
  // while the sheet's own fields and state() keep what the user entered.
  bool run(ChangeSet& c) {
    bool accepted = false;
    for (bool open = true; open;) {
      for (const ColourGroup& g : kGroups) showGroup(g);
      showFontGroup();
      const std::int16_t event = d_.show(option_);
      option_ = DisplayOption::kDisplay;
      d_.fixed().MESSAGE_DESTINATION = 0;
      if (event == kSheetOk) {
        // A refusal goes back to the top of the loop, which shows the sheet again with the choices
        // still in place.
        if (refused()) continue;
        fill(c);
        accepted = true;
        open = false;
      } else if (event == kSheetCancel || event == 8003 || event == 8010) {
        open = false;
      } else {
        act(event);
      }
    }
    d_.show(DisplayOption::kClose);
    return accepted;
  }

 private:
  unsigned char* attributes(int field) const { return d_.attributes(P::QXCHG2_ATTRIBUTE_TABLE, field); }
  bool on(const Item& item) const { return d_.flag(item) == '1'; }

  // The group's button and colour field follow its Impose radio.
  void showGroup(const ColourGroup& g) const {
    const bool impose = on(*g.impose);
    d_.setFlag(*g.button, impose ? ' ' : 'Y');
    attributes(g.fieldNumber)[attribute::kOption] = impose ? 0 : 'I';
    const ColourRow& row = state().colours[static_cast<std::size_t>(&g - kGroups)];
    // The field shows the entry of the colour table that holds the group's colour.
    if (impose && row.chosen) {
      // The first colour counts from the table's leading value and the second from its start, so
      // one entry needs two numbers: with entry 3 and a leading value of 1 they are 2 and 3.
      // Without a table head the leading value is taken as 0.
      const int lead = view().colorTableHead() != nullptr ? view().colorTableHead()->BG_OFFSET : 0;
      attributes(g.fieldNumber)[1] = static_cast<unsigned char>(g.entry - lead);
      attributes(g.fieldNumber)[2] = static_cast<unsigned char>(g.entry);
    } else {
      attributes(g.fieldNumber)[1] = attributes(g.fieldNumber)[2] = 0;
    }
  }
  void showFontGroup() const {
    const bool impose = on(P::XCHG2_FONT_IMPOSE);
    d_.setFlag(P::QXCHG2_DIS_SEL_FONT, impose ? ' ' : 'Y');
    attributes(kFontNameField)[attribute::kOption] = impose ? 0 : 'I';
  }

  // Built afresh over the sheet's panel-2 area at each call. It holds no copy, so writing through
  // it changes the definition the sheet is displayed from.
  MutableDefinitionView view() const { return MutableDefinitionView(std::span<std::uint8_t>(QXCHG2_P2)); }

  // An event that matches no row, group or button does nothing here, and run() simply shows the
  // sheet again.
  void act(std::int16_t event) {
    for (int k = 0; k < 4; ++k) {
      if (event == kOldKeyEvent[k]) chooseKey(*kOldKey[k], state().oldKeys[static_cast<std::size_t>(k)]);
      if (event == kNewKeyEvent[k]) chooseKey(*kNewKey[k], state().newKeys[static_cast<std::size_t>(k)]);
    }
    for (int k = 0; k < 6; ++k)
      if (event == kBlindEventOf[k]) chooseKey(*kBlindKey[k], state().blindKeys[static_cast<std::size_t>(k)]);
    for (const ColourGroup& g : kGroups)
      if (event == g.event) chooseColour(g);
    if (event == P::QXCHG2_SEL_FONT) chooseFont();
  }

  void chooseKey(const Item& field, std::int16_t& number) const {
    char name[17];
    // Copies 17 raw bytes with no terminator, so each key field must be at least that long and the
    // name has to be written back with its explicit length.
    std::memcpy(name, d_.at(field), sizeof name);
    QXCHGKEY(&number, name);
    d_.put(field, std::string_view(name, sizeof name));
  }

  void chooseColour(const ColourGroup& g) {
    ColourRow& row = state().colours[static_cast<std::size_t>(&g - kGroups)];
    // Packed with red in the lowest byte, as the Windows colour dialog expects: red 255, green
    // 128, blue 0 becomes 255 + 128 * 256 = 33023. The casts below unpack the answer the same way.
    const std::int32_t initial = row.chosen ? row.colour.red | row.colour.green << 8 | row.colour.blue << 16 : 0;
    const wapi::ChosenColour chosen =
        wapi::chooseColour(row.chosen ? kColourFlags : kColourFlags & ~0x1, initial, state().custom);
    if (chosen) {
      row.colour = {static_cast<std::uint8_t>(chosen.colour), static_cast<std::uint8_t>(chosen.colour >> 8),
                    static_cast<std::uint8_t>(chosen.colour >> 16)};
      row.chosen = true;
      auto colours = view().colors();
      // Entries count from 1, hence the - 1 below. If the table is too short, the colour is still
      // kept in the row for the change set and just has no entry to be shown from.
      if (static_cast<std::size_t>(g.entry) <= colours.size()) {
        ColorRgb& e = colours[static_cast<std::size_t>(g.entry) - 1];
        e = {row.colour.red, row.colour.green, row.colour.blue};
      }
      // The runtime makes a table's brushes when it opens the sheet: closed, then shown again.
      d_.show(DisplayOption::kClose);
    }
    // The group's page comes to the front with the focus on its Impose radio.
    if (g.page == kColourPage) {
      // Takes the 'C' status from whichever field has it first, so that only the group's Impose
      // radio carries it at the next display.
      for (int f = 1; f <= 83; ++f)
        if (attributes(f)[attribute::kStatus] == 'C') attributes(f)[attribute::kStatus] = 0;
      attributes(fieldOf(*g.impose))[attribute::kStatus] = 'C';
    }
  }

  // Compares addresses, so the argument must be the P:: item itself and not a copy. Any item other
  // than the two named gives 63, which is meant for the base colour's radio; a new group on the
  // colour page needs its own line here.
  static int fieldOf(const Item& radio) {
    if (&radio == &P::XCHG2_BG_I) return 61;
    if (&radio == &P::XCHG2_FG_I) return 62;
    return 63;
  }

  void chooseFont() {
    SheetState& s = state();
    const std::optional<model::ChosenFont> chosen =
        model::chooseControlFont(kFontFlags, s.fontChosen ? &s.font : nullptr, 0);
    // Cancelling the dialog keeps the earlier font, its name on the sheet and its height.
    if (!chosen) return;
    s.font = chosen->font;
    s.fontChosen = true;
    // Goes into the change set with the font, so both must come from the same choice.
    s.clipHeight = chosen->neededHeight;
    d_.put(P::XCHG2_FONT_NAME, untilNul(s.font.FNT_FACENAME, sizeof s.font.FNT_FACENAME));
  }

  // An Impose without its colour or font is refused, with the page that holds it in front.
  bool refused() {
    for (const ColourGroup& g : kGroups)
      if (on(*g.impose) && !state().colours[static_cast<std::size_t>(&g - kGroups)].chosen) {
        d_.message("Choose a colour with Select for each Impose, or choose Leave.", 10);
        return true;
      }
    if (on(P::XCHG2_FONT_IMPOSE) && !state().fontChosen) {
      d_.message("Choose a font with Select Font, or choose another font option.", 10);
      return true;
    }
    return false;
  }

  ColourChoice choiceOf(const ColourGroup& g) const {
    // Impose is tested before Remove, and with neither set the answer is Leave.
    return on(*g.impose) ? ColourChoice::kImpose : on(*g.remove) ? ColourChoice::kRemove : ColourChoice::kLeave;
  }
  ThreeState three(const Item& item) const {
    const char c = d_.flag(item);
    // A flag with another value, such as a blank, counts as '0', no change.
    return c == '1' || c == '2' ? c : '0';
  }

  // Assigns every member of the change set, so nothing from an earlier OK survives in it.
  void fill(ChangeSet& c) const {
    SheetState& s = state();
    for (std::size_t k = 0; k < 4; ++k) {
      // The texts are taken without trimming, unlike the names on the next line, because blanks
      // can be part of what is searched for or put in.
      c.strings[k] = {d_.bytes(*kSearch[k]), d_.bytes(*kReplace[k])};
      c.names[k] = {std::string(trimmed(d_.bytes(*kOldName[k]))), std::string(trimmed(d_.bytes(*kNewName[k])))};
      c.keys[k] = {s.oldKeys[k], s.newKeys[k]};
    }
    for (std::size_t k = 0; k < 6; ++k) {
      int event = 0;
      // Skips whatever is not a digit, so " 25" gives 0 * 10 + 2 = 2, then 2 * 10 + 5 = 25. A
      // field without digits gives 0, which makes the row do nothing.
      for (char ch : d_.bytes(*kBlindEvent[k]))
        if (ch >= '0' && ch <= '9') event = event * 10 + (ch - '0');
      c.blind[k] = {s.blindKeys[k], d_.bytes(*kBlindKey[k]), event};
    }
    for (const ColourGroup& g : kGroups) {
      // Works on a copy: the choice is read from the radios at OK and is not stored in the state.
      // The colour goes along even for Leave or Remove.
      ColourRow row = s.colours[static_cast<std::size_t>(&g - kGroups)];
      row.choice = choiceOf(g);
      c.*(g.row) = row;
    }
    c.nameFilter = std::string(trimmed(d_.bytes(P::XCHG2_NAME_FILTER)));
    // Filled by position, so the items must stay in the order FieldKinds declares its members. The
    // same holds for FieldProperties below.
    c.kinds = {on(P::XCHG2_KIND_REGULAR), on(P::XCHG2_KIND_VALIDATED), on(P::XCHG2_KIND_COMBO),
               on(P::XCHG2_KIND_RADIO),   on(P::XCHG2_KIND_IMAGE),     on(P::XCHG2_KIND_LIST),
               on(P::XCHG2_KIND_CHECK),   on(P::XCHG2_KIND_MULTI),     on(P::XCHG2_KIND_ANY),
               on(P::XCHG2_KIND_STATIC),  on(P::XCHG2_KIND_LINES)};
    c.outputOnly = three(P::XCHG2_OUTPUT_ONLY);
    c.properties = {three(P::XCHG2_SUNKEN),      three(P::XCHG2_BORDER),   three(P::XCHG2_STATIC_LOOK),
                    three(P::XCHG2_OVERTYPE),    three(P::XCHG2_AUTO_SELECT), three(P::XCHG2_TAB_STOP),
                    three(P::XCHG2_AUTOSKIP),    three(P::XCHG2_BEEP)};
    c.font = on(P::XCHG2_FONT_IMPOSE)    ? FontChoice::kImpose
             : on(P::XCHG2_FONT_DEFAULT) ? FontChoice::kDefault
                                         : FontChoice::kKeep;
    c.chosenFont = s.font;
    c.fontChosen = s.fontChosen;
    c.clipHeight = s.clipHeight;
    c.preserveStyle = on(P::XCHG2_PRESERVE_STYLE);
    c.noClipWarning = on(P::XCHG2_NO_CLIP_WARNING);
  }

  const CompiledPanel d_{P::kAreas};
  std::int16_t option_ = DisplayOption::kDisplay;
};

}  // namespace

// Works on the panel's areas and the shared state directly, without displaying the sheet, so it
// can run before the first runItemsSheet().
void resetItemsSheet(ChangeSet& changes) {
  const CompiledPanel d(P::kAreas);
  for (const ColourGroup& g : kGroups) {
    // Sets all three radios, so that exactly one of the group is on whatever the last session
    // left.
    d.setFlag(*g.leave, '1');
    d.setFlag(*g.remove, '0');
    d.setFlag(*g.impose, '0');
    d.setFlag(*g.button, 'Y');
    d.attributes(P::QXCHG2_ATTRIBUTE_TABLE, g.fieldNumber)[attribute::kOption] = 'I';
  }
  d.setFlag(P::XCHG2_FONT_KEEP, '1');
  d.setFlag(P::XCHG2_FONT_DEFAULT, '0');
  d.setFlag(P::XCHG2_FONT_IMPOSE, '0');
  d.setFlag(P::XCHG2_NO_CLIP_WARNING, '0');
  d.put(P::XCHG2_FONT_NAME, "");
  d.setFlag(P::QXCHG2_DIS_SEL_FONT, 'Y');
  d.attributes(P::QXCHG2_ATTRIBUTE_TABLE, kFontNameField)[attribute::kOption] = 'I';
  // The key rows start unused: number and name alike, so that the name never shows a key the row
  // does not hold.
  SheetState& s = state();
  s.oldKeys = {};
  s.newKeys = {};
  for (int k = 0; k < 4; ++k) {
    d.put(*kOldKey[k], "unused");
    d.put(*kNewKey[k], "unused");
  }
  // Clears the chosen marks too, so each Impose needs a new pick before OK accepts it.
  s.colours = {};
  auto colours = MutableDefinitionView(std::span<std::uint8_t>(QXCHG2_P2)).colors();
  // Every entry goes back to white, including any that no group uses.
  for (ColorRgb& e : colours) e = {255, 255, 255};
  changes.strings = {};
}

// Each call makes a new Sheet, but the entries reappear because they are held in the panel's
// fields and in state().
bool runItemsSheet(ChangeSet& changes) { return Sheet().run(changes); }

}  // namespace qv::masschange
