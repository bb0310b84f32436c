// The one table of the words no copybook name may be, held against the machine's COBOL compiler:
// every word cobc --list-reserved names as reserved (not only in a context) and every register it
// declares is refused by the word rule that both the dialogs and the generator apply.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "editor/generator/cobol_words.h"
#include "tests/support/host_command.h"

namespace qv::generator {
namespace {

TEST(ReservedWords, EveryWordTheCompilerReservesIsRefused) {
  const test::HostRun run = test::runHostCommand("cobc --list-reserved 2>&1", 60000);
  ASSERT_TRUE(run.finished);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::istringstream lines(run.output);
  std::string line, section;
  std::vector<std::string> reserved;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("Reserved Words", 0) == 0 || line.rfind("Internal registers", 0) == 0 ||
        line.rfind("Extra (obsolete)", 0) == 0) {
      section = line.substr(0, line.find(' '));
      continue;
    }
    if (line.empty()) {
      section.clear();
      continue;
    }
    const std::string word = line.substr(0, line.find(' '));
    if (word.empty() || word[0] == '\'') continue;  // the ADDRESS OF and LENGTH OF phrases
    if (section == "Reserved" && line.find("Context sensitive") == std::string::npos) reserved.push_back(word);
    if (section == "Internal") reserved.push_back(word);
  }
  ASSERT_GT(reserved.size(), 500u) << run.output.substr(0, 400);
  for (const std::string& word : reserved) EXPECT_EQ(cobolWordProblem(word), "the name is a word COBOL reserves") << word;
  // Names of the panels' own kind stay usable.
  for (const char* word : {"CUST-NAME", "ORDER-DATE", "PAN1-TITLE", "VAL1-VALUES"}) EXPECT_EQ(cobolWordProblem(word), "");
}

}  // namespace
}  // namespace qv::generator
