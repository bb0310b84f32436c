// The callbacks Windows calls for the runtime: the single-instance question put to main windows,
// the closing of an MDI client's children, and the edit procedure that does nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/entries.h"
#include "runtime/records/private_messages.h"

namespace {

// Runs the runtime's window callbacks against real windows, both by direct call and through the
// Windows enumeration functions. The instance search uses one 32-bit item in both directions: it
// goes in holding an atom and comes back holding a window handle once a window answers, so the
// test sets it again before each new search. `askedOther` shows whether the question reached a
// window of a foreign class. The MDI test closes one child while another refuses, and its frame
// procedure reads the client window from `mdiClient`.
constexpr LPARAM kMyAtom = 0x4321;
bool askedOther = false;

// Stands for the main window of a first instance, whose atom is kMyAtom.
LRESULT CALLBACK mainProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  // The atom arrives in lParam, and the answer is the window's own handle, or 0 for an atom that
  // is not its own.
  if (m == static_cast<UINT>(qv::PrivateMessage::kGetMutexWindow))
    return lp == kMyAtom ? reinterpret_cast<LRESULT>(w) : 0;
  return DefWindowProcA(w, m, wp, lp);
}

LRESULT CALLBACK otherProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == static_cast<UINT>(qv::PrivateMessage::kGetMutexWindow)) askedOther = true;
  return DefWindowProcA(w, m, wp, lp);
}

// Registers the class and makes a hidden window of it without a parent. Being top-level, it is
// found by EnumWindows although it is not visible. Each class name must be used once, because a
// second registration would fail and leave the first procedure in place.
HWND windowOfClass(const char* cls, WNDPROC procedure) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = procedure;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = cls;
  RegisterClassExA(&wc);
  return CreateWindowExA(0, cls, "callback test", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

TEST(InstanceSearch, StopsAtTheWindowThatAnswersItsAtom) {
  const HWND main = windowOfClass("QV_02P", mainProcedure);
  const HWND other = windowOfClass("QVOTHER", otherProcedure);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(other, nullptr);

  std::int32_t item = kMyAtom;
  // FALSE ends an enumeration, so the first window that answers is the one left in the item.
  // Window handles have only 32 significant bits, which is why the item can hold one.
  EXPECT_FALSE(QV_00P_GETMUTEXHWND(main, reinterpret_cast<LPARAM>(&item)));
  EXPECT_EQ(item, static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(main)));

  item = 0x1111;
  EXPECT_TRUE(QV_00P_GETMUTEXHWND(main, reinterpret_cast<LPARAM>(&item))) << "another atom: go on";
  EXPECT_EQ(item, 0x1111) << "the item still holds the atom";

  item = kMyAtom;
  EXPECT_TRUE(QV_00P_GETMUTEXHWND(other, reinterpret_cast<LPARAM>(&item)));
  EXPECT_FALSE(askedOther) << "only the runtime's main windows are asked";
  EXPECT_EQ(item, kMyAtom);

  item = kMyAtom;
  // The result is not checked, because EnumWindows itself returns FALSE when the callback stops
  // it.
  EnumWindows(QV_00P_GETMUTEXHWND, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(item, static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(main)));
  DestroyWindow(main);
  DestroyWindow(other);
}

const char kRefuses[] = "refuses";

// A child refuses to close by answering 0 to WM_QUERYENDSESSION, which it does while it carries
// the `kRefuses` property. Everything else must go to DefMDIChildProcA, on which MDI children
// depend.
LRESULT CALLBACK childProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_QUERYENDSESSION) return GetPropA(w, kRefuses) ? 0 : 1;
  return DefMDIChildProcA(w, m, wp, lp);
}

// Still null while the frame is being created, because the client needs the frame as its parent;
// the frame's first messages are passed on with null.
HWND mdiClient = nullptr;

LRESULT CALLBACK frameProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return DefFrameProcA(w, mdiClient, m, wp, lp);
}

TEST(MdiChildren, CloseUnlessTheyRefuseAfterBeingRestored) {
  const HWND frame = windowOfClass("QVTESTFRAME", frameProcedure);
  CLIENTCREATESTRUCT ccs{nullptr, 100};
  mdiClient = CreateWindowExA(0, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, frame, nullptr,
                              GetModuleHandleA(nullptr), &ccs);
  ASSERT_NE(mdiClient, nullptr);
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = childProcedure;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "QVTESTCHILD";
  RegisterClassExA(&wc);
  const HWND closes = CreateMDIWindowA("QVTESTCHILD", "closes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                                       80, mdiClient, GetModuleHandleA(nullptr), 0);
  const HWND refuses = CreateMDIWindowA("QVTESTCHILD", "refuses", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                                        80, mdiClient, GetModuleHandleA(nullptr), 0);
  ASSERT_NE(closes, nullptr);
  ASSERT_NE(refuses, nullptr);
  // The value only has to differ from 0, since GetPropA returns null for a missing property. It
  // must be set before the enumeration asks the child.
  SetPropA(refuses, kRefuses, reinterpret_cast<HANDLE>(1));
  // Minimised first, so that the later IsIconic check can prove the restore.
  ShowWindow(refuses, SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(refuses));

  EnumChildWindows(mdiClient, QX_ENUMCLOSEMDICHILD, 0);
  EXPECT_FALSE(IsWindow(closes));
  EXPECT_TRUE(IsWindow(refuses)) << "a child that refuses stays open";
  EXPECT_FALSE(IsIconic(refuses)) << "it was restored before being asked";
  RemovePropA(refuses, kRefuses);
  // Destroying the frame also destroys the client and the child that refused, as DestroyWindow
  // does not ask.
  DestroyWindow(frame);
}

TEST(EditControlProcedure, AnswersOneToEveryMessage) {
  // The null window shows that the answer depends on no window state.
  for (UINT m : {UINT{WM_CHAR}, UINT{WM_PAINT}, UINT{WM_USER + 5}})
    EXPECT_EQ(QX_EDITCONTROLPROC(nullptr, m, 1, 2), 1);
}

}  // namespace
