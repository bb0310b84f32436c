// QVE-STRING-UNDUP: after a panel is read, every reference to an extra string (the message-box
// text and the list views' column titles) gets an extra string of its own.
#pragma once

#include "editor/model/panel_model.h"

namespace qv::model {

// The first reference to a number keeps it; every further reference gets a fresh copy of that
// string in every language. At most 500 distinct numbers are looked after in one call.
void QVE_STRING_UNDUP(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                      ControlTable& controls, ControlDefinitionArea& definitions);

}  // namespace qv::model
