// Wrappers of the common controls' image lists: create one, add, replace, remove and draw its
// images, and destroy it. The list belongs to the caller until QX_IMAGELIST_DESTROY.
#include "runtime/winapi/wrapper_frame.h"

// The common controls header needs the types that windows.h (through the frame) declares.
#include <commctrl.h>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

// Items hold handles as 4-byte numbers, so each call rebuilds the handle from the item's value. An
// item of 0 becomes a null handle, and nothing here checks it before Windows sees it.
HIMAGELIST listOf(const std::int32_t* item) {
  return handleOf<HIMAGELIST>(*item);
}
// Serves images and masks alike; a mask item of 0 therefore reaches Windows as a null bitmap,
// which is how a list without masks is used.
HBITMAP bitmapOf(const std::int32_t* item) {
  return handleOf<HBITMAP>(*item);
}

}  // namespace

// ImageList_Add reports its failure as -1; 0 is the index of a first image.
extern "C" void QX_IMAGELIST_ADD(const DebugBlock* caller, const std::int32_t* list,
                                 const std::int32_t* image, const std::int32_t* mask, std::int32_t* result) {
  // Windows copies the pixels, so both bitmaps still belong to the caller afterwards. A bitmap
  // wider than one image adds several: 48 pixels in a list of 16-pixel images adds three, and the
  // result is the index of the first.
  Frame f(caller, Entry::QX_IMAGELIST_ADD);
  f.preCall("ImageList_Add");
  *result = f.callOut([&] { return ImageList_Add(listOf(list), bitmapOf(image), bitmapOf(mask)); });
  // The failure label shortens hBmMsk to hBmMs to make room for the leading ">", which keeps both
  // labels at 34 characters.
  f.complete(*result != -1, "ImageList_Add (hImageL/hBm/hBmMsk)", ">ImageList_Add (hImageL/hBm/hBmMs)", [&] {
    f.value(1, TraceValue::hex(*list));
    f.value(2, TraceValue::number(*image));
    f.value(3, TraceValue::number(*mask));
  });
}

extern "C" void QX_IMAGELIST_CREATE(const DebugBlock* caller, const std::int32_t* width,
                                    const std::int32_t* height, const std::int32_t* flags,
                                    const std::int32_t* initial, const std::int32_t* grow,
                                    std::int32_t* result) {
  Frame f(caller, Entry::QX_IMAGELIST_CREATE);
  // The handle is narrowed to the 4-byte result item, the form in which the other entries take it
  // back through listOf. A null handle becomes 0, so 0 is the failure value here, unlike in
  // QX_IMAGELIST_ADD.
  f.preCall("ImageList_Create");
  *result = resultItem(f.callOut(
      [&] { return ImageList_Create(*width, *height, static_cast<UINT>(*flags), *initial, *grow); }));
  f.complete(*result != 0, "ImageList_Create(cx/cy/fl/hImageL)", ">ImageList_Create (cx/cy/fl/hImgL)", [&] {
    f.value(1, TraceValue::hex(*width));
    f.value(2, TraceValue::number(*height));
    f.value(3, TraceValue::hex(*flags));
    f.value(4, TraceValue::hex(*result));
  });
}

extern "C" void QX_IMAGELIST_DESTROY(const DebugBlock* caller, const std::int32_t* list,
                                     std::int32_t* result) {
  Frame f(caller, Entry::QX_IMAGELIST_DESTROY);
  // The caller's list item is read-only here and keeps its old value after success, so the caller
  // must not pass it on again. The trace below prints just that number and does not touch the
  // destroyed list.
  f.preCall("ImageList_Destroy");
  *result = f.callOut([&] { return ImageList_Destroy(listOf(list)); });
  f.complete(*result != 0, "ImageList_Destroy   (hImageL/Bool)", ">ImageList_Destroy  (hImageL/Bool)", [&] {
    f.value(1, TraceValue::hex(*list));
    f.value(2, TraceValue::hex(*result));
  });
}

extern "C" void QX_IMAGELIST_DRAW(const DebugBlock* caller, const std::int32_t* list,
                                  const std::int32_t* index, const std::int32_t* dc, const std::int32_t* x,
                                  const std::int32_t* y, const std::int32_t* style, std::int32_t* result) {
  Frame f(caller, Entry::QX_IMAGELIST_DRAW);
  // The device context is borrowed for the one call. Index, position and style go to Windows
  // unchecked and do not appear in the trace values.
  f.preCall("ImageList_Draw");
  *result = f.callOut([&] {
    return ImageList_Draw(listOf(list), *index, handleOf<HDC>(*dc), *x, *y, static_cast<UINT>(*style));
  });
  f.complete(*result != 0, "ImageList_Draw      (hImageL/Bool)", ">ImageList_Draw     (hImageL/Bool)", [&] {
    f.value(1, TraceValue::hex(*list));
    f.value(2, TraceValue::hex(*result));
  });
}

// An index of -1 asks Windows to remove every image.
extern "C" void QX_IMAGELIST_REMOVE(const DebugBlock* caller, const std::int32_t* list,
                                    const std::int32_t* index, std::int32_t* result) {
  Frame f(caller, Entry::QX_IMAGELIST_REMOVE);
  // Windows closes the gap after a removal: taking out image 1 of 0 to 3 turns 2 into 1 and 3 into
  // 2. A caller removing several by index should start from the highest.
  f.preCall("ImageList_Remove");
  *result = f.callOut([&] { return ImageList_Remove(listOf(list), *index); });
  f.complete(*result != 0, "ImageList_Remove  (hImageLst/Bool)", ">ImageList_Remove (hImageLst/Bool)", [&] {
    f.value(1, TraceValue::hex(*list));
    f.value(2, TraceValue::number(*index));
  });
}

extern "C" void QX_IMAGELIST_REPLACE(const DebugBlock* caller, const std::int32_t* list,
                                     const std::int32_t* index, const std::int32_t* image,
                                     const std::int32_t* mask, std::int32_t* result) {
  Frame f(caller, Entry::QX_IMAGELIST_REPLACE);
  // Unlike a removal, a replacement leaves the indexes of the other images as they were.
  f.preCall("ImageList_Replace");
  *result =
      f.callOut([&] { return ImageList_Replace(listOf(list), *index, bitmapOf(image), bitmapOf(mask)); });
  f.complete(*result != 0, "ImageList_Replace (hIL/i/hBm/Bool)", ">ImageList_Replace(hIL/i/hBm/Bool)", [&] {
    f.value(1, TraceValue::hex(*list));
    f.value(2, TraceValue::number(*index));
    f.value(3, TraceValue::hex(*image));
    f.value(4, TraceValue::hex(*result));
  });
}
