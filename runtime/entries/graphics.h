// Entries of QV32: the wrappers of device contexts, GDI objects, drawing, text, palettes, resources and GDI+.
// C linkage, caller pops, every item by reference; runtime/entries/graphics.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

// Device contexts.
void QX_CREATECOMPATIBLEDC(const DebugBlock* caller, const std::int32_t* dc, std::int32_t* result);
void QX_CREATEDC(const DebugBlock* caller, const char* driver, const char* device, const char* output,
                 const void* devMode, std::int32_t* result);
void QX_DELETEDC(const DebugBlock* caller, const std::int32_t* dc, std::int32_t* result);
// No DEBUG-BLOCK: the points (8 bytes each) are converted in place.
void QX_DPTOLP(const std::int32_t* dc, void* points, const std::int32_t* count, std::int32_t* result);
void QX_GETDC(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_GETDEVICECAPS(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* index,
                      std::int32_t* result);
void QX_GETSYSTEMMETRICS(const DebugBlock* caller, const std::int32_t* index, std::int32_t* result);
void QX_GETWINDOWDC(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result);
void QX_RELEASEDC(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* dc,
                  std::int32_t* result);

// Settings of a device context; colours are COLORREF records (0x00bbggrr).
void QX_GETBKCOLOR(const DebugBlock* caller, const std::int32_t* dc, std::uint32_t* colour);
void QX_GETSYSCOLOR(const DebugBlock* caller, const std::int32_t* index, std::uint32_t* colour);
void QX_SETBKCOLOR(const DebugBlock* caller, const std::int32_t* dc, const std::uint32_t* colour,
                   std::uint32_t* previous);
void QX_SETBKMODE(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* mode,
                  std::int32_t* result);
void QX_SETROP2(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* mode,
                std::int32_t* result);
void QX_SETSTRETCHBLEMODE(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* mode,
                          std::int32_t* result);
void QX_SETTEXTCOLOR(const DebugBlock* caller, const std::int32_t* dc, const std::uint32_t* colour,
                     std::uint32_t* previous);

// GDI objects.
void QX_CREATEFONTINDIRECT(const DebugBlock* caller, const void* logFont, std::int32_t* result);
void QX_CREATEPEN(const DebugBlock* caller, const std::int32_t* style, const std::int32_t* width,
                  const std::uint32_t* colour, std::int32_t* result);
void QX_CREATERECTRGN(const DebugBlock* caller, const std::int32_t* left, const std::int32_t* top,
                      const std::int32_t* right, const std::int32_t* bottom, std::int32_t* result);
void QX_CREATERECTRGNINDIRECT(const DebugBlock* caller, const void* rect, std::int32_t* result);
void QX_CREATESOLIDBRUSH(const DebugBlock* caller, const std::uint32_t* colour, std::int32_t* result);
void QX_DELETEOBJECT(const DebugBlock* caller, const std::int32_t* object, std::int32_t* result);
void QX_GETCURRENTOBJECT(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* type,
                         std::int32_t* result);
void QX_GETOBJECT(const DebugBlock* caller, const std::int32_t* object, const std::int32_t* count,
                  void* buffer, std::int32_t* result);
void QX_GETSTOCKOBJECT(const DebugBlock* caller, const std::int32_t* index, std::int32_t* result);
void QX_GETSYSCOLORBRUSH(const DebugBlock* caller, const std::int32_t* index, std::int32_t* result);
void QX_SELECTOBJECT(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* object,
                     std::int32_t* result);

// Drawing.
void QX_BITBLT(const DebugBlock* caller, const std::int32_t* destination, const std::int32_t* x,
               const std::int32_t* y, const std::int32_t* width, const std::int32_t* height,
               const std::int32_t* source, const std::int32_t* sourceX, const std::int32_t* sourceY,
               const std::int32_t* rop, std::int32_t* result);
void QX_DRAWFOCUSRECT(const DebugBlock* caller, const std::int32_t* dc, const void* rect,
                      std::int32_t* result);
void QX_DRAWTEXT(const DebugBlock* caller, const std::int32_t* dc, const char* text,
                 const std::int32_t* count, void* rect, const std::int32_t* format, std::int32_t* result);
void QX_ELLIPSE(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* left,
                const std::int32_t* top, const std::int32_t* right, const std::int32_t* bottom,
                std::int32_t* result);
void QX_FILLRECT(const DebugBlock* caller, const std::int32_t* dc, const void* rect,
                 const std::int32_t* brush, std::int32_t* result);
void QX_INVERTRGN(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* region,
                  std::int32_t* result);
void QX_PTINREGION(const DebugBlock* caller, const std::int32_t* region, const std::int32_t* x,
                   const std::int32_t* y, std::int32_t* result);
void QX_RECTANGLE(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* left,
                  const std::int32_t* top, const std::int32_t* right, const std::int32_t* bottom,
                  std::int32_t* result);
void QX_STRETCHBLT(const DebugBlock* caller, const std::int32_t* destination, const std::int32_t* x,
                   const std::int32_t* y, const std::int32_t* width, const std::int32_t* height,
                   const std::int32_t* source, const std::int32_t* sourceX, const std::int32_t* sourceY,
                   const std::int32_t* sourceWidth, const std::int32_t* sourceHeight, const std::int32_t* rop,
                   std::int32_t* result);
// The bits and the BITMAPINFO are the caller's areas, passed by their address.
void QX_STRETCHDIBITS(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* x,
                      const std::int32_t* y, const std::int32_t* width, const std::int32_t* height,
                      const std::int32_t* sourceX, const std::int32_t* sourceY,
                      const std::int32_t* sourceWidth, const std::int32_t* sourceHeight, const void* bits,
                      const void* bitmapInfo, const std::int32_t* usage, const std::int32_t* rop,
                      std::int32_t* result);
void QX_TEXTOUT(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* x,
                const std::int32_t* y, const char* text, const std::int32_t* count, std::int32_t* result);

// Bitmaps, icons and images.
void QX_COPYIMAGE(const DebugBlock* caller, const std::int32_t* image, const std::int32_t* type,
                  const std::int32_t* width, const std::int32_t* height, const std::int32_t* flags,
                  std::int32_t* result);
void QX_CREATECOMPATIBLEBITMAP(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* width,
                               const std::int32_t* height, std::int32_t* result);
void QX_CREATEICONFROMRESOURCEEX(const DebugBlock* caller, const void* bits, const std::int32_t* size,
                                 const std::int32_t* isIcon, const std::int32_t* version,
                                 const std::int32_t* width, const std::int32_t* height,
                                 const std::int32_t* flags, std::int32_t* result);
void QX_GETBITMAPBITS(const DebugBlock* caller, const std::int32_t* bitmap, const std::int32_t* count,
                      void* buffer, std::int32_t* result);
void QX_GETDIBITS(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* bitmap,
                  const std::int32_t* start, const std::int32_t* lines, void* bits, void* bitmapInfo,
                  const std::int32_t* usage, std::int32_t* result);
void QX_GETICONINFO(const DebugBlock* caller, const std::int32_t* icon, void* iconInfo, std::int32_t* result);
void QX_LOADBITMAP(const DebugBlock* caller, const std::int32_t* instance, const char* name,
                   std::int32_t* result);
// The name's first 4 bytes hold an integer resource id or the address of a name.
void QX_LOADCURSOR(const DebugBlock* caller, const std::int32_t* instance, const std::int32_t* name,
                   std::int32_t* result);
void QX_LOADICON(const DebugBlock* caller, const std::int32_t* instance, const std::int32_t* name,
                 std::int32_t* result);
void QX_LOADIMAGE(const DebugBlock* caller, const std::int32_t* instance, const char* name,
                  const std::int32_t* type, const std::int32_t* width, const std::int32_t* height,
                  const std::int32_t* flags, std::int32_t* result);

// Text measurement.
void QX_GETTEXTEXTENTPOINT32(const DebugBlock* caller, const std::int32_t* dc, const char* text,
                             const std::int32_t* count, void* extent, std::int32_t* result);
void QX_GETTEXTFACE(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* size,
                    char* faceName, std::int32_t* result);
// The metrics item is the 53 bytes of TEXTMETRIC without its trailing alignment.
void QX_GETTEXTMETRICS(const DebugBlock* caller, const std::int32_t* dc, void* metrics, std::int32_t* result);

// Palettes.
void QX_CREATEHALFTONEPALETTE(const DebugBlock* caller, const std::int32_t* dc, std::int32_t* result);
void QX_CREATEPALETTE(const DebugBlock* caller, const void* logPalette, std::int32_t* result);
void QX_GETSYSTEMPALETTEENTRIES(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* start,
                                const std::int32_t* count, void* entries, std::int32_t* result);
void QX_REALIZEPALETTE(const DebugBlock* caller, const std::int32_t* dc, std::int32_t* result);
void QX_SELECTPALETTE(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* palette,
                      const std::int32_t* background, std::int32_t* result);

// Resources and libraries.
void QX_BEGINUPDATERESOURCE(const DebugBlock* caller, const char* fileName,
                            const std::int32_t* deleteExisting, std::int32_t* result);
void QX_ENDUPDATERESOURCE(const DebugBlock* caller, const std::int32_t* update, const std::int32_t* discard,
                          std::int32_t* result);
// The type item's value is a numeric resource type (or the address of a type name).
void QX_FINDRESOURCE(const DebugBlock* caller, const std::int32_t* module, const char* name,
                     const std::int32_t* type, std::int32_t* result);
void QX_LOADLIBRARY(const DebugBlock* caller, const char* fileName, std::int32_t* result);
void QX_LOADRESOURCE(const DebugBlock* caller, const std::int32_t* module, const std::int32_t* resource,
                     std::int32_t* result);
void QX_LOCKRESOURCE(const DebugBlock* caller, const std::int32_t* data, std::int32_t* result);
void QX_SIZEOFRESOURCE(const DebugBlock* caller, const std::int32_t* module, const std::int32_t* resource,
                       std::int32_t* result);
void QX_UPDATERESOURCE(const DebugBlock* caller, const std::int32_t* update, const char* type,
                       const char* name, const std::int32_t* language, const void* data,
                       const std::int32_t* size, std::int32_t* result);

// Image lists.
void QX_IMAGELIST_ADD(const DebugBlock* caller, const std::int32_t* list, const std::int32_t* image,
                      const std::int32_t* mask, std::int32_t* result);
void QX_IMAGELIST_CREATE(const DebugBlock* caller, const std::int32_t* width, const std::int32_t* height,
                         const std::int32_t* flags, const std::int32_t* initial, const std::int32_t* grow,
                         std::int32_t* result);
void QX_IMAGELIST_DESTROY(const DebugBlock* caller, const std::int32_t* list, std::int32_t* result);
void QX_IMAGELIST_DRAW(const DebugBlock* caller, const std::int32_t* list, const std::int32_t* index,
                       const std::int32_t* dc, const std::int32_t* x, const std::int32_t* y,
                       const std::int32_t* style, std::int32_t* result);
void QX_IMAGELIST_REMOVE(const DebugBlock* caller, const std::int32_t* list, const std::int32_t* index,
                         std::int32_t* result);
void QX_IMAGELIST_REPLACE(const DebugBlock* caller, const std::int32_t* list, const std::int32_t* index,
                          const std::int32_t* image, const std::int32_t* mask, std::int32_t* result);

// GDI+. Object items hold a GDI+ object pointer; file names are wide texts ended by a wide NUL; every
// result is the GDI+ status (0 = Ok).
void QX_GDIPLUSSTARTUP(const DebugBlock* caller, std::uintptr_t* token, const void* input, void* output,
                       std::int32_t* result);
// The result item may be left out (a null address): then no result is stored.
void QX_GDIPLUSSHUTDOWN(const DebugBlock* caller, const std::uintptr_t* token, std::int32_t* result);
void QX_GDIPLOADIMAGEFROMFILE(const DebugBlock* caller, const void* fileName, void** image,
                              std::int32_t* result);
void QX_GDIPCREATEBITMAPFROMFILE(const DebugBlock* caller, const void* fileName, void** bitmap,
                                 std::int32_t* result);
void QX_GDIPCREATEHBITMAPFROMBITMAP(const DebugBlock* caller, void* const* bitmap, std::int32_t* handle,
                                    const std::int32_t* background, std::int32_t* result);
void QX_GDIPCREATEHICONFROMBITMAP(const DebugBlock* caller, void* const* bitmap, std::int32_t* icon,
                                  std::int32_t* result);
// The abort callback comes by value (0 for none); the callback data is the caller's record.
void QX_GDIPGETIMAGETHUMBNAIL(const DebugBlock* caller, void* const* image, const std::int32_t* width,
                              const std::int32_t* height, void** thumbnail, void* abortCallback,
                              void* callbackData, std::int32_t* result);
void QX_GDIPGETIMAGEWIDTH(const DebugBlock* caller, void* const* image, std::int32_t* width,
                          std::int32_t* result);
void QX_GDIPGETIMAGEHEIGHT(const DebugBlock* caller, void* const* image, std::int32_t* height,
                           std::int32_t* result);
void QX_GDIPGETPROPERTYCOUNT(const DebugBlock* caller, void* const* image, std::uint32_t* count,
                             std::int32_t* result);
void QX_GDIPGETPROPERTYSIZE(const DebugBlock* caller, void* const* image, std::uint32_t* totalSize,
                            std::uint32_t* count, std::int32_t* result);
void QX_GDIPDISPOSEIMAGE(const DebugBlock* caller, void* const* image, std::int32_t* result);
void QX_GDIPDELETEGRAPHICS(const DebugBlock* caller, const std::int32_t* graphics, std::int32_t* result);
void QX_GDIPFREE(const DebugBlock* caller, void* const* memory, std::int32_t* result);

}  // extern "C"
