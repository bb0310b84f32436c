// The line writer: columns relative to the format base in both source formats, whole items
// wrapped to their continuation column, running offsets and empty lines, and the margin that no
// text ever passes. What it writes by the copybook format's description reads back by it.
#include "editor/generator/line_writer.h"

#include <gtest/gtest.h>

#include "floor/copybook/copybook_lines.h"
#include "tests/editor/generator/copybook_lines.h"

namespace qv::generator {
namespace {

using test::columns;
using test::copybookLines;

// The indicator and the level number move with f(), while the comment's text stays in columns 33
// to 38 and the closing star at the margin in both formats. The second argument of next() is the
// number of blanks before the item; without it the period follows at once.
TEST(LineWriter, PlacesItemsRelativeToTheFormatBase) {
  for (const SourceFormat format : {SourceFormat::Sequenced, SourceFormat::Short}) {
    LineWriter w(format, false);
    const int f = w.f();
    w.comment(": NOTE");
    w.at(kRightMargin, "*");
    w.write();
    w.at(f + 2, "01");
    w.next("P-1", 2);
    w.next(".");
    w.write();
    const auto lines = copybookLines(w.text());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(columns(lines[0], f + 1, f + 1), "*");
    EXPECT_EQ(columns(lines[0], 33, 38), ": NOTE");
    EXPECT_EQ(lines[0].size(), 72u);
    EXPECT_EQ(lines[1], std::string(static_cast<std::size_t>(f + 1), ' ') + "01  P-1.");
  }
}

// "05" ends in column 13, the thirty N fill 16 to 45 and the PICTURE fills 47 to 55. The value's
// 21 characters would run from 57 to 77, so the item moves whole to column 47 of a new line, and
// its leading blank is not left on the first.
TEST(LineWriter, WrapsAWholeItemToItsContinuationColumn) {
  LineWriter w(SourceFormat::Sequenced, false);
  w.at(12, "05");
  w.next(std::string(30, 'N'), 2);
  w.wrapNext("PIC X(20)", 1, 47);
  const std::string value = "VALUE 'ABCDEFGHIJKL'.";  // would end in column 77
  w.wrapNext(value, 1, 47);
  w.write();
  const auto lines = copybookLines(w.text());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(columns(lines[0], 47, 55), "PIC X(20)");
  EXPECT_EQ(lines[0].size(), 55u);
  EXPECT_EQ(lines[1], std::string(46, ' ') + value);
  EXPECT_TRUE(w.faults().empty());
}

// Nineteen letters from column 60 would end in 78, and forty Y from column 47 in 86. Both are cut
// and give one fault each; the wrap itself counts as none.
TEST(LineWriter, NeverWritesPastColumn72) {
  LineWriter w(SourceFormat::Sequenced, false);
  w.at(60, "ABCDEFGHIJKLMNOPQRS");
  w.write();
  w.at(12, std::string(40, 'X'));
  w.wrapNext(std::string(40, 'Y'), 1, 47);  // too long even for its continuation column
  w.write();
  for (const std::string& line : copybookLines(w.text())) EXPECT_LE(line.size(), 72u) << line;
  EXPECT_EQ(w.faults().size(), 2u);
  EXPECT_EQ(w.faults()[0], "line 1: text past column 72 cut");
}

// An offset is right-aligned, so 1 gets four blanks before it and 32174 fills all five columns.
// The request for empty lines is used up by one write, and those lines count too: two empty and
// two written make 4.
TEST(LineWriter, WritesOffsetsInColumnsOneToFiveAndEmptyLinesBefore) {
  LineWriter w(SourceFormat::Sequenced, true);
  w.offset(1);
  w.at(12, "05");
  w.blankLinesBefore(2);
  w.write();
  w.offset(32174);
  w.at(12, "05");
  w.write();
  EXPECT_EQ(w.text(), "\r\n\r\n    1      05\r\n32174      05\r\n");
  EXPECT_EQ(w.lineCount(), 4);
}

TEST(LineWriter, KeepsTheBlanksOfAnOpenLiteralToTheMargin) {
  LineWriter w(SourceFormat::Sequenced, false);
  w.at(18, "'AB  ");
  // In a literal continued by a hyphen the blanks up to column 72 belong to the text, so they must
  // be written. The request covers one line: the next write drops the trailing blanks again and
  // ends in column 20.
  w.keepToMargin();
  w.write();
  w.at(18, "'AB  ");
  w.write();
  const auto lines = copybookLines(w.text());
  EXPECT_EQ(lines[0].size(), 72u);
  EXPECT_EQ(lines[1].size(), 20u);
}

TEST(LineWriter, WhatItMarksReadsBackAsItsKindInEitherFormat) {
  for (const SourceFormat format : {SourceFormat::Sequenced, SourceFormat::Short}) {
    LineWriter w(format, false);
    w.comment(": FIRST");
    w.write();
    for (const copybook::CommentMark& m : copybook::kCommentMarks) {
      w.comment(m.line, "TEXT");
      w.write();
    }
    w.continuation();
    w.at(w.f() + 12, "'X'.");
    w.write();
    // The reader is told no format; it has to recognise it from the text alone.
    copybook::LineReader reader(w.text());
    copybook::CopybookLine line;
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(reader.format(), format);
    EXPECT_EQ(line.kind, copybook::LineKind::Comment);
    for (const copybook::CommentMark& m : copybook::kCommentMarks) {
      ASSERT_TRUE(reader.next(line));
      EXPECT_EQ(line.kind, m.line) << line.text;
      const int text = line.indicator + copybook::kMarkedTextOffset;
      EXPECT_EQ(line.columns(text, text + 3), "TEXT") << line.text;
    }
    ASSERT_TRUE(reader.next(line));
    EXPECT_TRUE(line.continuation);
    EXPECT_FALSE(line.comment());
  }
}

}  // namespace
}  // namespace qv::generator
