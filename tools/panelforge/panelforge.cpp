// panelforge: makes the described panels through the panel model and saves each with the real
// generator into a work folder, then either puts the copybook into the source tree when it says
// something new, or checks that the committed copybook still says what its description says.
//
//   panelforge <source tree> <work folder>          (scripts/forge-panels)
//   panelforge <source tree> <work folder> --check  (the test)
// The lines that name the day, the machine, the user and the history take no part in the comparison.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "common/fixed_text.h"
#include "editor/generator/copybook_comparison.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_status.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/box_answers.h"
#include "tools/panelforge/panel_list.h"

namespace {

using namespace qv::forge;
using qv::isMainPanelType;

// A path of the build machine ("/tmp/x") as Wine names it ("Z:\tmp\x").
std::string windowsPath(std::string path) {
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path)
    if (c == '/') c = '\\';
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The program a folder belongs to: its top folder (editor/tools/program_shells is the editor's).
std::string topFolder(const std::string& folder) {
  return folder.substr(0, folder.find('/'));
}

bool forgeOne(const PanelSource& s, const std::string& tree, const std::string& work, bool check,
              bool first, std::set<std::string>& programsWithMain) {
  PanelForge f = s.describe();
  // A program's first panel call is on its main panel, which its other panels are shown over; a
  // folder of the program's parts shows its panels over the main panel listed before it.
  const bool main = isMainPanelType(f.model().header.P2_TYPE);
  if (first && main) programsWithMain.insert(topFolder(s.folder));
  if (first && !main && programsWithMain.count(topFolder(s.folder)) == 0) {
    std::printf("%s: the first panel of %s in the list must be its main panel (type 6 or 7), or a main "
                "panel of %s be listed before it\n",
                s.name, s.folder, topFolder(s.folder).c_str());
    return false;
  }
  if (!f.finish()) {
    for (const std::string& e : f.errors()) std::printf("%s: %s\n", s.name, e.c_str());
    return false;
  }
  f.settleSave();
  std::int16_t status = 0;
  {
    // Headless, a refused save would wait for ever on its box: each box is answered and shown here.
    BoxAnswers boxes;
    status = qv::generator::saveAs(f.model(), work, s.name, "cob");
    for (const std::string& box : boxes.seen())
      std::printf("%s: the generator says: %s\n", s.name, box.c_str());
  }
  if (status != qv::generator::kSaveDone) {
    std::printf("%s: the generator did not save it (status %d)\n", s.name, status);
    return false;
  }
  const std::string made = readFile(work + s.name + ".cob");
  const std::string committed = windowsPath(tree + "/" + s.folder + "/panels") + s.name + ".cob";
  const std::string kept = readFile(committed);
  if (qv::generator::comparableCopybook(made) == qv::generator::comparableCopybook(kept)) return true;
  if (check) {
    std::printf("%s: %s differs from what its description makes (%s%s.cob); run scripts/forge-panels\n",
                s.name, committed.c_str(), work.c_str(), s.name);
    return false;
  }
  // A new program folder gets its panels folder with its first panel.
  std::error_code folder;
  std::filesystem::create_directories(std::filesystem::path(committed).parent_path(), folder);
  std::ofstream out(committed, std::ios::binary);
  out << made;
  out.close();
  if (!out) {
    std::printf("%s: %s could not be written\n", s.name, committed.c_str());
    return false;
  }
  std::printf("%s: written to %s\n", s.name, committed.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::printf("usage: panelforge <source tree> <work folder> [--check]\n");
    return 2;
  }
  const std::string tree = argv[1];
  const std::string work = windowsPath(argv[2]);
  const bool check = argc > 3 && std::string(argv[3]) == "--check";
  // A fresh build has no work folder yet; the generator would only say so in a box.
  std::error_code made;
  std::filesystem::create_directories(work, made);
  if (made) {
    std::printf("panelforge: the work folder %s cannot be made: %s\n", work.c_str(), made.message().c_str());
    return 2;
  }
  int failures = 0, forged = 0;
  std::set<std::string> folders, programsWithMain;
  for (const PanelSource& s : panelSources()) {
    const bool first = folders.insert(s.folder).second;
    if (s.describe == nullptr) continue;  // kept in the editor: its copybook is its source
    ++forged;
    failures += forgeOne(s, tree, work, check, first, programsWithMain) ? 0 : 1;
  }
  std::printf("panelforge: %d panels, %d %s\n", forged, failures, check ? "differ or failed" : "failed");
  return failures == 0 ? 0 : 1;
}
