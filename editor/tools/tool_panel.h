// The tools' dialogs are programs' panels: their call and items as every program has them.
#pragma once

#include "floor/program_panel.h"

namespace qv::tools {

using ToolPanel = ProgramPanel;

}  // namespace qv::tools
