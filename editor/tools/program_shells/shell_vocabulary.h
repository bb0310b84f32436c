// The panel-dependent words of the template language: the items each repeating kind walks, the
// guards, the conditions of "??IF:" and the values of "@@" placeholders, over the current panel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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
  // The row of a placeholder's name, -1 for a name not in the vocabulary (whose value is empty).
  static int placeholderRow(std::string_view name);
  // The value of the placeholder of that row appended to `out`, at most 120 characters; true when
  // it holds a "?" or "!", which may begin a directive.
  bool appendValue(int row, const ItemCounters& c, std::string& out) const;
  // Moves the entry's counters on to its next item; false when the snippet has no more.
  bool nextItem(StackEntry& e);

  OpenPanels& panels() { return panels_; }

 private:
  // The last value of each placeholder row: a value is the same while the panel and the
  // counters are, and a snippet's lines mostly name the same item again and again.
  struct CachedValue {
    int panel = -1;
    ItemCounters counters;
    std::string text;
    bool directives = false;
  };

  OpenPanels& panels_;
  ShellDisplay& display_;
  const RunFacts& facts_;
  mutable std::vector<CachedValue> cache_;
};

}  // namespace qv::shells
