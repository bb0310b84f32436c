// The server's files shared by several processes of one Wine prefix: a record lock that another
// process holds, the same process killed while it holds one and while it is inside a write, and
// two writers at once. The other processes are this program started again as child cases.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/display_number.h"
#include "tests/server/files/cio_fixture.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/child_process.h"

namespace qv::test {
namespace {

// The test's own limit for one event. It is half the 60000 ms that awaitSignal gives a child.
constexpr DWORD kWaitMs = 30000;

// An unset variable comes back as an empty string because the buffer starts zeroed; CioLockHolder
// relies on this to treat QV_CIO_AWAIT_GO as optional.
std::string variable(const char* name) {
  char value[MAX_PATH] = {};
  GetEnvironmentVariableA(name, value, sizeof value);
  return value;
}

// The events by which a test and its children signal each other, named for the test's process.
std::string eventName(const std::string& what) {
  // For process 1234 and "go" this gives "qv_cio_1234_go". A child has another process ID, so it
  // must not build names here; it gets the finished prefix "qv_cio_1234_" in QV_CIO_EVENTS.
  return "qv_cio_" + std::to_string(GetCurrentProcessId()) + "_" + what;
}

// Only opens an event, never creates one, so the result is null unless the test made the event
// before the child got here. The caller owns the handle.
HANDLE childEvent(const std::string& what) {
  return OpenEventA(EVENT_MODIFY_STATE | SYNCHRONIZE, FALSE, (variable("QV_CIO_EVENTS") + what).c_str());
}

bool signal(const std::string& what) {
  HANDLE e = childEvent(what);
  const bool ok = e && SetEvent(e);
  if (e) CloseHandle(e);
  return ok;
}

// Returns false at once when the event does not exist, and after 60 seconds when nobody sets it,
// so a child whose test has gone does not wait for ever.
bool awaitSignal(const std::string& what) {
  HANDLE e = childEvent(what);
  const bool ok = e && WaitForSingleObject(e, 60000) == WAIT_OBJECT_0;
  if (e) CloseHandle(e);
  return ok;
}

// Each child makes one block and passes it to all its calls, so the operations act on the same
// open files. Fields not set here stay blank.
CioControlBlock childBlock() {
  CioControlBlock b;
  std::memset(&b, ' ', sizeof b);
  setText(b.CIO_DIRECTORY, variable("QV_CIO_FOLDER") + "\\");
  return b;
}

template <class Record>
std::string call(CioControlBlock& b, std::string_view operation, Record& r) {
  // Copies exactly two characters, so the operation must have at least two; the status is read
  // back from the same block after the call.
  std::memcpy(b.CIO_OPERATION, operation.data(), 2);
  callEntry(b, r);
  return statusOf(b);
}

// Holds the lock of user HELD (once told "go" when QV_CIO_AWAIT_GO is set) until the test asks for
// its release, then waits to be told to end.
QV_CHILD_CASE(CioLockHolder) {
  CioControlBlock b = childBlock();
  UserRecord u = user("HELD");
  if (call(b, "03", u) != "00") return 1;
  // The file is already open here but nothing is locked, which lets the test read the rows first
  // and then see the lock arrive.
  if (!variable("QV_CIO_AWAIT_GO").empty() && !awaitSignal("go")) return 4;
  if (call(b, "09", u) != "00") return 1;
  if (!signal("locked") || !awaitSignal("release")) return 2;
  // The lock is given up while the file stays open: "04" comes only after "finish", so a test that
  // finds the record free between the two knows that "05" released it, not the close.
  call(b, "05", u);
  if (!signal("released") || !awaitSignal("finish")) return 3;
  call(b, "04", u);
  return 0;
}

// A file layer that stops its process inside a commit: after the first write of the main database
// file it says so and waits to be killed, leaving the file half written.
struct StoppingFile {
  // Must stay the first member: SQLite holds a pointer to this base, and the casts back to
  // StoppingFile depend on both having the same address.
  sqlite3_file base;
  sqlite3_file* real;
  bool mainDatabase;
};

sqlite3_vfs* realVfs = nullptr;
// Stays false while the child opens its files and takes its lock, so those writes pass through; it
// is set just before the one operation that is to be stopped.
bool stopArmed = false;

sqlite3_file* realOf(sqlite3_file* f) {
  return reinterpret_cast<StoppingFile*>(f)->real;
}

int stopClose(sqlite3_file* f) {
  return realOf(f)->pMethods->xClose(realOf(f));
}
int stopRead(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
  return realOf(f)->pMethods->xRead(realOf(f), p, n, at);
}
int stopWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
  // The real write comes first, so the database file has changed when the process stops. Journal
  // writes go on unhindered because mainDatabase is false for them, and the journal is what the
  // later rollback needs.
  const int rc = realOf(f)->pMethods->xWrite(realOf(f), p, n, at);
  if (stopArmed && reinterpret_cast<StoppingFile*>(f)->mainDatabase) {
    signal("in-write");
    // Sleeping inside the write keeps the transaction and its locks open until the test kills the
    // process.
    Sleep(INFINITE);
  }
  return rc;
}
int stopTruncate(sqlite3_file* f, sqlite3_int64 size) {
  return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int stopSync(sqlite3_file* f, int flags) {
  return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int stopFileSize(sqlite3_file* f, sqlite3_int64* size) {
  return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int stopLock(sqlite3_file* f, int level) {
  return realOf(f)->pMethods->xLock(realOf(f), level);
}
int stopUnlock(sqlite3_file* f, int level) {
  return realOf(f)->pMethods->xUnlock(realOf(f), level);
}
int stopCheckReserved(sqlite3_file* f, int* out) {
  return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int stopFileControl(sqlite3_file* f, int op, void* arg) {
  return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int stopSectorSize(sqlite3_file* f) {
  return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int stopCharacteristics(sqlite3_file* f) {
  return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}

// Version 1 of the methods: no shared memory, no memory mapping, as the rollback journal needs.
sqlite3_io_methods stoppingMethods() {
  sqlite3_io_methods m{};
  m.iVersion = 1;
  m.xClose = stopClose;
  m.xRead = stopRead;
  m.xWrite = stopWrite;
  m.xTruncate = stopTruncate;
  m.xSync = stopSync;
  m.xFileSize = stopFileSize;
  m.xLock = stopLock;
  m.xUnlock = stopUnlock;
  m.xCheckReservedLock = stopCheckReserved;
  m.xFileControl = stopFileControl;
  m.xSectorSize = stopSectorSize;
  m.xDeviceCharacteristics = stopCharacteristics;
  return m;
}
const sqlite3_io_methods kStoppingMethods = stoppingMethods();

int stopOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  auto* s = reinterpret_cast<StoppingFile*>(f);
  // The real layer's file object lies directly behind this struct, in the extra room that
  // installStoppingVfs asks for in szOsFile.
  s->real = reinterpret_cast<sqlite3_file*>(s + 1);
  s->mainDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  // SQLite calls xClose on a file whose pMethods is set, even after a failed open. The wrapper
  // therefore sets its methods exactly when the real layer set its own, so that a close always has
  // a real file to reach.
  s->base.pMethods = nullptr;
  const int rc = realVfs->xOpen(realVfs, name, s->real, flags, outFlags);
  if (s->real->pMethods) s->base.pMethods = &kStoppingMethods;
  return rc;
}

void installStoppingVfs() {
  // Static because SQLite keeps the pointer after registration.
  static sqlite3_vfs vfs;
  realVfs = sqlite3_vfs_find(nullptr);
  // The copy leaves deleting, path handling and the other calls with the real layer's functions;
  // only opening is replaced.
  vfs = *realVfs;
  vfs.zName = "stopping";
  // SQLite allocates this many bytes per file. With 24 for the wrapper and 100 for the real object
  // it would be 124; less would let the real layer write past the end.
  vfs.szOsFile = static_cast<int>(sizeof(StoppingFile)) + realVfs->szOsFile;
  vfs.xOpen = stopOpen;
  // The 1 makes this the default layer, so a database opened without naming one goes through it.
  // That is why the child installs it before its first file call.
  sqlite3_vfs_register(&vfs, 1);
}

// Locks application 0001, then empties the users file and is stopped inside that write.
QV_CHILD_CASE(CioStoppedWriter) {
  installStoppingVfs();
  CioControlBlock b = childBlock();
  ApplicationArea a = application("0001");
  // This lock is still held when the process dies, so the test can check that it goes as well.
  if (call(b, "03", a) != "00" || call(b, "09", a) != "00") return 1;
  UserRecord u = user("");
  if (call(b, "03", u) != "00") return 2;
  stopArmed = true;
  call(b, "02", u);
  return 3;  // never reached: the write stops
}

// Writes QV_CIO_COUNT users named after QV_CIO_WRITER once the test says go; its exit code is the
// number of writes that failed.
QV_CHILD_CASE(CioWriter) {
  CioControlBlock b = childBlock();
  UserRecord u = user("");
  // 1000 lies far above the 120 writes a test asks for, so a failed start cannot be taken for a
  // count of failed writes.
  if (call(b, "03", u) != "00" || !awaitSignal("go")) return 1000;
  const int count = std::atoi(variable("QV_CIO_COUNT").c_str());
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    // Writer "A" makes A0000, A0001 and so on; the prefix keeps the keys of two writers apart, so
    // neither meets a duplicate.
    u = user(variable("QV_CIO_WRITER") + zeroPadded(i, 4), "WRITTEN");
    if (call(b, "10", u) != "00") ++failed;
  }
  call(b, "04", u);
  return failed;
}

class FileProcessesTest : public testing::Test {
 protected:
  FileProcessesTest() : files("qv_cio_processes_test") {}
  ~FileProcessesTest() override {
    // The handles stay open for the whole test so that children can find the events by name.
    // Closing them lets the next test, which uses the same names in the same process, start with
    // unset events.
    for (HANDLE e : events_) CloseHandle(e);
  }

  HANDLE event(const std::string& what) {
    // Manual reset: once set, an event stays set, so a signal sent before the other side waits is
    // not lost and one "go" releases both writers.
    HANDLE e = CreateEventA(nullptr, TRUE, FALSE, eventName(what).c_str());
    events_.push_back(e);
    return e;
  }
  ChildOptions options(std::map<std::string, std::string> more = {}) {
    // Set after the caller's values, so these two entries win over any of the same name.
    more["QV_CIO_FOLDER"] = files.dir.path();
    more["QV_CIO_EVENTS"] = eventName("");
    ChildOptions o = withEnvironment(std::move(more));
    o.timeoutMs = 120000;
    return o;
  }
  // A users file with these IDs, each with a record of its own, left open for update.
  void users(const std::vector<std::string>& ids) {
    UserRecord u = user("");
    ASSERT_EQ(files.io("02", u), "00");
    for (const std::string& id : ids) {
      UserRecord w = userOf(id);
      ASSERT_EQ(files.io("10", w), "00") << id;
    }
    ASSERT_EQ(files.io("03", u), "00");
  }
  static UserRecord userOf(const std::string& id) {
    // Every part is derived from the ID: USER0007 gets the name LAST-USER0007 and tails such as
    // "USER0007 tail 3". A record mixed up with another, or only partly written, then differs in a
    // byte comparison.
    UserRecord u = user(id, "LAST-" + id);
    for (int i = 0; i < kUserMenuItems; ++i)
      setText(u.USR_MENU_ITEM[i].USR_ITEM_TAIL, id + " tail " + std::to_string(i));
    return u;
  }
  static void kill(ChildProcess& child) {
    HANDLE p = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, child.processId());
    ASSERT_NE(p, nullptr);
    // 77 is none of the children's own exit codes, so the check below proves that the child was
    // still running when it was killed.
    TerminateProcess(p, 77);
    WaitForSingleObject(p, kWaitMs);
    CloseHandle(p);
    EXPECT_EQ(child.wait().exitCode, 77u);
  }

  CioFolder files;
  std::vector<HANDLE> events_;
};

TEST_F(FileProcessesTest, ARecordLockHoldsAcrossProcessesUntilReleased) {
  users({"FREE", "HELD"});
  // The events must exist before the child starts, since it can only open them.
  HANDLE locked = event("locked"), release = event("release"), released = event("released"),
         finish = event("finish");
  ChildProcess holder("CioLockHolder", options());
  ASSERT_TRUE(holder.started());
  ASSERT_EQ(WaitForSingleObject(locked, kWaitMs), WAIT_OBJECT_0) << "the holder took its lock";

  struct Case {
    const char* operation;
    const char* id;
    const char* status;
  };
  const Case cases[] = {
      {"06", "HELD", "9L"}, {"09", "HELD", "9L"}, {"11", "HELD", "9L"}, {"12", "HELD", "9L"},
      {"06", "FREE", "00"}, {"09", "FREE", "00"}, {"09", "FREE", "00"},  // the own lock again
  };
  for (const Case& c : cases) {
    UserRecord u = userOf(c.id);
    EXPECT_EQ(files.io(c.operation, u), c.status) << c.operation << " " << c.id;
  }
  UserRecord u = user("HELD", "UNREAD");
  files.io("06", u);
  EXPECT_EQ(trimmed(u.USR_LAST_NAME), "UNREAD") << "no record for a locked read";
  files.io("05", u);
  // Twenty zero bytes sort before every ID, so "16" starts ahead of the first record.
  u = user(std::string(20, '\0'));
  ASSERT_EQ(files.io("16", u), "00");
  EXPECT_EQ(files.io("07", u), "00");
  // The refused read still moves the position past HELD; otherwise the next read would answer "9L"
  // again instead of "10".
  EXPECT_EQ(files.io("07", u), "9L") << "a scan meets the locked record";
  EXPECT_EQ(files.io("07", u), "10") << "and goes on beyond it";

  SetEvent(release);
  ASSERT_EQ(WaitForSingleObject(released, kWaitMs), WAIT_OBJECT_0);
  u = user("HELD");
  EXPECT_EQ(files.io("09", u), "00") << "released by 05";
  EXPECT_EQ(trimmed(u.USR_LAST_NAME), "LAST-HELD");
  files.io("05", u);
  SetEvent(finish);
  const ChildResult result = holder.wait();
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(result.exitCode, 0u);
}

// A block of reads at one call meets the record another process holds as single reads do, also
// when the rows were read ahead before the lock was taken and when this process holds a lock too;
// once the holder releases it, the block reads it again.
TEST_F(FileProcessesTest, ABlockOfReadsMeetsTheLocksOfAnotherProcess) {
  users({"AFREE", "HELD", "ZFREE"});
  HANDLE go = event("go"), locked = event("locked"), release = event("release"), released = event("released"),
         finish = event("finish");
  ChildProcess holder("CioLockHolder", options({{"QV_CIO_AWAIT_GO", "1"}}));
  ASSERT_TRUE(holder.started());
  const auto block = [&] {
    UserRecord u = user(std::string(20, '\0'));
    EXPECT_EQ(files.io("16", u), "00");
    // readsInOrder takes no operation of its own, and the start above left "16" in the block.
    std::memcpy(files.block.CIO_OPERATION, "07", 2);
    std::string met;
    readsInOrder(files.block, u, 10, [&] {
      const std::string status = statusOf(files.block);
      met += " " + (status == "00" ? std::string(trimmed(u.USR_ID)) : status);
      // Only the end of the file stops the block; "9L" is noted and reading goes on. Three records
      // and the end make four reads, well within the limit of 10.
      return status != "10";
    });
    return met;
  };
  EXPECT_EQ(block(), " AFREE HELD ZFREE 10") << "no lock yet";
  SetEvent(go);
  ASSERT_EQ(WaitForSingleObject(locked, kWaitMs), WAIT_OBJECT_0) << "the holder took its lock";
  EXPECT_EQ(block(), " AFREE 9L ZFREE 10") << "the rows read ahead before the lock";
  UserRecord own = userOf("ZFREE");
  ASSERT_EQ(files.io("09", own), "00");
  EXPECT_EQ(block(), " AFREE 9L ZFREE 10") << "with a lock of this process as well";
  files.io("05", own);

  SetEvent(release);
  ASSERT_EQ(WaitForSingleObject(released, kWaitMs), WAIT_OBJECT_0);
  EXPECT_EQ(block(), " AFREE HELD ZFREE 10") << "released by 05";
  UserRecord u = user("HELD");
  EXPECT_EQ(files.io("09", u), "00") << "nothing of the holder's is left";
  files.io("05", u);
  SetEvent(finish);
  const ChildResult result = holder.wait();
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(result.exitCode, 0u);
}

TEST_F(FileProcessesTest, AHolderKilledLeavesNoLock) {
  users({"HELD"});
  HANDLE locked = event("locked");
  // Never set, but it has to exist: without it the holder's wait would fail at once and the
  // process would end by itself before the kill.
  event("release");
  ChildProcess holder("CioLockHolder", options());
  ASSERT_EQ(WaitForSingleObject(locked, kWaitMs), WAIT_OBJECT_0);
  UserRecord u = user("HELD");
  ASSERT_EQ(files.io("09", u), "9L");
  kill(holder);
  // Polls because the system may free a dead process's lock slightly after the process has ended.
  EXPECT_TRUE(waitUntil([&] { return files.io("09", u) == "00"; })) << "the lock ended with its process";
  files.io("05", u);
}

TEST_F(FileProcessesTest, AWriterKilledInsideAWriteLeavesTheDatabaseWhole) {
  std::vector<std::string> ids;
  for (int i = 0; i < 300; ++i) ids.push_back("USER" + zeroPadded(i, 4));
  users(ids);
  ApplicationArea a = application("");
  ASSERT_EQ(files.io("02", a), "00");
  for (const char* item : {"0001", "0002"}) {
    ApplicationArea w = application(item, std::string("APP ") + item);
    ASSERT_EQ(files.io("10", w), "00");
  }
  ASSERT_EQ(files.io("03", a), "00");
  UserRecord u = user("");
  // Closes the users file here before the other process empties it.
  files.io("04", u);

  HANDLE inWrite = event("in-write");
  ChildProcess writer("CioStoppedWriter", options());
  ASSERT_EQ(WaitForSingleObject(inWrite, kWaitMs), WAIT_OBJECT_0) << "the writer reached its commit";
  EXPECT_TRUE(ScratchDirectory::exists(files.database() + "-journal")) << "killed with its journal in place";
  kill(writer);

  // The first call after the kill already has to cope with the journal left behind.
  a = application("0001");
  EXPECT_TRUE(waitUntil([&] { return files.io("09", a) == "00"; })) << "no lock is left";
  files.io("05", a);
  ASSERT_EQ(files.io("01", u), "00") << "the database opens";
  for (const std::string& id : ids) {
    u = user(id, "");
    ASSERT_EQ(files.io("06", u), "00") << id << " survives the half-done write";
    // Compares whole records, so a row that is present but damaged fails too.
    ASSERT_EQ(bytesOf(u), bytesOf(userOf(id))) << id;
  }
  a = application("0002", "");
  ASSERT_EQ(files.io("06", a), "00");
  EXPECT_EQ(trimmed(a.APP_RECORD.APP_NAME), "APP 0002");
  files.io("04", u);
  RawDatabase raw(files.database());
  EXPECT_EQ(raw.column("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  EXPECT_FALSE(ScratchDirectory::exists(files.database() + "-journal"))
      << "the half-done write was rolled back";
}

TEST_F(FileProcessesTest, TwoWritersLoseNoRow) {
  users({});
  HANDLE go = event("go");
  constexpr int kEach = 120;
  ChildProcess first("CioWriter", options({{"QV_CIO_WRITER", "A"}, {"QV_CIO_COUNT", std::to_string(kEach)}}));
  ChildProcess second("CioWriter",
                      options({{"QV_CIO_WRITER", "B"}, {"QV_CIO_COUNT", std::to_string(kEach)}}));
  ASSERT_TRUE(first.started() && second.started());
  SetEvent(go);
  const ChildResult a = first.wait(), b = second.wait();
  EXPECT_TRUE(a.finished && b.finished);
  EXPECT_EQ(a.exitCode, 0u) << "writes of A that failed";
  EXPECT_EQ(b.exitCode, 0u) << "writes of B that failed";
  UserRecord u = user(std::string(20, '\0'));
  ASSERT_EQ(files.io("16", u), "00");
  int rows = 0;
  while (files.io("07", u) == "00") ++rows;
  // Two writers with 120 rows each must give 240; the loop below then shows that they are the
  // expected IDs, A0000 to B0119.
  EXPECT_EQ(rows, 2 * kEach);
  for (const char* writer : {"A", "B"}) {
    for (int i = 0; i < kEach; ++i) {
      u = user(writer + zeroPadded(i, 4), "");
      EXPECT_EQ(files.io("06", u), "00") << writer << i;
    }
  }
}

}  // namespace
}  // namespace qv::test
