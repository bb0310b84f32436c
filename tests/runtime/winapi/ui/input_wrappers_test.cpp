// The input, caret, drop, sound, system-parameter and help wrappers that only the runtime's
// programs call.
#include <windows.h>
// After windows.h, whose types they use.
#include <gtest/gtest.h>
#include <mmsystem.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstring>

#include "runtime/entries.h"
#include "tests/runtime/winapi/ui/test_windows.h"
#include "tests/support/child_process.h"
#include "tests/support/wrapper_cases.h"

namespace {

using namespace qv::test::cases;

// A drop handle as the shell hands one to a window: two file names at (12, 34) of the client area.
HGLOBAL droppedFiles() {
  // Each name ends in a NUL and the list in one more, which the literal's own terminator supplies:
  // 8 + 1 + 9 + 1 + 1 = 20 bytes, all counted by sizeof.
  static const char names[] = "C:\\a.txt\0C:\\bb.txt\0";
  // GHND gives zeroed, movable memory. Zeroing leaves fWide at 0, which marks the names as
  // single-byte text, and movable memory must be locked before it can be written.
  HGLOBAL g = GlobalAlloc(GHND, sizeof(DROPFILES) + sizeof names);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(g));
  // An offset in bytes from the start of the record, not a pointer. It has to match where the
  // names are copied below, right behind the record.
  drop->pFiles = sizeof(DROPFILES);
  drop->pt = {12, 34};
  drop->fNC = FALSE;
  std::memcpy(drop + 1, names, sizeof names);
  GlobalUnlock(g);
  // The caller owns the handle and gives it up through DragFinish, which frees the memory.
  return g;
}

std::vector<Case> keyCases() {
  return {
      {"GetKeyState gives the state as Windows returns it",
       [](Run& r) {
         const std::int32_t key = VK_CAPITAL;
         std::int32_t state = -1;
         QX_GETKEYSTATE(r.caller(), &key, &state);
         // The low bit tells whether Caps Lock is on, which depends on the machine, so the state
         // is compared with a direct call. The cast widens the signed 16-bit answer in the way the
         // wrapper has to.
         r.equal(state, static_cast<std::int32_t>(GetKeyState(VK_CAPITAL)), "state");
         r.lines(
             {pre("GetKeyState"), line("GetKeyState           (Vkey/State)", {dec(VK_CAPITAL), hex(state)})});
         r.keepsNothing();
       }},
      {"QX_KEYBDEVENT presses and releases a key; its only line comes before the call",
       [](Run& r) {
         const std::uint8_t key = VK_SHIFT, scan = 0;
         const std::int32_t down = 0, up = KEYEVENTF_KEYUP, extra = 0x1234;
         QX_KEYBDEVENT(r.caller(), &key, &scan, &down, &extra);
         // Read between the two calls, since the second one lets the key go again.
         const bool pressed = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
         QX_KEYBDEVENT(r.caller(), &key, &scan, &up, &extra);
         r.check(pressed && (GetAsyncKeyState(VK_SHIFT) & 0x8000) == 0, "down, then up");
         const std::string label = "keybd-event(bVK/dwFlags/dwExtra)";
         // Flags and extra value differ, so they cannot be swapped unseen. "Pre-Call" fills the
         // first column, and no line with a result follows.
         r.lines({line(label, {"Pre-Call", hex(0), hex(0x1234)}),
                  line(label, {"Pre-Call", hex(KEYEVENTF_KEYUP), hex(0x1234)})});
         r.keepsNothing();
       }},
      {"ShowCursor returns the display counter and always writes its line",
       [](Run& r) {
         const std::int32_t hide = 0, show = 1;
         std::int32_t hidden = 99, shown = 99;
         QX_SHOWCURSOR(r.caller(), &hide, &hidden);
         QX_SHOWCURSOR(r.caller(), &show, &shown);
         // The counter's starting value is unknown, so only the step is checked: from 0, hiding
         // gives -1 and showing gives 0. The pair also leaves the counter as it was found. Neither
         // value counts as a failure.
         r.check(hidden == shown - 1, "one down, one up");
         r.lines({pre("ShowCursor"), line("ShowCursor"), pre("ShowCursor"), line("ShowCursor")});
         r.keepsNothing();
       }},
      {"SystemParametersInfo fills the caller's item",
       [](Run& r) {
         const std::int32_t action = SPI_GETBEEP, zero = 0;
         std::int32_t beep = -1, result = 0;
         QX_SYSTEMPARAMETERSINFO(r.caller(), &action, &zero, &beep, &zero, &result);
         // Windows writes the setting through the third argument, so the wrapper must hand on the
         // caller's own address for beep to match this direct reading.
         BOOL expected = -1;
         SystemParametersInfoA(SPI_GETBEEP, 0, &expected, 0);
         r.check(result != 0 && beep == expected, "the beep setting");
         r.lines({pre("SystemParametersInfo"), line("SystemParametersInfo")});
         r.keepsNothing();
       }},
      {"SystemParametersInfo passes its parameter and its update flags as two values",
       [](Run& r) {
         // The beep turned on by the parameter 1 with the flags 0: the two changing places would leave
         // it off.
         BOOL before = FALSE;
         SystemParametersInfoA(SPI_GETBEEP, 0, &before, 0);
         // The beep is switched off first, so that finding it on afterwards can only come from the
         // wrapper's call.
         SystemParametersInfoA(SPI_SETBEEP, FALSE, nullptr, 0);
         const std::int32_t action = SPI_SETBEEP, on = TRUE, flags = 0;
         std::int32_t result = 0;
         QX_SYSTEMPARAMETERSINFO(r.caller(), &action, &on, nullptr, &flags, &result);
         BOOL after = FALSE;
         SystemParametersInfoA(SPI_GETBEEP, 0, &after, 0);
         // The setting belongs to the user's session, so the saved value is put back before the
         // checks. The flags 0 keep these changes out of the user profile.
         SystemParametersInfoA(SPI_SETBEEP, before, nullptr, 0);
         r.check(result != 0 && after == TRUE, "the beep on");
         r.lines({pre("SystemParametersInfo"), line("SystemParametersInfo")});
         r.keepsNothing();
       }},
      {"SystemParametersInfo of an unknown action keeps the error even untraced",
       [](Run& r) {
         const std::int32_t action = 0xFFFF, zero = 0;
         std::int32_t result = -1;
         QX_SYSTEMPARAMETERSINFO(r.caller(), &action, &zero, nullptr, &zero, &result);
         r.equal(result, 0, "result");
         const std::int32_t code = windowsErrorOf([] { SystemParametersInfoA(0xFFFF, 0, nullptr, 0); });
         // A failed call is expected to write the error line in place of the plain
         // SystemParametersInfo line, not after it.
         r.lines({pre("SystemParametersInfo"), errorLine(">SystemParametersInfo", code)});
         r.keepsAlways(code);
       }},
      {"WinHelp passes the data item's address",
       [](Run& r) {
         // HELP_QUIT asks for help to be closed, so the case needs no help file on the disk.
         const std::int32_t hwnd = itemOf(stage()), command = HELP_QUIT;
         char file[1024] = "C:\\Help files\\orders.hlp", data[32767] = "Keyword text of the help";
         std::int32_t result = 0;
         QX_WINHELP(r.caller(), &hwnd, file, &command, data, &result);
         r.check(result != 0, "no help window to close");
         // Both texts are cut to their columns: the file keeps its first 20 characters, which
         // drops ".hlp", and the data item ends after "Keyword text of".
         r.lines({pre("WinHelp"),
                  line("WinHelp  (HelpFile/Buf/Flags/hWnd)",
                       {"C:\\Help files\\orders", "Keyword text of", hex(HELP_QUIT), hex(hwnd)})});
         r.keepsNothing();
       }},
      {"PlaySound shows the sound item's first 20 bytes as they stand",
       [](Run& r) {
         static char sound[32767];
         // The buffer is static and so keeps its bytes from one run to the next. Clearing it
         // guarantees the NULs after the name that the trace line is expected to show.
         std::memset(sound, 0, sizeof sound);
         std::strcpy(sound, "C:\\nofile.wav");
         // Without SND_NODEFAULT Windows could play the default sound for the missing file and the
         // call would not fail as the case needs.
         const std::int32_t module = 0, flags = SND_FILENAME | SND_NODEFAULT;
         std::int32_t result = -1, stopped = 0;
         QX_PLAYSOUND(r.caller(), sound, &module, &flags, &result);
         const std::int32_t code =
             windowsErrorOf([] { PlaySoundA("C:\\nofile.wav", nullptr, SND_FILENAME | SND_NODEFAULT); });
         const std::int32_t none = 0;
         // A null sound stops whatever is playing. Windows answers that with success even when
         // nothing plays, so this call adds no error line.
         QX_PLAYSOUND(r.caller(), nullptr, &module, &none, &stopped);
         r.check(result == 0 && stopped != 0, "not played, then stopped");
         // The name has 13 characters, and 7 NULs fill it up to 20. The length is given because a
         // string built from the literal alone would end at the first NUL.
         const std::string shown("C:\\nofile.wav\0\0\0\0\0\0\0", 20);
         const std::string failure = ">PlaySound   (Sound/hMod/Flags/RC)";
         r.lines({pre("PlaySound"), line(failure, {shown, hex(0), hex(flags), "", hex(0)}),
                  errorLine(failure, code), pre("PlaySound"),
                  line("PlaySound    (Sound/hMod/Flags/RC)", {"", hex(0), hex(0), "", hex(stopped)})});
         // The code belongs to the first call. The successful stop after it is expected to leave
         // it in place.
         r.keepsWhileTracing(code);
       }},
  };
}
QV_WRAPPER_CASE_TABLE(KeysAndSystem, keyCases)

std::vector<Case> caretCases() {
  return {
      {"The caret: created, placed, read, hidden, shown and destroyed",
       [](Run& r) {
         TestWindow w;
         SetFocus(w.handle());
         const std::int32_t hwnd = w.item(), none = 0, width = 2, height = 12;
         std::int32_t created = 0, read = 0, hidden = 0, shown = 0, destroyed = 0;
         POINT p{};
         QX_CREATECARET(r.caller(), &hwnd, &none, &width, &height, &created);
         // Placed directly, so that only the reading is under test. The negative x shows that the
         // wrapper keeps and prints the sign.
         SetCaretPos(-3, 4);
         QX_GETCARETPOS(r.caller(), &p, &read);
         QX_HIDECARET(r.caller(), &hwnd, &hidden);
         QX_SHOWCARET(r.caller(), &hwnd, &shown);
         QX_DESTROYCARET(r.caller(), &destroyed);
         // Only the answers and the position count here, not whether the caret can be seen: a new
         // caret starts hidden, and hiding adds up, so one ShowCaret after HideCaret does not yet
         // show it.
         r.check(created && read && hidden && shown && destroyed && p.x == -3 && p.y == 4, "every step");
         r.lines({pre("CreateCaret"), line("CreateCaret"), pre("GetCaretPos"),
                  line("GetCaretPos                 (x/y)", {dec(-3), dec(4)}), pre("HideCaret"),
                  pre("ShowCaret"), line("ShowCaret"), pre("DestroyCaret")});
         r.keepsNothing();
       }},
      {"CreateCaret for no window writes only the error line",
       [](Run& r) {
         const std::int32_t hwnd = kNoHandle, none = 0, size = 4;
         std::int32_t created = -1;
         QX_CREATECARET(r.caller(), &hwnd, &none, &size, &size, &created);
         r.equal(created, 0, "result");
         const std::int32_t code =
             windowsErrorOf([] { CreateCaret(reinterpret_cast<HWND>(kNoHandle), nullptr, 4, 4); });
         // The plain CreateCaret line of the successful case is missing here, so that line depends
         // on the result, unlike ScrollWindow's.
         r.lines({pre("CreateCaret"), errorLine(">CreateCaret", code)});
         r.keepsWhileTracing(code);
       }},
      {"HideCaret and ShowCaret without a caret fail; DestroyCaret keeps nothing",
       [](Run& r) {
         TestWindow w;
         // A thread's queue has at most one caret. Removing one that may be left over makes sure
         // that the calls below find none.
         DestroyCaret();
         const std::int32_t hwnd = w.item();
         std::int32_t hidden = -1, shown = -1, destroyed = -1;
         QX_HIDECARET(r.caller(), &hwnd, &hidden);
         // Each code is taken straight after its wrapper call, while the state is the same: a
         // window, but no caret.
         const std::int32_t hideCode = windowsErrorOf([&] { HideCaret(w.handle()); });
         QX_SHOWCARET(r.caller(), &hwnd, &shown);
         const std::int32_t showCode = windowsErrorOf([&] { ShowCaret(w.handle()); });
         QX_DESTROYCARET(r.caller(), &destroyed);
         r.check(hidden == 0 && shown == 0, "no caret");
         r.equal(destroyed, static_cast<std::int32_t>(DestroyCaret()), "DestroyCaret's answer");
         // No error line may follow DestroyCaret, whatever it answers. The code kept at the end is
         // therefore still the one from ShowCaret, the last call that reports its failure.
         r.lines({pre("HideCaret"), errorLine(">HideCaret", hideCode), pre("ShowCaret"),
                  errorLine(">ShowCaret", showCode), pre("DestroyCaret")});
         r.keepsWhileTracing(showCode);
       }},
  };
}
QV_WRAPPER_CASE_TABLE(Caret, caretCases)

std::vector<Case> dropCases() {
  return {
      {"The drop entries read a drop handle and release it",
       [](Run& r) {
         const HGLOBAL g = droppedFiles();
         // The index -1 asks DragQueryFile for the number of files instead of a name; 0 asks for
         // the first name.
         const std::int32_t drop = itemOf(g), all = -1, first = 0, size = 1024;
         char name[1024];
         // The filler shows how far the wrapper writes into the buffer.
         std::memset(name, '#', sizeof name);
         std::int32_t count = 0, length = 0, inClient = 0;
         POINT p{};
         QX_DRAGQUERYFILE(&drop, &all, name, &size, &count);
         QX_DRAGQUERYFILE(&drop, &first, name, &size, &length);
         QX_DRAGQUERYPOINT(&drop, &p, &inClient);
         // This frees the memory behind the handle, so it has to be the last use of it, and the
         // case must not free it again.
         QX_DRAGFINISH(&drop);
         // The length 8 leaves out the NUL. The ten bytes compared are the name, its NUL and one
         // untouched '#', and the last byte of the buffer is still '#', so the wrapper may not pad
         // the rest.
         r.check(count == 2 && length == 8 && std::memcmp(name, "C:\\a.txt\0#", 10) == 0 && name[1023] == '#',
                 "two files, the first name and a NUL");
         r.check(inClient != 0 && p.x == 12 && p.y == 34, "the drop point");
         r.lines({pre("DragQueryFile"), pre("DragQueryFile"), pre("DragQueryPoint"), pre("DragFinish")});
         r.keepsNothing();
       }},
      {"DragAcceptFiles takes its second item as the accept flag",
       [](Run& r) {
         TestWindow w;
         const std::int32_t hwnd = w.item(), accept = 1, refuse = 0;
         QX_DRAGACCEPTFILES(&hwnd, &accept);
         // DragAcceptFiles returns nothing, so its effect is read from the window's extended
         // style, once after each call.
         const bool accepting = GetWindowLongA(w.handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES;
         QX_DRAGACCEPTFILES(&hwnd, &refuse);
         r.check(accepting && !(GetWindowLongA(w.handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES),
                 "accepts, then not");
         r.lines({pre("DragAcceptFiles"), pre("DragAcceptFiles")});
         r.keepsNothing();
       }},
  };
}
QV_WRAPPER_CASE_TABLE(DroppedFiles, dropCases)

}  // namespace
