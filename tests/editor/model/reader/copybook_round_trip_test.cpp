// Every panel of the table saved by the generator, loaded back and saved again: the two copybooks
// are the same but for the date, the time and the history lines, and the load repairs nothing.
// It runs over whatever the generator writes; until the generator writes the header lines that
// say a copybook's revision, it has no copybook the reader can take whole, and says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/generator/save_status.h"
#include "tests/editor/model/reader/load_fixture.h"
#include "tests/editor/model/reader/round_trip_panels.h"
#include "tests/support/box_watcher.h"

namespace qv::test {
namespace {

using namespace qv::model;

// The copybook's lines without the history lines and with the header's date blanked.
std::vector<std::string> comparable(const std::string& text) {
  std::vector<std::string> lines;
  for (std::string line : copybookLines(text)) {
    const std::size_t marker = line.find("*:");
    if (marker != std::string::npos && marker <= 6 && line.compare(marker, 3, "*:+") == 0) continue;
    if (const std::size_t generated = line.find("Generated:"); generated != std::string::npos)
      line = line.substr(0, generated);
    lines.push_back(line);
  }
  return lines;
}

// The first line in which the two differ, or "" when they are the same.
std::string firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
    if (x != y) return "line " + std::to_string(i + 1) + ":\n  first:  " + x + "\n  second: " + y;
  }
  return {};
}

using CopybookRoundTrip = LoadTest;

TEST_F(CopybookRoundTrip, EveryCopybookTheGeneratorWritesLoadsBackAndIsWrittenAgainTheSame) {
  BoxReporter boxes;
  for (const RoundTripPanel& panel : roundTripPanels()) {
    PanelMaker p = panel.make();
    // Every load leaves the current loader revision in the model; the first save is to write the
    // revision the second one writes.
    p.m.header.LOADER_REVISION = 30;
    copyTerminated(p.m.file.PFB_SOURCE_DIRECTORY, dir.path() + "\\");
    setText(p.m.file.PFB_EXTENSION, "COB");
    p.m.file.PFB_SOURCE_FORMAT = '1';
    p.m.file.PFB_SAVE_MODE = generator::kModeSave;
    ASSERT_EQ(generator::saveModel(p.m), generator::kSaveDone) << panel.name;
    const std::string first = ScratchDirectory::read(dir.file(std::string(panel.name) + ".COB"));
    if (first.find("Packer Rev:") == std::string::npos)
      GTEST_SKIP() << "the generator writes no header lines yet: its copybooks carry no revision";
    ASSERT_EQ(loadFile(panel.name), kLoadRead) << panel.name << ": " << repairs(panel.name).front();
    // The second save is to write what the first wrote: it counts the same version.
    m.header.P2_VERSION = static_cast<std::int16_t>(m.header.P2_VERSION - 1);
    m.file.PFB_SAVE_MODE = generator::kModeSave;
    ASSERT_EQ(generator::saveModel(m), generator::kSaveDone) << panel.name;
    const std::string second = ScratchDirectory::read(dir.file(std::string(panel.name) + ".COB"));
    EXPECT_EQ(firstDifference(comparable(first), comparable(second)), "") << panel.name;
  }
}

}  // namespace
}  // namespace qv::test
