// Services 53, FUNC-OPEN-FILE-DIALOG, and 57, FUNC-SAVE-FILE-DIALOG: the caller's texts go to the
// open or save dialog as they stand, and the chosen path, filter pair and offsets come back.
#include <windows.h>
// The headers below need the types of windows.h.
#include <commdlg.h>

#include <cstddef>

#include "runtime/entries.h"
#include "runtime/winapi/items.h"
#include "runtime/winapi/services/dialog_services.h"
#include "runtime/winapi/services/own_result.h"
#include "runtime/winapi/services/runtime_record.h"

namespace qv::services {
namespace {

using DialogEntry = void (*)(const DebugBlock*, void*, std::int32_t*);

// The record Windows is given has the short layout of 76 bytes that every version reads: the
// fields up to the template name.
constexpr DWORD kShortLayout = 76;
static_assert(offsetof(OPENFILENAMEA, lpTemplateName) + sizeof(LPCSTR) == kShortLayout);

// The most that Windows may write into the name area of buffer E or F: the buffer, and inside the
// network client the bytes of it that travelled with the forwarded call.
std::int32_t nameAreaRoom(const ServiceCall& call, int buffer) {
  if (runModeOf(call) != 'C') return kServiceBufferSize;
  return serviceFactsFor(call.record.FUNCTION_CODE)->lengths[buffer].bytes;
}

// The status item is the dialog's result: non-zero when the user confirmed a choice.
Outcome fileDialog(ServiceCall& call, DialogEntry entry) {
  auto& r = call.buffer<FileDialogRecord>(0);
  if (lengthRefused(call, r.FILE_SIZE, nameAreaRoom(call, 4)) ||
      lengthRefused(call, r.TITLE_SIZE, nameAreaRoom(call, 5))) {
    return Outcome::OwnResult;
  }
  const DialogOwner owner = dialogOwner(call, r.OWNER, 0);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = kShortLayout;
  ofn.hwndOwner = winapi::handleOf<HWND>(owner.window);
  ofn.hInstance = winapi::handleOf<HINSTANCE>(owner.instance);
  ofn.lpstrFilter = &call.buffer<char>(2);
  ofn.lpstrCustomFilter = &call.buffer<char>(3);
  ofn.nMaxCustFilter = kCustomFilterSize;
  ofn.nFilterIndex = static_cast<DWORD>(r.FILTER_INDEX);
  ofn.lpstrFile = &call.buffer<char>(4);
  ofn.nMaxFile = static_cast<DWORD>(r.FILE_SIZE);
  ofn.lpstrFileTitle = &call.buffer<char>(5);
  ofn.nMaxFileTitle = static_cast<DWORD>(r.TITLE_SIZE);
  ofn.lpstrInitialDir = &call.buffer<char>(1);
  ofn.lpstrTitle = r.TITLE;
  ofn.Flags = static_cast<DWORD>(r.FLAGS);
  ofn.nFileOffset = static_cast<WORD>(r.FILE_OFFSET);
  ofn.nFileExtension = static_cast<WORD>(r.EXTENSION_OFFSET);
  ofn.lpstrDefExt = r.DEFAULT_EXTENSION;
  entry(&call.trace.block(), &ofn, &call.record.STATUS);
  r.FILTER_INDEX = static_cast<std::int32_t>(ofn.nFilterIndex);
  r.FILE_OFFSET = static_cast<std::int16_t>(ofn.nFileOffset);
  r.EXTENSION_OFFSET = static_cast<std::int16_t>(ofn.nFileExtension);
  return Outcome::Done;
}

}  // namespace

Outcome openFileDialogService(ServiceCall& call) {
  return fileDialog(call, QX_GETOPENFILENAME);
}

Outcome saveFileDialogService(ServiceCall& call) {
  return fileDialog(call, QX_GETSAVEFILENAME);
}

}  // namespace qv::services
