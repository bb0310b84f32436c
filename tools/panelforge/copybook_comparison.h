// Two saves of one panel compared as copybooks: the lines that name the day, the machine and the
// user of a save, and its history lines, take no part, since they change from one save to the next.
#pragma once

#include <string>

namespace qv::forge {

// The copybook with its history lines left out and the values of "Generated:", "Machine..:" and
// "Edited by.:" blanked to dots.
std::string comparableCopybook(const std::string& text);

}  // namespace qv::forge
