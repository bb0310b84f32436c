// The owner window and instance of the file, font and colour dialogs of the services call.
#include "runtime/winapi/services/dialog_services.h"
#include "runtime/winapi/services/runtime_record.h"

namespace qv::services {

DialogOwner dialogOwner(const ServiceCall& call, std::int32_t recordWindow, std::int32_t recordInstance) {
  if (const RuntimeGlobalData* g = runtimeOf(call)) return {g->MAIN_HWND, g->INSTANCE_HANDLE};
  return {recordWindow, recordInstance};
}

}  // namespace qv::services
