// The upper half of code page 437 in Windows-1252; its line, box and Greek characters have no form
// there and become "?".
#include "converter/panels/legacy_texts.h"

#include "common/fixed_text.h"

#include <cstdint>
#include <string>

namespace qv::panels {
namespace {

constexpr std::uint8_t kUpperHalf[128] = {
    199, 252, 233, 226, 228, 224, 229, 231, 234, 235, 232, 239, 238, 236, 196, 197, 201, 230, 198, 244, 246, 242,
    251, 249, 255, 214, 220, 162, 163, 165, 63,  131, 225, 237, 243, 250, 241, 209, 170, 186, 191, 63,  172, 189,
    188, 161, 171, 187, 63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,
    63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,  63,
    63,  63,  63,  63,  63,  63,  63,  223, 63,  63,  63,  63,  181, 63,  63,  63,  63,  63,  63,  63,  63,  63,
    63,  177, 63,  63,  63,  63,  247, 63,  176, 63,  183, 63,  63,  178, 63,  160};

}  // namespace

// Apply it once per text: converted characters can lie at 128 or above and would be converted
// again. The length does not change.
std::string ansiText(std::string_view oem) {
  std::string out(oem);
  for (char& c : out) {
    const auto b = static_cast<std::uint8_t>(c);
    // Byte 128 reads entry 0 and byte 255 entry 127, the table's last.
    if (b >= 128) c = static_cast<char>(kUpperHalf[b - 128]);
  }
  return out;
}

std::string_view upToBlanks(std::string_view text, int blanks) {
  // `blanks` must be at least 1; with 0 the empty search text matches at once and nothing is left.
  const std::size_t at = text.find(std::string(static_cast<std::size_t>(blanks), ' '));
  return trimmed(at == std::string_view::npos ? text : text.substr(0, at));
}

// A blank is not a digit either, so "12 " read over three characters gives -1, while "042" gives
// 42. With `n` 0 the result is 0.
int displayDigits(const char* p, int n) {
  int v = 0;
  for (int i = 0; i < n; ++i) {
    if (p[i] < '0' || p[i] > '9') return -1;
    v = v * 10 + (p[i] - '0');
  }
  return v;
}

}  // namespace qv::panels
