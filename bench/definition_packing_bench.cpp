// Packing and unpacking the largest definition image (32306 bytes) through QK_PACK and QK_UNPACK,
// against a memcpy of the same bytes in the same run: rounds that time each in turn, the median
// time, MB/s and the median of the rounds' ratios. A walk over the packed codes alone shows the
// floor of any unpacker that reads them in turn.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "runtime/entries.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/panel_definition.h"

namespace {

constexpr int kRuns = 31;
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
  h.PANEL_1_OFFSETS.OFFSET_1_STRINGS = 400;
  constexpr int kControls = 400, kStrings = 801;
  std::size_t at = sizeof h;
  h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE = static_cast<std::int32_t>(at);
  for (int i = 0; i < kStrings; ++i, at += 6) {
    const qv::StringPointerEntry e{1 + 12 * i, static_cast<std::int16_t>(i % 3 == 0 ? 0 : 11)};
    std::memcpy(image.data() + at, &e, sizeof e);
  }
  h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE = static_cast<std::int32_t>(at);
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
  h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS = static_cast<std::int32_t>(at);
  for (int i = 0; i < kControls / 7 + 1; ++i, at += sizeof(qv::ListboxRuntimeRecord)) {
    qv::ListboxRuntimeRecord r{};
    r.LIST_HEADER = {i * 212, 212, 0, 2, 12, 0, 10, 20};
    r.LIST_DATA_TYPE = 'A';
    std::memcpy(image.data() + at, &r, sizeof r);
  }
  h.PANEL_2_OFFSETS.OFFSET_2_MASK_DEFINITIONS = static_cast<std::int32_t>(at);
  for (std::size_t i = at; i + 12 < image.size(); i += 40)
    std::memcpy(image.data() + i, "\x80XX/XX/XXXX", 12);
  return image;
}

// Keeps the compiler from dropping a copy whose result is read only in part.
void touched(const void* p) {
  asm volatile("" : : "r"(p) : "memory");
}

// kRepeats calls of one piece of work, as one round's measurement of it.
template <class F>
std::function<void()> repeated(F call) {
  return [call] {
    for (int i = 0; i < kRepeats; ++i) call();
  };
}

// Each item's code byte read in turn, writing nothing: what no unpacker can go below.
std::size_t walkCodes(const std::uint8_t* body, std::size_t length) {
  std::size_t at = 0, out = 0;
  while (at < length) {
    const std::uint8_t code = body[at];
    const bool literal = code > 128;
    at += literal ? 1 + (code - 128) : 1;
    out += literal ? code - 128 : code;
  }
  return out;
}

void report(const char* what, const qv::bench::Timing& t, std::size_t bytes) {
  const double call = t.seconds / kRepeats;
  std::printf("%-22s median %8.2f us  %8.1f MB/s  %6.2f x memcpy\n", what, call * 1e6,
              double(bytes) / call / 1e6, t.ratio);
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

  std::size_t walked = 0;
  const auto t = qv::bench::interleavedMedians(
      kRuns, {repeated([&] {
                std::memcpy(copy.data(), image.data(), image.size());
                touched(copy.data());
                sink = sink + copy[image.size() / 2];
              }),
              repeated([&] {
                QK_PACK(packed.data(), image.data());
                sink = sink + packed[100];
              }),
              // The target already holds the image, and unpacking writes only its literals, so
              // every call does the whole work and leaves the same bytes.
              repeated([&] {
                QK_UNPACK(packed.data(), unpacked.data());
                sink = sink + unpacked[100];
              }),
              // As the display manager does it: a zero-filled area, then the unpack.
              repeated([&] {
                std::memset(unpacked.data(), 0, unpacked.size());
                touched(unpacked.data());
                QK_UNPACK(packed.data(), unpacked.data());
                sink = sink + unpacked[100];
              }),
              repeated([&] {
                walked += walkCodes(packed.data() + 24, packedLength - 24);
                touched(&walked);
              })});

  std::printf("image %zu bytes, packed %u bytes (%.1f %%), %d rounds of %d calls each\n", image.size(),
              packedLength, 100.0 * packedLength / image.size(), kRuns, kRepeats);
  report("memcpy (baseline)", t[0], image.size());
  report("QK_PACK", t[1], image.size());
  report("QK_UNPACK", t[2], image.size());
  report("clear + QK_UNPACK", t[3], image.size());
  report("codes read alone", t[4], image.size());
  return watchdog.report();
}
