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
#include <string>

#include "common/fixed_text.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_status.h"
#include "tools/panelforge/copybook_comparison.h"
#include "tools/panelforge/panel_list.h"

namespace {

using namespace qv::forge;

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

bool forgeOne(const PanelSource& s, const std::string& tree, const std::string& work, bool check) {
  PanelForge f = s.describe();
  if (!f.finish()) {
    for (const std::string& e : f.errors()) std::printf("%s: %s\n", s.name, e.c_str());
    return false;
  }
  qv::model::PanelModel& m = f.model();
  m.file.PFB_SOURCE_FORMAT = '1';
  m.file.PFB_OLD_CONTINUE = '0';
  m.file.PFB_HISTORIES = '0';
  m.file.PFB_DETAILED_STRINGS = 'Y';
  const std::int16_t status = qv::generator::saveAs(m, work, s.name, "cob");
  if (status != qv::generator::kSaveDone) {
    std::printf("%s: the generator did not save it (status %d)\n", s.name, status);
    return false;
  }
  const std::string made = readFile(work + s.name + ".cob");
  const std::string committed = windowsPath(tree + "/" + s.folder + "/panels") + s.name + ".cob";
  const std::string kept = readFile(committed);
  if (comparableCopybook(made) == comparableCopybook(kept)) return true;
  if (check) {
    std::printf("%s: %s differs from what its description makes (%s%s.cob); run scripts/forge-panels\n", s.name,
                committed.c_str(), work.c_str(), s.name);
    return false;
  }
  std::ofstream(committed, std::ios::binary) << made;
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
  int failures = 0;
  for (const PanelSource& s : panelSources()) failures += forgeOne(s, tree, work, check) ? 0 : 1;
  std::printf("panelforge: %zu panels, %d %s\n", panelSources().size(), failures, check ? "differ" : "failed");
  return failures == 0 ? 0 : 1;
}
