// The installed help-text handler and the per-language calls made of it.
#include "editor/model/help_text_link.h"

#include <algorithm>

namespace qv::model {
namespace {

HelpTextDeleter& deleter() {
  static HelpTextDeleter d = nullptr;
  return d;
}

}  // namespace

void setHelpTextDeleter(HelpTextDeleter d) {
  deleter() = d;
}

void deleteHelpTexts(const PanelHeaderRecord& header, std::string_view kind, int number) {
  if (deleter() == nullptr || number <= 0) return;
  const std::string_view name(header.PHR_PANEL_NAME, sizeof header.PHR_PANEL_NAME);
  for (int language = 1; language <= std::clamp<int>(header.P2_LANGUAGE_COUNT, 1, kLanguageLimit); ++language)
    deleter()(name, language, kind, number);
}

}  // namespace qv::model
