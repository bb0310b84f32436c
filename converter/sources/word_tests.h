// The tests behind the conditions of a script: a word of the line, one of its neighbours, a save
// slot or the whole line, compared with the rule's operand, looked up among the verbs, or among the
// names the pre-scan found for the program (its .DNM file in PANDAT).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "converter/sources/script_compiler.h"
#include "converter/sources/source_line.h"

namespace qv::sources {

constexpr std::size_t kNameLimit = 800;
constexpr std::size_t kNameLength = 30;

struct NameEntry {
  std::string oldName, newName, qualifier;  // each 30 characters, blank-padded
};
using NameTable = std::vector<NameEntry>;

// LOAD-NAME-TABLE: the file's lines, those beginning with a blank or "#" passed over, each other
// split at its blanks into three names; at most 800. A missing file gives an empty table.
NameTable loadNameTable(const std::string& path);

// The test results that the interpreter reads and resets.
struct TestResults {
  char condFlag = '0';   // COND-FLAG
  char lineHit = '0';    // LINE-HIT
  char lineCond = '0';   // LINE-COND
  int matchWord = 0;     // MATCH-WORD: the word where the last true condition was evaluated
};

// What a condition looks at besides the rule: the line, the word in hand and the save slots.
struct TestInputs {
  SourceLine& line;
  int current;
  const std::array<std::string, 3>& saves;  // each 30 characters
  const NameTable& names;
};

// EVALUATE-CONDITION for the rule's keyword, with the operand as it stands after its markers.
void evaluateCondition(const Keyword& keyword, std::string_view operand, const TestInputs& in, TestResults& r);
// The word (blank-padded) is one of the 81 verbs.
bool isVerb(std::string_view word);

}  // namespace qv::sources
