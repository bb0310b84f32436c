// The items of the services that start programs: a document or address opened with the program
// that Windows has registered for its type and a verb (1008), and a command line started as given (124).
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/record_layout.h"

namespace qv::services {

// Buffer A: the int32 show mode for WinExec; a negative one starts the program and waits for it.
// Buffer B: the application type (in, or found from the document and returned), X(100).
// Buffer C: the verb, X(20). Buffer D: the document, a file path or an address, X(1024).
constexpr std::size_t kApplicationTypeWidth = 100;
constexpr std::size_t kVerbWidth = 20;
constexpr std::size_t kDocumentWidth = 1024;

// Code 124: buffer A the command line, X(1024); buffer B the int32 show mode for WinExec, a negative
// one starts the program and waits for it.
constexpr std::size_t kCommandLineWidth = 1024;
using CommandLineItem = char[kCommandLineWidth];

#pragma pack(push, 1)
// Buffer E: the texts for %2 to %7 of the command template.
struct LaunchParameters {
  char PARAMETER[6][255];
};
#pragma pack(pop)
QV_RECORD_SIZE(LaunchParameters, 1530);

}  // namespace qv::services
