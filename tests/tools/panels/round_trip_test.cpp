// Every committed copybook of the programs and the generator's golden copybooks, loaded by the
// reader and written again by the generator: the load repairs nothing and the copybook comes back
// the same but for the lines that name the day, the machine, the user, the loader and the history.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/generator/save_status.h"
#include "editor/model/editor_variables.h"
#include "editor/model/help_text_file.h"
#include "editor/model/reader/copybook_load.h"
#include "tests/support/box_watcher.h"
#include "tests/support/scratch_directory.h"
#include "editor/generator/copybook_comparison.h"

#ifndef QV_COMMITTED_COPYBOOKS
#error "QV_COMMITTED_COPYBOOKS names the file that lists the copybooks, one a line"
#endif

namespace qv::test {
namespace {

using namespace qv::model;

std::vector<std::string> committedCopybooks() {
  std::string name = QV_COMMITTED_COPYBOOKS;
  for (char& c : name)
    if (c == '/') c = '\\';
  std::vector<std::string> paths;
  std::istringstream list(ScratchDirectory::read(name));
  for (std::string path; std::getline(list, path);) {
    if (path.empty()) continue;
    for (char& c : path)
      if (c == '/') c = '\\';
    paths.push_back("Z:" + path);
  }
  return paths;
}

// A loaded panel counts the reader's revision, a made one none: the header line that says so is
// the one line of the header a load changes.
std::string withoutLoaderRevision(std::string text) {
  const std::string label = "Loader Rev:";
  for (std::size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1))
    for (std::size_t c = at + label.size(); c < text.size() && text[c] != '\n' && text[c] != '*'; ++c) text[c] = '.';
  return text;
}

// The lines where two copybooks part, at most five, each as the line number and both texts.
std::string differences(const std::string& written, const std::string& kept) {
  std::istringstream a(written), b(kept);
  std::string out, x, y;
  int shown = 0;
  for (int line = 1; shown < 5; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, x)), moreB = static_cast<bool>(std::getline(b, y));
    if (!moreA && !moreB) break;
    if (moreA && moreB && x == y) continue;
    out += std::to_string(line) + ": written \"" + (moreA ? x : "(end)") + "\"\n     kept \"" + (moreB ? y : "(end)") + "\"\n";
    ++shown;
  }
  return out;
}

// The help-text file a load opens lies in the scratch folder, not in the test's own.
void helpFileIn(const std::string& folder) {
  HelpIoBlock io;
  HelpTextRecord record;
  std::memset(&io, ' ', sizeof io);
  std::memset(&record, ' ', sizeof record);
  setText(io.OPERATION, help_operation::kClose);
  QVEHLPIO(io, record);
  copyTerminated(io.FOLDER, folder + "\\");
  setText(io.OPERATION, help_operation::kSetFolder);
  QVEHLPIO(io, record);
}

TEST(CommittedCopybooks, EachLoadsBackAndIsWrittenAgainTheSame) {
  BoxReporter boxes;
  ScratchDirectory dir("qv-panels-" + std::to_string(GetCurrentProcessId()));
  helpFileIn(dir.path());
  QVE_VARG_PUT_LANGUAGE(0);
  const std::vector<std::string> copybooks = committedCopybooks();
  ASSERT_FALSE(copybooks.empty());
  for (const std::string& path : copybooks) {
    const std::string file = path.substr(path.rfind('\\') + 1);
    const std::string name = file.substr(0, file.find('.'));
    const std::string extension = file.substr(file.find('.') + 1);
    const std::string committed = ScratchDirectory::read(path);
    ASSERT_FALSE(committed.empty()) << path;
    dir.write(file, committed);
    auto m = newPanelModel();
    copyTerminated(m->file.PFB_SOURCE_DIRECTORY, dir.path() + "\\");
    setText(m->file.PFB_EXTENSION, extension);
    m->file.PFB_SAVE_MODE = kOperationLoad;
    setText(m->header.PHR_PANEL_NAME, name);
    ASSERT_EQ(reader::loadModel(*m), kLoadRead) << file;
    // The save is to write what was read: it counts the same version.
    m->header.P2_VERSION = static_cast<std::int16_t>(m->header.P2_VERSION - 1);
    m->file.PFB_SAVE_MODE = generator::kModeSave;
    ASSERT_EQ(generator::saveModel(*m), generator::kSaveDone) << file;
    EXPECT_EQ(differences(withoutLoaderRevision(generator::comparableCopybook(ScratchDirectory::read(dir.file(file)))),
                          withoutLoaderRevision(generator::comparableCopybook(committed))),
              "")
        << file << " came back otherwise";
  }
  helpFileIn(".");
}

}  // namespace
}  // namespace qv::test
