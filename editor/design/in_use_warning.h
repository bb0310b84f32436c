// The in-use warning OVERWRIT: a panel another editor session may be editing is opened or saved
// only once the user has been warned.
#pragma once

namespace qv::design {

// Shows the warning until the user answers; true for "Ok, I've been warned", false for Cancel or
// the window's close.
bool warnedOfUse();

}  // namespace qv::design
