// Loading an image control's picture by the name in its field.
#include "runtime/panel/pictures/image_loading.h"

#include <windows.h>

#include <algorithm>
#include <array>

#include "runtime/entries.h"
#include "runtime/winapi/gdiplus_session.h"

namespace qv {
namespace {

constexpr std::size_t kNameRoom = 1024;  // the name and its terminating X'00'
constexpr char kResourceMark = '\xFF';
constexpr std::size_t kShortestFileName = 5;

std::int32_t loadBitmap(ProgramTrace& trace, std::int32_t module, const char* name, std::int32_t flags) {
  const std::int32_t type = IMAGE_BITMAP, none = 0;
  std::int32_t bitmap = 0;
  QX_LOADIMAGE(&trace.block(), &module, name, &type, &none, &none, &flags, &bitmap);
  return bitmap;
}

// Any picture file GDI+ reads (JPEG, PNG, GIF, TIFF, ...), as a bitmap of its own size.
std::int32_t loadThroughGdiplus(ProgramTrace& trace, RuntimeGlobalData& g, const char* name) {
  if (!startGdiplus(trace, g)) return 0;
  const DebugBlock& b = trace.block();
  std::array<wchar_t, kNameRoom> wide{};
  const std::int32_t codePage = CP_ACP, flags = 0, wholeText = -1,
                     room = static_cast<std::int32_t>(wide.size());
  std::int32_t converted = 0;
  QX_MULTIBYTETOWIDECHAR(&b, &codePage, &flags, name, &wholeText, wide.data(), &room, &converted);
  if (converted == 0) return 0;
  void* image = nullptr;
  std::int32_t status = 0;
  QX_GDIPLOADIMAGEFROMFILE(&b, wide.data(), &image, &status);
  if (status != 0 || image == nullptr) return 0;
  std::int32_t bitmap = 0;
  const std::int32_t background = 0;
  QX_GDIPCREATEHBITMAPFROMBITMAP(&b, &image, &bitmap, &background, &status);
  if (status != 0) bitmap = 0;
  QX_GDIPDISPOSEIMAGE(&b, &image, &status);
  return bitmap;
}

bool endsInBmp(std::string_view name) {
  return name.size() >= 3 && name.substr(name.size() - 3) == "BMP";
}

}  // namespace

std::int32_t loadPicture(ProgramTrace& trace, RuntimeGlobalData& g, std::string_view field) {
  std::array<char, kNameRoom> name{};
  const std::size_t n = std::min(field.size(), name.size() - 1);
  std::copy_n(field.begin(), n, name.begin());
  if (n == 0) return 0;
  if (name[0] == kResourceMark) return loadBitmap(trace, g.INSTANCE_HANDLE, name.data() + 1, 0);

  const std::int32_t count = static_cast<std::int32_t>(n);
  std::int32_t converted = 0;
  QX_CHARUPPERBUFF(&trace.block(), name.data(), &count, &converted);
  if (n < kShortestFileName) return 0;
  if (endsInBmp(std::string_view(name.data(), n)))
    return loadBitmap(trace, g.INSTANCE_HANDLE, name.data(), LR_LOADFROMFILE | LR_CREATEDIBSECTION);
  return loadThroughGdiplus(trace, g, name.data());
}

std::int32_t loadNotFoundPicture(ProgramTrace& trace) {
  std::int32_t module = 0;
  QX_GETMODULEHANDLE(&trace.block(), "QV32.DLL", &module);
  return loadBitmap(trace, module, "notfnd", 0);
}

}  // namespace qv
