// The layout of a panel copybook's lines, as the generator writes them and the reader reads them:
// the source formats and their columns, the two continuations of a long literal, the marked comments.
#pragma once

#include <string>

namespace qv::copybook {

// The columns a line is read in; what a line holds beyond them is dropped.
constexpr int kLineWidth = 132;

// The digit of PFB-SOURCE-FORMAT. '1' sequence area in columns 1 to 6, indicator in 7, text to 72;
// '2' indicator in 1, text to 74; '3' indicator in 1, text to 128. Unknown until a line shows it.
enum class SourceFormat : char { Unknown = ' ', Sequenced = '1', Short = '2', Long = '3' };

struct FormatColumns {
  SourceFormat format;
  int indicator;
  int last;
};

inline constexpr FormatColumns kFormatColumns[] = {
    {SourceFormat::Unknown, 1, kLineWidth},
    {SourceFormat::Sequenced, 7, 72},
    {SourceFormat::Short, 1, 74},
    {SourceFormat::Long, 1, 128},
};

constexpr FormatColumns columnsOf(SourceFormat format) {
  for (const FormatColumns& c : kFormatColumns)
    if (c.format == format) return c;
  return kFormatColumns[0];
}

// The base F that item columns are given relative to: the indicator column is F + 1.
constexpr int formatBase(SourceFormat format) {
  return columnsOf(format).indicator - 1;
}

// The lines the editor writes end by the last column of format '1' in either format, so that
// nothing a compiler would ignore is ever written.
constexpr int kRightMargin = columnsOf(SourceFormat::Sequenced).last;

// What the indicator column holds on a comment line and on a line that goes on with a literal.
constexpr char kCommentIndicator = '*';
constexpr char kContinuationIndicator = '-';

// 'O': each piece of a long literal is closed and joined by "&"; 'A': one literal continued with
// "-" in the indicator column (format '1' only).
enum class Continuation : char { Concatenation = 'O', Hyphen = 'A' };

// The kinds of comment lines, by the two characters after the '*'; a blank must follow them.
enum class LineKind {
  Data,             // not a comment
  Header,           // ":- " or "[- "
  Description,      // ":> "
  History,          // ":+ " or "[+ "
  HelpControl,      // ":H " or "[H "
  HelpText,         // ":h " or "[h "
  HelpFirstExtra,   // ":u " or "[u "
  HelpSecondExtra,  // ":w " or "[w "
  Comment,          // any other comment
};

// The marks of the kinds: ':' and the kind's character, as the editor writes them; older
// copybooks wrote '[' in place of the ':' of most kinds, which is still read.
struct CommentMark {
  char kind;
  bool bracketToo;
  LineKind line;
};

constexpr char kMarkOpening = ':';
constexpr char kOldMarkOpening = '[';

inline constexpr CommentMark kCommentMarks[] = {
    {'-', true, LineKind::Header},         {'>', false, LineKind::Description},
    {'+', true, LineKind::History},        {'H', true, LineKind::HelpControl},
    {'h', true, LineKind::HelpText},       {'u', true, LineKind::HelpFirstExtra},
    {'w', true, LineKind::HelpSecondExtra},
};

// The kind of a comment line from the three characters after its '*'.
constexpr LineKind commentKindOf(char opening, char kind, char blank) {
  if (blank != ' ') return LineKind::Comment;
  for (const CommentMark& m : kCommentMarks)
    if (m.kind == kind && (opening == kMarkOpening || (m.bracketToo && opening == kOldMarkOpening))) return m.line;
  return LineKind::Comment;
}

// The '*', the mark and its blank that begin a marked comment line ("*:- "); empty for a kind
// that has no mark.
inline std::string commentMarkOf(LineKind kind) {
  for (const CommentMark& m : kCommentMarks)
    if (m.line == kind) return {kCommentIndicator, kMarkOpening, m.kind, ' '};
  return {};
}

// The text of a marked comment line begins this many columns after its '*', and holds at most
// these many characters.
constexpr int kMarkedTextOffset = 4;
constexpr int kHistoryTextWidth = 62;
constexpr int kDescriptionWidth = 60;
constexpr int kHelpTextWidth = 61;

}  // namespace qv::copybook
