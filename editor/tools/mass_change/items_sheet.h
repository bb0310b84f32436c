// The mass change's items sheet QXCHG2: the user's choices of texts, 88-names, keys, blind items,
// colours, field properties and fonts, kept in the sheet's fields for the editor session and
// copied into the change set by OK.
#pragma once

#include "editor/tools/mass_change/change_set.h"

namespace qv::masschange {

// The state each start of the mass change sets: every colour and font group on Leave, buttons
// disabled, colour and font fields hidden, no key in the key rows, no string pair.
void resetItemsSheet(ChangeSet& changes);

// Shows the sheet until OK or Cancel; true after OK, with `changes` filled from the sheet.
bool runItemsSheet(ChangeSet& changes);

}  // namespace qv::masschange
