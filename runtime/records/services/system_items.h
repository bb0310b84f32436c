// The items of the services that answer questions about the machine and the process or transform
// a caller's data: version, directories, folders, environment, names, case, time, command line, bits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/records/winapi_record.h"

namespace qv::services {

// A path item of the services (67, 126, 151, and the source and target of 3 and 1012).
constexpr std::size_t kPathWidth = 1024;
using PathItem = char[kPathWidth];

// The widths of the records' fields.
constexpr std::size_t kVersionRecordWidth = 148;  // OSVERSIONINFOA, its size set by the service
constexpr std::size_t kVariableNameWidth = 512;   // 137 and 138: buffer B
constexpr std::size_t kComputerNameRoom = 32;
constexpr std::size_t kUserNameRoom = 260;
constexpr std::int32_t kLargestCaseText = 32000;   // 141 and 142: buffer B
constexpr std::int32_t kLargestValueRoom = kServiceBufferSize;  // 137 and 138: buffer C, whole
constexpr std::int16_t kLargestBitCount = 40;      // 1016 and 1017: 40 flags, 5 bytes of bits

// Buffer A of 58, 139 and 140.
using VersionItem = char[kVersionRecordWidth];
using ComputerNameItem = char[kComputerNameRoom];
using UserNameItem = char[kUserNameRoom];

}  // namespace qv::services
