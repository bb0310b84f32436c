// The small pieces every part writer uses: checked names, names cut to fit, running offsets,
// comment lines and boxes, items placed at a column or after a long name.
#include <algorithm>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/generator/cobol_words.h"
#include "editor/generator/copybook_parts.h"
#include "editor/model/control_types.h"

namespace qv::generator {

// Shapes the names and lines that the part writers put into the copybook. The name helpers work on
// plain strings, while the placing helpers act on the line the writer is building, so what they do
// depends on the column it has reached. Validation doesn't stop the writing: the name comes back
// unchanged, and only the first problem found is kept in the context.
std::string word(CopybookContext& ctx, std::string name) {
  if (ctx.wordProblem.empty()) {
    // Words are the same in either case; the rules are checked on the upper-case form.
    const std::string_view problem = cobolWordProblem(upperCase(name));
    if (!problem.empty()) ctx.wordProblem = "\"" + name + "\": " + std::string(problem);
  }
  return name;
}

// A nine-character suffix leaves 30 - 9 = 21 characters for the name, even when `n` asks for more.
std::string cutName(std::string_view name, std::size_t n, std::string_view suffix) {
  const std::size_t room = static_cast<std::size_t>(kWordLimit) - std::min(suffix.size(), std::size_t{30});
  std::string s(trimmed(name.substr(0, std::min({n, room, name.size()}))));
  // A word may not end in a hyphen.
  if (suffix.empty())
    while (!s.empty() && s.back() == '-') s.pop_back();
  return s + std::string(suffix);
}

std::string dataName(const model::ControlRecord& c) {
  const std::string_view n = trimmed(c.CTL_DATA_NAME);
  return n.empty() || n == "OMITTED" ? std::string("FILLER") : std::string(n);
}

// Control 7 without a usable name becomes "LIST-0007", or "LSTV-0007" for a list view.
std::string listControlName(const model::ControlRecord& c, int number) {
  if (std::string n = dataName(c); n != "FILLER") return n;
  return (c.P2_C_CONTROL_TYPE == model::kTypeListView ? "LSTV-" : "LIST-") + zeroPadded(number, 4);
}

// The counter advances even when no offsets are shown, so later totals don't depend on that
// setting.
void itemOffset(CopybookContext& ctx, RunningOffset& counter, int length) {
  const int at = counter.take(length);
  if (ctx.out.runningOffsets()) ctx.out.offset(at);
}

void commentLines(CopybookContext& ctx, std::initializer_list<std::string_view> lines, int column) {
  for (std::string_view line : lines) {
    ctx.out.comment(line, column);
    ctx.out.write();
  }
}

void commentBox(CopybookContext& ctx, std::initializer_list<std::string_view> lines) {
  commentLines(ctx, {kBoxLine});
  commentLines(ctx, lines);
  commentLines(ctx, {kBoxLine});
}

void atOrAfter(LineWriter& out, int column, std::string_view text) {
  if (out.column() >= column)
    out.next(text, 1);
  else
    out.at(column, text);
}

// Text of 13 characters at column 60 ends exactly at 72 and stays; a 14th sends it to a new line,
// as does a line already at or past the column.
void placeAt(LineWriter& out, int column, std::string_view text, int continuation) {
  if (column + static_cast<int>(text.size()) - 1 <= kRightMargin && column > out.column()) {
    out.at(column, text);
    return;
  }
  out.write();
  out.at(continuation, text);
}

std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

std::string upperCase(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The unsigned cast lets bytes from 0x80 up pass. An entirely blank field passes too.
bool plainText(std::string_view field) {
  const std::string_view text = trimmed(field);
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x20; }) &&
         std::all_of(field.begin() + static_cast<std::ptrdiff_t>(text.size()), field.end(),
                     [](char c) { return c == ' '; });
}

std::string number(std::int64_t value) {
  return std::to_string(value);
}

}  // namespace qv::generator
