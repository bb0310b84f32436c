// One run: the listing of the pattern, and for each name the panel-name test, the in-use test of
// its companion file, the write test, the load (whose companion file carries the copybook's
// history on to the save, and goes with the panel), the change sets, the clip question and the
// save of a copybook that would change, with a history line of the run's own.
#include "editor/tools/mass_change/mass_run.h"

#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "common/fixed_text.h"
#include "editor/base/date_routines.h"
#include "editor/generator/copybook_comparison.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/generator/save_status.h"
#include "editor/model/panel_name.h"
#include "editor/model/reader/copybook_load.h"
#include "editor/tools/folder_listing.h"
#include "editor/tools/mass_change/change_sets.h"
#include "editor/tools/panel_index/copybook_header.h"

namespace qv::masschange {
namespace {

constexpr std::int16_t kLastGoodLoad = 4;
constexpr std::string_view kInUseMark = "++++>";

bool readWhole(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Another session's companion file begins with its in-use mark.
bool inUse(const std::string& folder, const std::string& panel) {
  std::FILE* f = std::fopen((folder + panel + ".TXT").c_str(), "rb");
  if (f == nullptr) return false;
  char first[5] = {};
  const bool marked = std::fread(first, 1, sizeof first, f) == sizeof first &&
                      std::string_view(first, sizeof first) == kInUseMark;
  std::fclose(f);
  return marked;
}

// The companion file of a panel the run loads: the load writes the copybook's history lines into it,
// the save writes them back into the copybook; a file the run made goes when the panel is done.
class RunCompanion {
 public:
  explicit RunCompanion(std::string path) : path_(std::move(path)), existed_(exists(path_)) {}
  ~RunCompanion() {
    if (!existed_) std::remove(path_.c_str());
  }
  RunCompanion(const RunCompanion&) = delete;
  RunCompanion& operator=(const RunCompanion&) = delete;

  // The run's own history line, after those the copybook had.
  void addRunLine() const {
    char date[8];
    KDR_DATE(date);
    const char* machine = std::getenv("COMPUTERNAME");
    const std::string line = "Mass change " + std::string(date, sizeof date) + " BY " + (machine != nullptr ? machine : "");
    if (std::FILE* f = std::fopen(path_.c_str(), "ab")) {
      std::fwrite(line.data(), 1, std::min<std::size_t>(line.size(), 62), f);
      std::fwrite("\r\n", 1, 2, f);
      std::fclose(f);
    }
  }

 private:
  static bool exists(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f != nullptr) std::fclose(f);
    return f != nullptr;
  }
  std::string path_;
  bool existed_;
};

// The copybook can be written: it is not read-only and no other program holds it.
bool writable(const std::string& path) {
  if (_access(path.c_str(), 2) != 0) return false;
  std::FILE* f = std::fopen(path.c_str(), "r+b");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

class Run {
 public:
  Run(std::string_view pattern, const ChangeSet& c, model::PanelModel& m, const RunHooks& h)
      : folder_(patternFolder(pattern)), pattern_(pattern), c_(c), m_(m), h_(h) {}

  RunCount run() {
    const tools::FolderListing found = tools::listMatching(pattern_);
    for (const std::string& name : found.names) {
      if (stop_) break;
      panel(name);
    }
    return count_;
  }

 private:
  void show(const std::string& line) {
    if (h_.show && !h_.show(line)) stop_ = true;
  }
  void skip(const std::string& line) {
    ++count_.skipped;
    show(line);
  }

  void panel(const std::string& found) {
    std::string name, extension;
    // Only a panel name and one extension: a longer name cut to 8 would load another file.
    if (std::count(found.begin(), found.end(), '.') != 1 || !index::isCandidateName(found) ||
        !index::splitFileName(found, name, extension) || !model::isPanelName(upperCase(name))) {
      skip("Not a panel file name: " + found + " Skipping ...");
      return;
    }
    name = upperCase(name);
    if (inUse(folder_, name)) {
      skip("In use in another session: " + found + " Skipping ...");
      return;
    }
    const std::string path = folder_ + found;
    if (!writable(path)) {
      skip("Read-only or locked: " + found + " Skipping ...");
      return;
    }
    std::memset(static_cast<void*>(&m_.file), 0, sizeof m_.file);
    copyTerminated(m_.file.PFB_SOURCE_DIRECTORY, folder_);
    setText(m_.file.PFB_EXTENSION, extension);
    setText(m_.header.PHR_PANEL_NAME, name);
    const RunCompanion companion(folder_ + name + ".TXT");
    m_.file.PFB_SAVE_MODE = model::kOperationLoad;
    const std::int16_t status = reader::loadModel(m_);
    if (status > kLastGoodLoad) {
      skip("Unable to open " + found + " Skipping ...");
      return;
    }
    show("SCANNING " + name);
    std::memset(m_.file.PFB_IN_USE_WARNING, ' ', sizeof m_.file.PFB_IN_USE_WARNING);
    int clipped = 0;
    const bool changed = applyChanges(m_, c_, clipped);
    if (clipped > 0 && !c_.noClipWarning && h_.clipAnswer) {
      const char answer = h_.clipAnswer(name, clipped);
      if (answer != 'Y') {
        if (answer == 'C') stop_ = true;
        ++count_.skipped;
        return;
      }
    }
    m_.file.PFB_SAVE_MODE = generator::kModeSave;
    m_.file.PFB_SOURCE_FORMAT = '1';
    if (!changed && unchangedOnDisk(path)) {
      ++count_.unchanged;
      return;
    }
    companion.addRunLine();
    const std::int16_t saved = generator::saveModel(m_);
    if (saved == generator::kSaveDone || saved == generator::kSaveWithRemarks) {
      ++count_.saved;
    } else {
      skip("Unable to save " + found + " Skipping ...");
    }
  }

  // The copybook a save would write is the one on disk, dates and history aside.
  bool unchangedOnDisk(const std::string& path) {
    std::string now;
    if (!readWhole(path, now)) return false;
    const std::string text = generator::copybookText(m_);
    return !text.empty() && generator::comparableCopybook(text) == generator::comparableCopybook(now);
  }

  std::string folder_;
  std::string pattern_;
  const ChangeSet& c_;
  model::PanelModel& m_;
  const RunHooks& h_;
  RunCount count_;
  bool stop_ = false;
};

}  // namespace

std::string patternFolder(std::string_view pattern) {
  const std::size_t cut = pattern.find_last_of("\\:");
  return cut == std::string_view::npos ? std::string(".\\") : std::string(pattern.substr(0, cut + 1));
}

RunCount runMassChange(std::string_view pattern, const ChangeSet& changes, model::PanelModel& m,
                       const RunHooks& hooks) {
  return Run(pattern, changes, m, hooks).run();
}

}  // namespace qv::masschange
