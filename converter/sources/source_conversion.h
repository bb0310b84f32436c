// QVEXCODE, step 3 of the conversion: rewrites every COBOL source that the selection matches for
// the panel call, under the rules of a conversion script, into pass files in the folder COBOLOUT
// of the output folder (<program>.001, .002, ...; the highest is the converted program). The
// sources are only read; what the run says goes to COBOLOUT\QVEXCODE.LOG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "converter/sources/conversion_progress.h"

namespace qv {
struct ApplicationProfile;
}

namespace qv::sources {

constexpr int kArgumentLength = 255;

// The step's return codes.
namespace ConvertCode {
constexpr std::int16_t kDone = 0;
constexpr std::int16_t kCannotOpenScript = 10;
constexpr std::int16_t kNoRule = 11;
constexpr std::int16_t kWrongRule = 12;
constexpr std::int16_t kNoSources = 20;
constexpr std::int16_t kProgramPassedOver = 30;  // a program could not be read or written: see the log
constexpr std::int16_t kAborted = 97;
constexpr std::int16_t kNotWritten = 98;  // COBOLOUT could not be written: the box names the folder
}  // namespace ConvertCode

struct ConversionRequest {
  std::string sources;  // the sources' folder and a file pattern
  std::string output;   // the output folder
  std::string script;   // the conversion script
};

struct ConversionOutcome {
  std::int16_t code = ConvertCode::kDone;
  std::vector<std::string> box;  // the lines of the box that ends a failed run; empty for none
  std::vector<std::string> log;  // the console lines, as the log holds them
};

// The run without its box, through the given progress.
ConversionOutcome convertSources(const ConversionRequest& request, ConversionProgress& progress);

// The step as the wizard calls it: each argument blank-padded (trailing blanks dropped, so that a
// path may hold blanks); the profile is not read. The progress panel shows the run, a failure
// that ends it shows the cannot-comply box.
std::int16_t QVEXCODE(const char (&sources)[kArgumentLength], const char (&output)[kArgumentLength],
                      const char (&script)[kArgumentLength], ApplicationProfile& profile);

}  // namespace qv::sources
