// RECORDER: the program the tests register for a document type in place of the one a user has;
// it writes its command line to the file that QV_RECORDER_FILE names, whole, and ends.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "tests/support/whole_file.h"

int main() {
  const char* file = std::getenv("QV_RECORDER_FILE");
  if (file == nullptr) return 2;
  return qv::test::writeWhole(file, std::string(GetCommandLineA()) + "\r\n") ? 0 : 1;
}
