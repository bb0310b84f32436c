// The job programs' results file, written whole while the test polls it: a rename over a file
// that a reader holds open fails at that moment, and the line it carried must not be lost.
#include "tests/support/whole_file.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(WholeFile, ReplacesAFileThatAReaderHoldsOpenForAMoment) {
  ScratchDirectory dir("qv_whole_file");
  const std::string path = dir.path() + "\\results.txt";
  ASSERT_TRUE(writeWhole(path, "started 1\n"));
  HANDLE opened = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread reader([&] {
    std::ifstream held(path, std::ios::binary);
    SetEvent(opened);
    Sleep(300);  // the reader's moment, which the writer must outlast
  });
  WaitForSingleObject(opened, 5000);
  EXPECT_TRUE(writeWhole(path, "started 1\nend\n"));
  reader.join();
  CloseHandle(opened);
  EXPECT_EQ(contentsOf(path), "started 1\nend\n");
}

}  // namespace
}  // namespace qv::test
