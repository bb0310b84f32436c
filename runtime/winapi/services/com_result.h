// The COM result table: how the shortcut and folder-path services report an HRESULT in the
// control record of the services call.
#pragma once

#include <cstdint>

#include "runtime/records/winapi_record.h"

namespace qv::services {

// The error code becomes the HRESULT. A listed HRESULT sets the status and the message; any other
// failure is status 0 with the system's text for it; any other success leaves status and message.
void applyComResult(WinapiRecord& record, std::int32_t hresult);

}  // namespace qv::services
