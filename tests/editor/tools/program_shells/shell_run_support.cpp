// The panels are opened on first use: each is saved by the generator and loaded by the reader.
#include "tests/editor/tools/program_shells/shell_run_support.h"

#include "common/fixed_text.h"
#include "editor/tools/program_shells/shell_sections.h"
#include "editor/tools/program_shells/shell_template.h"
#include "tests/editor/model/reader/load_fixture.h"
#include "tests/editor/tools/program_shells/shell_panels.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {

const CopybookProof& shellProof() {
  static const CopybookProof proof("program-shells");
  return proof;
}

OpenedPanels& shellPanels() {
  static OpenedPanels* panels = [] {
    // The reader keeps the panels' help texts in a file of its own folder, which other test
    // programs of the build folder use at the same time.
    const ScratchDirectory helpFolder("qv-shells-help-" + std::to_string(GetCurrentProcessId()));
    helpFileIn(helpFolder.path());
    auto* p = new OpenedPanels(shellProof().folder());
    for (forge::PanelForge (*describe)() : {ordersPanel, mainPanel, listOnlyPanel, sheetPanel}) {
      forge::PanelForge f = describe();
      std::string problem;
      if (!p->open(f, problem)) ADD_FAILURE() << problem;
      shellProof().compiles(std::string(trimmed(f.model().header.PHR_PANEL_NAME)) + ".COB");
    }
    helpFileIn(".");  // closed, so that its folder goes
    return p;
  }();
  return *panels;
}

EngineRun runTemplate(std::string_view templateText, std::initializer_list<std::string_view> panels,
                      bool allPanels, RecordingDisplay& display, shells::SourceFormat format) {
  shells::OpenPanels open(shellPanels().table(panels));
  const shells::ShellTemplate t = shells::ShellTemplate::fromText(templateText);
  const std::vector<shells::Section> sections = shells::readSections(t);
  shells::RunFacts facts{allPanels, "ORD", 1, "20261227", "ACME TRADING    LTD", "JANE Q. PUBLIC-WORTHINGTON"};
  std::string entry;
  for (const shells::Section& s : sections)
    if (s.kind == "PROG-MAIN") {
      entry = s.name;
      break;
    }
  EngineRun run;
  const int files = allPanels ? 1 : open.count();
  for (int k = 1; k <= files && run.result == shells::EngineResult::Done; ++k) {
    open.select(k);
    shells::ShellVocabulary words(open, display, facts);
    shells::ShellEngine engine(t, sections, words, display, format, run.text);
    run.result = engine.run(entry);
  }
  return run;
}

std::string crlf(std::string_view lines) {
  std::string out;
  std::size_t at = 0;
  while (at < lines.size()) {
    std::size_t end = lines.find('\n', at);
    if (end == std::string_view::npos) end = lines.size();
    out.append(lines.substr(at, end - at)).append("\r\n");
    at = end + 1;
  }
  return out;
}

}  // namespace qv::test
