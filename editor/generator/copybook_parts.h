// The copybook's parts and what every part writer gets: the records, the prepared layout, the
// save's running values, the initial area contents, the image, the companion file's history
// lines and the line writer with its counters. composeCopybook() calls the writers in copybook
// order; each writer is one function, so a part's text can be replaced without touching the rest.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/generator/initial_areas.h"
#include "editor/generator/line_writer.h"
#include "editor/generator/prepared_panel.h"
#include "editor/generator/running_offsets.h"
#include "editor/generator/save_records.h"
#include "editor/generator/save_settings.h"

namespace qv::generator {

struct CopybookContext {
  SaveRecords& records;
  const PreparedPanel& panel;
  const SaveSettings& settings;
  const InitialAreas& initial;
  std::span<const std::uint8_t> image;        // the unpacked image
  std::span<const std::uint8_t> panel2Bytes;  // what the image form writes: packed, or plain with NoPack
  const std::vector<std::string>& history;    // the companion file's lines after its in-use mark
  LineWriter& out;
  SaveCounters& counters;
  // The first name the copybook would carry that is not a COBOL word, and why; the save is then
  // refused, since the copybook would not compile.
  std::string wordProblem = {};
};

// Writes every part in copybook order into ctx.out.
void composeCopybook(CopybookContext& ctx);

// The parts, in the order composeCopybook() calls them.
void writeHeaderLines(CopybookContext& ctx);      // warning box, header labels, description
void writeHistoryLines(CopybookContext& ctx);     // "*:+" lines
void writeHelpInformation(CopybookContext& ctx);  // "*:H" and its text lines
void writePanel1Area(CopybookContext& ctx);       // the fixed part, then the variable portion
void writePanel1Variable(CopybookContext& ctx);
void writePanel1Strings(CopybookContext& ctx);  // the strings part of the variable portion
void writePanel2Image(CopybookContext& ctx);    // save modes 200 and 210
void writePanel2Named(CopybookContext& ctx);    // save modes 220 and 230: the header items
void writePanel2Tables(CopybookContext& ctx);   // and the image's tables after them
void writePanel3Area(CopybookContext& ctx);
void writePanel4Area(CopybookContext& ctx);
void writeClosingLine(CopybookContext& ctx);

// The consistency lines, written where the finding shows.
void writeFieldCountError(CopybookContext& ctx);  // PGN-01
// PGN-03 when the bytes of panel-1 written so far differ from the part's offset that the panel
// header holds; the header then takes the counted value.
void checkPanel1Offset(CopybookContext& ctx, std::int32_t Panel1Offsets::*part);
void writeValueCutWarning(CopybookContext& ctx);  // PGN-04
void writeValueLeftOutWarning(CopybookContext& ctx);
void writeInvalidPageError(CopybookContext& ctx);  // PGN-05

// Helpers the part writers share.
// The 01 line of area 1 to 4: "01", P and the digit, IS GLOBAL and IS EXTERNAL as the request asks;
// the panel-2 area never takes IS EXTERNAL, which would lose its VALUEs.
void writeAreaLevel(CopybookContext& ctx, char area);
// Bytes as FILLER items of 80-byte groups with hexadecimal values, in the continuation style of
// the save; with `offsets` each item carries its running offset.
void writeHexItems(CopybookContext& ctx, std::span<const std::uint8_t> bytes, RunningOffset* offsets);
inline void writeHexItems(CopybookContext& ctx, std::span<const char> bytes, RunningOffset* offsets) {
  writeHexItems(ctx, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), offsets);
}

// The name as the copybook writes it; the first that breaks the COBOL word rules is kept in
// ctx.wordProblem.
std::string word(CopybookContext& ctx, std::string name);
// The first `n` characters of a name, fewer when the suffix would take the word past 30, with
// trailing blanks dropped, followed by the suffix: the names the copybook derives from a
// control's name always stay words of 30 characters.
std::string cutName(std::string_view name, std::size_t n, std::string_view suffix);

// A control's data name as the copybook writes it: "FILLER" where the user gave none, which the
// model leaves blank or marks "OMITTED" (a reserved word, so no item may take it).
std::string dataName(const model::ControlRecord& c);
// The name a list control's items and conditions take: its data name, or, where it has none or
// is FILLER, "LSTV-" (a list view) or "LIST-" and the control number in four digits.
std::string listControlName(const model::ControlRecord& c, int number);

// An item of `length` bytes: its offset is taken from the counter and shown in columns 1 to 5
// when the save writes running offsets.
void itemOffset(CopybookContext& ctx, RunningOffset& counter, int length);

// Comment lines with "*" at F+1 and each text at the column; a box adds the ":---" line before
// and after them.
void commentLines(CopybookContext& ctx, std::initializer_list<std::string_view> lines,
                  int column = kCommentColumn);
void commentBox(CopybookContext& ctx, std::initializer_list<std::string_view> lines);
inline constexpr std::string_view kBoxLine = ":---------------------------------------";

// A level number at the column and the name two blanks after it.
inline void levelName(LineWriter& out, int column, std::string_view level, std::string_view name) {
  out.at(column, level);
  out.next(name, 2);
}

// The text at the column, or one blank after the line's last item when that already reaches it.
void atOrAfter(LineWriter& out, int column, std::string_view text);

// The text at the column; where it would pass column 72 there, it goes whole to a new line at the
// continuation column.
void placeAt(LineWriter& out, int column, std::string_view text, int continuation);

// The text blank-padded to the width (a longer text stays as it is).
std::string padded(std::string text, std::size_t width);
// The text with its letters a to z in upper case, as COBOL words compare.
std::string upperCase(std::string_view text);
// Text of a field that a literal can carry: bytes from the blank on, followed by blanks only.
bool plainText(std::string_view field);

// A number as the copybook's values write it: decimal digits, "-" before a negative one.
std::string number(std::int64_t value);

}  // namespace qv::generator
