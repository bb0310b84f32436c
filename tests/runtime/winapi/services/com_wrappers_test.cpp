// COM wrappers and the interface-method wrappers: a shell link made through them and read back,
// COM initialisation on the thread, identifiers from their text form, and the traced lines.
#include <windows.h>
// The headers below need the types of windows.h.
#include <gtest/gtest.h>
#include <objbase.h>
#include <shlobj.h>

#include <functional>
#include <thread>
#include <utility>

#include "tests/runtime/winapi/services/services_test_support.h"
#include "tests/runtime/winapi/services/shell_link_reader.h"

namespace {

using qv::test::TextItem;
using qv::test::WideItem;

// Drives COM through the wrapper entries as a service would: initialise the thread, turn text into
// identifiers, create a shell link, set its properties, query it for its file interface, save and
// release. Interface pointers travel as 32-bit items, with 0 standing for no interface. The saved
// file is read back by a separate reader, so the entries are not checked against themselves.
// Untraced, the failing calls must leave a planted error alone; in the traced child process they
// must replace it with their HRESULT. The last test reads the lines that child wrote.
const DebugBlock kCaller = qv::test::programBlock("COMTEST");
const DebugBlock kTracingCaller = qv::test::programBlock("COMTEST", '9');

constexpr std::string_view kShellLinkClass = "{00021401-0000-0000-C000-000000000046}";
// The narrow-character form of the shell link interface, which matches the single-byte text items
// passed to it and the IShellLinkA pointer used for the live check.
constexpr std::string_view kShellLinkInterface = "{000214EE-0000-0000-C000-000000000046}";
constexpr std::string_view kPersistFileInterface = "{0000010B-0000-0000-C000-000000000046}";

// The defaults are the test data. Icon index and show command are nonzero so that a dropped value
// shows. readShortcut fills the members by position, so their order must match the list there.
struct Shortcut {
  std::string path = "C:\\windows\\notepad.exe";
  std::string arguments = "/p readme.txt";
  std::string folder = "C:\\windows\\temp";
  std::string icon = "C:\\windows\\system32\\shell32.dll";
  int iconIndex = 3;
  int show = SW_SHOWMINNOACTIVE;
};

// Returns S_OK for the first call on a thread and S_FALSE for a repeat with the same model. Both
// count and need a matching uninitialise; a refusal with RPC_E_CHANGED_MODE does not.
std::int32_t initialise(const DebugBlock& caller) {
  const std::int32_t reserved = 0, apartment = COINIT_APARTMENTTHREADED;
  return QX_COINITIALIZEEX(&caller, &reserved, &apartment);
}

// Class and interface identifiers go through different entries though the text has the same form.
// The status starts at -1, so an entry that writes nothing is reported; the check does not stop
// the caller.
GUID identifier(const DebugBlock& caller, std::string_view text, bool isClass) {
  WideItem<64> wide(text);
  GUID g{};
  std::int32_t hr = -1;
  if (isClass) {
    QX_CLSIDFROMSTRING(&caller, wide, &g, &hr);
  } else {
    QX_IIDFROMSTRING(&caller, wide, &g, &hr);
  }
  EXPECT_EQ(hr, S_OK) << text;
  return g;
}

// Makes the shortcut file the way the shortcut service does, through the wrapper entries only. The
// show command is also read back from the live object: Wine's shell links do not store it in the
// file.
bool saveShortcut(const DebugBlock& caller, const Shortcut& s, const std::string& file,
                  int* liveShow = nullptr) {
  const GUID linkClass = identifier(caller, kShellLinkClass, true);
  const GUID linkInterface = identifier(caller, kShellLinkInterface, false);
  const GUID persistInterface = identifier(caller, kPersistFileInterface, false);
  // An outer object of 0 means the link is not aggregated into another one.
  const std::int32_t outer = 0, inProcess = CLSCTX_INPROC_SERVER;
  std::int32_t link = 0, persist = 0, hr = -1;
  QX_COCREATEINSTANCE(&caller, &linkClass, &outer, &inProcess, &linkInterface, &link, &hr);
  // No interface was handed out, so there is nothing to release on this path.
  if (hr != S_OK || link == 0) return false;
  // Each call overwrites hr, so its outcome is folded into ok at once. Later steps still run after
  // a failure, which leads every path from here to the releases at the end.
  bool ok = true;
  TextItem<1024> path(s.path), arguments(s.arguments), folder(s.folder), icon(s.icon);
  const std::int32_t iconIndex = s.iconIndex, show = s.show, remember = TRUE;
  QX_ISHELLLINK__SETPATH(&caller, &link, path, &hr);
  ok = ok && hr == S_OK;
  QX_ISHELLLINK__SETARGUMENTS(&caller, &link, arguments, &hr);
  ok = ok && hr == S_OK;
  QX_ISHELLLINK__SETWORKINGDIR(&caller, &link, folder, &hr);
  ok = ok && hr == S_OK;
  QX_ISHELLLINK__SETICONLOCATION(&caller, &link, icon, &iconIndex, &hr);
  ok = ok && hr == S_OK;
  QX_ISHELLLINK__SETSHOWCMD(&caller, &link, &show, &hr);
  ok = ok && hr == S_OK;
  // Calls the interface directly, since the value has to be read while the link is still alive.
  if (liveShow) qv::winapi::handleOf<IShellLinkA*>(link)->GetShowCmd(liveShow);
  // A successful query adds a reference of its own, so persist and link are released separately.
  QX_IUNKNOWN__QUERYINTERFACE(&caller, &link, &persistInterface, &persist, &hr);
  ok = ok && hr == S_OK && persist != 0;
  WideItem<1024> wideFile(file);
  // The file interface takes a wide path, unlike the link's setters. With remember set, the saved
  // file becomes the object's current one.
  if (persist) QX_IPERSISTFILE__SAVE(&caller, &persist, wideFile, &remember, &hr);
  // If the query gave no interface, hr still holds its result, but ok is already false by then.
  ok = ok && hr == S_OK;
  if (persist) QX_IUNKNOWN__RELEASEINTERFACE(&caller, &persist);
  QX_IUNKNOWN__RELEASEINTERFACE(&caller, &link);
  return ok;
}

// Reads the shortcut back with the shell's own interfaces.
Shortcut readShortcut(const std::string& file) {
  const qv::test::ShellLinkContents c = qv::test::readShellLink(file);
  return {c.path, c.arguments, c.workingDirectory, c.iconFile, c.iconIndex, c.show};
}

// The process id keeps the name used by the traced child apart from the one used by the parent
// test.
std::string shortcutFile() {
  return "C:\\windows\\temp\\qv-shortcut-" + std::to_string(GetCurrentProcessId()) + ".lnk";
}

void uninitialise(const DebugBlock& caller) {
  QX_COUNINITIALIZE(&caller);
}

TEST(ComWrappers, AShellLinkMadeThroughTheEntriesReadsBackTheSame) {
  const std::int32_t hr = initialise(kCaller);
  // S_FALSE is accepted too: the thread may already be initialised, and the call then still has to
  // be balanced.
  ASSERT_TRUE(hr == S_OK || hr == S_FALSE) << hr;
  const Shortcut made;
  const std::string file = shortcutFile();
  int liveShow = -1;
  ASSERT_TRUE(saveShortcut(kCaller, made, file, &liveShow));
  EXPECT_EQ(liveShow, made.show);
  const Shortcut read = readShortcut(file);
  EXPECT_EQ(read.path, made.path);
  EXPECT_EQ(read.arguments, made.arguments);
  EXPECT_EQ(read.folder, made.folder);
  EXPECT_EQ(read.icon, made.icon);
  // The show command is not compared here; the live value checked above stands in for it.
  EXPECT_EQ(read.iconIndex, made.iconIndex);
  DeleteFileA(file.c_str());
  uninitialise(kCaller);
}

TEST(ComWrappers, InitialisingTwiceGivesFalseAndAnotherModelIsRefused) {
  EXPECT_EQ(initialise(kCaller), S_OK);
  EXPECT_EQ(initialise(kCaller), S_FALSE) << "already initialised on this thread";
  // Two calls, one for S_OK and one for S_FALSE, bring the thread's count back to where it was.
  uninitialise(kCaller);
  uninitialise(kCaller);
  std::int32_t refused = 0;
  // The threading model belongs to a thread, so the conflict is set up on a fresh one. The join
  // ends it before refused is read.
  std::thread([&] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    refused = initialise(kCaller);
    // Balances the direct call alone, because the refused one added nothing to the count.
    CoUninitialize();
  }).join();
  EXPECT_EQ(refused, RPC_E_CHANGED_MODE);
}

TEST(ComWrappers, FailingCallsGiveTheirHresultAndKeepNothingUntraced) {
  initialise(kCaller);
  qv::test::keepInvalidHandle(kCaller);
  WideItem<64> nonsense("not an identifier");
  GUID g{};
  std::int32_t hr = 0;
  QX_CLSIDFROMSTRING(&kCaller, nonsense, &g, &hr);
  // A failed HRESULT has its top bit set, so as a signed number it is negative.
  EXPECT_LT(hr, 0);
  QX_IIDFROMSTRING(&kCaller, nonsense, &g, &hr);
  EXPECT_LT(hr, 0);

  // Serves twice: as a class nobody registered and, further down, as an interface the link does
  // not have.
  const GUID unregistered{0x12345678, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};
  const std::int32_t outer = 0, inProcess = CLSCTX_INPROC_SERVER;
  // A nonzero start value, so the 0 expected below must have been stored by the call.
  std::int32_t object = 0x4242;
  QX_COCREATEINSTANCE(&kCaller, &unregistered, &outer, &inProcess, &IID_IUnknown, &object, &hr);
  EXPECT_EQ(hr, REGDB_E_CLASSNOTREG);
  EXPECT_EQ(object, 0) << "the null pointer that Windows stores on failure";

  const std::int32_t none = 0, index = 1, remember = TRUE;
  TextItem<1024> text("C:\\windows\\notepad.exe");
  WideItem<1024> nowhere("C:\\no such folder of the QV tests\\link.lnk");
  std::int32_t asked = 0x4242;
  // The lambdas capture locals and each has its own type; std::function lets them share one array.
  const std::pair<const char*, std::function<void()>> throughNoInterface[] = {
      {"SetPath", [&] { QX_ISHELLLINK__SETPATH(&kCaller, &none, text, &hr); }},
      {"SetArguments", [&] { QX_ISHELLLINK__SETARGUMENTS(&kCaller, &none, text, &hr); }},
      {"SetWorkingDir", [&] { QX_ISHELLLINK__SETWORKINGDIR(&kCaller, &none, text, &hr); }},
      {"SetIconLocation", [&] { QX_ISHELLLINK__SETICONLOCATION(&kCaller, &none, text, &index, &hr); }},
      {"SetShowCmd", [&] { QX_ISHELLLINK__SETSHOWCMD(&kCaller, &none, &none, &hr); }},
      {"QueryInterface", [&] { QX_IUNKNOWN__QUERYINTERFACE(&kCaller, &none, &IID_IUnknown, &asked, &hr); }},
      {"PersistSave", [&] { QX_IPERSISTFILE__SAVE(&kCaller, &none, nowhere, &remember, &hr); }},
  };
  for (const auto& [name, call] : throughNoInterface) {
    // Cleared each time, so E_POINTER cannot be left over from the call before.
    hr = 0;
    call();
    EXPECT_EQ(hr, E_POINTER) << name << ": no method can be reached through no interface";
  }

  // A real link refuses an interface it lacks and cannot be saved into a missing folder.
  const GUID linkClass = identifier(kCaller, kShellLinkClass, true);
  const GUID linkInterface = identifier(kCaller, kShellLinkInterface, false);
  const GUID persistInterface = identifier(kCaller, kPersistFileInterface, false);
  std::int32_t link = 0, persist = 0;
  QX_COCREATEINSTANCE(&kCaller, &linkClass, &outer, &inProcess, &linkInterface, &link, &hr);
  ASSERT_EQ(hr, S_OK);
  QX_IUNKNOWN__QUERYINTERFACE(&kCaller, &link, &unregistered, &asked, &hr);
  EXPECT_EQ(hr, E_NOINTERFACE);
  EXPECT_EQ(asked, 0);
  QX_IUNKNOWN__QUERYINTERFACE(&kCaller, &link, &persistInterface, &persist, &hr);
  ASSERT_EQ(hr, S_OK);
  QX_IPERSISTFILE__SAVE(&kCaller, &persist, nowhere, &remember, &hr);
  EXPECT_LT(hr, 0) << "no folder to save in";
  QX_IUNKNOWN__RELEASEINTERFACE(&kCaller, &persist);
  QX_IUNKNOWN__RELEASEINTERFACE(&kCaller, &link);
  // Releasing through 0 gives no status to check; the call just has to return and leave the kept
  // error alone.
  QX_IUNKNOWN__RELEASEINTERFACE(&kCaller, &none);
  // One check for all the failures above: the error planted at the start has survived each of
  // them, since this caller is not traced.
  EXPECT_EQ(qv::test::keptError().code, ERROR_INVALID_HANDLE);
  uninitialise(kCaller);
}

TEST(ComWrappers, TaskMemoryAndTheAllocator) {
  initialise(kCaller);
  // The 99 must be overwritten, which shows that the context is an output of the entry and not an
  // input.
  std::int32_t context = 99, allocator = 0;
  EXPECT_EQ(QX_COGETMALLOC(&kCaller, &context, &allocator), S_OK);
  EXPECT_EQ(context, MEMCTX_TASK) << "the entry sets the task context";
  EXPECT_NE(allocator, 0);
  // CoGetMalloc hands out a counted reference, so it is released like any other interface.
  QX_IUNKNOWN__RELEASEINTERFACE(&kCaller, &allocator);
  void* block = CoTaskMemAlloc(64);
  QX_COTASKMEMFREE(&kCaller, block);
  QX_COTASKMEMFREE(&kCaller, nullptr);  // an item at a null address: nothing to free
  uninitialise(kCaller);
}

QV_CHILD_CASE(traced_com) {
  // The second call runs only if the first gave S_OK. The uninitialise below undoes the S_FALSE
  // one, so COM stays up for the rest of the case.
  if (initialise(kTracingCaller) != S_OK || initialise(kTracingCaller) != S_FALSE) return 1;
  uninitialise(kTracingCaller);
  const std::string file = shortcutFile();
  if (!saveShortcut(kTracingCaller, Shortcut{}, file)) return 2;
  DeleteFileA(file.c_str());
  WideItem<64> nonsense("not an identifier");
  GUID g{};
  std::int32_t hr = 0;
  QX_CLSIDFROMSTRING(&kTracingCaller, nonsense, &g, &hr);
  // A failed call keeps its own HRESULT and that code's system text, not the thread's error.
  const qv::test::KeptError kept = qv::test::keptError();
  // Here the failure does replace the kept error, unlike under the untraced caller.
  if (kept.code != hr) return 4;
  if (kept.text.find("successfully") != std::string::npos) return 7;
  const GUID unregistered{0x12345678, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};
  const std::int32_t outer = 0, inProcess = CLSCTX_INPROC_SERVER;
  // The creation has its own status item, because hr from the unreadable identifier is tested
  // again in the return statement.
  std::int32_t object = 0, created = 0;
  QX_COCREATEINSTANCE(&kTracingCaller, &unregistered, &outer, &inProcess, &IID_IUnknown, &object, &created);
  if (qv::test::keptError().code != REGDB_E_CLASSNOTREG) return 5;
  const std::int32_t none = 0;
  std::int32_t shown = 0;
  QX_ISHELLLINK__SETSHOWCMD(&kTracingCaller, &none, &none, &shown);
  if (qv::test::keptError().code != E_POINTER) return 6;
  uninitialise(kTracingCaller);
  std::int32_t refused = 0;
  std::thread([&] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    refused = initialise(kTracingCaller);
    CoUninitialize();
  }).join();
  return refused == RPC_E_CHANGED_MODE && hr < 0 ? 0 : 3;
}

TEST(ComWrappers, TracedCallsWriteTheirLines) {
  const auto run = qv::test::runTraced("traced_com");
  ASSERT_TRUE(run.result.finished);
  ASSERT_EQ(run.result.exitCode, 0u);
  using qv::test::labelled;

  const auto initialised = labelled(run.lines, "CoInitializeEx");
  ASSERT_EQ(initialised.size(), 5u) << "three pre-call lines and two result lines";
  // The lines alternate, so index 1 is the result of the first call and index 3 that of the
  // second. S_FALSE, shown as 1, is logged as a result and not as a failure.
  EXPECT_EQ(initialised[1].value(1), qv::test::padded("+0000000000", 20));
  EXPECT_EQ(initialised[1].value(2), qv::test::padded("(OK)", 15));
  EXPECT_EQ(initialised[3].value(1), qv::test::padded("+0000000001", 20));
  const auto refused = labelled(run.lines, ">CoInitializeEx");
  ASSERT_EQ(refused.size(), 2u) << "the line with the HRESULT, then the system text line";
  EXPECT_EQ(refused[0].value(1), qv::test::padded(qv::signedDisplay(RPC_E_CHANGED_MODE), 20));

  const auto ended = labelled(run.lines, "CoUninitialize");
  // The direct CoUninitialize on the second thread does not go through the entry and writes no
  // line.
  ASSERT_EQ(ended.size(), 2u) << "one line per call";
  EXPECT_EQ(ended[0].value(1), "Pre-Call            ");
  EXPECT_EQ(ended[0].value(2), "Can not fail   ");

  EXPECT_EQ(labelled(run.lines, "CLSIDFromString").size(), 1u) << "a result line and no pre-call line";
  const auto unreadable = labelled(run.lines, ">CLSIDFromString");
  ASSERT_EQ(unreadable.size(), 1u) << "only the system text line";
  EXPECT_EQ(unreadable[0].value(5), qv::signedDisplay(CO_E_CLASSSTRING) + "(Rc)") << "its HRESULT";
  EXPECT_EQ(refused[1].value(5), qv::signedDisplay(RPC_E_CHANGED_MODE) + "(Rc)");
  // Saving the shortcut converts two interface identifiers, the link's and the file interface's.
  EXPECT_EQ(labelled(run.lines, "IIDFromString").size(), 2u);
  EXPECT_EQ(labelled(run.lines, "QueryInterface").size(), 1u) << "no pre-call line";

  // Each method: its pre-call line as the system names it, then its result line.
  const std::pair<const char*, const char*> methods[] = {
      {"SetPath    (com)", "SetPath"},         {"SetArguments (com)", "SetArguments"},
      {"SetWorkingDir(com)", "SetWorkingDir"}, {"SetIconLocation (com)", "SetIconLocation"},
      {"SetShowCmd (com)", "SetShowCmd"},      {"PersistSave   (com)", "PersistSave"},
      {"CoCreateInstance", "CoCreateInstance"}};
  for (const auto& [pre, result] : methods) {
    SCOPED_TRACE(pre);
    const auto preLines = labelled(run.lines, pre);
    ASSERT_FALSE(preLines.empty());
    EXPECT_EQ(preLines[0].value(1), "Pre-Call            ");
    EXPECT_FALSE(labelled(run.lines, result).empty());
  }
  // One release for the file interface and one for the link.
  EXPECT_EQ(labelled(run.lines, "Release (com)").size(), 2u) << "no result line";
}

}  // namespace
