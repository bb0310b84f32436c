// The keywords of the conversion script language and what each one is: its family, the word it
// tests or acts on, its test and its action, looked up once when a script is compiled.
#pragma once

#include <cstddef>
#include <string_view>

namespace qv::sources {

enum class Family { Option, Inert, BlockEnd, Condition, LineCondition, WordAction, LineAction, SentenceAction, Flow };
// The word a rule tests or acts on: the matched word, its neighbours, the line, a save slot.
enum class Target { Word, Next, Next2, Prior, Prior2, Line, Save1, Save2, Save3 };
enum class Test { None, Equal, Begins, Ends, Contains, Verb, Name, Used };
enum class Action {
  Nothing,
  ScanComments, SkipComments, PreserveOld, NoPreserveOld, FlagChanges, NoFlagChanges,
  Delete, Replace, Join, Insert, Prepend, Postpend, SplitBefore, SplitAfter, ReplaceString, ReplaceName,
  Save1, Save2, Save3, Push, Pop, PopDiscard,
  CommentLine, MarginA, MarginB, DeleteLine, InsertAfter, InsertBefore,
  CommentVerb, CommentSentence, CopyRest,
  Restart, ExitPass, Exit,
};

struct Keyword {
  std::string_view text;
  Family family;
  Target target;
  Test test;
  bool inverted;  // the NOT forms: the test's result turned round
  Action action;
};

constexpr std::size_t kKeywordCount = 172;
constexpr std::size_t kKeywordLength = 15;

// The keyword whose text is exactly `text` (blanks after it dropped); null when none is.
const Keyword* findKeyword(std::string_view text);
// The offset of a target from the matched word (Word 0, Next +1, Prior2 -2, ...).
int offsetOf(Target target);

}  // namespace qv::sources
