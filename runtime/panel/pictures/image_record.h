// IMAGE-RUNTIME-RECORD: the run-time state of one image control, kept in the control's 40-byte
// type record of the window's own definition copy; shared by the image control and its host window.
#pragma once

#include <cstdint>

#include "common/record_layout.h"
#include "runtime/records/control_entries.h"

namespace qv {

#pragma pack(push, 1)

struct ImageRuntimeRecord {
  std::int32_t IMAGE_BITMAP_HANDLE;   // IMAGE-BITMAP (the name is taken by Windows): the bitmap
                                      // now shown, owned here; 0 none
  std::int32_t IMAGE_HOST_HWND;       // the scrolling host window; 0 for a stretched image
  std::int32_t IMAGE_STATIC_HWND;     // the "Static" control that shows the bitmap
  std::int32_t IMAGE_VSCROLL_RANGE;   // maximum of the host's vertical bar; 0 bar off
  std::int32_t IMAGE_VSCROLL_POS;     // pixels the picture is scrolled up
  std::int32_t IMAGE_HSCROLL_RANGE;   // maximum of the host's horizontal bar; 0 bar off
  std::int32_t IMAGE_HSCROLL_POS;     // pixels the picture is scrolled to the left
  std::int32_t IMAGE_CONTROL_WIDTH;   // the control's size in pixels, to which a stretched
  std::int32_t IMAGE_CONTROL_HEIGHT;  // picture is scaled
  char RESERVED_36[4];
};
QV_RECORD_SIZE(ImageRuntimeRecord, kImageRecordSize);
QV_FIELD_AT(ImageRuntimeRecord, IMAGE_HOST_HWND, 4);
QV_FIELD_AT(ImageRuntimeRecord, IMAGE_STATIC_HWND, 8);
QV_FIELD_AT(ImageRuntimeRecord, IMAGE_VSCROLL_RANGE, 12);
QV_FIELD_AT(ImageRuntimeRecord, IMAGE_VSCROLL_POS, 16);
QV_FIELD_AT(ImageRuntimeRecord, IMAGE_HSCROLL_RANGE, 20);
QV_FIELD_AT(ImageRuntimeRecord, IMAGE_HSCROLL_POS, 24);
QV_FIELD_AT(ImageRuntimeRecord, IMAGE_CONTROL_WIDTH, 28);

#pragma pack(pop)

// SS_REALSIZEIMAGE in an image control's style: the picture keeps its own size and scrolls in a
// host window instead of being stretched to the control.
constexpr std::uint32_t kRealSizeImageStyle = 0x800;

}  // namespace qv
