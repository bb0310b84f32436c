// The file services in the run modes of a remote session, with a runtime record handed over as the
// display manager hands it: copies whose source lies on the session's other machine, and the
// machine that a directory listing records.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/records/services/file_records.h"
#include "runtime/records/services/service_list.h"
#include "tests/runtime/winapi/services/handed_runtime.h"
#include "tests/runtime/winapi/services/service_call_areas.h"
#include "tests/support/scratch_directory.h"

namespace {

using namespace qv::services;
using qv::test::ScratchDirectory;
using qv::test::ServiceCallAreas;

ServiceCallAreas copyCall(std::int16_t code, const ScratchDirectory& dir, std::int32_t option) {
  ServiceCallAreas c(code);
  c.setField(0, kPathWidth, dir.file("from.txt"));
  c.setField(1, kPathWidth, dir.file("to.txt"));
  c.as<std::int32_t>(2) = option;
  return c;
}

// A source on the other machine of the session cannot be fetched while no session runs: the
// copy fails with that reason and the target stays as it was.
TEST(RunModeServices, ACopyFromTheSessionsOtherMachineFailsWithoutASession) {
  ScratchDirectory dir("qv-remote-copy");
  dir.write("from.txt", "server side");
  const struct {
    char mode;
    std::int16_t code;
  } cases[] = {{'C', kFunctionCopyFile}, {'S', kFunctionTransferFile}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(1, k.mode) + " " + std::to_string(k.code));
    qv::test::HandedRuntime mode(k.mode);
    for (std::int32_t option : {0, 2}) {
      dir.write("to.txt", "old");
      ServiceCallAreas c = copyCall(k.code, dir, option);
      c.run();
      EXPECT_EQ(c.record.STATUS, 0);
      EXPECT_EQ(c.record.ERROR_CODE, 0);
      EXPECT_EQ(c.message(), "no remote session");
      EXPECT_EQ(ScratchDirectory::read(dir.file("to.txt")), "old");
      EXPECT_EQ(ScratchDirectory::read(dir.file("from.txt")), "server side") << "the source is left alone";
    }
  }
}

TEST(RunModeServices, InsideTheNetworkClientTheTransferDoesNothing) {
  ScratchDirectory dir("qv-client-transfer");
  dir.write("from.txt", "x");
  qv::test::HandedRuntime mode('C');
  ServiceCallAreas c = copyCall(kFunctionTransferFile, dir, 0);
  c.run();
  EXPECT_EQ(c.record.STATUS, 1);
  EXPECT_EQ(c.rawMessage(), qv::test::nulBytes(255));
  EXPECT_FALSE(ScratchDirectory::exists(dir.file("to.txt")));
}

TEST(RunModeServices, ALocalCopyAndTransferRunWithTheRuntimeStarted) {
  ScratchDirectory dir("qv-local-copy");
  dir.write("from.txt", "here");
  qv::test::HandedRuntime mode('L');
  for (std::int16_t code : {kFunctionCopyFile, kFunctionTransferFile}) {
    ServiceCallAreas c = copyCall(code, dir, 0);
    c.run();
    EXPECT_EQ(c.record.STATUS, 1) << code;
    EXPECT_EQ(ScratchDirectory::read(dir.file("to.txt")), "here");
    DeleteFileA(dir.file("to.txt").c_str());
  }
}

TEST(RunModeServices, AListingRecordsTheMachineThatHoldsIt) {
  ScratchDirectory dir("qv-listing-machine");
  dir.write("a.txt", "a");
  for (char machine : {'L', 'S', 'C'}) {
    qv::test::HandedRuntime mode(machine);
    ServiceCallAreas c(kFunctionDirectoryList);
    c.setField(0, kPathWidth, dir.file("*"));
    DirectoryListRecord& r = c.as<DirectoryListRecord>(0);
    r.LIST_STATE = '\0';
    r.LIST_MACHINE = '\0';
    // A server job lists its own directories only when the caller asks for the job.
    const std::int32_t caller = machine == 'S' ? qv::kRunHereMarker : 0;
    c.record.STATUS = caller;
    c.run();
    ASSERT_EQ(c.record.STATUS, 1) << machine;
    EXPECT_EQ(r.LIST_MACHINE, machine);
    r.LIST_STATE = 'C';
    c.record.STATUS = caller;
    c.run();
    EXPECT_EQ(c.record.STATUS, 1);
  }
}

}  // namespace
