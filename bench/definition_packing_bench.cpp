// Packing and unpacking the largest definition image (32306 bytes) through QK_PACK and QK_UNPACK,
// against a memcpy of the same bytes in the same run: median of repeated runs, MB/s and the ratio.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "runtime/entries.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/panel_definition.h"

namespace {

constexpr int kRuns = 15;
constexpr int kRepeats = 200;

// An image shaped like a generated one: the header, string pointers, control entries with small
// coordinates and zero padding, type records of list boxes, and one mask per ten controls.
std::vector<std::uint8_t> largestImage() {
  std::vector<std::uint8_t> image(qv::kLargestImage, 0);
  auto& h = *reinterpret_cast<qv::PanelDefinitionHeader*>(image.data());
  h.P2_STRUCTURE_TYPE = qv::kCurrentStructureType;
  h.P2_LENGTH = qv::kLargestImage;
  h.P2_TYPE = qv::PanelType::kPopup;
  h.P1_LENGTH = 20000;
  h.P4_LENGTH = 8000;
  h.OFFSET_1_STRINGS = 400;
  constexpr int kControls = 400, kStrings = 801;
  std::size_t at = sizeof h;
  h.OFFSET_2_SPT_TITLE = static_cast<std::int32_t>(at);
  for (int i = 0; i < kStrings; ++i, at += 6) {
    const qv::StringPointerEntry e{1 + 12 * i, static_cast<std::int16_t>(i % 3 == 0 ? 0 : 11)};
    std::memcpy(image.data() + at, &e, sizeof e);
  }
  h.OFFSET_2_CONTROL_OFFSET_TABLE = static_cast<std::int32_t>(at);
  h.P2_CONTROL_COUNT = kControls;
  for (int i = 0; i < kControls; ++i, at += sizeof(qv::ControlOffsetEntry)) {
    qv::ControlOffsetEntry c{};
    c.P2_C_CONTROL_TYPE = i % 7 == 0 ? qv::ControlType::kListBox : qv::ControlType::kEdit;
    c.P2_C_CTRL_OFFSET = static_cast<std::uint32_t>((i / 7) * sizeof(qv::ListboxRuntimeRecord));
    c.P2_C_DATA_POINTER = static_cast<std::uint32_t>(1 + 16 * i);
    c.P2_C_DATA_LENGTH = 16;
    c.P2_C_ATTRIB_NUMB = static_cast<std::uint16_t>(i + 1);
    c.P2_C_X = static_cast<std::uint32_t>(5 + (i % 4) * 60);
    c.P2_C_Y = static_cast<std::uint32_t>(5 + (i / 4) * 14);
    c.P2_C_CXDLGUNITS = 55;
    c.P2_C_CYDLGUNITS = 12;
    c.P2_C_STYLE = 0x50810080;
    c.P2_C_DATA_TYPE = 'A';
    c.P2_C_MASK_NUMB = static_cast<std::uint8_t>(i % 10 == 0 ? 1 + i / 10 : 0);
    std::memcpy(image.data() + at, &c, sizeof c);
  }
  h.OFFSET_2_CONTROL_DEFINITIONS = static_cast<std::int32_t>(at);
  for (int i = 0; i < kControls / 7 + 1; ++i, at += sizeof(qv::ListboxRuntimeRecord)) {
    qv::ListboxRuntimeRecord r{};
    r.LIST_HEADER = {i * 212, 212, 0, 2, 12, 0, 10, 20};
    r.LIST_DATA_TYPE = 'A';
    std::memcpy(image.data() + at, &r, sizeof r);
  }
  h.OFFSET_2_MASK_DEFINITIONS = static_cast<std::int32_t>(at);
  for (std::size_t i = at; i + 12 < image.size(); i += 40)
    std::memcpy(image.data() + i, "\x80XX/XX/XXXX", 12);
  return image;
}

// Keeps the compiler from dropping a copy whose result is read only in part.
void touched(const void* p) {
  asm volatile("" : : "r"(p) : "memory");
}

// The median time of one call, over kRuns runs of kRepeats calls each.
template <class F>
double medianSeconds(F&& call) {
  return qv::bench::medianSeconds(kRuns, [&] {
           for (int i = 0; i < kRepeats; ++i) call();
         }) /
         kRepeats;
}

void report(const char* what, double t, double baseline, std::size_t bytes) {
  std::printf("%-22s median %8.2f us  %8.1f MB/s  %6.2f x memcpy\n", what, t * 1e6, double(bytes) / t / 1e6,
              t / baseline);
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  const std::vector<std::uint8_t> image = largestImage();
  std::vector<std::uint8_t> packed(image.size() + 2000, 0), unpacked(image.size(), 0), copy(image.size(), 0);
  volatile std::uint8_t sink = 0;

  QK_PACK(packed.data(), image.data());
  std::uint32_t packedLength;
  std::memcpy(&packedLength, packed.data() + 6, 4);
  QK_UNPACK(packed.data(), unpacked.data());
  if (unpacked != image) {
    std::printf("round trip failed\n");
    return 1;
  }

  const double base = medianSeconds([&] {
    std::memcpy(copy.data(), image.data(), image.size());
    touched(copy.data());
    sink = sink + copy[image.size() / 2];
  });
  const double pack = medianSeconds([&] {
    QK_PACK(packed.data(), image.data());
    sink = sink + packed[100];
  });
  // The target already holds the image, and unpacking writes only its literals, so every call
  // does the whole work and leaves the same bytes.
  const double unpack = medianSeconds([&] {
    QK_UNPACK(packed.data(), unpacked.data());
    sink = sink + unpacked[100];
  });
  // As the display manager does it: a zero-filled area, then the unpack.
  const double clearAndUnpack = medianSeconds([&] {
    std::memset(unpacked.data(), 0, unpacked.size());
    touched(unpacked.data());
    QK_UNPACK(packed.data(), unpacked.data());
    sink = sink + unpacked[100];
  });

  std::printf("image %zu bytes, packed %u bytes (%.1f %%), %d runs of %d calls\n", image.size(), packedLength,
              100.0 * packedLength / image.size(), kRuns, kRepeats);
  report("memcpy (baseline)", base, base, image.size());
  report("QK_PACK", pack, base, image.size());
  report("QK_UNPACK", unpack, base, image.size());
  report("clear + QK_UNPACK", clearAndUnpack, base, image.size());
  return watchdog.report();
}
