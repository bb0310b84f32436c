// The window area that code 1015 prints and the copy of its pixels: the window, its parent or its
// grandparent, its client area, its whole window or the whole screen, copied into a bitmap through
// a memory context (with the system palette on a palette screen).
#include "runtime/winapi/services/window_capture.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "runtime/entries.h"

namespace qv::services {
namespace {

constexpr int kPaletteSize = 256;
constexpr std::int32_t kLogPaletteVersion = 0x300;

// The window, its parent and its grandparent; a missing one is the one below it.
struct WindowChain {
  std::int32_t target, parent, grandparent;
  bool hasBoth;  // a parent and a grandparent of its own
};

std::int32_t parentOf(const DebugBlock* block, std::int32_t window) {
  std::int32_t parent = 0;
  QX_GETPARENT(block, &window, &parent);
  return parent;
}

// Looks up two levels and then lets the choice collapse the chain, so that windowSource can take
// any of the three without knowing the choice. Window 5 with parent 7 and no grandparent gives 5,
// 7, 7 and hasBoth false; choice 'P' turns that into 7, 7, 7.
WindowChain chainOf(const DebugBlock* block, std::int32_t window, char choice) {
  const std::int32_t parent = parentOf(block, window);
  WindowChain c{window, parent != 0 ? parent : window, 0, false};
  // Without a parent this asks about the window itself again, gets 0 again, and all three members
  // end up as the window.
  const std::int32_t grandparent = parentOf(block, c.parent);
  c.grandparent = grandparent != 0 ? grandparent : c.parent;
  // Taken from the raw answers, because c.parent and c.grandparent are already filled with
  // substitutes and are never 0 for a real window.
  c.hasBoth = parent != 0 && grandparent != 0;
  switch (choice) {
    case 'W':
      c.target = c.parent = c.grandparent = window;
      break;
    case 'P':
      c.target = c.grandparent = c.parent;
      break;
    case 'G':
      c.target = c.parent = c.grandparent;
      break;
    default:
      break;
  }
  return c;
}

// The system palette in the foreground of the memory context, so that the copy keeps its colours.
class CapturePalette {
 public:
  CapturePalette(const DebugBlock* block, std::int32_t memory, const std::vector<PALETTEENTRY>& entries)
      : block_(block), memory_(memory) {
    if (entries.empty()) return;
    // LOGPALETTE already contains one entry, so the area has one entry more than is used; 256
    // entries take 8 + 1024 bytes.
    auto area = std::make_unique<unsigned char[]>(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(area.get());
    logical->palVersion = kLogPaletteVersion;
    logical->palNumEntries = static_cast<WORD>(entries.size());
    std::memcpy(logical->palPalEntry, entries.data(), entries.size() * sizeof(PALETTEENTRY));
    QX_CREATEPALETTE(block_, logical, &palette_);
    if (palette_ == 0) return;
    const std::int32_t foreground = FALSE;
    std::int32_t realized = 0;
    QX_SELECTPALETTE(block_, &memory_, &palette_, &foreground, &previous_);
    QX_REALIZEPALETTE(block_, &memory_, &realized);
  }
  // The previous palette goes back first, since a palette should not be deleted while a device
  // context still has it selected.
  ~CapturePalette() {
    if (palette_ == 0) return;
    const std::int32_t foreground = FALSE;
    std::int32_t result = 0;
    QX_SELECTPALETTE(block_, &memory_, &previous_, &foreground, &result);
    QX_DELETEOBJECT(block_, &palette_, &result);
  }
  // A copy would delete the same palette a second time.
  CapturePalette(const CapturePalette&) = delete;
  CapturePalette& operator=(const CapturePalette&) = delete;

 private:
  const DebugBlock* block_;
  std::int32_t memory_;
  std::int32_t palette_ = 0;
  std::int32_t previous_ = 0;
};

}  // namespace

std::int32_t deviceCaps(const DebugBlock* block, std::int32_t dc, std::int32_t index) {
  std::int32_t value = 0;
  QX_GETDEVICECAPS(block, &dc, &index, &value);
  return value;
}

// Each area pairs a kind of device context with the rectangle that matches it, so that position
// 0,0 of the context is the corner of the area and capturePicture can copy from there. The caller
// hands the result to releaseWindowSource when the printing is over.
WindowSource windowSource(ServiceCall& call, const WindowPrintRecord& r) {
  const DebugBlock* block = &call.trace.block();
  const WindowChain chain = chainOf(block, r.WINDOW, r.WINDOW_CHOICE);
  WindowSource s{chain.target};
  RECT rect{};
  std::int32_t result = 0;
  switch (r.AREA) {
    case '0':
    case 'H':
      QX_GETDESKTOPWINDOW(block, &s.window);
      QX_GETDC(block, &s.window, &s.deviceContext);
      QX_GETWINDOWRECT(block, &s.window, &rect, &result);
      break;
    case '1':
      // With a choice other than 'W', 'P' or 'G', the client area is the parent's and the whole
      // window is the grandparent's, but only if both exist; otherwise the window itself is taken.
      // The three letters have made the chain uniform, so this changes nothing for them.
      if (chain.hasBoth) s.window = chain.parent;
      QX_GETDC(block, &s.window, &s.deviceContext);
      QX_GETCLIENTRECT(block, &s.window, &rect, &result);
      break;
    default:
      if (chain.hasBoth) s.window = chain.grandparent;
      QX_GETWINDOWDC(block, &s.window, &s.deviceContext);
      QX_GETWINDOWRECT(block, &s.window, &rect, &result);
      break;
  }
  // A window rectangle is in screen coordinates, so only the differences give a size: left 100 and
  // right 740 make a width of 640.
  s.width = rect.right - rect.left;
  s.height = rect.bottom - rect.top;
  return s;
}

void releaseWindowSource(ServiceCall& call, const WindowSource& source) {
  if (source.deviceContext == 0) return;
  std::int32_t result = 0;
  QX_RELEASEDC(&call.trace.block(), &source.window, &source.deviceContext, &result);
}

// Resolution and palette flag are read before anything can end the work early, because the
// printing needs them even without a bitmap. The bitmap passes to the caller, who deletes it.
ScreenPicture capturePicture(ServiceCall& call, const WindowSource& source) {
  const DebugBlock* block = &call.trace.block();
  const std::int32_t dc = source.deviceContext;
  ScreenPicture p;
  p.dpiX = deviceCaps(block, dc, LOGPIXELSX);
  p.dpiY = deviceCaps(block, dc, LOGPIXELSY);
  const std::int32_t paletteSize = deviceCaps(block, dc, SIZEPALETTE);
  p.palette = (deviceCaps(block, dc, RASTERCAPS) & RC_PALETTE) != 0 && paletteSize == kPaletteSize;

  std::int32_t memory = 0, result = 0;
  QX_CREATECOMPATIBLEDC(block, &dc, &memory);
  if (memory == 0) return p;
  // Made to match the window's context, not the memory one: a new memory context holds a
  // monochrome bitmap, and a match to that would lose the colours.
  QX_CREATECOMPATIBLEBITMAP(block, &dc, &source.width, &source.height, &p.bitmap);
  std::int32_t previous = 0;
  QX_SELECTOBJECT(block, &memory, &p.bitmap, &previous);
  if (p.palette) {
    p.systemColours.resize(kPaletteSize);
    const std::int32_t first = 0, count = kPaletteSize;
    std::int32_t obtained = 0;
    QX_GETSYSTEMPALETTEENTRIES(block, &dc, &first, &count, p.systemColours.data(), &obtained);
    // A negative count would become a huge size in the cast, hence the floor of 0. With no entries
    // left, CapturePalette does nothing.
    p.systemColours.resize(static_cast<std::size_t>(std::max(obtained, 0)));
  }
  {
    // The inner block makes the palette's destructor run before the memory context is deleted, as
    // it still selects into that context.
    CapturePalette palette(block, memory, p.systemColours);
    const std::int32_t origin = 0, copy = SRCCOPY | CAPTUREBLT;
    QX_BITBLT(block, &memory, &origin, &origin, &source.width, &source.height, &dc, &origin, &origin, &copy,
              &result);
    // The bitmap has to leave the context before the context goes and before its lines are read
    // for the printer, since GetDIBits wants a bitmap that is selected nowhere.
    QX_SELECTOBJECT(block, &memory, &previous, &result);
  }
  QX_DELETEDC(block, &memory, &result);
  return p;
}

}  // namespace qv::services
