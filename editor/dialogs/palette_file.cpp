// Colour palette files: the line layout both ways, the checks each line read must pass, and the
// one message that tells the user what a read or write left out.
#include "editor/dialogs/palette_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "common/fixed_text.h"
#include "editor/dialogs/named_colors.h"
#include "editor/generator/literal_text.h"
#include "floor/file_replace.h"

namespace qv::dialogs {
namespace {

using model::NamedColorEntry;
using model::NamedColorTable;

// Turns palette text into colour entries and entries back into text. readPalette loads the whole
// file, cuts it into lines and puts those that parseLine accepts into free entries, counting the
// others in its result. writePalette builds the complete text with paletteText before it hands it
// to replaceFile, so a table without palette colours leaves the file alone. readMessage and
// writeMessage turn the two results into text for the user.
bool freeEntry(const NamedColorEntry& e) {
  return !holdsText(e.NAME);
}

// The next word of the line after pos, at most width characters of it; pos moves past the word.
std::string_view nextWord(std::string_view line, std::size_t& pos, std::size_t width) {
  while (pos < line.size() && line[pos] == ' ') ++pos;
  const std::size_t start = pos;
  while (pos < line.size() && line[pos] != ' ') ++pos;
  return line.substr(start, std::min(pos - start, width));
}

// "1" to "9" and "A" to "F" have their values; every other character counts as 0, as the
// editor writes only upper-case digits.
int digitValue(char c) {
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

bool plainText(std::string_view line) {
  // The unsigned type matters: as a signed char, a byte of 0x80 or more would be negative and
  // refused as below 0x20. Here such bytes pass, and so does a tab.
  for (unsigned char c : line) {
    if (c < 0x20 && c != '\t') return false;
    if (c == 0x7F) return false;
  }
  return true;
}

// A line taken into an entry, or false when it fails a check.
bool parseLine(std::string_view line, NamedColorEntry& e) {
  if (line.size() > kPaletteLineLimit || !plainText(line)) return false;
  std::size_t pos = 0;
  const std::string name = upperCase(nextWord(line, pos, kPaletteNameWidth));
  const std::string_view digits = nextWord(line, pos, kPaletteDigits);
  if (name.empty() || digits.empty()) return false;
  if (!colorNameProblem(name).empty()) return false;
  std::uint8_t bytes[6] = {};
  // A short digit word fills from the left: "FF8" gives FF, then 80 as its low digit is missing,
  // then four zero bytes. nextWord has cut the word to 12 characters, so k / 2 is at most 5 and
  // stays within bytes.
  for (std::size_t k = 0; k < digits.size(); k += 2) {  // pairs not given stay 0
    const int high = digitValue(digits[k]);
    const int low = k + 1 < digits.size() ? digitValue(digits[k + 1]) : 0;
    bytes[k / 2] = static_cast<std::uint8_t>(high * 16 + low);
  }
  // Nothing touches e until the checks are passed. Clearing the whole entry first leaves zeros in
  // the fields that a line does not carry, since readPalette hands in an entry it has not filled.
  std::memset(&e, 0, sizeof e);
  setText(e.NAME, name);
  std::memcpy(e.BACKGROUND_RGB, bytes, 3);
  std::memcpy(e.FOREGROUND_RGB, bytes + 3, 3);
  return true;
}

std::string replaceReason(ReplaceResult r) {
  switch (r) {
    case ReplaceResult::Done: return {};
    case ReplaceResult::NotCreated: return "the file cannot be created there, or it is read-only or in use";
    case ReplaceResult::NotWritten: return "the file could not be written completely";
    case ReplaceResult::NotReplaced: return "the new file could not take the old one's place";
  }
  return {};
}

}  // namespace

PaletteRead readPalette(const std::string& path, NamedColorTable& table) {
  PaletteRead read;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    // errno is read straight after the failed fopen, before another library call can change it.
    read.reason = std::strerror(errno);
    return read;
  }
  read.opened = true;
  std::string contents;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) contents.append(buffer, n);
  std::fclose(f);

  int next = 0;
  std::size_t start = 0;
  while (start < contents.size()) {
    std::size_t end = contents.find('\n', start);
    // The last line may lack its line feed; it then runs to the end of the contents, and start
    // passes the size, which ends the loop.
    if (end == std::string::npos) end = contents.size();
    std::string_view line(contents.data() + start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(' ') == std::string_view::npos) continue;  // an empty line says nothing
    NamedColorEntry e;
    if (!parseLine(line, e)) {
      ++read.skipped;
      continue;
    }
    while (next < model::kNamedColorLimit && !freeEntry(table.ENTRIES[next])) ++next;
    // next never moves back, so gaps between used entries are filled in order and the table is
    // walked once for the whole file. A bad line was counted as skipped before this test, so
    // leftOut counts good lines alone, even when the table is full.
    if (next == model::kNamedColorLimit) {
      ++read.leftOut;
      continue;
    }
    table.ENTRIES[next++] = e;
    ++read.taken;
  }
  return read;
}

bool paletteColor(const NamedColorEntry& e) {
  if (!holdsText(e.NAME)) return false;
  for (int k = 0; k < 3; ++k)
    if (e.BACKGROUND_RGB[k] != 0 || e.FOREGROUND_RGB[k] != 0) return true;
  return false;
}

std::string paletteText(const NamedColorTable& table) {
  std::string text;
  for (const NamedColorEntry& e : table.ENTRIES) {
    if (!paletteColor(e)) continue;
    std::string line(colorName(textOf(e.NAME)));
    // Padding to 24 characters puts the first digit in column 25: a name of 4 characters gets 20
    // spaces.
    line.resize(kPaletteDigitsColumn - 1, ' ');
    line += generator::CRHEXIFY(std::span<const std::uint8_t>(e.BACKGROUND_RGB, 3));
    line += generator::CRHEXIFY(std::span<const std::uint8_t>(e.FOREGROUND_RGB, 3));
    text += line + "\r\n";
  }
  return text;
}

PaletteWritten writePalette(const std::string& path, const NamedColorTable& table) {
  const std::string text = paletteText(table);
  if (text.empty()) return {PaletteWrite::Empty, {}};
  const ReplaceResult r = replaceFile(path, text);
  if (r == ReplaceResult::Done) return {PaletteWrite::Written, {}};
  return {PaletteWrite::Failed, replaceReason(r)};
}

std::string readMessage(const std::string& path, const PaletteRead& read) {
  if (!read.opened) return "The color file " + path + " cannot be read: " + read.reason + ".";
  std::string message;
  if (read.skipped > 0)
    message = std::to_string(read.skipped) +
              " line(s) were skipped: each line needs a legal COBOL name (a letter first, at most 21 "
              "characters) and its 12 color digits, in at most 80 characters of text.";
  if (read.leftOut > 0) {
    if (!message.empty()) message += ' ';
    // The 50 here, like the 21, 12 and 80 above, is typed into the text, so a changed limit has to
    // be changed here too.
    message += std::to_string(read.leftOut) + " color(s) were left out: all 50 named colors are in use.";
  }
  return message.empty() ? message : "Reading " + path + ": " + message;
}

std::string writeMessage(const std::string& path, const PaletteWritten& written) {
  switch (written.result) {
    case PaletteWrite::Written: return {};
    case PaletteWrite::Empty: return "There are no named colors to save.";
    case PaletteWrite::Failed:
      return "The color file " + path + " was not written (" + written.reason + "); the old file is unchanged.";
  }
  return {};
}

}  // namespace qv::dialogs
