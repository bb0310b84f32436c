// The test that a name taken from a caller names one file inside the folder it is put in: no
// folder separator, no drive or stream colon, no "..", no device of Windows, nothing Windows forbids.
#pragma once

#include <string_view>

namespace qv::services {

bool isPlainFileName(std::string_view name);

}  // namespace qv::services
