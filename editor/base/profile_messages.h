// The boxes by which the profile entries tell the user that a profile was not read or not written,
// so that settings are never lost without a word.
#pragma once

#include <string_view>

namespace qv::profile {

enum class ProfileFault {
  ReadPathTooLong,  // the full path does not fit the path item
  WritePathTooLong,
  NotCreated,   // the new file could not be created beside the old one
  NotWritten,   // writing the new file failed
  NotReplaced,  // the new file could not take the old one's place
};

// Shows the fault with the path through the services call's message box and waits for "OK".
void reportProfileFault(ProfileFault fault, std::string_view path);

}  // namespace qv::profile
