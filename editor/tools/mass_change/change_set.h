// The changes one mass change run applies to every panel it loads: the text, 88-name, key and
// blind-menu tables the items sheet's OK fills, and the colour, field property and font choices.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "editor/model/control_records.h"

namespace qv::masschange {

struct Rgb {
  std::uint8_t red = 1, green = 1, blue = 1;  // 1, 1, 1: no colour
  bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb kNoColour{};

struct StringPair {
  std::string search, replacement;  // blank search: the pair does nothing
};
struct NamePair {
  std::string from, to;  // 88-names, compared over 30 characters
};
struct KeyPair {
  std::int16_t from = 0, to = 0;  // key numbers; to 0 removes the key
};
struct BlindEntry {
  std::int16_t key = 0;  // 0: the row does nothing
  std::string keyName;
  int event = 0;  // 0 to 999; 0: the row does nothing
};

enum class ColourChoice : char { kLeave, kRemove, kImpose };
enum class FontChoice : char { kKeep, kDefault, kImpose };

// A three-state box of the field property page: '0' unchecked (no change), '1' checked (set),
// '2' greyed (clear).
using ThreeState = char;

struct ColourRow {
  ColourChoice choice = ColourChoice::kLeave;
  Rgb colour;
  bool chosen = false;  // a colour was picked in the colour dialog
};

// Which controls the field property page changes.
struct FieldKinds {
  bool regular = false, validated = false, combo = false, radio = false, images = false, list = false,
       check = false, multiLine = false, any = false, statics = false, lines = false;
  bool anyChecked() const {
    return regular || validated || combo || radio || images || list || check || multiLine || any || statics || lines;
  }
};

struct FieldProperties {
  ThreeState sunken = '0', border = '0', staticLook = '0', overtype = '0', autoSelect = '0', tabStop = '0',
             autoskip = '0', beep = '0';
};

struct ChangeSet {
  std::array<StringPair, 4> strings;
  std::array<NamePair, 4> names;
  std::array<KeyPair, 4> keys;
  std::array<BlindEntry, 6> blind;
  // The colour page: every control and the panel's base colour.
  ColourRow background, foreground, base;
  // The field property page.
  std::string nameFilter;  // up to its first space; blank: any name
  FieldKinds kinds;
  ThreeState outputOnly = '0';  // '1' leaves output-only controls out, '2' takes only them
  FieldProperties properties;
  FontChoice font = FontChoice::kKeep;
  model::FontEntry chosenFont{};  // its first 48 bytes count
  bool fontChosen = false;
  int clipHeight = 0;  // the chosen font's height in dialog units
  bool preserveStyle = false;
  bool noClipWarning = false;
  ColourRow fieldBackground, fieldForeground;
};

}  // namespace qv::masschange
