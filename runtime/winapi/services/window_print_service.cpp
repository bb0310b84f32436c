// Service 1015, FUNC-PRINT-WINDOW: the picture of a window, of its client area or of the screen on
// one page, scaled to the printer's resolution, reduced to fit and centred. The picture goes to the
// printer as a device-independent copy, or stretched straight from the window.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "runtime/entries.h"
#include "runtime/winapi/services/global_block.h"
#include "runtime/winapi/services/printer_steps.h"
#include "runtime/winapi/services/text_closing.h"
#include "runtime/winapi/services/window_capture.h"
#include "runtime/winapi/services/window_print_placement.h"

namespace qv::services {
namespace {

// The first block serves only to let Windows complete the picture's header.
constexpr std::int32_t kTableRoom = 1024 + 40;  // the header and the largest colour table
constexpr std::int32_t kFirstBlockSize = kTableRoom + 2'000'000;
constexpr int kPaletteSize = 256;
constexpr std::int32_t kLogPaletteVersion = 0x300;

constexpr std::int32_t kNoPrinterCode = 1001, kFirstBlockCode = 1002, kSecondBlockCode = 1003;

// The printer's device context: the one the dialog chose (with the printer's name and settings
// written back), or one made for the named printer from the caller's settings.
class PrinterContext {
 public:
  PrinterContext(ServiceCall& call, WindowPrintRecord& r, DevmodeRecord& settings) : call_(call) {
    if (allNul(r.PRINTER_NAME, sizeof r.PRINTER_NAME)) {
      fromDialog_ = true;
      choice_ = choosePrinter(call, r.WINDOW, r.PRINTER_NAME, settings);
      if (choice_.chosen) dc_ = choice_.deviceContext;
      return;
    }
    const std::string name(untilNul(r.PRINTER_NAME, sizeof r.PRINTER_NAME));
    const DevmodeRecord initial = boundedSettings(settings);
    QX_CREATEDC(&call.trace.block(), nullptr, name.c_str(), nullptr, &initial, &dc_);
  }
  ~PrinterContext() {
    if (fromDialog_) {
      releasePrinterChoice(call_, choice_);
    } else if (dc_ != 0) {
      std::int32_t result = 0;
      QX_DELETEDC(&call_.trace.block(), &dc_, &result);
    }
  }
  PrinterContext(const PrinterContext&) = delete;
  PrinterContext& operator=(const PrinterContext&) = delete;
  std::int32_t dc() const { return dc_; }

 private:
  ServiceCall& call_;
  bool fromDialog_ = false;
  PrinterChoice choice_;
  std::int32_t dc_ = 0;
};

// What the printing needs of the printer and of the picture.
struct PrintJob {
  ServiceCall& call;
  FirstFailure& failure;
  const WindowSource& source;
  const ScreenPicture& picture;
  std::int32_t printer;
  bool printerPalette;
  std::int32_t stretchMode;  // halftone on a printer of one or two bits per pixel
  PrintPlacement place;
  const DebugBlock* block() const { return &call.trace.block(); }
};

PrintJob describe(ServiceCall& call, FirstFailure& failure, const WindowSource& source,
                  const ScreenPicture& picture, std::int32_t printer) {
  const DebugBlock* block = &call.trace.block();
  const std::int32_t bits = deviceCaps(block, printer, BITSPIXEL) * deviceCaps(block, printer, PLANES);
  const PrintPlacementInput in{source.width,
                               source.height,
                               picture.dpiX,
                               picture.dpiY,
                               deviceCaps(block, printer, LOGPIXELSX),
                               deviceCaps(block, printer, LOGPIXELSY),
                               deviceCaps(block, printer, HORZRES),
                               deviceCaps(block, printer, VERTRES)};
  return {call,
          failure,
          source,
          picture,
          printer,
          (deviceCaps(block, printer, RASTERCAPS) & RC_PALETTE) != 0,
          bits <= 2 ? HALFTONE : COLORONCOLOR,
          placeOnPage(in)};
}

void setStretchMode(const PrintJob& job) {
  std::int32_t previous = 0;
  QX_SETSTRETCHBLEMODE(job.block(), &job.printer, &job.stretchMode, &previous);
}

// One document of one page, the drawing between its brackets. The first failing bracket is
// reported; otherwise the status is the end of the document's result.
void printDocument(const PrintJob& job, const std::function<void()>& draw) {
  char name[] = "GUI Quorvel Screen Print", noType[] = "";
  const DOCINFOA document{sizeof(DOCINFOA), name, nullptr, noType, 0};
  static_assert(sizeof(DOCINFOA) == 20);
  std::int32_t started = 0, paged = 0, ended = 0;
  QX_STARTDOC(job.block(), &job.printer, &document, &started);
  if (!job.failure.check(started > 0)) return;
  QX_STARTPAGE(job.block(), &job.printer, &paged);
  if (job.failure.check(paged > 0)) {
    draw();
    QX_ENDPAGE(job.block(), &job.printer, &paged);
    job.failure.check(paged > 0);
  }
  QX_ENDDOC(job.block(), &job.printer, &ended);
  if (job.failure.check(ended > 0)) job.call.record.STATUS = ended;
}

// A palette selected into the printer's context in the foreground, put back and deleted at the end.
class PrinterPalette {
 public:
  PrinterPalette(const PrintJob& job, std::int32_t palette) : job_(job), palette_(palette) {
    if (palette_ == 0) return;
    const std::int32_t foreground = FALSE;
    QX_SELECTPALETTE(job_.block(), &job_.printer, &palette_, &foreground, &previous_);
  }
  ~PrinterPalette() {
    if (palette_ == 0) return;
    const std::int32_t foreground = FALSE;
    std::int32_t result = 0;
    QX_SELECTPALETTE(job_.block(), &job_.printer, &previous_, &foreground, &result);
    QX_DELETEOBJECT(job_.block(), &palette_, &result);
  }
  PrinterPalette(const PrinterPalette&) = delete;
  PrinterPalette& operator=(const PrinterPalette&) = delete;

 private:
  const PrintJob& job_;
  std::int32_t palette_;
  std::int32_t previous_ = 0;
};

// On a palette printer, the picture's colour table as the printer's palette.
std::int32_t tablePalette(const PrintJob& job, const RGBQUAD* table, std::size_t colours) {
  if (!job.printerPalette) return 0;
  struct {
    WORD version, count;
    PALETTEENTRY entries[kPaletteSize];
  } logical{static_cast<WORD>(kLogPaletteVersion), kPaletteSize, {}};
  for (std::size_t k = 0; k < colours && k < kPaletteSize; ++k) {
    logical.entries[k] = {table[k].rgbRed, table[k].rgbGreen, table[k].rgbBlue, 0};
  }
  std::int32_t palette = 0;
  QX_CREATEPALETTE(job.block(), &logical, &palette);
  return palette;
}

std::int32_t picturesLines(const PrintJob& job, void* bits, BITMAPINFO* info) {
  const std::int32_t first = 0, usage = DIB_RGB_COLORS;
  std::int32_t lines = 0;
  QX_GETDIBITS(job.block(), &job.source.deviceContext, &job.picture.bitmap, &first, &job.source.height, bits,
               info, &usage, &lines);
  return lines;
}

// The header of the device-independent copy as Windows completes it; nothing when it will not,
// and a failure of the service's own when there is no memory for it.
bool completedHeader(const PrintJob& job, char area, BITMAPINFOHEADER& header) {
  GlobalBlock first(job.block(), GMEM_MOVEABLE | GMEM_ZEROINIT, kFirstBlockSize);
  if (!first.allocated()) {
    job.failure.own(kFirstBlockCode, "MEMORY ALLOC FAILED1");
    return false;
  }
  LockedGlobal view(job.block(), *first.handle());
  auto* info = view.as<BITMAPINFO>();
  if (!info) return false;
  info->bmiHeader = {sizeof(BITMAPINFOHEADER),
                     job.source.width,
                     job.source.height,
                     1,
                     static_cast<WORD>(area == '0' ? 8 : 24),
                     BI_RGB,
                     0,
                     0,
                     0,
                     0,
                     0};
  if (picturesLines(job, nullptr, info) <= 0) return false;
  header = info->bmiHeader;
  if (header.biSizeImage == 0) {
    header.biSizeImage =
        static_cast<DWORD>(((job.source.width * header.biBitCount + 31) / 32) * 4 * job.source.height);
  }
  return true;
}

// The device-independent copy printed; false when the printing is to stretch from the window
// instead (or the service already failed).
bool printCopy(const PrintJob& job, char area) {
  BITMAPINFOHEADER header{};
  if (!completedHeader(job, area, header)) return false;
  GlobalBlock second(job.block(), GMEM_FIXED | GMEM_ZEROINIT,
                     static_cast<std::int32_t>(header.biSizeImage) + kTableRoom);
  if (!second.allocated()) {
    job.failure.own(kSecondBlockCode, "MEMORY ALLOC FAILED2");
    return false;
  }
  LockedGlobal view(job.block(), *second.handle());
  auto* info = view.as<BITMAPINFO>();
  if (!info) return false;
  info->bmiHeader = header;
  info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info->bmiHeader.biCompression = BI_RGB;
  info->bmiHeader.biBitCount = std::min<WORD>(header.biBitCount, 24);
  const WORD bitCount = info->bmiHeader.biBitCount;
  const std::size_t colours = std::min<std::size_t>(
      header.biClrUsed != 0 ? header.biClrUsed : (bitCount <= 8 ? std::size_t{1} << bitCount : 0),
      kPaletteSize);
  auto* bits = view.as<unsigned char>() + sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD);
  if (picturesLines(job, bits, info) <= 0) return false;
  info->bmiHeader.biCompression = BI_RGB;
  if (job.picture.palette) {
    // The copy takes the screen's own colours where it has a table for them.
    const auto& system = job.picture.systemColours;
    for (std::size_t k = 0; k < colours && k < system.size(); ++k) {
      info->bmiColors[k] = {system[k].peBlue, system[k].peGreen, system[k].peRed, 0};
    }
  }
  PrinterPalette palette(job, tablePalette(job, info->bmiColors, colours));
  setStretchMode(job);
  printDocument(job, [&] {
    const std::int32_t origin = 0, usage = DIB_RGB_COLORS, copy = SRCCOPY;
    std::int32_t result = 0;
    QX_STRETCHDIBITS(job.block(), &job.printer, &job.place.x, &job.place.y, &job.place.width,
                     &job.place.height, &origin, &origin, &job.source.width, &job.source.height, bits, info,
                     &usage, &copy, &result);
  });
  return true;
}

void printStretched(const PrintJob& job) {
  printDocument(job, [&] {
    setStretchMode(job);
    std::int32_t halftone = 0, realized = 0, result = 0;
    if (job.stretchMode == HALFTONE) QX_CREATEHALFTONEPALETTE(job.block(), &job.printer, &halftone);
    PrinterPalette palette(job, halftone);
    if (halftone != 0) QX_REALIZEPALETTE(job.block(), &job.printer, &realized);
    const std::int32_t origin = 0, copy = SRCCOPY;
    QX_STRETCHBLT(job.block(), &job.printer, &job.place.x, &job.place.y, &job.place.width, &job.place.height,
                  &job.source.deviceContext, &origin, &origin, &job.source.width, &job.source.height, &copy,
                  &result);
  });
}

}  // namespace

// Failures of its own (no printer, no memory) come with their code and text; a failing document
// or page bracket with the error the wrappers kept for it.
Outcome printWindowService(ServiceCall& call) {
  auto& r = call.buffer<WindowPrintRecord>(0);
  auto& settings = call.buffer<DevmodeRecord>(1);
  trimmedField(r.PRINTER_NAME, sizeof r.PRINTER_NAME);
  const WindowSource source = windowSource(call, r);
  const ScreenPicture picture = capturePicture(call, source);
  FirstFailure failure(call);
  {
    PrinterContext printer(call, r, settings);
    if (printer.dc() == 0) {
      failure.own(kNoPrinterCode, "NO PRINTER SELECTED");
    } else {
      const PrintJob job = describe(call, failure, source, picture, printer.dc());
      const bool copied = r.DIRECT != '1' && printCopy(job, r.AREA);
      if (!copied && !failure.failed()) printStretched(job);
    }
  }
  std::int32_t result = 0;
  if (picture.bitmap != 0) QX_DELETEOBJECT(&call.trace.block(), &picture.bitmap, &result);
  releaseWindowSource(call, source);
  return failure.outcome();
}

}  // namespace qv::services
