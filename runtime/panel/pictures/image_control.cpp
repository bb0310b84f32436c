// The image control of a panel (control type 9): a "Static" control in bitmap mode that shows the
// picture its field names, either stretched to the control or at the picture's own size inside a
// scrolling host window. A new file name in the field loads the picture anew.
#include <windows.h>

#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/pictures/image_loading.h"
#include "runtime/panel/pictures/image_record.h"
#include "runtime/panel/pictures/picture_parts.h"
#include "runtime/records/private_messages.h"

namespace qv {
namespace {

constexpr std::uint32_t kWindowStyles = 0xFFFF0000;  // the host's share of the entry's style
constexpr std::uint32_t kStaticStyles = 0x0000FFFF;  // the picture's share

ImageRuntimeRecord* recordOf(const ControlSite& site) {
  return reinterpret_cast<ImageRuntimeRecord*>(site.typeRecord);
}

bool realSize(const ControlSite& site) {
  return (site.style & kRealSizeImageStyle) != 0;
}

std::int32_t send(ProgramTrace& trace, std::int32_t window, std::int32_t message, std::int32_t wparam,
                  std::int32_t lparam) {
  return win::sendMessageByContent(trace.block(), window, message, wparam, lparam);
}

// The host window and, as its only child at its top left corner, the picture.
HWND createHostedPicture(ProgramTrace& trace, WindowContext& c, const ControlSite& site,
                         ImageRuntimeRecord& record) {
  const DebugBlock& b = trace.block();
  const PixelBox box = pixelBox(site.pixels);
  const std::int32_t parent = c.item(), identifier = entryIdentifier(site.number), origin = 0;
  const std::int32_t hostEx = static_cast<std::int32_t>(site.exStyle);
  const std::int32_t hostStyle = static_cast<std::int32_t>(site.style & kWindowStyles);
  record.IMAGE_HOST_HWND = win::item(win::createWindowEx(b, hostEx, "QV_04P", "", hostStyle, box.x, box.y, box.width,
                                                         box.height, parent, identifier,
                                                         c.globals->INSTANCE_HANDLE, nullptr));

  const std::int32_t pictureEx = 0;
  const std::int32_t pictureStyle =
      static_cast<std::int32_t>((site.style & kStaticStyles) | WS_CHILD | WS_VISIBLE);
  record.IMAGE_STATIC_HWND =
      win::item(win::createWindowEx(b, pictureEx, "Static", "", pictureStyle, origin, origin, box.width, box.height,
                                    parent, identifier, c.globals->INSTANCE_HANDLE, nullptr));
  win::setParent(b, record.IMAGE_STATIC_HWND, record.IMAGE_HOST_HWND);
  HWND picture = reinterpret_cast<HWND>(static_cast<std::intptr_t>(record.IMAGE_STATIC_HWND));
  registerToolTip(trace, c, site, picture);
  return picture;
}

// A stretched picture is scaled to the control's own size, kept from its set-up: the control
// takes the size of every bitmap it shows, so its window is no measure after a smaller picture.
std::int32_t stretched(ProgramTrace& trace, const ImageRuntimeRecord& record, std::int32_t bitmap) {
  const std::int32_t copy = win::item(win::copyImage(trace.block(), bitmap, IMAGE_BITMAP, record.IMAGE_CONTROL_WIDTH,
                                                     record.IMAGE_CONTROL_HEIGHT, LR_COPYDELETEORG));
  return copy != 0 ? copy : bitmap;
}

}  // namespace

HWND createImage(ProgramTrace& trace, WindowContext& c, const ControlSite& site) {
  if (c.cell == nullptr || site.entry == nullptr || site.typeRecord == nullptr) return nullptr;
  const PixelBox box = pixelBox(site.pixels);
  trace.line("Image control        (x/y/cx/cy)   ", TraceValue::number(box.x), TraceValue::number(box.y),
             TraceValue::number(box.width), TraceValue::number(box.height));
  ImageRuntimeRecord& record = *recordOf(site);
  std::memset(&record, 0, sizeof record);
  record.IMAGE_CONTROL_WIDTH = box.width;
  record.IMAGE_CONTROL_HEIGHT = box.height;

  HWND picture = nullptr;
  if (realSize(site)) {
    picture = createHostedPicture(trace, c, site, record);
  } else {
    picture = createPanelControl(trace, c, site, "Static", site.style, site.exStyle);
    record.IMAGE_STATIC_HWND = handleItem(picture);
  }
  fillImage(trace, c, site, picture);
  return picture;
}

// The record names the picture and tells the presentation, so the update needs only the site's
// entry and record, whichever of the two windows the caller found by the control's identifier.
void fillImage(ProgramTrace& trace, WindowContext& c, const ControlSite& site, HWND) {
  if (c.cell == nullptr || site.entry == nullptr || site.typeRecord == nullptr) return;
  ImageRuntimeRecord& record = *recordOf(site);
  if (!siteFieldChanged(trace, c, *site.entry)) return;
  const std::string_view name = trimmed(fieldBytes(c, *site.entry));

  if (record.IMAGE_BITMAP_HANDLE != 0) {
    win::deleteObject(trace.block(), record.IMAGE_BITMAP_HANDLE);
    record.IMAGE_BITMAP_HANDLE = 0;
  }
  record.IMAGE_BITMAP_HANDLE = loadPicture(trace, *c.globals, name);
  if (record.IMAGE_BITMAP_HANDLE != 0 && record.IMAGE_HOST_HWND == 0)
    record.IMAGE_BITMAP_HANDLE = stretched(trace, record, record.IMAGE_BITMAP_HANDLE);
  // Whatever could not be shown shows the runtime's own picture, at its own size.
  if (record.IMAGE_BITMAP_HANDLE == 0) record.IMAGE_BITMAP_HANDLE = loadNotFoundPicture(trace);

  send(trace, record.IMAGE_STATIC_HWND, STM_SETIMAGE, IMAGE_BITMAP, record.IMAGE_BITMAP_HANDLE);
  if (record.IMAGE_HOST_HWND != 0) send(trace, record.IMAGE_HOST_HWND, PrivateMessage::kSize, 0, 0);
}

}  // namespace qv
