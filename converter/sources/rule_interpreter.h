// The rule interpreter: for every word of the line in hand, the rules of the pass walked in table
// order; options and flow rules act at once, conditions open or skip their blocks, and actions
// change the words, the line, or the handling of the lines after it (the sentence modes).
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "converter/sources/line_scanner.h"
#include "converter/sources/pass_output.h"
#include "converter/sources/script_compiler.h"
#include "converter/sources/word_tests.h"

namespace qv::sources {

constexpr int kStackLimit = 30;
constexpr int kRestartLimit = 100;

// What lasts for the whole run: the options, the stack and the save slots.
struct RunStores {
  OutputOptions output;
  bool scanComments = false;
  std::vector<std::string> stack;             // PUSH-STACK, the top last; at most 30
  std::array<std::string, 3> saves{std::string(kNameLength, ' '), std::string(kNameLength, ' '),
                                   std::string(kNameLength, ' ')};
};

enum class Mode { Rule, Sentence, SentenceEnded };
enum class SentenceKind { CommentVerb, CommentSentence, CopyRest };
enum class ExitMarker { None, ExitPass, Exit };

class RuleInterpreter {
 public:
  RuleInterpreter(const std::vector<RuleEntry>& rules, RunStores& stores, PassOutput*& output)
      : rules_(rules), stores_(stores), output_(output) {}

  // A new source file: rule mode, no exit marker, its names.
  void startFile(const NameTable* names);
  // One line of pass `pass` as the line loop takes it: the sentence step, the rules, the return
  // from a sentence that ended.
  void convertLine(SourceLine& line, int pass);
  // Clears what lives for one line (LINE-COND, MATCH-WORD), after it is written.
  void endLine();

  ExitMarker exitMarker = ExitMarker::None;
  Mode mode() const { return mode_; }
  // Whether the last line ran into the bound of RESTARTSCAN.
  bool restartBound() const { return restartBound_; }

 private:
  void walk(SourceLine& line, int pass);
  // Applies the rule at `i`; returns the index of the last entry it took (the end of a skipped block).
  std::size_t apply(std::size_t i, SourceLine& line, int current);
  void wordAction(const RuleEntry& rule, const Keyword& k, const std::string& operand, std::size_t i, SourceLine& line);
  void lineAction(const Keyword& k, const std::string& operand, std::size_t i, SourceLine& line);
  void sentenceStep(SourceLine& line);
  std::string replacement(std::size_t i);

  const std::vector<RuleEntry>& rules_;
  RunStores& stores_;
  PassOutput*& output_;
  const NameTable* names_ = nullptr;
  TestResults results_;
  Mode mode_ = Mode::Rule;
  SentenceKind kind_ = SentenceKind::CopyRest;
  bool firstLine_ = false;
  int ifDepth_ = 0;
  bool skipNext_ = false;
  bool stop_ = false;
  bool restart_ = false;
  bool restartBound_ = false;
  std::set<std::size_t> insertedBefore_;  // the INSERTBEFORE rules that wrote their line for this line
};

}  // namespace qv::sources
