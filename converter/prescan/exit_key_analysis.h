// The exit-key analysis of one program, line by line: it finds the references to the fields the
// legacy screen manager made for each panel (<panel>-PASS-TO-EXIT, <panel>-EXIT-KEY), registers
// the panels so referenced, and where a condition tests a panel's exit key (IF, WHEN, UNTIL, an
// EVALUATE's subject, after a relational operator) records the keys it is compared with, also on
// the lines that continue the test. A word-level scanner, not a COBOL parser.
//
//   ExitKeyAnalysis a;
//   a.reset();                         // before each program
//   for (line : lines) a.analyse(line, table);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "converter/prescan/panel_usage.h"

namespace qv::prescan {

class ExitKeyAnalysis {
 public:
  static constexpr std::size_t kLineLength = 80;
  static constexpr std::size_t kWordLimit = 30;
  static constexpr std::size_t kWordLength = 30;

  // SOURCE-FORMAT: undetermined, the standard layout (sequence numbers, indicator in column 7) or
  // text from column 2 with the indicator in column 1.
  enum class Format : char { Undetermined = '0', Standard = '7', FromColumnTwo = '2' };
  // REFERENCE-STATE: nothing pending; the exit key qualified by IN or OF; in a condition; the
  // subject of an EVALUATE.
  enum class State : char { None = '0', Qualified = '2', Condition = '3', Evaluate = '4' };

  void reset();
  // One source line of 80 characters (a shorter one counts as padded with blanks).
  void analyse(std::string_view line, PanelReferences& panels);

  Format format() const { return format_; }
  State state() const { return state_; }

 private:
  void settleFormat(const std::string& line);
  std::string workingLine(const std::string& line) const;
  std::string prefixBefore(std::size_t n, PanelReferences& panels) const;
  void split();
  bool classify(std::size_t& reference);
  void collect(std::size_t from, PanelReferences& panels);
  void collectCondition(std::size_t from, PanelReferences& panels);
  void collectEvaluate(std::size_t from, PanelReferences& panels);
  void testValue(const std::string& word, PanelReferences& panels);

  Format format_ = Format::Undetermined;
  State state_ = State::None;
  char quote_ = 0;  // the mark of the literal the last split line left open; 0 outside one
  std::string lastPassPanel_;
  std::string currentPanel_;
  std::string reference_, alternative_;
  std::string work_;
  std::vector<std::string> words_;
  std::vector<std::size_t> wordAt_;  // where each word begins in the working line
};

}  // namespace qv::prescan
