// The tests over 255-character texts: a neighbour that is not there is 255 bytes of X'FF', which
// match nothing, so that its NOT form is true.
#include "converter/sources/word_tests.h"

#include <algorithm>
#include <cstdio>

namespace qv::sources {
namespace {

// Entries must be in upper case without trailing blanks, because isVerb compares the trimmed word
// exactly. Adding or removing one means changing the count asserted below.
constexpr std::string_view kVerbs[] = {
    "ACCEPT", "ADD", "ALTER", "AT", "CALL", "CANCEL", "CLOSE", "COMPUTE", "CONTINUE", "DECLARATIVES", "DELETE",
    "DISABLE", "DISPLAY", "DISPLAY-ST", "DIVIDE", "ELSE", "ENABLE", "END-ADD", "END-CALL", "END-COMPUTE",
    "END-DELETE", "END-DIVIDE", "END-EVALUATE", "END-IF", "END-MULTIPLY", "END-PERFORM", "END-READ",
    "END-RECEIVE", "END-RETURN", "END-REWRITE", "END-SEARCH", "END-START", "END-STRING", "END-SUBTRACT",
    "END-WRITE", "ENTRY", "EVALUATE", "EXAMINE", "EXHIBIT", "EXIT", "GENERATE", "GO", "GOBACK", "IF",
    "INITIALIZE", "INITIATE", "INSERT", "INSPECT", "MERGE", "MOVE", "MULTIPLY", "NEXT", "OPEN", "OTHERWISE",
    "PERFORM", "READ", "READY", "RECEIVE", "RELEASE", "REREAD", "RETURN", "REWIND", "REWRITE", "SEARCH",
    "SELECT", "SEND", "SET", "SORT", "SORT-MERGE", "START", "STOP", "STRING", "SUBTRACT", "TERMINATE", "THEN",
    "TRANSFORM", "UNLOCK", "UNSTRING", "USE", "WHEN", "WRITE"};
static_assert(std::size(kVerbs) == 81);

const std::string kMissing(kLineLength, kHeldBlank);

// The last character above X'20', from 1; at least 1.
std::size_t significantLength(std::string_view s) { return std::max<std::size_t>(wordText(s).size(), 1); }

// The text the keyword tests; null when the neighbour is not there.
const std::string* targetOf(const Keyword& k, const TestInputs& in) {
  const int c = in.current;
  switch (k.target) {
    case Target::Line: return &in.line.upper;
    case Target::Save1: return &in.saves[0];
    case Target::Save2: return &in.saves[1];
    case Target::Save3: return &in.saves[2];
    // With a wordCount of 4, word 3 still has a next slot and word 4 has none. The second bound
    // keeps the index off slot 31, which does not exist.
    case Target::Next: return c < in.line.wordCount && c + 1 <= kWordSlots ? &in.line.word(c + 1) : nullptr;
    case Target::Prior: return c > 1 ? &in.line.word(c - 1) : nullptr;
    // Bounded by the count the scanner left, as the rules may insert words after it.
    case Target::Next2: return c < in.line.wordCountAsRead - 1 && c + 2 <= kWordSlots ? &in.line.word(c + 2) : nullptr;
    // The lowest slot reached is 1; slot 0 holds no word.
    case Target::Prior2: return c > 2 ? &in.line.word(c - 2) : nullptr;
    case Target::Word: return &in.line.word(c);
  }
  return nullptr;
}

// The old name must equal the target in full. An entry without a qualifier then matches at once;
// one with a qualifier matches only if it equals the operand up to its first blank.
bool nameMatches(std::string_view target, std::string_view operand, const NameTable& names) {
  const std::string_view q = upToBlank(operand).substr(0, kNameLength);
  // Table names are cut to 30 characters, so a longer word cannot be one of them.
  if (wordText(target).size() > kNameLength) return false;
  const std::string_view t = wordText(target);
  for (const NameEntry& e : names) {
    // The search goes on after a qualifier that differs, because the same old name may stand in
    // the table again with another one.
    if (wordText(e.oldName) != t) continue;
    const std::string_view qualifier = wordText(e.qualifier);
    if (qualifier.empty() || qualifier == q) return true;
  }
  return false;
}

bool runTest(Test test, std::string_view target, std::string_view operand, const NameTable& names) {
  // At least 1 even for a blank operand, which then stands for a single blank: Begins asks for a
  // leading blank and Contains for a blank anywhere.
  const std::size_t l = significantLength(operand);
  switch (test) {
    case Test::Equal: return target == operand;
    case Test::Begins: return target.substr(0, l) == operand.substr(0, l);
    case Test::Ends: {
      const std::size_t t = significantLength(target);
      // The target WS-DATE (7) and the operand DATE (4) are compared from position 3. The length
      // test comes first because t - l is unsigned and would wrap for a shorter target.
      return t >= l && target.substr(t - l, l) == operand.substr(0, l);
    }
    case Test::Contains: return target.find(operand.substr(0, l)) != std::string_view::npos;
    case Test::Verb: return isVerb(target);
    case Test::Name: return nameMatches(target, operand, names);
    case Test::Used: return target.find_first_not_of(' ') != std::string_view::npos;
    case Test::None: return false;
  }
  return false;
}

// The first three runs of non-blanks of a line, each cut to 30.
NameEntry nameEntryOf(std::string_view line) {
  std::string fields[3];
  std::size_t at = 0;
  for (std::string& f : fields) {
    while (at < line.size() && line[at] == ' ') ++at;
    const std::size_t stop = std::min(line.find(' ', at), line.size());
    f = std::string(line.substr(at, std::min(stop - at, kNameLength)));
    f.resize(kNameLength, ' ');
    // Moves past the whole run even when the field was cut, so the rest of a long name does not
    // become the next field. At the end of the line the remaining fields come out blank.
    at = stop;
  }
  return {fields[0], fields[1], fields[2]};
}

}  // namespace

bool isVerb(std::string_view word) {
  const std::string_view w = wordText(word);
  return std::find(std::begin(kVerbs), std::end(kVerbs), w) != std::end(kVerbs);
}

void evaluateCondition(const Keyword& keyword, std::string_view operand, const TestInputs& in, TestResults& r) {
  // Reset before the test, so a plain condition that fails leaves no match from an earlier one,
  // although it leaves the flags alone.
  r.matchWord = 0;
  const std::string* target = targetOf(keyword, in);
  const std::string_view t = target != nullptr ? std::string_view(*target) : std::string_view(kMissing);
  const bool isLine = keyword.family == Family::LineCondition;
  const bool passed = runTest(keyword.test, t, operand, in.names);
  // A plain test that fails leaves the flags as the caller set them; a NOT form whose test passed
  // clears them.
  if (!passed && !keyword.inverted) return;
  // Three cases remain: a plain test that passed holds, a NOT form whose test failed holds, and a
  // NOT form whose test passed does not.
  const bool holds = passed != keyword.inverted;
  r.condFlag = holds ? '1' : '0';
  r.lineHit = holds ? '1' : '0';
  r.matchWord = holds ? in.current : 0;
  // Word conditions leave this flag alone, so the result of a line condition survives the word
  // tests that follow it.
  if (isLine) r.lineCond = holds ? '1' : '0';
}

NameTable loadNameTable(const std::string& path) {
  NameTable names;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return names;
  char buffer[4096];
  // The limit is tested before reading, so entries after the 800th are ignored without an error.
  while (names.size() < kNameLimit && std::fgets(buffer, sizeof buffer, f) != nullptr) {
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // Makes line[0] valid for an empty line, which then begins with a blank and is passed over.
    // Text after column 72 is dropped.
    line.resize(72, ' ');
    if (line[0] == ' ' || line[0] == '#') continue;
    names.push_back(nameEntryOf(line));
  }
  std::fclose(f);
  return names;
}

}  // namespace qv::sources
