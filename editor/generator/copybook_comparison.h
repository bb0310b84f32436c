// Two saves of one panel compared as copybooks: the lines that name the day, the machine and the
// user of a save, the reader's revision, and its history lines, take no part, since they change
// from one save to the next (and a panel made without a load counts no reader's revision).
#pragma once

#include <string>

namespace qv::generator {

// The copybook with its history lines left out and the values of "Generated:", "Machine..:" and
// "Edited by.:" and "Loader Rev:" blanked
// to dots.
std::string comparableCopybook(const std::string& text);

}  // namespace qv::generator
