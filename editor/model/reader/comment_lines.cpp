// The comment lines before the panel areas: the header with the panel's name, type, revisions and
// generation options, the description, and the history that goes on into the companion file.
#include <algorithm>
#include <cctype>

#include "common/fixed_text.h"
#include "editor/model/reader/load_run.h"

namespace qv::reader {
namespace {

using namespace qv::model;
using copybook::LineKind;

// The type name kept at this width is later compared whole with the help records' table, whose
// longest names have 14 characters; a width below that would stop them from matching.
constexpr std::size_t kTypeNameWidth = 20;
constexpr std::size_t kFoundNameWidth = 10;

// A header number: the digits the token begins with, their last four.
std::optional<std::int16_t> headerNumber(std::string_view token) {
  // A token without a leading digit is no number, and the callers then leave their field as it
  // was.
  if (token.empty() || token[0] < '0' || token[0] > '9') return std::nullopt;
  int value = 0;
  // The remainder is taken at each digit, so the value stays within 0 to 9999 and fits the 16-bit
  // result: "12345" gives 2345, and "30." gives 30.
  for (std::size_t i = 0; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i)
    value = (value * 10 + (token[i] - '0')) % 10000;
  return static_cast<std::int16_t>(value);
}

}  // namespace

void LoadRun::commentLine(const copybook::CopybookLine& line) {
  const int text = line.indicator + copybook::kMarkedTextOffset;
  switch (line.kind) {
    case LineKind::Header:
      // headerLine reads the line from tokens_, so the split has to come first.
      copybook::tokensOf(line, tokens_);
      headerLine();
      break;
    case LineKind::History:
      companionLine(line.columns(text, text + copybook::kHistoryTextWidth - 1));
      break;
    case LineKind::Description:
      setText(r.header.PHR_DESCRIPTION, line.columns(text, text + copybook::kDescriptionWidth - 1));
      break;
    case LineKind::HelpControl:
      helpControl(line);
      break;
    case LineKind::HelpText:
    case LineKind::HelpFirstExtra:
    case LineKind::HelpSecondExtra:
      helpText(line);
      break;
    default:
      break;
  }
}

void LoadRun::headerLine() {
  PanelHeaderRecord& h = r.header;
  // Past the last token this gives an empty view, so looking ahead to k + 1 and k + 2 needs no
  // bounds check at each use.
  const auto token = [this](std::size_t k) -> std::string_view {
    return k < tokens_.size() ? std::string_view(tokens_[k].text) : std::string_view();
  };
  const auto flag = [this](std::string_view option) {
    if (option == "NoPack") r.file.PFB_NO_PACK = 'Y';
    if (option == "DetailedStrings") r.file.PFB_DETAILED_STRINGS = 'Y';
    if (option == "NoAttribLabels") r.file.PFB_NO_ATTRIB_LABELS = 'Y';
  };
  struct Revision {
    std::string_view label;
    std::int16_t* field;
    // A second copy held by the load itself; null where none is kept, as for the editor's
    // revision.
    std::int16_t* kept;
  };
  const Revision revisions[] = {{"Loader", &h.LOADER_REVISION, &headerLoader_},
                                {"Editor", &h.EDITOR_REVISION, nullptr},
                                {"Packer", &h.PACKER_REVISION, &headerPacker_}};
  // Each token is tried as the start of an entry, so one line can carry several of them.
  for (std::size_t k = 0; k < tokens_.size(); ++k) {
    const std::string_view t = token(k), next = token(k + 1);
    if (t == "Panel" && next == "Name:") {
      // The record's name is put in upper case but the copybook's is not, so a name written there
      // in small letters counts as a different one.
      for (char& c : h.PHR_PANEL_NAME) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      char given[sizeof h.PHR_PANEL_NAME];
      setText(given, token(k + 2).substr(0, std::min(token(k + 2).size(), sizeof given)));
      if (!std::equal(given, given + sizeof given, h.PHR_PANEL_NAME)) {
        headerName_ = std::string(token(k + 2).substr(0, std::min(token(k + 2).size(), kFoundNameWidth)));
        nameCheck(headerName_);
      }
    } else if (t == "PanelType:") {
      panelTypeName_ = std::string(next.substr(0, std::min(next.size(), kTypeNameWidth)));
    } else if (t == "Panel" && next == "Ver.:") {
      if (auto v = headerNumber(token(k + 2))) h.P2_VERSION = *v;
    } else if (next == "Rev:") {
      for (const Revision& rev : revisions) {
        // In "Packer Rev: 26" the label is t, "Rev:" is next, and the number is the token after
        // them.
        if (t != rev.label) continue;
        if (auto v = headerNumber(token(k + 2))) {
          *rev.field = *v;
          if (rev.kept != nullptr) *rev.kept = *v;
        }
      }
    } else if (t == "Gen" && next == "Option:") {
      flag(token(k + 2));
    }
  }
}

}  // namespace qv::reader
