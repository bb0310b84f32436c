// One panel call with a compiled panel's four areas, as its generated header names them: the
// display option written into panel-1, QV called, the event read back.
#pragma once

#include <cstdint>
#include <cstring>

#include "common/copybook_item.h"
#include "floor/qv_stub.h"

inline std::int16_t panelCall(unsigned char* const (&areas)[4], const qv::copybook::Item& option,
                              const qv::copybook::Item& event, std::int16_t value) {
  std::memcpy(areas[0] + option.offset, &value, sizeof value);
  QV(areas[0], areas[1], areas[2], areas[3]);
  std::int16_t got = 0;
  std::memcpy(&got, areas[0] + event.offset, sizeof got);
  return got;
}
