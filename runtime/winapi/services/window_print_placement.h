// Where the picture of a printed window lands on the page: scaled from the screen's resolution to
// the printer's, reduced to fit the printable area, and centred on it.
#pragma once

#include <cstdint>

namespace qv::services {

struct PrintPlacementInput {
  std::int32_t width, height;           // the picture, in screen pixels
  std::int32_t screenDpiX, screenDpiY;  // dots per inch
  std::int32_t printerDpiX, printerDpiY;
  std::int32_t pageWidth, pageHeight;  // the printable area, in printer pixels
};

struct PrintPlacement {
  std::int32_t x, y, width, height;  // in printer pixels
};

// Per axis the picture grows by the larger resolution over the smaller (six decimals kept), so a
// printer coarser than the screen enlarges it too; a picture larger than the page is reduced by
// the smaller of the two fit factors (nine decimals kept), one that fits is never enlarged.
// Fractions are dropped where a size becomes whole pixels.
PrintPlacement placeOnPage(const PrintPlacementInput& in);

}  // namespace qv::services
