// What the recording stand-in for QV32 keeps between calls.
#include "tests/support/recording/recording_runtime.h"

namespace qv::test {

std::vector<RecordedCall>& recordedCalls() {
  static std::vector<RecordedCall> calls;
  return calls;
}

void clearRecordedCalls() { recordedCalls().clear(); }

std::int32_t& plantedResult() {
  static std::int32_t value = 0;
  return value;
}

CallAnswer& callAnswer() {
  static CallAnswer answer;
  return answer;
}

}  // namespace qv::test
