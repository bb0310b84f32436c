// The profile's twelve recent files: a path opened goes to the top, the entries above its older
// copy move down one place, and the twelfth falls out when there is no older copy.
#pragma once

#include <string_view>

#include "editor/base/application_profile.h"

namespace qv::design {

void takeRecent(char (&recent)[kRecentFiles][kPathWidth], std::string_view path);

}  // namespace qv::design
