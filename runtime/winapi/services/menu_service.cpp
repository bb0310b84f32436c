// Service 1, FUNC-APPEND-MENU: one item appended to a menu of the calling process, with the
// caller's flags, id and text as Windows takes them.
#include "runtime/entries.h"
#include "runtime/winapi/services/service_rows.h"

namespace qv::services {

Outcome appendMenuService(ServiceCall& call) {
  QX_APPENDMENU(&call.trace.block(), &call.buffer<std::int32_t>(0), &call.buffer<std::int32_t>(1),
                &call.buffer<std::int32_t>(2), &call.buffer<char>(3), &call.record.STATUS);
  return Outcome::Done;
}

}  // namespace qv::services
