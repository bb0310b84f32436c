// The template engine: from a program section it copies snippet lines into the output, replacing
// placeholders, keeping or dropping lines by conditions, including snippets at a line or
// scheduling them for later, and repeating each repeating snippet once per item of its kind.
//
//   ShellEngine engine(shell, sections, vocabulary, display, SourceFormat::Standard, text);
//   if (engine.run("MAIN-PROGRAM") == EngineResult::Overflow) ...;   // the stop box was shown
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/tools/program_shells/shell_sections.h"
#include "editor/tools/program_shells/shell_template.h"
#include "editor/tools/program_shells/shell_vocabulary.h"
#include "editor/tools/program_shells/snippet_kinds.h"

namespace qv::shells {

// "COBOL format 1-80 (standard)" writes a line as it stands; "COBOL format 1-74" leaves out the
// sequence area, columns 1 to 6.
enum class SourceFormat { Standard, Short };

enum class EngineResult { Done, Overflow };

class ShellEngine {
 public:
  // Output lines are appended to `out`, each without its trailing blanks and ended by CR LF.
  ShellEngine(const ShellTemplate& t, const std::vector<Section>& sections, ShellVocabulary& words,
              ShellDisplay& display, SourceFormat format, std::string& out)
      : reader_(t), sections_(sections), words_(words), display_(display), format_(format), out_(out) {}

  // Includes the named section for the current panel and processes until the stack is empty.
  // An overflow of the stack shows its stop box and ends the run at once, as does a run that
  // pushes more snippets than any template needs (a snippet that schedules itself never fills
  // the stack, and would run on without end).
  EngineResult run(std::string_view name);

 private:
  enum class Pushed { Nothing, Done, Overflow };

  Pushed include(std::string_view name);
  Pushed schedule(std::string_view name);
  const Section* pushable(std::string_view name, StackEntry& entry) const;
  Pushed overflow(std::string_view why);
  EngineResult process();
  void endSnippet();
  // The line with its placeholders replaced, appended to `into`, at most 80 characters; true when
  // a value brought a character that may begin a directive.
  bool expand(const std::string& line, const LineShape& shape, std::string& into);
  bool conditionHolds(std::string_view line) const;
  void skipBlock();
  Pushed directive(std::string_view text);
  void write(std::string_view line);
  // Ends the output line begun at `start`: its trailing blanks dropped, then CR LF.
  void endLine(std::size_t start);

  TemplateReader reader_;
  const std::vector<Section>& sections_;
  ShellVocabulary& words_;
  ShellDisplay& display_;
  SourceFormat format_;
  std::string& out_;
  std::vector<StackEntry> stack_;  // the bottom first
  int pushes_ = 0;
  std::string line_;  // the line being worked on, kept for its room
};

}  // namespace qv::shells
