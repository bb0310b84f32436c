// The registry services' parameter record and their entries in the services call: values and key
// trees below the application's key, or below a root key that the caller chooses.
#pragma once

#include <cstdint>

#include "common/record_layout.h"
#include "runtime/winapi/services/service_call.h"

namespace qv::services {

constexpr std::int16_t kFunctionRegistryPut = 1004;
constexpr std::int16_t kFunctionRegistryGet = 1005;
constexpr std::int16_t kFunctionRegistryDeleteValue = 1006;
constexpr std::int16_t kFunctionRegistryDeleteKey = 1007;
constexpr std::int16_t kFunctionExRegistryPut = 1104;
constexpr std::int16_t kFunctionExRegistryGet = 1105;
constexpr std::int16_t kFunctionExRegistryDeleteValue = 1106;
constexpr std::int16_t kFunctionExRegistryDeleteKey = 1107;

#pragma pack(push, 1)
// REGISTRY-RECORD, buffer A of all eight services. Buffer B's first byte is the major key of the
// services that choose their root (X'00' the application's key, "1" to "5" a root key).
struct RegistryRecord {
  char REGISTRY_SUBKEY[254];
  char REGISTRY_VALUENAME[32];  // X'00' first: the key's default value
  char REGISTRY_DATA[1023];
  char REGISTRY_DATA_FORMAT;    // X'00'/"1" text, "2" expandable, "7" list, "B"/"3" binary, "4" and "8" numbers
  std::int32_t REGISTRY_DATA_BYTES;
};
#pragma pack(pop)
QV_RECORD_SIZE(RegistryRecord, 1314);
QV_FIELD_AT(RegistryRecord, REGISTRY_VALUENAME, 254);
QV_FIELD_AT(RegistryRecord, REGISTRY_DATA, 286);
QV_FIELD_AT(RegistryRecord, REGISTRY_DATA_FORMAT, 1309);
QV_FIELD_AT(RegistryRecord, REGISTRY_DATA_BYTES, 1310);

Outcome registryPutService(ServiceCall& call);
Outcome registryGetService(ServiceCall& call);
Outcome registryDeleteValueService(ServiceCall& call);
Outcome registryDeleteKeyService(ServiceCall& call);
Outcome exRegistryPutService(ServiceCall& call);
Outcome exRegistryGetService(ServiceCall& call);
Outcome exRegistryDeleteValueService(ServiceCall& call);
Outcome exRegistryDeleteKeyService(ServiceCall& call);

}  // namespace qv::services
