// One "Generate": the chosen program types in their fixed order, each writing one file for all
// open panels or one per panel from the template's program section of its kind, and what became
// of the files.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "editor/tools/program_shells/open_panels.h"
#include "editor/tools/program_shells/shell_engine.h"

namespace qv::shells {

// The program types in the order of the dialog's radio buttons.
enum class ProgramType { MainAll, MainEach, ModuleAll, ModuleEach, SectionAll, SectionEach };
constexpr int kProgramTypes = 6;

struct GenerationRequest {
  std::array<bool, kProgramTypes> types{};  // by ProgramType
  std::string prefix;       // letters, digits and hyphens
  std::string extension;
  std::string folderField;  // the output directory field as typed
  SourceFormat format = SourceFormat::Standard;
  std::string date;         // the date of the day, 8 characters
  std::string company;
  std::string user;
};

struct GenerationOutcome {
  bool stopped = false;              // a stop box was shown and the call ends
  std::string lastName;              // the output name chosen last
  std::vector<std::string> written;  // the files written whole
  std::vector<std::string> failed;   // the files that could not be created or written
  bool noMainPanel = false;          // main programs made over a set without a main panel
};

// The text of the box that ends a "Generate": "Finished GENERATION of " and the last output
// name, then the names of the files that could not be made, within the 120 characters a message
// holds (cut with "..." where they do not fit). Main programs over a set without a main panel
// stop at their first panel at run time: the warning comes first.
std::string finishingMessage(const GenerationOutcome& outcome);

// The template is read and its section table made; the panels are the open ones.
GenerationOutcome generateShells(OpenPanels& panels, ShellDisplay& display, const ShellTemplate& shell,
                                 const std::vector<Section>& sections, const GenerationRequest& request);

}  // namespace qv::shells
