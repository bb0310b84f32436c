// The six runs tested in their order (subroutines, sections, main programs; all panels before
// one per panel); the output number carries over from run to run, so the files of one call get
// increasing numbers.
#include "editor/tools/program_shells/generation_run.h"

#include "editor/tools/program_shells/output_files.h"
#include "runtime/records/panel_definition.h"

namespace qv::shells {
namespace {

// One run: the request flag that turns it on, whether it makes one file or one per panel, and the
// kind of template section it starts from.
struct RunRow {
  ProgramType type;
  bool allPanels;
  std::string_view entryKind;
};

// Row order is run order and so decides which files get the lower numbers; it differs from the
// order of ProgramType, whose values only index request_.types.
constexpr RunRow kRuns[] = {
    {ProgramType::ModuleAll, true, "PROG-MODULE"},   {ProgramType::SectionAll, true, "PROG-SECTION"},
    {ProgramType::ModuleEach, false, "PROG-MODULE"}, {ProgramType::SectionEach, false, "PROG-SECTION"},
    {ProgramType::MainAll, true, "PROG-MAIN"},       {ProgramType::MainEach, false, "PROG-MAIN"},
};

// Lives for a single generateShells call and keeps references to the caller's objects, so these
// must outlast run().
class Generation {
 public:
  Generation(OpenPanels& panels, ShellDisplay& display, const ShellTemplate& shell,
             const std::vector<Section>& sections, const GenerationRequest& request)
      : panels_(panels),
        display_(display),
        shell_(shell),
        sections_(sections),
        request_(request),
        naming_(outputFolder(request.folderField), request.prefix, request.extension) {
    // These facts hold for the whole call; allPanels is set for each run and outputNumber for each
    // file.
    facts_.prefix = request.prefix;
    facts_.date = request.date;
    facts_.company = request.company;
    facts_.user = request.user;
  }

  GenerationOutcome run() {
    // Only a warning for finishingMessage: the main program runs still take place.
    outcome_.noMainPanel = (request_.types[static_cast<int>(ProgramType::MainAll)] ||
                            request_.types[static_cast<int>(ProgramType::MainEach)]) &&
                           !anyMainPanel();
    for (const RunRow& r : kRuns) {
      if (!request_.types[static_cast<int>(r.type)]) continue;
      facts_.allPanels = r.allPanels;
      // A run for all panels starts with panel 1 current. False from either function means the
      // call must end, so the break skips the remaining runs too, while lastName is still recorded
      // below.
      if (r.allPanels ? !oneFile(r.entryKind, 1) : !filePerPanel(r.entryKind)) break;
    }
    outcome_.lastName = naming_.lastName();
    return outcome_;
  }

 private:
  bool filePerPanel(std::string_view entryKind) {
    const int n = panels_.count();
    for (int k = 1; k <= n; ++k) {
      // Shown before the panel's file is made: three panels give 33, 66 and 100, the last while
      // panel 3 is still being worked on. With no panels the loop body, and so the division by n,
      // is never reached.
      display_.progress(100 * k / n);
      if (!oneFile(entryKind, k)) return false;
    }
    return true;
  }

  // One output file with open panel k current; false when the call must end.
  bool oneFile(std::string_view entryKind, int k) {
    panels_.select(k);
    OutputFile file;
    switch (naming_.create(file)) {
      case NamingResult::NoFreeName:
        display_.stop("No free number for the output file " + naming_.lastName());
        outcome_.stopped = true;
        return false;
      case NamingResult::NotCreated:
        // A file that cannot be created costs only itself: true lets the next panel or run go on,
        // whereas having no free name ends the call.
        outcome_.failed.push_back(naming_.lastName());
        return true;
      case NamingResult::Created:
        break;
    }
    // Read after create(), and before the vocabulary is built over facts_, so that the words see
    // this file's number.
    facts_.outputNumber = naming_.number();
    // One buffer serves every file of the call, keeping the room the largest took.
    std::string& text = text_;
    text.clear();
    EngineResult result = EngineResult::Done;
    // Without a section of this kind the engine does not run: result stays Done and the empty text
    // goes to the file.
    if (const Section* entry = firstOfKind(entryKind)) {
      ShellVocabulary words(panels_, display_, facts_);
      ShellEngine engine(shell_, sections_, words, display_, request_.format, text);
      result = engine.run(entry->name);
    }
    // What was written before a stop stays in the file.
    if (file.writeAndClose(text))
      outcome_.written.push_back(naming_.lastName());
    else
      outcome_.failed.push_back(naming_.lastName());
    // Tested after the file is recorded, so a file cut short by the overflow still appears in
    // written or failed.
    if (result == EngineResult::Overflow) outcome_.stopped = true;
    return !outcome_.stopped;
  }

  bool anyMainPanel() const {
    for (int k = 1; k <= panels_.count(); ++k)
      if (isMainPanelType(panels_.recordsOf(k).header->P2_TYPE)) return true;
    return false;
  }

  // The first match in section order wins; the pointer refers into the caller's vector and is null
  // when no section has the kind.
  const Section* firstOfKind(std::string_view kind) const {
    for (const Section& s : sections_)
      if (s.kind == kind) return &s;
    return nullptr;
  }

  OpenPanels& panels_;
  ShellDisplay& display_;
  const ShellTemplate& shell_;
  const std::vector<Section>& sections_;
  const GenerationRequest& request_;
  OutputNaming naming_;
  RunFacts facts_;
  GenerationOutcome outcome_;
  std::string text_;
};

}  // namespace

std::string finishingMessage(const GenerationOutcome& outcome) {
  constexpr std::size_t kMessageLength = 120;
  std::string text = outcome.noMainPanel
                         ? "No main panel: a program's first panel must be a main panel. "
                         : std::string();
  text += "Finished GENERATION of " + outcome.lastName;
  if (!outcome.failed.empty()) {
    text += " - " + std::to_string(outcome.failed.size()) + " not written:";
    // Only the part after the last backslash is listed. A name without one stays whole, since npos
    // + 1 wraps to 0.
    for (const std::string& name : outcome.failed) text += " " + name.substr(name.find_last_of('\\') + 1);
  }
  // A text of 130 characters keeps its first 117 and gets "...", which makes exactly 120.
  if (text.size() > kMessageLength) text = text.substr(0, kMessageLength - 3) + "...";
  return text;
}

GenerationOutcome generateShells(OpenPanels& panels, ShellDisplay& display, const ShellTemplate& shell,
                                 const std::vector<Section>& sections, const GenerationRequest& request) {
  return Generation(panels, display, shell, sections, request).run();
}

}  // namespace qv::shells
