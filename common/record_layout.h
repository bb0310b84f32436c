// Compile-time checks of record layouts that cross a process, a file or the wire.
// Every such record is a packed struct whose size and field offsets are asserted beside it.
#pragma once

#include <cstddef>

#define QV_RECORD_SIZE(Type, bytes) \
  static_assert(sizeof(Type) == (bytes), #Type " must be " #bytes " bytes")

#define QV_FIELD_AT(Type, field, offset) \
  static_assert(offsetof(Type, field) == (offset), #Type "::" #field " must lie at +" #offset)
