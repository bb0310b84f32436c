// QV_00P: the callbacks that Windows calls on the runtime's behalf: closing the children of an
// MDI client, finding the main window of a first instance, and an edit procedure that does nothing.
#include <windows.h>

#include <cstring>

#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/records/private_messages.h"
#include "runtime/records/trace_line.h"

namespace {

qv::ProgramTrace& callbackTrace() {
  static qv::ProgramTrace trace("QV_00P", "101", QV_BUILD_STAMP);
  trace.registerOnce();
  return trace;
}

std::int32_t item(HWND window) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window));
}

std::int32_t send(const qv::DebugBlock& block, std::int32_t window, std::int32_t message, std::int32_t wparam,
                  std::int32_t lparam) {
  return qv::win::sendMessageByContent(block, window, message, wparam, lparam);
}

// Only the runtime's own main windows know the question; other programs' windows are not asked,
// so that a private message never reaches them and a hung program cannot stop the search.
bool mayAnswer(const qv::DebugBlock& block, std::int32_t window) {
  char name[16] = {};
  qv::win::getClassName(block, window, name, sizeof name);
  return std::strcmp(name, "QV_02P") == 0;
}

}  // namespace

extern "C" void QV_00P() {
  callbackTrace();
}

extern "C" BOOL CALLBACK QV_00P_GETMUTEXHWND(HWND window, LPARAM lparam) {
  qv::ProgramTrace& trace = callbackTrace();
  auto* atom = reinterpret_cast<std::int32_t*>(lparam);
  const std::int32_t target = item(window);
  if (!mayAnswer(trace.block(), target)) return TRUE;
  trace.line("Send atom to window         (Atom)", qv::TraceValue::hex(*atom));
  const std::int32_t answer = send(trace.block(), target, qv::PrivateMessage::kGetMutexWindow, 0, *atom);
  trace.line("Result returned             (hWnd)", qv::TraceValue::hex(answer));
  if (answer == 0) return TRUE;
  *atom = answer;
  return FALSE;
}

extern "C" BOOL CALLBACK QX_ENUMCLOSEMDICHILD(HWND window, LPARAM) {
  qv::ProgramTrace& trace = callbackTrace();
  const qv::DebugBlock& block = trace.block();
  const std::int32_t child = item(window);
  // An owned window is e.g. the title window of a minimised child.
  if (qv::win::getWindow(block, child, GW_OWNER) != nullptr) return TRUE;
  const std::int32_t client = item(qv::win::getParent(block, child));
  send(block, client, WM_MDIRESTORE, child, 0);
  if (send(block, child, WM_QUERYENDSESSION, 0, 0) == 0) return TRUE;  // the child refuses
  send(block, client, WM_MDIDESTROY, child, 0);
  return TRUE;
}

extern "C" LRESULT CALLBACK QX_EDITCONTROLPROC(HWND, UINT, WPARAM, LPARAM) {
  callbackTrace();
  return 1;
}
