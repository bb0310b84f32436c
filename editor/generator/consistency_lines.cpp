// The marked lines of the copybook's own checks, where the finding shows: a warning is a pair of
// comment lines, an error adds a line that is not a comment, so that compiling stops beside the
// message. And the copybook's closing line.
#include "editor/generator/copybook_parts.h"

namespace qv::generator {
namespace {

// "*" at F+1, the texts right after it, "*" at 72 when asked.
void marked(LineWriter& out, std::string_view head, std::string_view text, bool star = false) {
  out.comment();
  out.next(head);
  out.next(text);
  if (star) out.at(kRightMargin, "*");
  out.write();
}

void at33(LineWriter& out, std::string_view text, bool comment = true, bool star = false) {
  if (comment) out.comment();
  out.at(kCommentColumn, text);
  if (star) out.at(kRightMargin, "*");
  out.write();
}

constexpr std::string_view kWillNotCompile = "    I WILL NOT COMPILE!               ";

// A zero writes no digits.
std::string digitsOrNone(std::int64_t value) {
  return value == 0 ? std::string() : std::to_string(value);
}

}  // namespace

void writeFieldCountError(CopybookContext& ctx) {
  LineWriter& out = ctx.out;
  out.blankLinesBefore(1);
  marked(out, ">>>>>>>>>>>>ERROR PGN-01", "  : FIELD COUNT DOES NOT MATCH NUMBER  ", true);
  at33(out, " :  OF USER EDIT CONTROLS.            ", true, true);
  at33(out, " :  May be caused by adding field with", true, true);
  at33(out, " :  Field Sequence (attribute#) higher", true, true);
  at33(out, " :  than control count.              ", true, true);
  at33(out, kWillNotCompile, false, true);
}

void checkPanel1Offset(CopybookContext& ctx, std::int32_t Panel1Offsets::*part) {
  std::int32_t& held = ctx.records.header.PANEL_1_OFFSETS.*part;
  const std::int32_t counted = ctx.counters.panel1.value() - 1;
  if (held == counted) return;
  LineWriter& out = ctx.out;
  out.blankLinesBefore(1);
  marked(out, ">>>>>>>>>>>>ERROR PGN-03", "  : RUNNING OFFSET IN COPYBOOK DOES NOT");
  out.comment();
  out.at(kCommentColumn, " :  MATCH CALCULATED OFFSET. ");
  out.at(62, digitsOrNone(held) + "!=" + digitsOrNone(counted));
  out.write();
  at33(out, " :  IMPROPER MAINTENANCE OF QVE-SAVE.");
  at33(out, kWillNotCompile, false);
  held = counted;
}

void writeValueCutWarning(CopybookContext& ctx) {
  LineWriter& out = ctx.out;
  out.blankLinesBefore(1);
  marked(out, "----------> WARNING PGN-04", ": Field value clause was truncated to ");
  at33(out, " :  match field length and picture.   ");
}

// The same kind of warning for a value that the field's PICTURE cannot take at all.
void writeValueLeftOutWarning(CopybookContext& ctx) {
  LineWriter& out = ctx.out;
  out.blankLinesBefore(1);
  marked(out, "----------> WARNING PGN-04", ": Field value clause was left out: it ");
  at33(out, " :  does not suit the field's picture.");
}

void writeInvalidPageError(CopybookContext& ctx) {
  LineWriter& out = ctx.out;
  out.blankLinesBefore(1);
  marked(out, ">>>>>>>>>>>>ERROR PGN-05", "  : FIELD ABOVE HAS INVALID PAGE NUMBER! ");
  at33(out, kWillNotCompile, false);
}

void writeClosingLine(CopybookContext& ctx) {
  ctx.out.comment();
  ctx.out.write();
}

}  // namespace qv::generator
