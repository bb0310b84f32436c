// A language run of the help writer as the help generator makes it: a request for the folder, the
// main panels and the output kind, one call per panel and the finish call, and the files read back.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/tools/help_writer/help_writer.h"
#include "tests/editor/generator/copybook_lines.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {

struct HelpRun {
  help::HelpGenerationRequest request{};

  HelpRun(const std::string& folder, char kind, std::vector<std::string> mains = {}, std::string title = "Help for Orders") {
    std::memset(&request, ' ', sizeof request);
    request.HGR_STATUS = help::kStatusClear;
    setText(request.HGR_OUTPUT_DIRECTORY, folder);
    setText(request.HGR_HELP_TITLE, title);
    setText(request.HGR_PROJECT_NAME, mains.empty() ? std::string("NO-MAIN") : mains[0]);
    request.HGR_MAIN_COUNT = static_cast<std::int16_t>(mains.size());
    request.HGR_MAIN_INDEX = 0;
    request.HGR_MAIN_CAPACITY = help::kMainNameCapacity;
    for (std::size_t i = 0; i < mains.size(); ++i) setText(request.HGR_MAIN_NAMES[i], mains[i]);
    request.HGR_OUTPUT_KIND = kind;
  }

  std::int16_t panel(const std::string& name, const std::string& language = "01") {
    setText(request.HGR_PANEL_NAME, name);
    setText(request.HGR_LANGUAGE, language);
    return help::QV2306(request);
  }
  void finish(const std::string& language = "01") {
    help::markFinishCall(request);
    setText(request.HGR_LANGUAGE, language);
    help::QV2306(request);
  }
};

// The file's lines without their CR LF; empty when there is no file.
inline std::vector<std::string> fileLines(const std::string& path) {
  return copybookLines(ScratchDirectory::read(path));
}

inline bool holdsLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace qv::test
