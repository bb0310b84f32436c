// REGISTRY-RECORD of the registry services: values and key trees below the application's key, or
// below a root key that the caller chooses.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::services {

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

}  // namespace qv::services
