// One row per function code of the services call, made from the services list: the facts of the
// code and the service behind it. Every service is declared here from its row.
#pragma once

#include <cstdint>

#include "runtime/records/services/service_list.h"
#include "runtime/winapi/services/service_call.h"

namespace qv::services {

#define QV_SERVICE(name, code, service, ...) Outcome service(ServiceCall& call);
#include "runtime/records/services/service_list.inc"
#undef QV_SERVICE

struct ServiceRow : ServiceFacts {
  Service service;
};

// The row of a function code; nullptr for a code that names no service.
const ServiceRow* serviceRowFor(std::int16_t functionCode);

}  // namespace qv::services
