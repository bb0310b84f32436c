// What the common dialog services share: the flags of the folder dialog and the owner of the file,
// font and colour dialogs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/records/services/dialog_records.h"
#include "runtime/winapi/services/service_rows.h"

namespace qv::services {

// The Windows browse flags that the record's switches ask for.
std::int32_t folderBrowseFlags(const DebugBlock& block, const FolderBrowseRecord& record);

// Who owns a file, font or colour dialog: once the runtime has started, the application's main
// window and instance; before, the record's own fields.
struct DialogOwner {
  std::int32_t window;
  std::int32_t instance;
};
DialogOwner dialogOwner(const ServiceCall& call, std::int32_t recordWindow, std::int32_t recordInstance);

}  // namespace qv::services
