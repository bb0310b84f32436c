// Loading an image control's picture by the name in its field.
#include "runtime/panel/pictures/image_loading.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/winapi/gdiplus_session.h"

namespace qv {
namespace {

constexpr std::size_t kNameRoom = 1024;  // the name and its terminating X'00'
constexpr char kResourceMark = '\xFF';
constexpr std::size_t kShortestFileName = 5;

std::int32_t loadBitmap(ProgramTrace& trace, std::int32_t module, const char* name, std::int32_t flags) {
  return win::item(win::loadImage(trace.block(), module, name, IMAGE_BITMAP, 0, 0, flags));
}

// Any picture file GDI+ reads (JPEG, PNG, GIF, TIFF, ...), as a bitmap of its own size.
std::int32_t loadThroughGdiplus(ProgramTrace& trace, RuntimeGlobalData& g, const char* name) {
  if (!startGdiplus(trace, g)) return 0;
  const DebugBlock& b = trace.block();
  std::array<wchar_t, kNameRoom> wide{};
  if (win::multiByteToWideChar(b, CP_ACP, 0, name, -1, wide.data(), wide.size()) == 0) return 0;
  void* image = nullptr;
  if (win::gdipLoadImageFromFile(b, wide.data(), &image) != 0 || image == nullptr) return 0;
  std::int32_t bitmap = 0;
  if (win::gdipCreateHbitmapFromBitmap(b, &image, &bitmap, 0) != 0) bitmap = 0;
  win::gdipDisposeImage(b, &image);
  return bitmap;
}

// Inside the network client the picture lies with the job: it is fetched into the local cache and
// the name becomes the local copy's. A fetch that failed shows no picture, so that a copy left in
// the cache by an earlier session is never taken for the file.
bool fetchedFromPeer(ProgramTrace& trace, const RuntimeGlobalData& g, std::array<char, kNameRoom>& name) {
  const std::uint32_t connection = static_cast<std::uint32_t>(g.CONNECTION_POINTER);
  const std::int32_t status = QV_XFER(&connection, name.data());
  name.back() = '\0';
  if (status == 0) return true;
  trace.line("Remote picture not fetched (Status)", TraceValue::number(status));
  return false;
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

  win::charUpperBuff(trace.block(), name.data(), n);
  if (g.RUN_MODE == 'C' && !fetchedFromPeer(trace, g, name)) return 0;
  // From here on the name is the local copy's path when the picture came from the peer.
  const std::size_t length = strnlen(name.data(), name.size());
  if (n < kShortestFileName || length < kShortestFileName) return 0;
  if (endsInBmp(std::string_view(name.data(), length)))
    return loadBitmap(trace, g.INSTANCE_HANDLE, name.data(), LR_LOADFROMFILE | LR_CREATEDIBSECTION);
  return loadThroughGdiplus(trace, g, name.data());
}

std::int32_t loadNotFoundPicture(ProgramTrace& trace) {
  const std::int32_t module = win::item(win::getModuleHandle(trace.block(), "QV32.DLL"));
  return loadBitmap(trace, module, "notfnd", 0);
}

}  // namespace qv
