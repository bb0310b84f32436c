// Service 126, FUNC-GET-FOLDER-PATH: the current path of a shell folder named by its folder id,
// reported through the COM result table.
#include <windows.h>
// The headers below need the types of windows.h.
#include <shlobj.h>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/services/com_result.h"
#include "runtime/winapi/services/service_rows.h"

namespace qv::services {

// Buffer A receives the path (at most MAX_PATH bytes with its X'00'); buffer B holds the folder id.
Outcome folderPathService(ServiceCall& call) {
  const std::int32_t noOwner = 0, noToken = 0, currentPath = SHGFP_TYPE_CURRENT;
  std::int32_t hresult = 0;
  QX_SHGETFOLDERPATH(&call.trace.block(), &noOwner, &call.buffer<std::int32_t>(1), &noToken, &currentPath,
                     &call.buffer<char>(0), &hresult);
  applyComResult(call.record, hresult);
  if (hresult == S_FALSE) {
    // The folder id is known but its folder is not there; the path is still valid.
    call.record.STATUS = 2;
    setText(call.record.MESSAGE, "Ok-But: Dir not Exist");
  }
  return Outcome::OwnResult;
}

}  // namespace qv::services
