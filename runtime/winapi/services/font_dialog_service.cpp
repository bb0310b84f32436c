// Service 128, FUNC-CHOOSE-FONT: the font dialog on the caller's LOGFONTA, with the size in tenths
// of a point, the font type and the effects colour handed back.
#include <windows.h>
// The headers below need the types of windows.h.
#include <commdlg.h>

#include <cstddef>

#include "runtime/entries.h"
#include "runtime/winapi/items.h"
#include "runtime/winapi/services/dialog_services.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {
namespace {

static_assert(sizeof(CHOOSEFONTA) == 60);
static_assert(sizeof(LOGFONTA) == 60 && offsetof(LOGFONTA, lfFaceName) == 28);

// At most 31 characters of the face name are kept, so that its X'00' stays inside the 60-byte
// record however long the caller's name is.
constexpr std::size_t kFaceKept = LF_FACESIZE - 1;

}  // namespace

// The status item is the dialog's result: non-zero when the user confirmed a choice.
Outcome chooseFontService(ServiceCall& call) {
  auto& r = call.buffer<FontDialogRecord>(0);
  auto& font = call.buffer<LOGFONTA>(1);
  closeWrittenBack(font.lfFaceName, kFaceKept);
  font.lfFaceName[kFaceKept] = '\0';
  const DialogOwner owner = dialogOwner(call, r.OWNER, r.INSTANCE);
  CHOOSEFONTA cf{};
  cf.lStructSize = sizeof cf;
  cf.hwndOwner = winapi::handleOf<HWND>(owner.window);
  cf.hInstance = winapi::handleOf<HINSTANCE>(owner.instance);
  cf.lpLogFont = &font;
  cf.iPointSize = r.POINT_SIZE;
  cf.Flags = static_cast<DWORD>(r.FLAGS);
  cf.rgbColors = static_cast<COLORREF>(r.COLOUR);
  QX_CHOOSEFONT(&call.trace.block(), &cf, &call.record.STATUS);
  r.POINT_SIZE = cf.iPointSize;
  r.FONT_TYPE = static_cast<std::int16_t>(cf.nFontType);
  r.COLOUR = static_cast<std::int32_t>(cf.rgbColors);
  return Outcome::Done;
}

}  // namespace qv::services
