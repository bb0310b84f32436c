// The mass change's run over the copybooks a pattern matches: each panel file name is checked,
// a panel another session has open is skipped, each copybook is read into the run's own model,
// changed, and saved (with its backup) only when its copybook would change.
//
//   RunCount n = runMassChange("C:\\PANELS\\*.COB", changes, model, hooks);
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "editor/model/panel_model.h"
#include "editor/tools/mass_change/change_set.h"

namespace qv::masschange {

struct RunHooks {
  // Shows the progress line; false when the user asked the run to stop.
  std::function<bool(const std::string& line)> show;
  // The clip warning's answer for a panel: 'Y' save, 'N' leave it, 'C' leave it and stop.
  std::function<char(const std::string& panel, int clipped)> clipAnswer;
};

struct RunCount {
  int saved = 0, unchanged = 0, skipped = 0;
};

// The folder of the pattern: up to its last "\" or ":", else ".\".
std::string patternFolder(std::string_view pattern);

RunCount runMassChange(std::string_view pattern, const ChangeSet& changes, model::PanelModel& m,
                       const RunHooks& hooks);

}  // namespace qv::masschange
