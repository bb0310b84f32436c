// The layout test looks at every line; the literal scan and the word split only at lines that the
// rules see.
#include "converter/sources/line_scanner.h"

#include <algorithm>
#include <cctype>

#include "converter/sources/script_compiler.h"

namespace qv::sources {
namespace {

// Takes a source record through layout detection, the comment and blank tests, the literal scan
// and the word split, and leaves the words in the line's slots. scanLine fixes the order: the
// layout decides which columns are scanned, and blanks inside literals must be held before words
// are cut at blanks. ScanState carries an open literal and the sight of PROCEDURE DIVISION onward,
// so a program's lines must come in order with one state.
constexpr std::string_view kHeadings[] = {" IDENTIFICATION", " ID DIVISION.  "};

bool isHeading(std::string_view fifteen) {
  return std::find(std::begin(kHeadings), std::end(kHeadings), fifteen) != std::end(kHeadings);
}

void detectLayout(SourceLine& line) {
  const std::string_view u = line.upper;
  // An asterisk in column 7 settles only a layout still unknown: "000100*" gives Fixed, but "MOVE
  // A*" does not, its first six columns being neither all digits nor all blanks.
  if (line.layout == SourceLayout::Unknown && u[6] == '*') {
    const std::string_view seq = u.substr(0, 6);
    const bool digits = std::all_of(seq.begin(), seq.end(), [](char c) { return c >= '0' && c <= '9'; });
    const bool blanks = std::all_of(seq.begin(), seq.end(), [](char c) { return c == ' '; });
    if (digits || blanks) line.layout = SourceLayout::Fixed;
  }
  // Headings override a layout found earlier. The blank they begin with is part of the match, in
  // column 1 here and in column 7 for Fixed.
  if (isHeading(u.substr(0, 15))) line.layout = SourceLayout::Columns74;
  if (isHeading(u.substr(6, 15))) line.layout = SourceLayout::Fixed;
}

bool isCommentLine(const SourceLine& line) {
  // Any layout but Fixed, Unknown included, has its comment asterisk in column 1.
  return line.layout == SourceLayout::Fixed ? line.source[6] == '*' : line.source[0] == '*';
}

// The scanned columns with literals taken as read, their blanks held as X'FF'.
std::string scanArea(const SourceLine& line, ScanState& state, long linesRead) {
  const std::size_t first = static_cast<std::size_t>(firstColumn(line.layout) - 1);
  const std::size_t count = static_cast<std::size_t>(columnCount(line.layout));
  std::string area = line.upper.substr(first, count);
  const std::string_view asRead = std::string_view(line.source).substr(first, count);
  for (std::size_t i = 0; i < area.size(); ++i) {
    const char c = area[i];
    if (!state.literalOpen) {
      if (c == '\'' || c == '"') {
        state.literalOpen = true;
        state.quote = c;
        state.literalLine = linesRead;
      }
    } else if (c == state.quote) {
      // A continuation line opens its part of the literal again after its hyphen.
      const bool reopens = area[0] == '-' && std::all_of(area.begin() + 1, area.begin() + static_cast<long>(i),
                                                         [](char x) { return x == kHeldBlank; });
      if (!reopens) state.literalOpen = false;
    } else {
      // The literal's own case comes back from the source, and its blanks no longer cut words: 'Ab
      // c' stays one word.
      area[i] = c == ' ' ? kHeldBlank : asRead[i];
    }
  }
  // Padded only after the scan, so the added columns are plain blanks even when the literal runs
  // on to the next line.
  area.resize(kLineLength, ' ');
  return area;
}

void splitWords(SourceLine& line, const std::string& area, int columns) {
  std::size_t at = static_cast<std::size_t>(line.indent - 1);
  const std::size_t end = static_cast<std::size_t>(columns);
  int words = 0;
  while (at < end) {
    while (at < end && area[at] == ' ') ++at;
    if (at >= end) break;
    if (words == kWordSlots) {
      line.textPastWords = true;
      break;
    }
    std::size_t stop = at;
    while (stop < end && area[stop] != ' ') ++stop;
    line.word(++words) = padded(std::string_view(area).substr(at, stop - at));
    at = stop;
  }
  // One more than the words found, leaving room for a final mark: "MOVE A TO B." has four words
  // and a count of 5, and the period later goes into slot 5.
  line.wordCount = words + 1;
}

// "((A" gives "((" and "A", "B))" gives "B" and "))", "(X)" three words.
void splitParentheses(SourceLine& line) {
  for (int k = 1; k <= kWordSlots; ++k) {
    const std::string text(wordText(line.word(k)));
    if (text.empty()) continue;
    std::size_t lead = 0, trail = 0;
    while (lead < text.size() && text[lead] == '(') ++lead;
    while (trail < text.size() && text[text.size() - 1 - trail] == ')') ++trail;
    // A word made only of "(" or only of ")" ends with both counts zero and is left as it is.
    if (lead == text.size()) lead = 0;
    if (trail == text.size()) trail = 0;
    if (lead == 0 && trail == 0) continue;
    const std::string pieces[3] = {text.substr(0, lead), text.substr(lead, text.size() - lead - trail),
                                   text.substr(text.size() - trail)};
    int slot = k;
    bool first = true;
    for (const std::string& p : pieces) {
      if (p.empty()) continue;
      if (!first) {
        if (slot == kWordSlots) {
          line.wordPushedOut = true;  // no slot is left for the rest of the word
          break;
        }
        line.openWordSlot(++slot);
      }
      line.word(slot) = padded(p);
      first = false;
    }
    // Goes on behind the pieces: "(X)" in slot 3 fills slots 3 to 5, and the loop resumes at 6.
    k = slot;
  }
}

// The period or comma that ends the line's last word becomes a word of its own behind it.
void splitFinalMark(SourceLine& line) {
  const int last = line.wordCount - 1;
  if (last < 1 || last >= kWordSlots) return;
  std::string& w = line.word(last);
  const std::string_view text = wordText(w);
  if (text.empty()) return;
  const char mark = text.back();
  // Only the last character counts, so the point in "1.5" stays in its word.
  if (mark != '.' && mark != ',') return;
  w[text.size() - 1] = ' ';
  line.word(last + 1) = padded(std::string_view(&mark, 1));
}

}  // namespace

Scanned scanLine(SourceLine& line, ScanState& state, long linesRead) {
  line.upper = line.source;
  for (char& c : line.upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  detectLayout(line);
  // Leaves before the literal scan, so the apostrophe of a word like DON'T in a comment opens no
  // literal.
  if (!state.scanComments && isCommentLine(line)) return Scanned::WriteThrough;
  const std::size_t first = static_cast<std::size_t>(firstColumn(line.layout) - 1);
  const int columns = columnCount(line.layout);
  const std::string_view scanned = std::string_view(line.upper).substr(first, static_cast<std::size_t>(columns));
  if (scanned.find_first_not_of(' ') == std::string_view::npos) return Scanned::WriteThrough;
  const std::string area = scanArea(line, state, linesRead);
  // The blank test above ensures that a character is found. Held blanks count as text, so a line
  // that begins inside an open literal has indent 1.
  line.indent = static_cast<int>(area.find_first_not_of(' ')) + 1;
  splitWords(line, area, columns);
  // Compares only eight characters because the period is still attached in "DIVISION." at this
  // point.
  if (wordText(line.word(1)) == "PROCEDURE" && line.word(2).compare(0, 8, "DIVISION") == 0) state.procedureSeen = true;
  // Until then "X(10)" in a picture stays one word; afterwards "TAB(I)" becomes "TAB(I" and ")",
  // as only parentheses at a word's ends are cut off.
  if (state.procedureSeen) splitParentheses(line);
  splitFinalMark(line);
  line.wordCountAsRead = line.wordCount;
  return Scanned::Words;
}

}  // namespace qv::sources
