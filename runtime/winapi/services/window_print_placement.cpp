// The scale, fit and centring of a printed window, in exact decimal fractions: sizes carry six
// decimals (millionths of a pixel) and the fit factor nine (billionths).
#include "runtime/winapi/services/window_print_placement.h"

#include <algorithm>

namespace qv::services {
namespace {

constexpr std::int64_t kMicro = 1'000'000;
constexpr std::int64_t kNano = 1'000'000'000;

// Millionths: the larger resolution over the smaller, the fraction behind six decimals dropped.
std::int64_t scaleMicro(std::int32_t screen, std::int32_t printer) {
  const std::int64_t larger = std::max(screen, printer), smaller = std::min(screen, printer);
  return smaller > 0 ? larger * kMicro / smaller : kMicro;
}

// Billionths: room / size, with the size in millionths, by long division so that nothing overflows.
std::int64_t fitNano(std::int32_t room, std::int64_t sizeMicro) {
  if (sizeMicro <= 0) return kNano;
  const std::int64_t numerator = std::int64_t{room} * kMicro;
  std::int64_t quotient = numerator / sizeMicro, remainder = numerator % sizeMicro;
  for (int step = 0; step < 3; ++step) {
    remainder *= 1000;
    quotient = quotient * 1000 + remainder / sizeMicro;
    remainder %= sizeMicro;
  }
  return quotient;
}

// Millionths times billionths, back in millionths: the factor split in two, so that nothing
// overflows, and the fraction dropped.
std::int64_t timesFactor(std::int64_t sizeMicro, std::int64_t factorNano) {
  constexpr std::int64_t kSplit = 100'000;
  const std::int64_t high = sizeMicro * (factorNano / kSplit), low = sizeMicro * (factorNano % kSplit);
  constexpr std::int64_t kHighDivisor = kNano / kSplit;
  return high / kHighDivisor + ((high % kHighDivisor) * kSplit + low) / kNano;
}

}  // namespace

PrintPlacement placeOnPage(const PrintPlacementInput& in) {
  std::int64_t widthMicro = std::int64_t{in.width} * scaleMicro(in.screenDpiX, in.printerDpiX);
  std::int64_t heightMicro = std::int64_t{in.height} * scaleMicro(in.screenDpiY, in.printerDpiY);
  const std::int64_t fx = fitNano(in.pageWidth, widthMicro), fy = fitNano(in.pageHeight, heightMicro);
  const std::int64_t f = fx < fy ? fx : fy;
  if (f < kNano) {
    widthMicro = timesFactor(widthMicro, f);
    heightMicro = timesFactor(heightMicro, f);
  }
  const auto width = static_cast<std::int32_t>(widthMicro / kMicro);
  const auto height = static_cast<std::int32_t>(heightMicro / kMicro);
  return {in.pageWidth / 2 - width / 2, in.pageHeight / 2 - height / 2, width, height};
}

}  // namespace qv::services
