// The data lines of a copybook: a program's source is refused, the level-01 lines begin the four
// areas, each item's first line says what its VALUE goes to, and the value, gathered over as many
// lines as it takes, is delivered there. The items of panel-1 are taken here.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/model/reader/load_run.h"

namespace qv::reader {
namespace {

using namespace qv::model;
using copybook::Figurative;
using copybook::isWord;
using Kind = copybook::ItemValue::Kind;

constexpr std::size_t kEventNameWidth = 21;
constexpr std::size_t kLanguageNameWidth = 20;
constexpr std::size_t kFoundNameWidth = 10;

// Case is ignored but length is not: trailing blanks make two texts differ, which is why areaLine
// trims the panel name before comparing.
bool sameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

bool startsWith(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && sameText(text.substr(0, start.size()), start);
}

bool allDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The area digit 1 to 4 that ends a name ("PANEL-1" or "PANEL-1."), 0 when there is none.
int areaSuffix(std::string_view name) {
  name = copybook::withoutPeriod(name);
  if (name.size() < 3 || name[name.size() - 2] != '-') return 0;
  const char d = name.back();
  return d >= '1' && d <= '4' ? d - '0' : 0;
}

// An id outside these ranges is dropped by takeEventName. Between 1001 and 1999 the name counts
// too: 1005 is refused for a name ending in "-H", while 5 is taken whatever the name.
bool eventIdTaken(int id, std::string_view name) {
  const bool fieldExit = name.size() >= 2 && name.substr(name.size() - 2) == "-H";
  return (id >= 1 && id <= 999) || (id >= 1001 && id <= 1999 && !fieldExit) || (id >= 2001 && id <= 2999) ||
         (id >= 7001 && id <= 7999) || (id >= 9020 && id <= 9024);
}

// The bytes a figurative constant stands for, `length` of them.
std::string figurativeBytes(Figurative f, std::size_t length) {
  // A constant without a case of its own comes out as blanks.
  switch (f) {
    case Figurative::Zero:
      return std::string(length, '0');
    case Figurative::LowValue:
    case Figurative::LowValues:
      return std::string(length, '\0');
    case Figurative::HighValues:
      return std::string(length, '\xFF');
    case Figurative::Quote:
      return std::string(length, '"');
    default:
      return std::string(length, ' ');
  }
}

}  // namespace

// A closing period is dropped whether or not the prefix is there. A name that is nothing but the
// prefix does not count as prefixed, so the rest is never empty when `had` is set to true.
std::string_view LoadRun::unprefixed(std::string_view name, bool* had) const {
  name = copybook::withoutPeriod(name);
  const bool prefixed = name.size() > prefix_.size() && startsWith(name, prefix_);
  if (had != nullptr) *had = prefixed;
  return prefixed ? name.substr(prefix_.size()) : name;
}

// A value still open from earlier lines takes its tokens first; what is left of the line is then
// read as a new item. A rest that does not start with a level number is ignored.
void LoadRun::dataLine(const copybook::CopybookLine& line) {
  copybook::tokensOf(line, tokens_);
  std::size_t i = 0;
  if (value_.collecting()) {
    i = value_.take(line, tokens_, 0);
    if (!value_.collecting()) deliver();
  }
  if (i >= tokens_.size()) return;
  // The search begins after the tokens the open value took, and comes before the level test, which
  // would pass over a division header as a line without a level.
  for (std::size_t k = i; k + 1 < tokens_.size(); ++k) {
    const std::string& t = tokens_[k].text;
    if ((t == "IDENTIFICATION" || t == "DATA" || t == "PROCEDURE") &&
        (tokens_[k + 1].text == "DIVISION" || tokens_[k + 1].text == "DIVISION.")) {
      r.file.PFB_LOAD_STATUS = kLoadNotAPanel;
      ended_ = true;
      return;
    }
  }
  if (!copybook::levelOf(tokens_[i].text)) return;
  // The previous item must be closed before this one is looked at: delivery relies on target_,
  // itemName_ and pictureLength_, which panel1Item sets anew.
  endItem();
  const ItemLine item = itemLine(i);
  if (item.level == 1) {
    areaLine(item, i);
    return;
  }
  switch (area_) {
    case 1:
      panel1Item(item);
      break;
    case 2:
      // Names do not matter in panel-2: the value of every item below its level 01 goes to the
      // image.
      target_ = Target::Image;
      break;
    case 3:
      // An item of area 3 or 4 means that panel-2 is over, so the image is completed before the
      // item is read. areaLine makes the same call, and so does each further item, so
      // completeImage has to bear being repeated. ended_ is tested again after it.
      completeImage();
      if (!ended_) panel3Item(item);
      break;
    case 4:
      completeImage();
      if (!ended_) panel4Item(item);
      break;
    default:
      break;
  }
  if (!ended_) startValue(line, item);
}

ItemLine LoadRun::itemLine(std::size_t i) const {
  ItemLine item;
  item.level = *copybook::levelOf(tokens_[i].text);
  if (i + 1 < tokens_.size()) item.name = tokens_[i + 1].text;
  if (i + 2 < tokens_.size()) item.third = tokens_[i + 2].text;
  // startValue uses this to tell an item that is finished without a VALUE from one whose VALUE may
  // still follow on a later line.
  item.ended = tokens_.back().text.back() == '.';
  // The search starts behind the name, so an item that is itself called VALUE or PIC is not
  // mistaken for a clause.
  for (std::size_t k = i + 2; k < tokens_.size(); ++k) {
    const std::string& t = tokens_[k].text;
    if ((isWord(t, "PIC") || isWord(t, "PICTURE")) && item.picture.empty() && k + 1 < tokens_.size()) {
      const std::string& picture = tokens_[k + 1].text;
      item.picture = copybook::withoutPeriod(picture);
      item.pictureClosed = picture.back() == '.';
      item.after = k + 2;
      ++k;
    } else if (isWord(t, "VALUE") && item.valueAt == 0) {
      // 0 can stand for "no VALUE" because a real position is at least 3, behind level, name and
      // keyword. It is one past the last token when VALUE ends the line.
      item.valueAt = k + 1;
      break;
    }
  }
  return item;
}

// An area is recognised in two ways: the load prefix followed by a single digit 1 to 4, or any
// name that ends in a hyphen and such a digit. Only the second form has its name compared with the
// panel's.
void LoadRun::areaLine(const ItemLine& item, std::size_t i) {
  const std::string_view name = item.name;
  int area = 0;
  bool prefixed = false;
  const std::string_view rest = unprefixed(name, &prefixed);
  if (prefixed && rest.size() == 1 && rest[0] >= '1' && rest[0] <= '4') {
    area = rest[0] - '0';
  } else if (const int suffix = areaSuffix(name); suffix != 0) {
    // CUSTOMER-FORM-3 loses its last two characters and is cut to ten, so CUSTOMER-F is what gets
    // compared. nameCheck is called only if that matches neither the panel name nor headerName_.
    const std::string_view base = copybook::withoutPeriod(name).substr(0, copybook::withoutPeriod(name).size() - 2);
    const std::string_view found = base.substr(0, std::min(base.size(), kFoundNameWidth));
    if (!sameText(found, trimmed(r.header.PHR_PANEL_NAME)) && !sameText(found, headerName_)) nameCheck(found);
    area = suffix;
  } else {
    repair({"An unrecognised \"01\" level found in copybook:", copybook::withoutPeriod(name)});
    // With area 0 the items that follow get no target, so their values are gathered but stored
    // nowhere until the next recognised level 01.
    area_ = 0;
    return;
  }
  areas_[static_cast<std::size_t>(area)] = true;
  area_ = area;
  // A group left open in the previous area must not claim the first items of this one.
  group_ = Group::None;
  if (area == 1)
    for (std::size_t k = i + 2; k < tokens_.size(); ++k) {
      // Comparing only the start lets "EXTERNAL." with its period match as well.
      if (startsWith(tokens_[k].text, "EXTERNAL")) r.file.PFB_EXTERNAL = 'E';
      if (startsWith(tokens_[k].text, "GLOBAL")) r.file.PFB_GLOBAL = 'G';
    }
  if (area >= 3) completeImage();
}

// group_ carries over from item to item. A level number above 10 makes the item a member of the
// open group, handled in the switch and done with there; 10 or less makes it a new item, which is
// then compared with the names below.
void LoadRun::panel1Item(const ItemLine& item) {
  bool prefixed = false;
  const std::string_view name = unprefixed(item.name, &prefixed);
  itemName_ = std::string(name.substr(0, std::min(name.size(), kEventNameWidth)));
  const bool groupLevel = item.level <= 10;
  switch (group_) {
    case Group::NamedColors:
      if (!groupLevel) {
        // The name kept in itemName_ becomes the color's name when takeNamedColor receives the
        // value.
        if (item.level == 15 && name != "RESTORE-DEFAULT-COLOR") target_ = Target::NamedColor;
        return;
      }
      group_ = Group::None;
      break;
    case Group::Strings:
      if (!groupLevel) {
        target_ = Target::StringText;
        pictureLength_ = copybook::pictureLength(item.picture);
        return;
      }
      // A further STRINGS- item leaves the group open and is counted below as the next language.
      if (!startsWith(name, "STRINGS-")) group_ = Group::None;
      break;
    case Group::EventIds:
      if (!groupLevel) {
        // A condition name without the load prefix is passed over; for the others the value is the
        // event id.
        if (item.level == 88 && prefixed) target_ = Target::EventName;
        return;
      }
      group_ = Group::None;
      break;
    case Group::None:
      break;
  }
  struct Named {
    std::string_view name;
    Target target;
  };
  static constexpr Named kItems[] = {
      {"X-POSITION", Target::XPosition},     {"Y-POSITION", Target::YPosition},
      {"WIDTH", Target::Width},              {"HEIGHT", Target::Height},
      {"TIMEOUT-TYPE", Target::TimeoutType}, {"TIMEOUT-SECONDS", Target::TimeoutSeconds},
  };
  for (const Named& n : kItems)
    if (name == n.name) target_ = n.target;
  if (name == "EVENT-ID") group_ = Group::EventIds;
  if (name == "NAMED-COLORS") group_ = Group::NamedColors;
  if (startsWith(name, "STRINGS-")) {
    group_ = Group::Strings;
    // Counting goes on past kLanguageLimit, but neither a name nor the header's count is written
    // for the groups beyond it. Their texts still go to the pool.
    ++stringGroups_;
    if (stringGroups_ <= kLanguageLimit) {
      // The 8 is the length of "STRINGS-", so STRINGS-GERMAN gives GERMAN. Without a period find
      // returns npos, and npos less 8 is still more than the rest, which is then taken whole.
      const std::string_view language = name.substr(8, name.find('.', 8) - 8);
      setText(r.header.LANGUAGE_NAMES[stringGroups_ - 1], language.substr(0, std::min(language.size(), kLanguageNameWidth)));
      r.header.P2_LANGUAGE_COUNT = static_cast<std::int16_t>(stringGroups_);
    }
  }
}

// With VALUE on this line the literal is taken at once and may stay open for the next line.
// Without it, an item not yet closed by a period waits for the word, and a closed one expects
// nothing.
void LoadRun::startValue(const copybook::CopybookLine& line, const ItemLine& item) {
  if (item.valueAt != 0) {
    value_.expectValue();
    value_.take(line, tokens_, item.valueAt);
    if (!value_.collecting()) deliver();
  } else if (!item.ended) {
    value_.expectWord();
  }
}

// finish() comes before deliver(), which stores most values only when they are complete. If the
// value was already delivered, target_ is None by now and it is not stored a second time.
void LoadRun::endItem() {
  if (value_.collecting()) value_.finish();
  deliver();
  value_.reset();
}

void LoadRun::deliver() {
  const Target target = target_;
  // Cleared before anything is stored, so that each target receives at most one value.
  target_ = Target::None;
  if (value_.strangeDigits() > 0)
    repair({"A hexadecimal value held characters other than 0-9, A-F;",
            "each was taken as 0 in the item of line " + std::to_string(line_.number)});
  // String and list items take their PICTURE's room whether or not they have a value.
  if (target == Target::StringText) return takeStringText();
  if (target == Target::ListData) return takeListData();
  if (!value_.complete()) return;
  switch (target) {
    case Target::XPosition:
      return takeNumber(r.header.PHR_X_POSITION);
    case Target::YPosition:
      return takeNumber(r.header.PHR_Y_POSITION);
    case Target::Width:
      return takeNumber(r.header.P2_MAX_WIDTH);
    case Target::Height:
      return takeNumber(r.header.P2_MAX_HEIGHT);
    case Target::TimeoutType: {
      const std::string_view text = value_.kind() == Kind::Number ? value_.word() : std::string_view(value_.bytes());
      // Only the first character counts; a figurative constant or an empty text gives a NUL. A
      // number has its text in word(), not in bytes().
      r.header.TIMEOUT_TYPE = value_.kind() == Kind::Figurative || text.empty() ? '\0' : text[0];
      return;
    }
    case Target::TimeoutSeconds:
      // The sign is dropped and the last five digits are kept: -123456 becomes 23456.
      if (const auto n = copybook::numberOf(value_.word()); value_.kind() == Kind::Number && n)
        setDigits(r.header.TIMEOUT_SECONDS, (*n < 0 ? -*n : *n) % 100000);
      return;
    case Target::EventName:
      return takeEventName();
    case Target::NamedColor:
      return takeNamedColor();
    case Target::Image:
      return takeImageBytes();
    case Target::FieldValue:
      return takeFieldValue();
    case Target::CompanyKey:
      return takeMainKey(r.header.PHR_COMPANY_KEY, sizeof r.header.PHR_COMPANY_KEY);
    case Target::ApplicationKey:
      return takeMainKey(r.header.PHR_APPLICATION_KEY, sizeof r.header.PHR_APPLICATION_KEY);
    case Target::HelpStyle:
      return takeMainKey(r.header.PHR_HELP_STYLE, sizeof r.header.PHR_HELP_STYLE);
    case Target::HelpLocation:
      return takeMainKey(r.header.PHR_HELP_LOCATION, sizeof r.header.PHR_HELP_LOCATION);
    default:
      return;
  }
}

// A value that is not a number, or a word numberOf cannot read, leaves the field as it was.
void LoadRun::takeNumber(std::int32_t& field) {
  if (value_.kind() != Kind::Number) return;
  if (const auto n = copybook::numberOf(value_.word())) field = static_cast<std::int32_t>(*n);
}

void LoadRun::takeEventName() {
  const std::string_view word = value_.word();
  // At most four digits means the id is no more than 9999 and fits its 16-bit field; a sign fails
  // the digit test.
  if (value_.kind() != Kind::Number || word.size() > 4 || !allDigits(word)) return;
  const int id = static_cast<int>(*copybook::numberOf(word));
  if (!eventIdTaken(id, itemName_)) return;
  EventName e{itemName_, static_cast<std::int16_t>(id), false};
  // Once the list is full, each further event replaces the last entry, so the size never passes
  // the limit.
  if (static_cast<int>(events_.size()) < kEventNameLimit)
    events_.push_back(std::move(e));
  else
    events_.back() = std::move(e);
}

void LoadRun::takeNamedColor() {
  const std::string& b = value_.bytes();
  // Exactly two bytes are needed, foreground then background: X'0F01' gives 15 and 1.
  if (value_.kind() != Kind::Hex || b.size() != 2) return;
  // At least one slot is assumed even for a count of 0 or less, which keeps the index below from
  // going negative.
  const int slots = std::clamp<int>(r.colors.COUNT, 1, kNamedColorLimit);
  NamedColorEntry& e = r.colors.ENTRIES[std::min(namedColor_, slots - 1)];
  setText(e.NAME, itemName_);
  e.FOREGROUND_VALUE = static_cast<std::uint8_t>(b[0]);
  e.BACKGROUND_VALUE = static_cast<std::uint8_t>(b[1]);
  // The position stops at the last slot: with three slots a fourth color overwrites the third.
  if (namedColor_ + 1 < slots) ++namedColor_;
}

// A string item takes its PICTURE's length in the pool: a shorter value is filled with blanks.
void LoadRun::takeStringText() {
  std::string text;
  if (value_.complete()) {
    switch (value_.kind()) {
      case Kind::Text:
      case Kind::Hex:
        text = value_.bytes();
        break;
      case Kind::Figurative:
        // The constant is repeated over the whole PICTURE, so ZERO in an item of 5 characters
        // gives 00000.
        text = figurativeBytes(copybook::figurativeOf(value_.word()), static_cast<std::size_t>(pictureLength_));
        break;
      default:
        text = value_.word();
        break;
    }
  }
  // This also cuts: with a PICTURE of 10, a text of 12 bytes loses two, and an item without a
  // value becomes ten blanks. With length 0 the text keeps its own size.
  if (pictureLength_ > 0) text.resize(static_cast<std::size_t>(pictureLength_), ' ');
  // The position runs on past a full pool, so that what follows is still counted where it stands.
  if (!putBounded(r.pool.TEXT, kStringPoolSize, poolAt_, text) && !poolFull_) {
    repair({"Strings of panel-1 exceed the text pool of 32767 bytes;", "the rest was dropped."});
    poolFull_ = true;
  }
  poolAt_ += static_cast<std::int64_t>(text.size());
}

// `at` counts from 1 and must not be less. With a size of 32767 and `at` 32760 there is room for 8
// bytes, so a text of 10 has its first 8 stored and the result is false. Past the end the room is
// 0 and nothing is written.
bool LoadRun::putBounded(void* area, std::int64_t size, std::int64_t at, std::string_view bytes) {
  const std::int64_t room = std::max<std::int64_t>(size - (at - 1), 0);
  const std::size_t n = std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(room));
  if (n > 0) std::memcpy(static_cast<char*>(area) + (at - 1), bytes.data(), n);
  return n == bytes.size();
}

void LoadRun::takeImageBytes() {
  if (value_.kind() != Kind::Hex) return;
  std::string_view bytes = value_.bytes();
  // The buffer is never filled beyond its size, so this cannot wrap below zero. Once it is full
  // the room is 0 and later bytes are cut to nothing, with imageFull_ holding the repair note to
  // one.
  const std::size_t room = kImageBufferSize - image_.size();
  if (bytes.size() > room) {
    if (!imageFull_) repair({"The panel-2 area exceeds the image buffer of 98304 bytes;", "the rest was dropped."});
    imageFull_ = true;
    bytes = bytes.substr(0, room);
  }
  image_.insert(image_.end(), bytes.begin(), bytes.end());
}

// Only a text or a figurative constant is stored; a hexadecimal or numeric value leaves the key as
// it was.
void LoadRun::takeMainKey(char* field, std::size_t width) {
  constexpr std::size_t kLongestKey = 160;
  std::string text;
  if (value_.kind() == Kind::Text) {
    text = value_.bytes().substr(0, kLongestKey);
    // The field's address tells which key this is: for the help style alone, a text beginning with
    // SPA in either case is taken as empty.
    if (field == r.header.PHR_HELP_STYLE && startsWith(text, "SPA")) text.clear();
  } else if (value_.kind() == Kind::Figurative) {
    const Figurative f = copybook::figurativeOf(value_.word());
    // A figurative constant is spread over the full width of the field, so ZERO fills it with '0'
    // characters.
    text = figurativeBytes(f == Figurative::LowValues ? Figurative::LowValue : f, width);
  } else {
    return;
  }
  setText(std::span<char>(field, width), text);
}

}  // namespace qv::reader
