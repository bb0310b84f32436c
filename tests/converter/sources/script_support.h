// Scripts and programs written for the source conversion's tests: rule lines in their columns,
// programs in the standard layout (text from column 8) and in the layout of columns 1-74, and a
// run of the conversion over a scratch folder whose pass files and log are read back.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "converter/sources/source_conversion.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {

// "1 KEYWORD         operand": the pass in column 1, the keyword in 3-17, the operand from 19.
inline std::string rule(char pass, const std::string& keyword, const std::string& operand = {}) {
  std::string line = std::string(1, pass) + " " + keyword;
  line.resize(18, ' ');
  line += operand;
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

inline std::string linesOf(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// A program in the standard layout: the heading, then each statement from column 12.
inline std::string fixedProgram(std::initializer_list<std::string> statements) {
  std::string text = "       IDENTIFICATION DIVISION.\r\n       PROCEDURE DIVISION.\r\n";
  for (const std::string& s : statements) text += "           " + s + "\r\n";
  return text;
}

inline std::vector<std::string> filesIn(const std::string& folder) { return ScratchDirectory::namesIn(folder); }

// A scratch folder with SOURCES, OUT and the script; the run goes through the given progress.
class ConversionFolder {
 public:
  explicit ConversionFolder(const std::string& name) : dir(name) { CreateDirectoryA(dir.file("SOURCES").c_str(), nullptr); }

  void script(const std::string& text) const { dir.write("TEST.SCR", text); }
  void source(const std::string& name, const std::string& text) const { dir.write("SOURCES\\" + name, text); }
  void nameFile(const std::string& program, const std::string& text) const {
    CreateDirectoryA(dir.file("OUT").c_str(), nullptr);
    CreateDirectoryA(dir.file("OUT\\PANDAT").c_str(), nullptr);
    dir.write("OUT\\PANDAT\\" + program + ".DNM", text);
  }
  sources::ConversionOutcome run(sources::ConversionProgress& progress, const std::string& pattern = "*.cob") const {
    return sources::convertSources({dir.file("SOURCES") + "\\" + pattern, dir.file("OUT"), dir.file("TEST.SCR")},
                                   progress);
  }
  sources::ConversionOutcome run() const {
    sources::SilentProgress silent;
    return run(silent);
  }
  std::string pass(const std::string& file) const { return ScratchDirectory::read(dir.file("OUT\\COBOLOUT\\" + file)); }
  std::vector<std::string> cobolout() const { return filesIn(dir.file("OUT\\COBOLOUT")); }

  ScratchDirectory dir;
};

}  // namespace qv::test
