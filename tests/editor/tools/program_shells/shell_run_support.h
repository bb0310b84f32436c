// What the program generator's tests share: the panels opened once per test program, a display
// that records the progress and the stop boxes, and one engine run over a template's text.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "editor/tools/program_shells/shell_engine.h"
#include "tests/editor/tools/program_shells/opened_panels.h"
#include "tests/support/copybook_proof.h"

namespace qv::test {

class RecordingDisplay : public shells::ShellDisplay {
 public:
  void progress(int percent) override { shown.push_back(percent); }
  void stop(const std::string& message) override { stops.push_back(message); }

  std::vector<int> shown;  // the progress values in turn
  std::vector<std::string> stops;
};

// The test panels, saved into the proof folder `name` and opened once for the whole program.
OpenedPanels& shellPanels();
const CopybookProof& shellProof();

// The output of the template's first PROG-MAIN section: once with open panel 1 current for all
// panels, else once per panel with each current in turn.
struct EngineRun {
  std::string text;
  shells::EngineResult result = shells::EngineResult::Done;
};
EngineRun runTemplate(std::string_view templateText, std::initializer_list<std::string_view> panels,
                      bool allPanels, RecordingDisplay& display,
                      shells::SourceFormat format = shells::SourceFormat::Standard);

// The lines of a text, each followed by CR LF, as the engine writes them.
std::string crlf(std::string_view lines);

}  // namespace qv::test
