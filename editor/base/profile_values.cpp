// Building and storing the values of the profile file, one function per kind of key. The reader
// works on the value followed by spaces, so that the rules about runs of spaces find the end of
// a value of any length, up to 250 characters included.
#include "editor/base/profile_values.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/display_number.h"
#include "common/fixed_text.h"

namespace qv::profile {
namespace {

using PathField = char[kPathWidth];

// A Directory key's index picks its field here, for writing and for reading, so the order must
// match the indexes in the key table; only 0 to 3 are valid.
constexpr PathField ApplicationProfile::*kDirectories[] = {
    &ApplicationProfile::PANEL_SOURCE_DIRECTORY,
    &ApplicationProfile::PANEL_BACKUP_DIRECTORY,
    &ApplicationProfile::GENERATED_PROGRAMS_DIRECTORY,
    &ApplicationProfile::CONVERTER_DIRECTORY,
};

// Picked by the index of an OptionFlag key, 0 or 1, with no range check.
constexpr char ApplicationProfile::*kOptionFlags[] = {
    &ApplicationProfile::SUPPRESS_SPLASH,
    &ApplicationProfile::SPARE_EDITOR_OPTION,
};

// A template so that one switch serves both directions: a const record gives the writer a const
// reference, and a mutable one gives storeValue a reference it can assign through.
template <class Profile>
auto& optionCharacter(Profile& p, int index) {
  switch (index) {
    case 0:
      return p.SNAP;
    case 1:
      return p.AUTO_GROUP;
    case 2:
      return p.SHOW_VALUES;
    case 3:
      return p.PREVENT_UPDATE_CHECK;
    default:
      // Indexes from 4 on continue in the spare array: 4 is its element 0, 5 its element 1.
      return p.FUTURE_OPTIONS[index - 4];
  }
}

// The text before the first occurrence of `run`, or all of it.
std::string_view before(std::string_view text, std::string_view run) {
  return text.substr(0, std::min(text.find(run), text.size()));
}

std::string_view withoutSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// ---- Writing

std::string_view pathText(const PathField& field) {
  // The field holds up to 255 characters, but only 250 are written, because the reader takes no
  // more than that from a value.
  return untilNul(field, kPathWidth).substr(0, kValueWidth);
}

std::string flagText(char flag) {
  // The empty text makes the writer leave the key out, so at the next read the flag keeps its
  // default.
  return flag == '1' ? "ON" : "";
}

// Each cell as width "," usage ",".
std::string cellsText(const ProfileStatusBarCell (&cells)[kStatusBarCells]) {
  std::string text;
  // Every cell ends with a comma, the last one too: panelTypeText puts its flags straight behind
  // it, while defaultTypeText has to take it off.
  for (const ProfileStatusBarCell& cell : cells)
    text += zeroPadded(cell.WIDTH, 3) + "," + zeroPadded(cell.USAGE, 2) + ",";
  return text;
}

std::string defaultTypeText(const ApplicationProfile& p) {
  // The order of the parts is fixed by storeDefaultType: type is piece 0, width 1, height 2, and
  // the cells start at piece 3. The "x" counts as a delimiter like the commas.
  std::string text = zeroPadded(p.DEFAULT_PANEL_TYPE, 1) + "," + numberText(p.DEFAULT_CLIENT_WIDTH) + "x" +
                     numberText(p.DEFAULT_CLIENT_HEIGHT) + "," + cellsText(p.DEFAULT_STATUS_BAR);
  text.pop_back();  // the line ends without its last comma
  return text;
}

std::string panelTypeText(const PanelTypeDefaults& d) {
  const std::string_view text = trimmed(d.TEXT);
  // The parts must stay in the order of the enum in storePanelType, which finds them by position.
  // An empty text still takes its place as one space, and a mode of X'00' is written as "N", which
  // the reader turns back into X'00'.
  return numberText(d.WINDOW_STYLE) + "," + numberText(d.EXTENDED_STYLE) + "," + numberText(d.WIDTH) + "x" +
         numberText(d.HEIGHT) + "," + std::string(text.empty() ? " " : text) + "," +
         (d.MODE_CHARACTER == '\0' ? 'N' : d.MODE_CHARACTER) + "," + cellsText(d.STATUS_BAR) +
         numberText(d.BEHAVIOUR_FLAGS);
}

std::string menuItemText(const DefaultMenuItem& item) {
  // An item needs both an event name and a label; without either, the empty value keeps its key
  // out of the file.
  if (!holdsText(item.EVENT_NAME) || !holdsText(item.TEXT_LABEL)) return "";
  // A level that is no character would put a control byte into the text file; "0" reads back as
  // no level, just as the byte does.
  const char level = static_cast<unsigned char>(item.LEVEL) > ' ' ? item.LEVEL : '0';
  // The label ends at its first run of four spaces, so single spaces inside it survive.
  return std::string(1, level) + "," + std::string(firstWord(textOf(item.EVENT_NAME))) + "," +
         std::string(before(untilNul(item.TEXT_LABEL, sizeof item.TEXT_LABEL), "    ")) + "," +
         zeroPadded(item.BITMAP_CHECKED, 4) + "," + zeroPadded(item.BITMAP_UNCHECKED, 4) + "," +
         zeroPadded(item.TOOLBAR_SEQUENCE, 4);
}

std::string optionCharacterText(char c, int index) {
  // Only index 0 writes a value for X'00'; for the other options the key is left out.
  if (c == '\0') return index == 0 ? "N" : "";  // snap off
  return std::string(1, c);
}

std::string builtValue(const ProfileKey& key, const ApplicationProfile& p) {
  const int i = key.index;
  switch (key.kind) {
    case ValueKind::Directory:
      return std::string(pathText(p.*kDirectories[i]));
    case ValueKind::Extension:
      return std::string(textOf(p.COPYBOOK_EXTENSION));
    case ValueKind::SourceFormat:
      // Several keys share this one field: index 0 stands for '1', index 1 for '2'. At most one of
      // them matches, and the others are left out of the file.
      return p.SOURCE_FORMAT == '1' + i ? "ON" : "";
    case ValueKind::Recent:
      return std::string(pathText(p.RECENT_FILES[i]));
    case ValueKind::Language:
      return std::string(textOf(p.LANGUAGE_NAMES[i]));
    case ValueKind::DefaultType:
      return defaultTypeText(p);
    case ValueKind::PanelType:
      return panelTypeText(p.PANEL_TYPE_DEFAULTS[i]);
    case ValueKind::Histories:
      // OFF is written out, unlike the plain flags, because the reader stores '0' for it and so
      // can override a default of '1'.
      return p.HISTORIES == '1' ? "ON" : "OFF";
    case ValueKind::OldContinuation:
      return flagText(p.OLD_CONTINUATION);
    case ValueKind::ControlType: {
      const ControlTypeDefaults& d = p.CONTROL_TYPE_DEFAULTS[i];
      return numberText(d.STYLE) + "," + numberText(d.EXTENDED_STYLE) + ",";
    }
    case ValueKind::OptionFlag:
      return flagText(p.*kOptionFlags[i]);
    case ValueKind::OptionCharacter:
      return optionCharacterText(optionCharacter(p, i), i);
    case ValueKind::AutoLaunch:
      return flagText(p.ADDIN_AUTO_LAUNCH[i]);
    case ValueKind::AddIn:
      return std::string(pathText(p.ADDIN_PROGRAMS[i]));
    case ValueKind::MenuItem:
      return menuItemText(p.DEFAULT_MENU_ITEMS[i]);
  }
  return "";
}

// ---- Reading

struct Piece {
  std::string_view text;
  std::size_t end;  // where its delimiter stands (the value's length for the last piece)
};

// Split at every delimiter; two delimiters in a row give an empty piece.
std::vector<Piece> piecesOf(std::string_view value, std::string_view delimiters) {
  // There is at least one piece, even for an empty value, so callers may use pieces[0] unchecked.
  // "1,,2" gives "1", "" and "2" with ends 1, 2 and 4; a delimiter at the very end adds one more
  // empty piece.
  std::vector<Piece> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(value.find_first_of(delimiters, start), value.size());
    pieces.push_back({value.substr(start, end - start), end});
    if (end == value.size()) return pieces;
    start = end + 1;
  }
}

constexpr std::string_view kNumberDelimiters = "xX,";

bool isTrue(std::string_view value) {
  // Only upper-case words match, which relies on the reader having raised the whole line to upper
  // case.
  const std::string_view v = withoutSpaces(value);
  return v == "ON" || v == "1" || v == "TRUE";
}

void setNumber(std::uint32_t& field, const std::vector<Piece>& pieces, std::size_t n) {
  // A missing piece or one that is no number leaves the field as it was, so a short line overrides
  // only the parts it holds.
  if (n >= pieces.size()) return;
  if (const auto v = numberValue(pieces[n].text)) field = *v;
}

void setNumber(std::int32_t& field, const std::vector<Piece>& pieces, std::size_t n) {
  // Goes through the unsigned form so that values above 2147483647 keep their bits: 4294967295 is
  // stored as -1. Starting from the field's own bits leaves it unchanged when the piece is missing
  // or malformed.
  std::uint32_t bits = static_cast<std::uint32_t>(field);
  setNumber(bits, pieces, n);
  field = static_cast<std::int32_t>(bits);
}

// A cell part of exactly `digits` digits below `limit`, else 0.
std::int16_t cellPart(std::string_view piece, std::size_t digits, std::int64_t limit) {
  const std::string_view t = withoutSpaces(piece);
  const auto v = t.size() == digits ? digitsValue(t) : std::nullopt;
  // The limit itself is excluded: with three digits and limit 300, "299" is kept, while "300" and
  // "50" both give 0. A bad part therefore clears its field, unlike in setNumber.
  return v && *v < limit ? static_cast<std::int16_t>(*v) : 0;
}

// Width and usage of cells 1 to 20 from the pieces from `first` on; missing pieces change nothing.
void storeCells(ProfileStatusBarCell (&cells)[kStatusBarCells], const std::vector<Piece>& pieces,
                std::size_t first) {
  for (std::size_t c = 0; c < kStatusBarCells; ++c) {
    // Each cell takes two pieces: with first = 6, cell 0 is in pieces 6 and 7, cell 1 in 8 and 9.
    // Both are checked on their own, since a value may stop after a width.
    const std::size_t width = first + 2 * c;
    if (width < pieces.size()) cells[c].WIDTH = cellPart(pieces[width].text, 3, 300);
    if (width + 1 < pieces.size()) cells[c].USAGE = cellPart(pieces[width + 1].text, 2, 16);
  }
}

// Text, then "\" and X'00'; the value's end is a run of five spaces or a "\" before four, so that
// one trailing "\" is not doubled.
void storeDirectory(PathField& field, std::string_view value) {
  // For "C:\SRC\" followed by spaces, the five spaces start at 7 and the "\" before four spaces
  // stands at 6, so the end is 6 and the text becomes "C:\SRC" plus one "\". "C:\SRC" without it
  // gives the same result. At most 250 characters and the "\" remain, which leaves room for the
  // X'00'.
  const std::size_t end = std::min(value.find("     "), value.find("\\    "));
  const std::string text = std::string(before(value.substr(0, std::min(end, value.size())), "   ")) + "\\";
  std::memset(field, 0, sizeof field);
  copyTerminated(field, text);
}

void storePath(PathField& field, std::string_view value) {
  const std::string_view text = before(value, "    ").substr(0, kValueWidth);
  std::memcpy(field, text.data(), text.size());  // so that the X'00' fits
  field[text.size()] = '\0';
}

void storeDefaultType(ApplicationProfile& p, std::string_view value) {
  const std::vector<Piece> pieces = piecesOf(value, kNumberDelimiters);
  // Only the last character of the piece decides, so "1" and "01" both mean type 1.
  const std::string_view type = withoutSpaces(pieces[0].text);
  // Only a panel type that exists: the type indexes the panel-type records.
  if (!type.empty() && type.back() >= '1' && type.back() <= '0' + kPanelTypeCount) {
    p.DEFAULT_PANEL_TYPE = static_cast<std::int16_t>(type.back() - '0');
  }
  setNumber(p.DEFAULT_CLIENT_WIDTH, pieces, 1);
  setNumber(p.DEFAULT_CLIENT_HEIGHT, pieces, 2);
  storeCells(p.DEFAULT_STATUS_BAR, pieces, 3);
}

void storePanelType(PanelTypeDefaults& d, std::string_view value) {
  // Positions of the pieces, matching the order panelTypeText writes. With 20 cells of two pieces
  // each from piece 6 on, the flags are piece 46.
  enum : std::size_t {
    kStyle,
    kExtended,
    kWidth,
    kHeight,
    kText,
    kMode,
    kCells,
    kFlags = kCells + 2 * kStatusBarCells
  };
  const std::vector<Piece> pieces = piecesOf(value, kNumberDelimiters);
  setNumber(d.WINDOW_STYLE, pieces, kStyle);
  setNumber(d.EXTENDED_STYLE, pieces, kExtended);
  setNumber(d.WIDTH, pieces, kWidth);
  setNumber(d.HEIGHT, pieces, kHeight);
  if (kText < pieces.size()) setText(d.TEXT, pieces[kText].text);
  if (kMode < pieces.size()) {
    const std::string_view mode = withoutSpaces(pieces[kMode].text);
    // A blank mode leaves the field alone; "N" becomes X'00', the reverse of what the writer does.
    if (!mode.empty()) d.MODE_CHARACTER = mode[0] == 'N' ? '\0' : mode[0];
  }
  storeCells(d.STATUS_BAR, pieces, kCells);
  // Having piece kFlags means the piece before it ended at a real delimiter, so one past that end
  // still lies within the value.
  if (kFlags < pieces.size()) {
    // The flags are the rest of the value after the last cell, up to a space.
    const std::string_view rest = value.substr(pieces[kFlags - 1].end + 1);
    if (const auto v = numberValue(before(rest, " "))) d.BEHAVIOUR_FLAGS = *v;
  }
}

// The last four characters of a piece, all digits; 0 otherwise.
std::int16_t menuNumber(const std::vector<Piece>& pieces, std::size_t n) {
  if (n >= pieces.size()) return 0;
  const std::string_view t = withoutSpaces(pieces[n].text);
  // Taking the smaller of the length and 4 keeps the start from going below zero for short pieces.
  // "00123" is read as "0123", giving 123, and four digits always fit 16 bits.
  const auto v = digitsValue(t.substr(t.size() - std::min<std::size_t>(t.size(), 4)));
  return v ? static_cast<std::int16_t>(*v) : 0;
}

void storeMenuItem(DefaultMenuItem& item, std::string_view value) {
  // Split at commas only, so that an "X" in an event name or a label does not break it apart.
  const std::vector<Piece> pieces = piecesOf(value, ",");
  const auto piece = [&](std::size_t n) { return n < pieces.size() ? pieces[n].text : std::string_view(); };
  setText(item.EVENT_NAME, piece(1));
  setText(item.TEXT_LABEL, piece(2));
  const std::string_view first = withoutSpaces(piece(0));
  // Name and label are already stored here. Without a level from 1 to 9, such as the "0" the
  // writer puts for none, the level, bitmaps and toolbar sequence stay as they were.
  if (first.empty() || first.back() < '1' || first.back() > '9') return;
  item.LEVEL = first.back();
  item.BITMAP_CHECKED = menuNumber(pieces, 3);
  item.BITMAP_UNCHECKED = menuNumber(pieces, 4);
  item.TOOLBAR_SEQUENCE = menuNumber(pieces, 5);
}

void storeControlType(ControlTypeDefaults& d, std::string_view value) {
  const std::vector<Piece> pieces = piecesOf(value, kNumberDelimiters);
  setNumber(d.STYLE, pieces, 0);
  setNumber(d.EXTENDED_STYLE, pieces, 1);
}

void setWhenTrue(char& flag, std::string_view value) {
  // Any other value, OFF included, leaves the flag as it was: a line in the file can turn it on
  // but not off.
  if (isTrue(value)) flag = '1';
}

}  // namespace

std::string numberText(std::uint32_t value) {
  // Ten digits are needed from 1000000000 up; the largest 32-bit value, 4294967295, has exactly
  // ten.
  return signedDisplay(value, value > 999999999 ? 10 : 9);
}

std::optional<std::uint32_t> numberValue(std::string_view piece) {
  std::string_view t = withoutSpaces(piece);
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
  const auto v = digitsValue(t);
  // 4294967295 is still accepted; 4294967296 is refused, because the cast would turn it into 0.
  if (!v || *v > 0xFFFFFFFFLL) return std::nullopt;
  return static_cast<std::uint32_t>(*v);
}

std::string valueText(const ProfileKey& key, const ApplicationProfile& profile) {
  return std::string(trimmed(builtValue(key, profile)));
}

void storeValue(const ProfileKey& key, std::string_view value, ApplicationProfile& p) {
  constexpr std::size_t kLongestRun = 5;  // of the spaces that end a value
  std::string padded(value.substr(0, kValueWidth));
  padded.resize(kValueWidth + kLongestRun, ' ');
  // This view points into the local padded text, so nothing may keep it after the call returns.
  const std::string_view v = padded;
  const int i = key.index;
  switch (key.kind) {
    case ValueKind::Directory:
      return storeDirectory(p.*kDirectories[i], v);
    case ValueKind::Extension:
      return setText(p.COPYBOOK_EXTENSION, before(v, "   "));
    case ValueKind::SourceFormat:
      // Only a true value changes the shared field, so when several format keys are ON, the last
      // one read wins.
      if (isTrue(v)) p.SOURCE_FORMAT = static_cast<char>('1' + i);
      return;
    case ValueKind::Recent:
      // storePath writes just the text and one X'00', so the field is cleared first to leave
      // nothing of an older path behind it.
      std::memset(p.RECENT_FILES[i], 0, kPathWidth);
      return storePath(p.RECENT_FILES[i], v);
    case ValueKind::Language:
      return setText(p.LANGUAGE_NAMES[i], v);
    case ValueKind::DefaultType:
      return storeDefaultType(p, v);
    case ValueKind::PanelType:
      return storePanelType(p.PANEL_TYPE_DEFAULTS[i], v);
    case ValueKind::Histories:
      p.HISTORIES = isTrue(v) ? '1' : '0';
      return;
    case ValueKind::OldContinuation:
      return setWhenTrue(p.OLD_CONTINUATION, v);
    case ValueKind::ControlType:
      return storeControlType(p.CONTROL_TYPE_DEFAULTS[i], v);
    case ValueKind::OptionFlag:
      return setWhenTrue(p.*kOptionFlags[i], v);
    case ValueKind::OptionCharacter:
      // The padding guarantees a first character, and the rest of the value is ignored: "YES"
      // stores 'Y'.
      optionCharacter(p, i) = v[0];
      return;
    case ValueKind::AutoLaunch:
      return setWhenTrue(p.ADDIN_AUTO_LAUNCH[i], v);
    case ValueKind::AddIn:
      return storePath(p.ADDIN_PROGRAMS[i], v);
    case ValueKind::MenuItem:
      return storeMenuItem(p.DEFAULT_MENU_ITEMS[i], v);
  }
}

}  // namespace qv::profile
