// The main program of every test EXE: runs a child case when started as one, else the tests.
//
// The tests run on a thread of their own, which ends before the program does. The test framework puts
// a watcher thread beside every thread that uses its per-thread state (a scoped trace, a failure),
// and the watcher waits until its thread has ended. Run on the main thread, it would still wait
// when the program ends, and Wine can crash ending a program whose threads still wait (the crash
// comes after every case passed). The main thread waits for the program's own threads instead.
#include <gtest/gtest.h>
#include <windows.h>

#include <tlhelp32.h>

#include <cstdint>

#include "tests/support/bounded_wait.h"
#include "tests/support/child_process.h"

namespace {

// How long the program waits at its end for its own threads (a watcher ends at once).
constexpr DWORD kThreadsEndMs = 5000;
constexpr int kThreadStartAddressClass = 9;  // ThreadQuerySetWin32StartAddress

struct Run {
  int argc;
  char** argv;
  int exitCode = 0;
};

// A thread starts with its stack aligned only to 4 bytes; the code of the tests and of QV32 takes it
// as aligned to 16, as the main thread's is, and its SSE loads of the stack fault otherwise.
__attribute__((force_align_arg_pointer)) DWORD WINAPI runTests(void* parameter) {
  Run& run = *static_cast<Run*>(parameter);
  testing::InitGoogleTest(&run.argc, run.argv);
  run.exitCode = RUN_ALL_TESTS();
  return 0;
}

const IMAGE_NT_HEADERS& programHeaders() {
  const auto* base = reinterpret_cast<const BYTE*>(GetModuleHandleA(nullptr));
  return *reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
}

// Whether a thread of this process, other than the calling one, started in the EXE's own code:
// a watcher or a thread of a test, not one of a system library.
bool ownThreadsRun() {
  using QueryThread = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
  static const auto query = reinterpret_cast<QueryThread>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationThread")));
  const auto base = reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr));
  const std::uintptr_t end = base + programHeaders().OptionalHeader.SizeOfImage;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (query == nullptr || snapshot == INVALID_HANDLE_VALUE) return false;
  bool running = false;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more && !running; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID != GetCurrentProcessId() || entry.th32ThreadID == GetCurrentThreadId()) continue;
    const HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID);
    if (thread == nullptr) continue;
    void* start = nullptr;
    if (query(thread, kThreadStartAddressClass, &start, sizeof start, nullptr) == 0) {
      const auto at = reinterpret_cast<std::uintptr_t>(start);
      running = at >= base && at < end;
    }
    CloseHandle(thread);
  }
  CloseHandle(snapshot);
  return running;
}

}  // namespace

int main(int argc, char** argv) {
  Run run{argc, argv};
  if (qv::test::runChildCaseIfAsked(argc, argv, run.exitCode)) return run.exitCode;
  // The tests get the stack the main thread would have given them.
  const HANDLE tests = CreateThread(nullptr, programHeaders().OptionalHeader.SizeOfStackReserve, runTests, &run,
                                    STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (tests == nullptr) {
    runTests(&run);
  } else {
    WaitForSingleObject(tests, INFINITE);
    CloseHandle(tests);
  }
  qv::test::waitUntil([] { return !ownThreadsRun(); }, kThreadsEndMs);
  return run.exitCode;
}
