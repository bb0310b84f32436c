// The file-name consistency dialog: a copybook that names another panel than its file asks the
// user which name the panel keeps. The copybook's name becomes the panel's (and so a part of the
// companion file's path and the next save's) only when it can name a file: one to eight of A-Z,
// 0-9 and "-"; a name that cannot is not offered: the panel keeps its file's name, and its
// items keep being read under it.
#include <algorithm>
#include <string>

#include "common/fixed_text.h"
#include "editor/model/panel_name.h"
#include "editor/model/reader/load_run.h"
#include "floor/message_boxes.h"

namespace qv::reader {
namespace {

using namespace qv::model;

constexpr std::size_t kFoundName = 10;
constexpr std::size_t kBoxLine = 200;

std::string cut(std::string text) {
  if (text.size() > kBoxLine) text.resize(kBoxLine);
  return text;
}

}  // namespace

void LoadRun::nameCheck(std::string_view found) {
  const std::string name(trimmed(found.substr(0, std::min(found.size(), kFoundName))));
  const std::string fileName(trimmed(r.header.PHR_PANEL_NAME));
  const std::string panelName(trimmed(std::string_view(name).substr(0, std::min(name.size(), kPanelNameLimit))));
  if (!isPanelName(panelName)) return;
  prefix_ = std::string(firstWord(name)) + "-";
  const std::string line1 =
      cut("Name of FILE (" + fileName + ") Does not match name of PANEL (" + name + ") in the file.");
  const std::string line4 = cut("Do you want to use FILE name (" + fileName + ")?");
  const std::int16_t answer = askBox("Inconsistant File Name!", kButtonsYesNo, kIconQuestion,
                                     {line1, "File was renamed or copybook tampered with.",
                                      "These will be forced to match when panel is saved.", line4});
  // A box that could not be shown leaves the panel as its file names it.
  if (answer == kAnswerYes || answer == kBoxNotShown) return;
  setText(r.header.PHR_PANEL_NAME, panelName);
  prefix_ = panelName + "-";
}

}  // namespace qv::reader
