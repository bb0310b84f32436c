// Wrappers of the common dialogs: colour, font, open, save and print. A failure, a dialog closed
// without a choice included, keeps CommDlgExtendedError's code and its sentence, not the thread's
// last Windows error.
#include <windows.h>
// The headers below need the types of windows.h.
#include <commdlg.h>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

struct DialogLabels {
  const char* preCall;
  const char* success;  // nullptr: a success writes no line
  const char* failure;
};

// Runs one modal common dialog on the caller's record. The dialog runs its own message loop, so the
// system's window procedures may call wrappers again meanwhile.
template <auto Fn>
void runDialog(const DebugBlock* caller, Entry entry, void* record, std::int32_t* result,
               const DialogLabels& labels) {
  Frame f(caller, entry);
  f.preCall(labels.preCall);
  *result = f.call<Fn>(record);
  if (*result == 0) {
    if (qv::entryInfo(entry).keep != qv::Keep::Always && !f.tracing()) return;
    f.label(labels.failure);
    const DWORD code = f.callOut([] { return CommDlgExtendedError(); });
    f.keepDialogError(code);
    return;
  }
  if (!f.tracing() || !labels.success) return;
  f.label(labels.success);
  f.write();
}

}  // namespace

extern "C" void QX_CHOOSECOLOR(const DebugBlock* caller, void* record, std::int32_t* result) {
  runDialog<&ChooseColorA>(caller, Entry::QX_CHOOSECOLOR, record, result,
                           {"ChooseColor", "ChooseColor", ">ChooseColor"});
}

extern "C" void QX_CHOOSEFONT(const DebugBlock* caller, void* record, std::int32_t* result) {
  runDialog<&ChooseFontA>(caller, Entry::QX_CHOOSEFONT, record, result,
                          {"ChooseFont", "ChooseFont", ">ChooseFont"});
}

// The open dialog keeps the reason of every unsuccessful call, traced or not, and writes no line
// after a success.
extern "C" void QX_GETOPENFILENAME(const DebugBlock* caller, void* record, std::int32_t* result) {
  runDialog<&GetOpenFileNameA>(caller, Entry::QX_GETOPENFILENAME, record, result,
                               {"GetOpenFileName", nullptr, ">GetOpenFileName"});
}

extern "C" void QX_GETSAVEFILENAME(const DebugBlock* caller, void* record, std::int32_t* result) try {
  runDialog<&GetSaveFileNameA>(caller, Entry::QX_GETSAVEFILENAME, record, result,
                               {"GetSaveFileName", "GetSaveFileName", ">GetSaveFileName"});
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETSAVEFILENAME);
}

// The device-mode and device-name memory and the device context that the dialog returns in the
// record belong to the caller.
extern "C" void QX_PRINTDLG(const DebugBlock* caller, void* record, std::int32_t* result) {
  runDialog<&PrintDlgA>(caller, Entry::QX_PRINTDLG, record, result, {"PrintDlg", "PrintDlg", ">PrintDlg"});
}
