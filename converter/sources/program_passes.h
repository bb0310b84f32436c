// The passes over one program: its lines counted, then for each pass that has rules the input
// read line by line (the source itself first, then the file of the pass before), every line
// scanned, run through the rules and written; each pass file takes its name when its pass ends.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "converter/sources/conversion_progress.h"
#include "converter/sources/rule_interpreter.h"

namespace qv::sources {

struct ProgramFiles {
  std::string source;    // the source's path
  std::string program;   // its program name: the pass files' name
  std::string cobolout;  // the folder of the pass files, ending in "\"
  int fileNumber = 0;    // the program's place among the sources, and their number
  int fileCount = 0;
  // Whether a name is one of the application's legacy panels, whose <panel>-PANEL is gone.
  std::function<bool(std::string_view)> isPanel;
};

enum class ProgramResult { Converted, Failed, Aborted };

class ProgramPasses {
 public:
  ProgramPasses(const std::vector<RuleEntry>& rules, RunStores& stores, ConversionProgress& progress,
                std::vector<std::string>& log)
      : rules_(rules), stores_(stores), progress_(progress), log_(log), interpreter_(rules, stores, output_) {}

  ProgramResult convert(const ProgramFiles& files, const NameTable& names);

 private:
  enum class Read { Ready, End, Aborted };
  bool hasRules(int pass) const;
  bool runPass(int pass, const std::vector<std::string>& input);
  Read readSourceLine();
  void writeLine();
  void checkPanelGroups(const std::string& converted);

  const std::vector<RuleEntry>& rules_;
  RunStores& stores_;
  ConversionProgress& progress_;
  std::vector<std::string>& log_;
  PassOutput* output_ = nullptr;
  RuleInterpreter interpreter_;
  const ProgramFiles* files_ = nullptr;
  const std::vector<std::string>* input_ = nullptr;
  std::size_t next_ = 0;
  long linesRead_ = 0;
  long totalLines_ = 0;
  SourceLine line_;
  ScanState scan_;
  bool aborted_ = false;
  bool failed_ = false;
};

}  // namespace qv::sources
