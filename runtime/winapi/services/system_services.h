// The services that answer questions about the machine and the process or transform a caller's
// data: version, directories, folders, environment, names, case, time, command line and bits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/winapi/services/service_call.h"

namespace qv::services {

constexpr std::int16_t kFunctionGetVersion = 58;
constexpr std::int16_t kFunctionGetWindowsDirectory = 67;
constexpr std::int16_t kFunctionGetFolderPath = 126;
constexpr std::int16_t kFunctionGetEnvironmentVariable = 137;
constexpr std::int16_t kFunctionSetEnvironmentVariable = 138;
constexpr std::int16_t kFunctionGetComputerName = 139;
constexpr std::int16_t kFunctionGetUserName = 140;
constexpr std::int16_t kFunctionUpperCase = 141;
constexpr std::int16_t kFunctionLowerCase = 142;
constexpr std::int16_t kFunctionGetSystemTime = 147;
constexpr std::int16_t kFunctionGetCommandLine = 151;
constexpr std::int16_t kFunctionBitPack = 1016;
constexpr std::int16_t kFunctionBitUnpack = 1017;

// The widths of the records' fields.
constexpr std::size_t kVersionRecordWidth = 148;  // OSVERSIONINFOA, its size set by the service
constexpr std::size_t kVariableNameWidth = 512;   // 137 and 138: buffer B
constexpr std::size_t kComputerNameRoom = 32;
constexpr std::size_t kUserNameRoom = 260;
constexpr std::int32_t kLargestCaseText = 32000;   // 141 and 142: buffer B
constexpr std::int32_t kLargestValueRoom = kServiceBufferSize;  // 137 and 138: buffer C, whole
constexpr std::int16_t kLargestBitCount = 40;      // 1016 and 1017: 40 flags, 5 bytes of bits

Outcome versionService(ServiceCall& call);
Outcome windowsDirectoryService(ServiceCall& call);
Outcome folderPathService(ServiceCall& call);
Outcome getEnvironmentService(ServiceCall& call);
Outcome setEnvironmentService(ServiceCall& call);
Outcome computerNameService(ServiceCall& call);
Outcome userNameService(ServiceCall& call);
Outcome upperCaseService(ServiceCall& call);
Outcome lowerCaseService(ServiceCall& call);
Outcome systemTimeService(ServiceCall& call);
Outcome commandLineService(ServiceCall& call);
Outcome bitPackService(ServiceCall& call);
Outcome bitUnpackService(ServiceCall& call);

}  // namespace qv::services
