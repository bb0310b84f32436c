// Numeric masks are converted by rules from counts over their pattern, unless they hold repeated
// signs, "&" or date separators, which are taken over as patterns, as character masks are. Date
// masks stay untranslated and give a field no mask.
#include "converter/panels/edit_masks.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string_view>

namespace qv::panels {
namespace {

constexpr char kPound = '\x9C';
constexpr char kPlusMinus = '\xF1';
constexpr char kMaskEnd = '\xDD';

// Flags 1 to 8 (or 9 to 16) packed most significant first.
std::uint8_t packed(const std::uint8_t* flags) {
  // The first flag goes to bit 0x80 and the eighth to 0x01: with flags 1 and 3 set the byte is
  // 0xA0.
  std::uint8_t b = 0;
  for (int i = 0; i < 8; ++i)
    if (flags[i] != 0) b |= static_cast<std::uint8_t>(0x80 >> i);
  return b;
}

struct Counts {
  int dollar = 0, pound = 0, z = 0, zAfter = 0, nine = 0, nineAfter = 0, nineBefore = 0, comma = 0,
      commaAfter = 0, point = 0, plus = 0, minus = 0, plusMinus = 0, db = 0, cr = 0, amp = 0, slash = 0,
      colon = 0;
};

Counts countsOf(std::string_view pattern) {
  Counts k;
  // Turns true at the first point, splitting the digit counts. "ZZ9.99" gives z 2, zAfter 0,
  // nineBefore 1, nineAfter 2 and point 1.
  bool after = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const char n = i + 1 < pattern.size() ? pattern[i + 1] : ' ';
    switch (c) {
      case '$': ++k.dollar; break;
      case kPound: ++k.pound; break;
      case 'Z': ++k.z; k.zAfter += after; break;
      case '9': ++k.nine; k.nineAfter += after; k.nineBefore += !after; break;
      case ',': ++k.comma; k.commaAfter += after; break;
      case '.': ++k.point; after = true; break;
      case '+': ++k.plus; break;
      case '-': ++k.minus; break;
      case kPlusMinus: ++k.plusMinus; break;
      case '&': ++k.amp; break;
      case '/': ++k.slash; break;
      case ':': ++k.colon; break;
      default: break;
    }
    if (c == 'D' && n == 'B') ++k.db;
    if (c == 'C' && n == 'R') ++k.cr;
  }
  return k;
}

void setSign(char (&field)[16], std::string_view text) {
  std::memset(field, 0, sizeof field);
  std::memcpy(field, text.data(), text.size());
}

// The rules run in order and later ones override earlier ones, so their sequence is part of the
// result. For "ZZ9.99" the Z rule sets h[4] to 1, the single 9 before the point then sets it back
// to 0, and DECIMALS becomes 2. HEAD and FLAGS must come in as zeros, since some bytes are written
// in certain cases alone.
void byRules(EditMaskEntry& e, const Counts& k) {
  std::uint8_t* h = e.HEAD;  // h[i] is entry +60 + i
  std::uint8_t* f = e.FLAGS - 1;  // f[n] is flag n
  h[7] = k.pound > 0 ? static_cast<std::uint8_t>(kPound) : 0;
  f[13] = (k.dollar > 0 || k.pound > 0) ? 1 : 0;
  if (k.dollar > 1 || k.pound > 1) h[4] = 1;
  if (k.z > 1) {
    if (k.zAfter < k.z) {
      h[4] = 1;
      f[9] = 0;
    } else {
      h[4] = 2;
      f[9] = 1;
    }
  }
  if (k.nineBefore > 1) h[4] = 2;
  if (k.nineBefore == 1) h[4] = 0;
  if (k.nineAfter > 0) f[9] = 0;
  e.DECIMALS = static_cast<std::uint8_t>(k.nineAfter + k.zAfter);
  if (k.point < 2 || k.comma > 1) {
    h[3] = k.comma == 0 ? 1 : 0;
    f[2] = k.commaAfter > 0 ? 1 : 0;
    if (k.commaAfter > 0 && k.commaAfter == k.comma) h[3] = 1;
  } else {
    f[2] = 0;
    h[2] = ',';
    h[3] = '.';
  }
  if (k.plus == 0) f[4] = 0;
  if (k.plus == 1) {
    f[6] = 0;
    h[5] = 0;
    f[4] = 1;
    f[3] = 1;
  }
  // Runs after the plus rule, and the next rule clears the flag 4 that a plus set: a pattern with
  // one "+" and one "-" ends as the minus case.
  if (k.minus == 0) f[3] = 1;
  if (k.minus == 1) {
    f[6] = 0;
    h[6] = 0;
    f[3] = 0;
    f[4] = 0;
  }
  // Must follow the minus rules: a pattern without "-" has just had flag 3 set, and the plus-minus
  // sign clears it again.
  if (k.plusMinus == 1) {
    f[6] = 0;
    h[6] = 0;
    h[5] = 0;
    f[3] = 0;
    f[4] = 1;
  }
  if (k.db > 0 || k.cr > 0) {
    f[6] = 1;
    h[5] = 2;
    h[6] = 2;
    setSign(e.DEBIT, "DB");
    setSign(e.CREDIT, "CR");
    if (k.db > 0) f[4] = 1;
    if (k.cr > 0) f[3] = 0;
  }
  // An option character on the mask line has the last word over h[4], whatever the pattern gave.
  if (e.LINE[1] != ' ' && e.LINE[1] != '\0') h[4] = static_cast<std::uint8_t>(e.LINE[1]);
  // Packed last, when the rules above have settled the flags.
  h[0] = packed(&f[1]);
  h[1] = packed(&f[9]);
}

// The pattern itself becomes the mask: two bytes of head, then 36 pattern characters, which
// together fill the 38 bytes of HEAD.
void asPattern(EditMaskEntry& e, const Counts& k, bool character) {
  std::uint8_t* f = e.FLAGS - 1;
  std::memset(e.FLAGS, 0, sizeof e.FLAGS);
  char* line = e.LINE;
  if (character) {
    f[4] = 1;
    e.HEAD[1] = 'X';
    e.MASK_CLASS = 'A';
    // Blanks inside the pattern become X positions; the zero bytes after a marked mask end are
    // left alone.
    for (std::size_t i = 2; i < sizeof e.LINE; ++i)
      if (line[i] == ' ') line[i] = 'X';
  } else {
    if (k.z > 0 && k.zAfter == 0) f[3] = 1;
    // The counts were taken before this, so blanking the "&" in the line does not disturb them. It
    // has to precede the copy into HEAD.
    if (k.amp > 1) {
      std::replace(line, line + sizeof e.LINE, '&', ' ');
      f[3] = 1;
    }
    e.HEAD[1] = '9';
    e.MASK_CLASS = 'S';
  }
  e.HEAD[0] = packed(&f[1]);
  std::memcpy(e.HEAD + 2, line + 2, 36);
}

}  // namespace

void translateMask(EditMaskEntry& e) {
  // A type other than N or C falls through with its HEAD untouched, still X'FF', which is how
  // fieldMask recognises a mask it cannot apply.
  e.MASK_CLASS = 0;
  const char type = e.LINE[0];
  const std::string_view pattern(e.LINE + 2, sizeof e.LINE - 2);
  const Counts k = countsOf(pattern);
  if (type == 'N') {
    std::memset(e.HEAD, 0, sizeof e.HEAD);
    // One sign is left to the rules, a repeated one makes a pattern; a single "/" or ":" is
    // enough.
    const bool patterned = k.plus > 1 || k.minus > 1 || k.db > 1 || k.cr > 1 || k.amp > 1 || k.plusMinus > 1 ||
                           k.slash > 0 || k.colon > 0;
    if (patterned)
      asPattern(e, k, false);
    else
      byRules(e, k);
  } else if (type == 'C') {
    asPattern(e, k, true);
  }
}

void EditMaskTable::loadLines(const std::vector<std::string>& lines) {
  entries_.clear();
  for (const std::string& line : lines) {
    if (entries_.size() >= kMaskLimit) break;
    // Skipped lines take no entry, so a mask's number counts the accepted lines and not the lines
    // of the file.
    if (line.empty() || (line[0] != 'C' && line[0] != 'D' && line[0] != 'N')) continue;
    EditMaskEntry e;
    std::memset(&e, 0, sizeof e);
    // A line shorter than its record is blank to its end, as a line-sequential record reads.
    std::string text = line.substr(0, std::min(line.find(kMaskEnd), sizeof e.LINE));
    // Padding applies just to a line without the end mark; after a mark the rest of LINE keeps the
    // zeros of the memset.
    if (line.find(kMaskEnd) == std::string::npos) text.resize(sizeof e.LINE, ' ');
    std::memcpy(e.LINE, text.data(), text.size());
    std::memset(e.HEAD, 0xFF, sizeof e.HEAD);
    translateMask(e);
    entries_.push_back(e);
  }
}

std::optional<MaskFileFault> EditMaskTable::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return MaskFileFault{"35", 0};
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The index is 0-based, so 80 means text in column 81. Trailing blanks past column 80 are
    // accepted. The fault returns before loadLines, leaving the entries of an earlier load in
    // place.
    const std::size_t used = line.find_last_not_of(' ');
    if (used != std::string::npos && used >= kMaskLineLength)
      return MaskFileFault{"00", static_cast<int>(lines.size()) + 1};
    lines.push_back(line);
  }
  loadLines(lines);
  return std::nullopt;
}

}  // namespace qv::panels
