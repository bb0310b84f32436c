// Wrappers of the flat GDI+ interface: start-up and shut-down, images and bitmaps from files,
// bitmap and icon handles, thumbnails, sizes and properties, disposal. GDI+ reports a status, which
// is each entry's result: these entries never keep a Windows error.
#include "runtime/entries.h"
#include "runtime/winapi/system_library.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

using Status = std::int32_t;
// The one status that counts as success: traceResult compares with it to choose between the two
// labels, and startGdiplus tests for the same 0.
constexpr Status kOk = 0;
// What an entry reports when gdiplus.dll or one of its functions cannot be had.
constexpr Status kWin32Error = 7;

// The GDI+ functions, found in gdiplus.dll when a wrapper first needs them. The library is loaded
// once and stays for the whole run, as a started GDI+ must.
struct GdiplusFunctions {
  // A slot that stays null means the function could not be had, and the wrappers test for that
  // before they call. Each signature must match the export of gdiplus.dll exactly, calling
  // convention included, because find casts the address without a check. GDI+ objects are plain
  // void pointers here.
  Status(WINAPI* startup)(ULONG_PTR*, const void*, void*) = nullptr;
  // Returns nothing, like free below, so neither can go through callStatus; their wrappers test
  // the slot and make up the status themselves.
  void(WINAPI* shutdown)(ULONG_PTR) = nullptr;
  Status(WINAPI* loadImageFromFile)(const WCHAR*, void**) = nullptr;
  Status(WINAPI* createBitmapFromFile)(const WCHAR*, void**) = nullptr;
  Status(WINAPI* createHbitmapFromBitmap)(void*, HBITMAP*, DWORD) = nullptr;
  Status(WINAPI* createHiconFromBitmap)(void*, HICON*) = nullptr;
  Status(WINAPI* getImageThumbnail)(void*, UINT, UINT, void**, void*, void*) = nullptr;
  Status(WINAPI* getImageWidth)(void*, UINT*) = nullptr;
  Status(WINAPI* getImageHeight)(void*, UINT*) = nullptr;
  Status(WINAPI* getPropertyCount)(void*, UINT*) = nullptr;
  Status(WINAPI* getPropertySize)(void*, UINT*, UINT*) = nullptr;
  Status(WINAPI* disposeImage)(void*) = nullptr;
  Status(WINAPI* deleteGraphics)(void*) = nullptr;
  void(WINAPI* free)(void*) = nullptr;
};

// F is deduced from the slot, so one template serves every signature. GetProcAddress gives null
// for a name the library does not export; that null goes into the slot and leaves the other
// functions usable.
template <class F>
void find(HMODULE library, F& slot, const char* name) {
  // The step through void* keeps compilers from warning about a cast between unrelated function
  // types.
  slot = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

const GdiplusFunctions& gdiplus() {
  // A local static is initialised once, on the first call, even when several threads arrive
  // together. A failed load is remembered too: the table of nulls then stays for the whole run and
  // the library is not tried again.
  static const GdiplusFunctions functions = [] {
    GdiplusFunctions g;
    HMODULE library = qv::winapi::loadSystemLibrary(qv::winapi::kGdiPlus);
    // Returns the table with all its slots null, so each wrapper reports kWin32Error instead of
    // calling through a bad address.
    if (!library) return g;
    find(library, g.startup, "GdiplusStartup");
    find(library, g.shutdown, "GdiplusShutdown");
    find(library, g.loadImageFromFile, "GdipLoadImageFromFile");
    find(library, g.createBitmapFromFile, "GdipCreateBitmapFromFile");
    find(library, g.createHbitmapFromBitmap, "GdipCreateHBITMAPFromBitmap");
    find(library, g.createHiconFromBitmap, "GdipCreateHICONFromBitmap");
    find(library, g.getImageThumbnail, "GdipGetImageThumbnail");
    find(library, g.getImageWidth, "GdipGetImageWidth");
    find(library, g.getImageHeight, "GdipGetImageHeight");
    find(library, g.getPropertyCount, "GdipGetPropertyCount");
    find(library, g.getPropertySize, "GdipGetPropertySize");
    find(library, g.disposeImage, "GdipDisposeImage");
    find(library, g.deleteGraphics, "GdipDeleteGraphics");
    find(library, g.free, "GdipFree");
    return g;
  }();
  return functions;
}

// Calls a GDI+ function that returns a status, inside the frame's outside-call bracket.
template <class Fn, class... Args>
Status callStatus(Frame& f, Fn fn, Args... args) {
  // Tested before the bracket opens, so no outside call is recorded for a function that was not
  // found. The caller's output items then keep what they held, and the trace values read from them
  // show that old content.
  if (!fn) return kWin32Error;
  // The arguments are deduced from what the wrapper passes, not from the signature of fn, so the
  // wrappers cast their items to the GDI+ types first; otherwise this call would not compile for
  // the pointer items.
  return f.callOut([&] { return static_cast<Status>(fn(args...)); });
}

// The file name's bytes before its first two consecutive zero bytes, at most 20: the first
// characters of the wide name with their zero high bytes.
TraceValue wideNameBytes(const void* fileName) {
  constexpr std::size_t kShown = 20;
  const auto* bytes = static_cast<const unsigned char*>(fileName);
  // For the wide name C:\a the bytes are 43 00 3A 00 5C 00 61 00 00 00. The scan stops at n = 7,
  // where bytes 7 and 8 are both zero, so 7 bytes are shown and the high byte of the last
  // character is left out. An empty name stops at n = 0. A long name stops at 20 bytes, that is
  // ten characters.
  std::size_t n = 0;
  while (n < kShown && !(bytes[n] == 0 && bytes[n + 1] == 0)) ++n;
  return TraceValue::bytes(bytes, n);
}

// For a line that carries a label and no values.
void traceResult(Frame& f, Status status, std::string_view successLabel, std::string_view failureLabel) {
  f.complete(status == kOk, successLabel, failureLabel);
}

// The values callable runs inside complete, after the GDI+ call, so it reads the items as the call
// left them. It must cope with a failure as well as a success.
template <class Values>
void traceResult(Frame& f, Status status, std::string_view successLabel, std::string_view failureLabel,
                 Values&& values) {
  f.complete(status == kOk, successLabel, failureLabel, values);
}

// Brings an object's address into the same 32-bit form as the handles, so both look alike in the
// trace. The address is shown as a number and not followed, which lets the wrappers trace an
// object they have just released.
TraceValue pointerValue(const void* p) {
  return TraceValue::hex(resultItem(p));
}

// Loads an image or a bitmap from a file: the same items, function and trace, two labels.
void fromFile(Frame& f, std::string_view functionName, Status(WINAPI* fn)(const WCHAR*, void**),
              const void* fileName, void** object, std::int32_t* result, std::string_view successLabel,
              std::string_view failureLabel) {
  // The function pointer was looked up while the arguments were evaluated, so a first use loads
  // gdiplus.dll before this line is written. In the wrappers that name gdiplus() in their own
  // call, the load comes after it.
  f.preCall(functionName);
  *result = callStatus(f, fn, static_cast<const WCHAR*>(fileName), object);
  traceResult(f, *result, successLabel, failureLabel, [&] {
    f.value(1, wideNameBytes(fileName));
    f.value(2, pointerValue(*object));
    f.value(3, TraceValue::number(*result));
  });
}

}  // namespace

extern "C" void QX_GDIPLUSSTARTUP(const DebugBlock* caller, std::uintptr_t* token, const void* input,
                                  void* output, std::int32_t* result) {
  // GDI+ must be started before its other functions are used. The output address may be null, as
  // startGdiplus passes it, because its input leaves the background thread to GDI+.
  Frame f(caller, Entry::QX_GDIPLUSSTARTUP);
  f.preCall("GdiplusStartup");
  *result = callStatus(f, gdiplus().startup, reinterpret_cast<ULONG_PTR*>(token), input, output);
  // The failure label has one blank less to make up for its leading >, so both texts end in the
  // same column.
  traceResult(f, *result, "GdiplusStartup                (RC)", ">GdiplusStartup               (RC)",
              [&] { f.value(1, TraceValue::number(*result)); });
}

// GdiplusShutdown returns nothing, so the entry reports Ok. A caller may leave the result item
// out (a null address); nothing is stored then.
extern "C" void QX_GDIPLUSSHUTDOWN(const DebugBlock* caller, const std::uintptr_t* token,
                                   std::int32_t* result) {
  Frame f(caller, Entry::QX_GDIPLUSSHUTDOWN);
  f.preCall("GdiplusShutdown");
  // Stands as the result unless the shutdown function was found and called. It is a local because
  // the result item may be absent while the trace still needs the status.
  Status status = kWin32Error;
  if (const auto shutdown = gdiplus().shutdown) {
    // The token goes in by value and the caller's item is not cleared; endGdiplus sets its own
    // token to 0 afterwards so that the session is not ended twice.
    f.callOut([&] { shutdown(static_cast<ULONG_PTR>(*token)); });
    status = kOk;
  }
  if (result) *result = status;
  traceResult(f, status, "GdiplusShutdown               (RC)", ">GdiplusShutdown              (RC)", [&] {
    if (status == kOk) f.value(1, TraceValue::number(status));
  });
}

extern "C" void QX_GDIPLOADIMAGEFROMFILE(const DebugBlock* caller, const void* fileName, void** image,
                                         std::int32_t* result) {
  // The image belongs to the caller, who releases it with QX_GDIPDISPOSEIMAGE.
  Frame f(caller, Entry::QX_GDIPLOADIMAGEFROMFILE);
  fromFile(f, "GdipLoadImageFromFile", gdiplus().loadImageFromFile, fileName, image, result,
           "GdipLoadImageFromFile   (lpMem/RC)", ">GdipLoadImageFromFile   (pMem/RC)");
}

extern "C" void QX_GDIPCREATEBITMAPFROMFILE(const DebugBlock* caller, const void* fileName, void** bitmap,
                                            std::int32_t* result) {
  // A bitmap is an image to GDI+, so QX_GDIPDISPOSEIMAGE releases this one as well.
  Frame f(caller, Entry::QX_GDIPCREATEBITMAPFROMFILE);
  fromFile(f, "GdipCreateBitmapFromFile", gdiplus().createBitmapFromFile, fileName, bitmap, result,
           "GdipCreateBitmapFromFile(lpMem/RC)", ">GdipCreateBitmapFromFile(pMem/RC)");
}

// The background is an ARGB value; the new bitmap handle is the caller's (QX_DELETEOBJECT).
extern "C" void QX_GDIPCREATEHBITMAPFROMBITMAP(const DebugBlock* caller, void* const* bitmap,
                                               std::int32_t* handle, const std::int32_t* background,
                                               std::int32_t* result) {
  Frame f(caller, Entry::QX_GDIPCREATEHBITMAPFROMBITMAP);
  // GDI+ writes the handle straight into the caller's 32-bit item, which relies on handles of 4
  // bytes, as in a 32-bit process. The background keeps its bits in the cast: an item of -1
  // becomes FFFFFFFF, opaque white.
  f.preCall("GdipCreateHBITMAPFromBitmap");
  *result = callStatus(f, gdiplus().createHbitmapFromBitmap, *bitmap, reinterpret_cast<HBITMAP*>(handle),
                       static_cast<DWORD>(*background));
  traceResult(f, *result, "GdipCreateHBITMAPFromBitmap hBp/RC", ">GdipCreateHBITMAPFromBitmap  (RC)", [&] {
    f.value(1, TraceValue::hex(*handle));
    f.value(2, TraceValue::number(*result));
  });
}

extern "C" void QX_GDIPCREATEHICONFROMBITMAP(const DebugBlock* caller, void* const* bitmap,
                                             std::int32_t* icon, std::int32_t* result) {
  // The icon is the caller's and is released with DestroyIcon, not with QX_DELETEOBJECT, which is
  // for GDI objects.
  Frame f(caller, Entry::QX_GDIPCREATEHICONFROMBITMAP);
  f.preCall("GdipCreateHICONFromBitmap");
  *result = callStatus(f, gdiplus().createHiconFromBitmap, *bitmap, reinterpret_cast<HICON*>(icon));
  traceResult(f, *result, "GdipCreateHICONFromBitmap (hIco/RC", ">GdipCreateHICONFromBitmap(hIc/RC)", [&] {
    f.value(1, TraceValue::hex(*icon));
    f.value(2, TraceValue::number(*result));
  });
}

extern "C" void QX_GDIPDELETEGRAPHICS(const DebugBlock* caller, const std::int32_t* graphics,
                                      std::int32_t* result) {
  // The graphics object comes as a 32-bit item, unlike the images, which come as pointer items, so
  // handleOf turns it back into a pointer.
  Frame f(caller, Entry::QX_GDIPDELETEGRAPHICS);
  f.preCall("GdipDeleteGraphics");
  *result = callStatus(f, gdiplus().deleteGraphics, qv::winapi::handleOf<void*>(*graphics));
  traceResult(f, *result, "GdipDeleteGraphics     (Handle/RC)", ">GdipDeleteGraphics    (Handle/RC)", [&] {
    f.value(1, TraceValue::hex(*graphics));
    f.value(2, TraceValue::number(*result));
  });
}

extern "C" void QX_GDIPDISPOSEIMAGE(const DebugBlock* caller, void* const* image, std::int32_t* result) {
  // The caller's item keeps the old address after the disposal, and that address must not be used
  // again.
  Frame f(caller, Entry::QX_GDIPDISPOSEIMAGE);
  f.preCall("GdipDisposeImage");
  *result = callStatus(f, gdiplus().disposeImage, *image);
  traceResult(f, *result, "GdipDisposeImage        (lpMem/RC)", ">GdipDisposeImage       (lpMem/RC)", [&] {
    f.value(1, pointerValue(*image));
    f.value(2, TraceValue::number(*result));
  });
}

// GdipFree returns nothing, so the entry reports Ok.
extern "C" void QX_GDIPFREE(const DebugBlock* caller, void* const* memory, std::int32_t* result) {
  Frame f(caller, Entry::QX_GDIPFREE);
  f.preCall("GdipFree");
  *result = kWin32Error;
  // The slot is copied and tested in one step; the status turns to Ok after the call has been
  // made.
  if (const auto release = gdiplus().free) {
    f.callOut([&] { release(*memory); });
    *result = kOk;
  }
  traceResult(f, *result, "GdipFree                (hGDI+/RC)", ">GdipFree               (hGDI+/RC)", [&] {
    f.value(1, pointerValue(*memory));
    f.value(2, TraceValue::number(*result));
  });
}

extern "C" void QX_GDIPGETIMAGEHEIGHT(const DebugBlock* caller, void* const* image, std::int32_t* height,
                                      std::int32_t* result) {
  // The height is in pixels. Item and UINT have the same size, so GDI+ can write into the item
  // directly.
  Frame f(caller, Entry::QX_GDIPGETIMAGEHEIGHT);
  f.preCall("GdipGetImageHeight");
  *result = callStatus(f, gdiplus().getImageHeight, *image, reinterpret_cast<UINT*>(height));
  traceResult(f, *result, "GdipGetImageHeight     (Height/RC)", ">GdipGetImageHeight    (Height/RC)", [&] {
    f.value(1, TraceValue::number(*height));
    f.value(2, TraceValue::number(*result));
  });
}

// Width comes before height; the abort callback (0 for none) and its data go on as given.
extern "C" void QX_GDIPGETIMAGETHUMBNAIL(const DebugBlock* caller, void* const* image,
                                         const std::int32_t* width, const std::int32_t* height,
                                         void** thumbnail, void* abortCallback, void* callbackData,
                                         std::int32_t* result) {
  // The thumbnail is a new image of its own, which the caller disposes of separately from the
  // source image.
  Frame f(caller, Entry::QX_GDIPGETIMAGETHUMBNAIL);
  f.preCall("GdipGetImageThumbnail");
  *result = callStatus(f, gdiplus().getImageThumbnail, *image, static_cast<UINT>(*width),
                       static_cast<UINT>(*height), thumbnail, abortCallback, callbackData);
  traceResult(f, *result, "GdipGetImageThumbnail         (RC)", ">GdipGetImageThumbnail        (RC)");
}

extern "C" void QX_GDIPGETIMAGEWIDTH(const DebugBlock* caller, void* const* image, std::int32_t* width,
                                     std::int32_t* result) {
  Frame f(caller, Entry::QX_GDIPGETIMAGEWIDTH);
  f.preCall("GdipGetImageWidth");
  *result = callStatus(f, gdiplus().getImageWidth, *image, reinterpret_cast<UINT*>(width));
  traceResult(f, *result, "GdipGetImageWidth       (Width/RC)", ">GdipGetImageWidth      (Width/RC)", [&] {
    f.value(1, TraceValue::number(*width));
    f.value(2, TraceValue::number(*result));
  });
}

extern "C" void QX_GDIPGETPROPERTYCOUNT(const DebugBlock* caller, void* const* image, std::uint32_t* count,
                                        std::int32_t* result) {
  // A count of 0 with status Ok means an image without properties, not a failure.
  Frame f(caller, Entry::QX_GDIPGETPROPERTYCOUNT);
  f.preCall("GdipGetPropertyCount");
  *result = callStatus(f, gdiplus().getPropertyCount, *image, reinterpret_cast<UINT*>(count));
  traceResult(f, *result, "GdipGetPropertyCount    (Count/RC)", ">GdipGetPropertyCount   (Count/RC)", [&] {
    f.value(1, TraceValue::number(*count));
    f.value(2, TraceValue::number(*result));
  });
}

extern "C" void QX_GDIPGETPROPERTYSIZE(const DebugBlock* caller, void* const* image, std::uint32_t* totalSize,
                                       std::uint32_t* count, std::int32_t* result) {
  // Gives the two numbers a caller needs before fetching all properties at once: the bytes of the
  // whole buffer and the number of items in it.
  Frame f(caller, Entry::QX_GDIPGETPROPERTYSIZE);
  f.preCall("GdipGetPropertySize");
  *result = callStatus(f, gdiplus().getPropertySize, *image, reinterpret_cast<UINT*>(totalSize),
                       reinterpret_cast<UINT*>(count));
  traceResult(f, *result, "GdipGetPropertySize(Size/Items/RC)", ">GdipGetPropertySize(Size/Item/RC)", [&] {
    f.value(1, TraceValue::number(*totalSize));
    f.value(2, TraceValue::number(*count));
    f.value(3, TraceValue::number(*result));
  });
}
