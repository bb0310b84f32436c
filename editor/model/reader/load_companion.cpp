// The companion file beside the copybook: the in-use note it shows at the start, the edit-start
// line, the history and repair lines appended while reading, and at the end its deletion or its
// move to the panel's new name; a tool's reading load leaves the file of another session alone.
// Lines are 62 characters, ended by CR LF.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/model/panel_name.h"
#include "editor/model/reader/load_run.h"
#include "floor/message_boxes.h"
#include "runtime/records/services/service_calls.h"

namespace qv::reader {
namespace {

using namespace qv::model;

constexpr std::size_t kCompanionLine = 62;
constexpr std::size_t kRepairText = 60;

std::string upperCase(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

LoadRun::~LoadRun() {
  closeCompanion();
}

std::string LoadRun::companionPath(std::string_view name) const {
  return folder() + std::string(name) + ".TXT";
}

void LoadRun::lookAtCompanion() {
  std::FILE* in = std::fopen(companionPath(startName_).c_str(), "rb");
  if (in == nullptr) return;
  // A tool reads the panel while another session edits it: that session's file stays as it is.
  companionKept_ = r.file.PFB_SAVE_MODE == kOperationLoadAndDropCompanion;
  std::string first;
  for (int c = std::fgetc(in); c != EOF && c != '\n'; c = std::fgetc(in))
    if (first.size() <= kCompanionLine) first.push_back(static_cast<char>(c));
  const bool read = !first.empty() || !std::feof(in);
  std::fclose(in);
  if (!first.empty() && first.back() == '\r') first.pop_back();
  if (read && !first.empty()) setText(r.file.PFB_IN_USE_WARNING, std::string_view(first).substr(0, kCompanionLine));
}

bool LoadRun::openCompanion() {
  if (companion_ != nullptr) return true;
  if (companionKept_) return false;
  companion_ = std::fopen(companionPath(startName_).c_str(), "ab");
  if (companion_ == nullptr) return false;
  std::string start = "++++> Edit started on  " + date_ + " at " + time_ + " by " + machine_.substr(0, 18);
  companionLine(start);
  return true;
}

void LoadRun::companionLine(std::string_view text) {
  if (!openCompanion()) return;
  text = trimmed(text.substr(0, std::min(text.size(), kCompanionLine)));
  std::fwrite(text.data(), 1, text.size(), companion_);
  std::fwrite("\r\n", 1, 2, companion_);
}

void LoadRun::repair(std::initializer_list<std::string_view> lines) {
  repaired_ = true;
  for (std::string_view line : lines) companionLine("  " + std::string(line.substr(0, std::min(line.size(), kRepairText))));
}

void LoadRun::pictureChange(std::string_view name, std::string_view written, std::string_view defined) {
  pictureChanges_.push_back(std::string(name) + " PIC " + std::string(written) + ", defined " + std::string(defined));
  companionLine("  PICTURE changed by hand: " + pictureChanges_.back());
}

// One box names every item whose PICTURE the definition replaced, whole items on each of its two
// lines; a tool's reading load tells nobody. What the lines cannot hold the companion file names.
void LoadRun::tellPictureChanges() {
  if (pictureChanges_.empty() || r.file.PFB_SAVE_MODE != kOperationLoad) return;
  constexpr std::size_t kLine = 200;
  std::string lines[2];
  std::size_t line = 0, told = 0;
  for (const std::string& change : pictureChanges_) {
    if (!lines[line].empty() && lines[line].size() + 2 + change.size() > kLine) ++line;
    if (line == 2) break;
    lines[line] += (lines[line].empty() ? "" : "; ") + change.substr(0, kLine);
    ++told;
  }
  if (told < pictureChanges_.size())
    lines[1] = lines[1].substr(0, kLine - 40) + "; " + std::to_string(pictureChanges_.size() - told) +
               " more in the companion file";
  editorBox("PICTURE changed in the copybook", kIconExclamation,
            {"The copybook's PICTURE differs from the panel's definition (item, copybook PICTURE, definition):",
             lines[0], lines[1], "The definition is kept: the next save writes its PICTURE into the copybook."});
}

void LoadRun::closeCompanion() {
  if (companion_ == nullptr) return;
  std::fclose(companion_);
  companion_ = nullptr;
}

// A panel that took the name the copybook gave it takes its companion file along; a file that
// already holds the new name is kept, and then so is the old one.
void LoadRun::settleCompanion() {
  const std::string old = companionPath(startName_);
  if (companionKept_) return;
  if (r.file.PFB_LOAD_STATUS == kLoadNotAPanel || r.file.PFB_SAVE_MODE == kOperationLoadAndDropCompanion) {
    std::remove(old.c_str());
    return;
  }
  const std::string now = upperCase(trimmed(r.header.PHR_PANEL_NAME));
  if (now == nameAtStart_ || !isPanelName(now)) return;
  // The services call's copy keeps a file already under the new name.
  if (wapi::copyFile(old, companionPath(now), services::kFailIfExists)) std::remove(old.c_str());
}

}  // namespace qv::reader
