// The profiles the editor knows, most recently used first, as the registry keeps them below the
// editor's key: "ProfileSettings" with the values "ProfileName01" to "ProfileName50" and the way
// the user chooses ("ProfileShow": the mode letter and the date it was stored).
#pragma once

#include <string>
#include <vector>

#include "runtime/records/debug_records.h"

namespace qv::dialogs {

inline constexpr int kKnownProfiles = 50;
// A path is kept whole as long as the 255-character items of the session block and the profile
// hold it with its X'00'.
inline constexpr std::size_t kLongestProfilePath = 254;

// The selection modes: the list is shown, the previous profile taken, or no profile used.
inline constexpr char kShowList = 'M';
inline constexpr char kTakePrevious = 'L';
inline constexpr char kUseNone = 'N';

// The known paths in upper case; a value repeating one before it (in any case) is deleted from
// the registry, and one that cannot be read, is empty or is too long for the items is passed over.
std::vector<std::string> loadKnownProfiles(const DebugBlock& block);

// The stored mode letter, kShowList when none can be read.
char storedMode();

// The chosen path moves to the top of the list (or comes in there, the 50th pushing the oldest
// out), the list is written back from "ProfileName01" on, and the mode with today's date.
void storeKnownProfiles(std::vector<std::string>& known, const std::string& chosen, char mode);

}  // namespace qv::dialogs
