// The editor's update check: once a day at start-up (when the profile asks for it) and whenever
// the user asks, the maker's version page is fetched and its release date compared with the one
// the user last heard of; a newer one is offered in a box of the main panel, whose Yes opens the
// news page. Two registry values below the editor's key remember the day and the release.
#pragma once

#include <optional>
#include <string>

#include "editor/shell/version_page.h"
#include "floor/compiled_panel.h"

namespace qv::shell {

class UpdateCheck {
 public:
  // The main panel, whose message and message-box title the check fills for the next panel call.
  explicit UpdateCheck(const CompiledPanel& mainPanel) : main_(mainPanel) {}

  // The start-up rule: only with the profile's option 'N', and only when today was not checked.
  void daily(char preventOption);
  // The check itself, whatever the date.
  void now();
  // The user answered Yes to the notice: the release is remembered and the news page opened.
  void accepted();

 private:
  void notify(const VersionPage& page);

  const CompiledPanel& main_;
  std::optional<VersionPage> offered_;
};

}  // namespace qv::shell
