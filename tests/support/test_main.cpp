// The main program of every test EXE: runs a child case when started as one, else the tests.
#include <gtest/gtest.h>

#include "tests/support/child_process.h"

int main(int argc, char** argv) {
  int exitCode = 0;
  if (qv::test::runChildCaseIfAsked(argc, argv, exitCode)) return exitCode;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
