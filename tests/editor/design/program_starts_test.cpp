// The add-ins and the notes started by full path: an add-in is the recorder program, which writes
// the command line it was given; a path that is not absolute or names no file starts nothing and
// says why; a notes command that would not fit is refused, never cut.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/design/program_starts.h"
#include "floor/program_trace.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/scratch_directory.h"

namespace qv::design {
namespace {

using test::BoxWatcher;
using test::ScratchDirectory;

ProgramTrace& trace() {
  static ProgramTrace t = editorTrace("QVE-EDIT");
  return registered(t);
}

// The tests' programs lie in one folder with the recorder.
std::string binFolder() {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, sizeof self);
  const std::string path(self);
  return path.substr(0, path.rfind('\\') + 1);
}

TEST(ProgramStarts, AnAddInsTextIsItsFileNameUpToItsFirstPoint) {
  const struct {
    const char* path;
    std::string text;
  } cases[] = {
      {"C:\\TOOLS\\VIEWER.EXE", "VIEWER"},
      {"VIEWER.EXE", "VIEWER"},
      {"C:\\My Tools\\panel.check.exe", "panel"},
      {"C:\\A\\ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.EXE", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01"},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::string expected = c.text;
    expected.resize(kAddInTextWidth, ' ');
    EXPECT_EQ(addInText(c.path), expected) << c.path;
  }
}

TEST(ProgramStarts, AnAddInStartsByItsFullPathAndOtherPathsAreRefused) {
  const std::string recorder = binFolder() + "RECORDER.exe";
  ASSERT_TRUE(ScratchDirectory::exists(recorder)) << recorder;
  ScratchDirectory folder("qv_session_addin");
  const std::string record = folder.file("command.txt");
  SetEnvironmentVariableA("QV_RECORDER_FILE", record.c_str());
  ASSERT_TRUE(startAddIn(trace(), recorder));
  ASSERT_TRUE(test::waitUntil([&] { return ScratchDirectory::exists(record); }, 10000));
  EXPECT_EQ(ScratchDirectory::read(record), "\"" + recorder + "\"\r\n");
  for (const std::string& path : {std::string("RECORDER.exe"), folder.file("missing.exe"), folder.path()}) {
    SCOPED_TRACE(path);
    BoxWatcher boxes;
    EXPECT_FALSE(startAddIn(trace(), path));
    ASSERT_TRUE(boxes.waitFor(1));
    EXPECT_NE(boxes.seen()[0].text.find("An add-in needs the full path of an existing program:"), std::string::npos);
  }
}

TEST(ProgramStarts, TheNotesCommandNamesTheCompanionFileAndAPathTooLongIsRefused) {
  model::PanelFileBlock file{};
  model::PanelHeaderRecord header{};
  DesignRecord design{};
  setText(header.PHR_PANEL_NAME, "PNOTES");
  BoxWatcher boxes;
  const std::string full = "C:\\" + std::string(240, 'E');
  std::memset(file.PFB_SOURCE_DIRECTORY, 0, sizeof file.PFB_SOURCE_DIRECTORY);
  std::memcpy(file.PFB_SOURCE_DIRECTORY, full.data(), full.size());
  openNotes(trace(), file, header, design);
  ASSERT_TRUE(boxes.waitFor(1)) << "a command that does not fit was started";
  EXPECT_EQ(design.DR_NOTES_RESULT, 0);
  EXPECT_EQ(std::string(untilNul(design.DR_NOTES_COMMAND, sizeof design.DR_NOTES_COMMAND)).size(), 254u);
}

}  // namespace
}  // namespace qv::design
