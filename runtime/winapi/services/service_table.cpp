// The services table: each function code of the services list with the service behind it.
#include "runtime/winapi/services/service_rows.h"

namespace qv::services {
namespace {

constexpr ServiceRow kServices[] = {
#define QV_SERVICE(name, code, service, ...) {*serviceFactsFor(code), service},
#include "runtime/records/services/service_list.inc"
#undef QV_SERVICE
};

}  // namespace

const ServiceRow* serviceRowFor(std::int16_t functionCode) {
  for (const ServiceRow& row : kServices) {
    if (row.code == functionCode) return &row;
  }
  return nullptr;
}

}  // namespace qv::services
