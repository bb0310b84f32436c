// The panel-dependent words of the template language: the items each repeating kind walks, the
// guards, the conditions of "??IF:" and the values of "@@" placeholders, over the current panel.
#pragma once

#include <string>
#include <string_view>

#include "editor/tools/program_shells/open_panels.h"
#include "editor/tools/program_shells/snippet_kinds.h"

namespace qv::shells {

constexpr std::size_t kWordLength = 120;  // a condition word, operand or placeholder value

// What one output file's run knows besides the panels.
struct RunFacts {
  bool allPanels = false;   // one file for all open panels; otherwise one per panel
  std::string prefix;       // the output name's prefix up to its first space
  int outputNumber = 1;     // the number of the current output file
  std::string date;         // the date of the day, 8 characters
  std::string company;      // the installation's names, 30 characters at most
  std::string user;
};

// Where the generator's dialog shows what the run does.
class ShellDisplay {
 public:
  virtual ~ShellDisplay() = default;
  // The progress field, 0 to 100, shown at once.
  virtual void progress(int percent) = 0;
  // A stop box with the message; the generator's call ends after it.
  virtual void stop(const std::string& message) = 0;
};

class ShellVocabulary {
 public:
  ShellVocabulary(OpenPanels& panels, ShellDisplay& display, const RunFacts& facts)
      : panels_(panels), display_(display), facts_(facts) {}

  // Whether a snippet of the entry's kind may be pushed.
  bool guardHolds(const StackEntry& e) const;
  // A condition word with its operand; false for a word not in the vocabulary.
  bool condition(std::string_view word, std::string_view operand) const;
  // A placeholder's value, at most 120 characters; empty for a name not in the vocabulary.
  std::string value(std::string_view name, const ItemCounters& c) const;
  // Moves the entry's counters on to its next item; false when the snippet has no more.
  bool nextItem(StackEntry& e);

  OpenPanels& panels() { return panels_; }

 private:
  OpenPanels& panels_;
  ShellDisplay& display_;
  const RunFacts& facts_;
};

}  // namespace qv::shells
