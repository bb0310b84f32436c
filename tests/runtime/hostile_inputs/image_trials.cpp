// Trials of the entries that take definition images: images of formats 6, 7 and 9 cut from built
// panels, packed and plain, mutated and given to the format upgrade, the packer, the unpacker and
// the string lookup in areas of the sizes their callers give.
#include <algorithm>
#include <cstring>
#include <optional>
#include <span>

#include "runtime/records/definition_packing.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/string_request.h"
#include "runtime/entries.h"
#include "tests/runtime/hostile_inputs/trial.h"
#include "tests/support/byte_fields.h"
#include "tests/support/older_layout.h"
#include "tools/panelforge/panel_builder.h"

namespace qv::hostile {
namespace {

using builder::BuiltPanel;
using builder::PanelBuilder;
namespace ControlType = qv::ControlType;

// The two statuses refmtSizeTrial and refmtTrial accept from the format upgrade; any other status
// is a finding.
constexpr std::int32_t kDone = 0;
constexpr std::int32_t kRefused = 20;
// The checks read a byte still at this value as not written. An output byte that happens to equal
// it counts as unwritten too.
constexpr std::uint8_t kUnwritten = 0xEE;  // what an output area holds before the call

using test::at;
using test::put;

// Types from -7 downwards give their negated value, so -9 is format 9 and -10 is format 10;
// anything above -7, such as -6, 0 or 520, counts as format 6. The negation is done in int, so
// -32768 gives 32768 without overflow.
int formatOf(std::int16_t structureType) {
  return structureType <= -7 ? -structureType : 6;
}

// The older lengths agree with the cuts in fieldIn: format 6 lacks 122 bytes of the current header
// and format 7 lacks 12, the same figures refmtSizeTrial expects as growth.
std::size_t headerLengthOf(int format) {
  return format == 6 ? 184 : format == 7 ? 294 : sizeof(PanelDefinitionHeader);
}

// One starting image in the layout of its format, its packed form, and the panel-1 of the panel it
// was cut from. Trials copy these and mutate the copies.
struct Seed {
  int format;
  Bytes image;
  Bytes packed;
  std::vector<char> panel1;
};

// A panel with every table the runtime reads; without colours it has a format-6 layout too.
BuiltPanel richPanel(bool colours) {
  // Each mask is registered before the controls, because the number b.mask returns is what a
  // control's mask call takes.
  PanelBuilder b(qv::PanelType::kPropertySheet, "PHOSTILE");
  b.languages(2).title({"Orders", "Bestellingen"}).size(260, 180).version(7).timeout('2', 30);
  b.menu({.id = 0, .text = {"Edit", "Bewerken"}});
  b.menu({.level = 2, .id = 201, .text = {"Copy", "Kopieren"}});
  const auto date = static_cast<std::uint8_t>(b.mask({0x80, '9', '9', '/', '9', '9', 0}));
  const auto text = static_cast<std::uint8_t>(b.mask({0x20, 'X', 'X', '-', 'X', 0}));
  const auto amount = static_cast<std::uint8_t>(b.mask({0x10, 0x08, 0, 0, '*', 0, 0, 0}));
  b.control(ControlType::kStaticText).at(5, 5, 40, 10).label({"Name", "Naam"});
  b.control(ControlType::kEdit).at(5, 5, 60, 12).field(8, 'N').mask(date).help({"Date", "Datum"});
  b.control(ControlType::kEdit).at(5, 20, 60, 12).field(9, 2).mask(amount);
  b.control(ControlType::kComboBox).at(5, 35, 60, 40).field(10).mask(text).list(5, 10);
  b.control(ControlType::kListBox).at(70, 5, 60, 60).field(2).list(8, 12).items('A');
  b.control(ControlType::kValidatedEdit).at(5, 70, 60, 12).field(4).list(3, 9).rangeSeparator(':');
  b.control(ControlType::kTreeView)
      .at(140, 5, 90, 80)
      .field(3)
      .tree({.valueLength = 12, .extraLength = 4}, 20);
  b.control(ControlType::kPushButton).at(5, 90, 40, 14).menuElement(2).label({"Copy", "Kopieren"});
  b.page({"General", "Algemeen"});
  b.extraString({"Really quit?", "Echt stoppen?"});
  b.toolTip(2, {"Copies", "Kopieert"});
  b.statusCell(30, 8, {"Ready", "Klaar"});
  b.font({-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, "MS Sans Serif", 0});
  if (colours) b.color(255, 0, 0);
  return b.build();
}

// A panel of one control, with no masks, menus, pages or extra strings asked for, so that the
// mutations also start from an image far barer than richPanel's.
BuiltPanel smallPanel() {
  PanelBuilder b(qv::PanelType::kPopup, "PSMALL");
  b.title({"Small"});
  b.control(ControlType::kEdit).at(5, 5, 60, 12).field(6, 0);
  return b.build();
}

// Packs into an area of the largest size packedLengthBound allows, then cuts it to the length the
// packer wrote into the packed header. QK_PACK takes the output first and the input second.
Bytes packedImage(const Bytes& plain) {
  const auto type = at<std::int16_t>(plain, 0);
  Bytes area(packedLengthBound(plain.size(), type), 0);
  QK_PACK(area.data(), plain.data());
  area.resize(at<std::uint32_t>(area, offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH)));
  return area;
}

// Built on the first call and kept, so the packer already runs here before the first mutated image
// is given. Each panel adds its format 9 image, then formats 7 and 6 where they can be made.
// anySeed picks by position, so adding, dropping or reordering seeds changes what an input number
// stands for.
const std::vector<Seed>& seeds() {
  static const std::vector<Seed> all = [] {
    std::vector<Seed> s;
    for (const BuiltPanel& p : {richPanel(true), richPanel(false), smallPanel()}) {
      s.push_back({9, p.image, packedImage(p.image), p.panel1});
      for (const int format : {7, 6}) {
        std::string problem;
        const Bytes old = builder::olderLayout(p.image, format, 520, &problem);
        // A panel that cannot be expressed in the older layout is left out for that format instead
        // of failing the run.
        if (problem.empty()) s.push_back({format, old, packedImage(old), p.panel1});
      }
    }
    return s;
  }();
  return all;
}

// The header's number fields in the current layout, as runs of fields of one width.
struct FieldRun {
  // A run covers the offsets from `from` up to but not including `to`. The cuts in fieldIn use the
  // same type and leave the width at 0, as it is not read there.
  std::size_t from, to, width;
};
// The span of each run must be a multiple of its width, since mutateField divides one by the
// other: {188, 210, 2} holds 11 fields. Offsets 0 and 1, the structure type, are left out here;
// mutate changes them in a case of its own.
constexpr FieldRun kHeaderFields[] = {{2, 10, 4},    {10, 12, 2},   {12, 188, 4},  {188, 210, 2},
                                      {210, 238, 4}, {241, 243, 2}, {248, 252, 2}, {256, 286, 2}};

// The tables the upgrade and the lookups walk: the header fields of their place and count.
struct TableFields {
  // Both offsets are those of the current layout and go through fieldIn before use. The place
  // field is written as 4 bytes for every table; only the width of the count differs.
  std::size_t offset, count, countWidth;
};
constexpr TableFields kTables[] = {
    {offsetof(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE),
     offsetof(PanelDefinitionHeader, P2_MASK_COUNT), 2},
    {offsetof(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE),
     offsetof(PanelDefinitionHeader, P2_STRING_COUNT), 4},
    {offsetof(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_SPT_MENU),
     offsetof(PanelDefinitionHeader, P2_PER_LANG_SPT_COUNT), 4},
    {offsetof(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE),
     offsetof(PanelDefinitionHeader, P2_CONTROL_COUNT), 2},
    {offsetof(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS),
     offsetof(PanelDefinitionHeader, P2_CONTROL_COUNT), 2},
    {offsetof(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_MENU_DEFINITIONS),
     offsetof(PanelDefinitionHeader, P2_MENU_ITEM_COUNT), 2},
    {offsetof(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_SPT_EXTRA_STRINGS),
     offsetof(PanelDefinitionHeader, P2_LANGUAGE_COUNT), 2},
};

// Where a field of the current header lies in the header of an older format; nothing for the
// fields that format lacks.
std::optional<std::size_t> fieldIn(int format, std::size_t current) {
  // The ranges of the current header that the older header lacks, in current offsets. A field
  // inside a cut has no place in the old header, and a field behind one moves down by the length
  // of the cut.
  static constexpr FieldRun kFormat6Cuts[] = {{12, 24, 0}, {52, 76, 0}, {144, 188, 0}, {264, 306, 0}};
  static constexpr FieldRun kFormat7Cuts[] = {{12, 24, 0}};
  if (format >= 8) return current;
  std::size_t shift = 0;
  for (const FieldRun& cut :
       format == 7 ? std::span<const FieldRun>(kFormat7Cuts) : std::span<const FieldRun>(kFormat6Cuts)) {
    // For format 6, current offset 20 lies in the first cut and gives nothing, offset 100 lies
    // behind two cuts and gives 100 - 12 - 24 = 64, and offset 200 lies behind three and gives 200
    // - 80 = 120.
    if (current >= cut.from && current < cut.to) return std::nullopt;
    if (current >= cut.to) shift += cut.to - cut.from;
  }
  return current - shift;
}

// Writes the low 16 bits of the value for width 2 and the low 32 bits for any other width.
template <class T>
void putField(Bytes& b, std::size_t offset, std::size_t width, T v) {
  if (width == 2) {
    put<std::uint16_t>(b, offset, static_cast<std::uint16_t>(v));
  } else {
    put<std::uint32_t>(b, offset, static_cast<std::uint32_t>(v));
  }
}

// Picks one of five kinds of number with equal chance: fixed edge values, a number close to the
// image's size, one from 0 to the size itself, a small one below 64, or any 32 bits. The fixed
// list includes the header lengths 184, 294 and 306 with neighbours of each.
std::uint32_t interesting(Random& r, std::size_t size) {
  switch (r.below(5)) {
    case 0:
      return r.pick<std::uint32_t>(
          {0,   1,      2,      3,      5,       6,     11,    12,         13,         23,        24,  25,
           127, 128,    129,    183,    184,     255,   256,   293,        294,        295,       305, 306,
           307, 0x7FFF, 0x8000, 0xFFFF, 0x10000, 32306, 32307, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF});
    case 1:
      // For a size of 1000 this gives numbers around 984 to 1016. For a size below 16 it can wrap
      // round to a number near 0xFFFFFFFF, which is a useful length as well.
      return static_cast<std::uint32_t>(size + r.between(0, 32) - 16);
    case 2:
      return r.below(size + 1);
    case 3:
      return r.below(64);
    default:
      return static_cast<std::uint32_t>(r.next());
  }
}

// A number field of the header, or a table laid over the header, of an image of the format.
void mutateField(Bytes& b, Random& r, int format) {
  // A quarter of the changes set the place and the count of one table together. Both stay small,
  // so the table starts in or near the header and the walker reads header fields as its entries.
  if (r.percent(25)) {
    const TableFields& t = kTables[r.below(std::size(kTables))];
    const auto offset = fieldIn(format, t.offset), count = fieldIn(format, t.count);
    // Both fields must exist in the format; otherwise this change does nothing and the image stays
    // as it was.
    if (!offset || !count) return;
    putField(b, *offset, 4, r.between(1, 300));
    putField(b, *count, t.countWidth, r.between(1, 60));
    return;
  }
  const FieldRun& run = kHeaderFields[r.below(std::size(kHeaderFields))];
  // Picks a whole field of the run: in {188, 210, 2}, the draw 3 gives current offset 194, which
  // is 182 in a format 7 header and 114 in a format 6 header.
  const auto at = fieldIn(format, run.from + run.width * r.below((run.to - run.from) / run.width));
  if (at) putField(b, *at, run.width, interesting(r, b.size()));
}

// Changes a few bytes, fields, lengths or the size of an image (or of panel-1); now and then none.
// `format` names the layout whose header fields the image has; 0 for packed images and panel-1.
void mutate(Bytes& b, Random& r, std::size_t headerLength, int format = 0) {
  // About 8 in 100 inputs stay unchanged, so sound images are tried as well; the rest split evenly
  // between one change and several.
  const int n = r.percent(8) ? 0 : r.percent(50) ? 1 : static_cast<int>(r.between(2, 12));
  for (int k = 0; k < n; ++k) {
    // The changes below draw positions under the size and need at least one byte. An empty buffer
    // that gets no change stays empty.
    if (b.empty()) b.resize(r.between(1, 400), 0);
    // Read again for every change, because an earlier one may have cut or lengthened the buffer.
    const std::size_t size = b.size();
    if (format != 0 && r.percent(40)) {
      mutateField(b, r, format);
      continue;
    }
    switch (r.below(11)) {
      case 0:
        b[r.below(size)] = r.byte();
        break;
      case 1:
        b[r.below(size)] ^= static_cast<std::uint8_t>(1u << r.below(8));
        break;
      // Two of the eleven cases lead here, so the header is hit more often than a single case
      // would hit it. The offset need not be the start of a field, so a write may straddle two.
      case 2:
      case 3: {
        const std::size_t offset = r.below(std::min(headerLength, size));
        const std::uint32_t v = interesting(r, size);
        if (r.percent(50)) {
          put<std::uint16_t>(b, offset, static_cast<std::uint16_t>(v));
        } else {
          put<std::uint32_t>(b, offset, v);
        }
        break;
      }
      case 4:
        put<std::uint32_t>(b, r.below(size), interesting(r, size));
        break;
      // The length and the packed length get cases of their own because the entries and the trials
      // size their areas by them.
      case 5:
        put<std::uint32_t>(b, offsetof(PanelDefinitionHeader, P2_LENGTH), interesting(r, size));
        break;
      case 6:
        put<std::uint32_t>(b, offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH), interesting(r, size));
        break;
      // Changes only the format the image claims; the bytes behind it keep the layout they had, so
      // the entry reads one layout as another.
      case 7:
        put<std::int16_t>(b, 0, r.pick<std::int16_t>({-6, -7, -8, -9, -10, 0, 1, 520, -32768}));
        break;
      case 8:
        // A cut leaves at least one byte. Growth appends up to 600 bytes, all of one value.
        b.resize(r.percent(60) ? r.below(size) + 1 : size + r.between(1, 600), r.byte());
        break;
      case 9: {
        const std::size_t from = r.below(size), to = r.below(size);
        // The length is bounded by the later of the two positions, so source and target both stay
        // inside: with size 100, from 90 and to 20, at most 10 bytes move. The ranges may overlap,
        // hence memmove.
        const std::size_t len = r.below(size - std::max(from, to) + 1);
        std::memmove(b.data() + to, b.data() + from, len);
        break;
      }
      default: {
        const std::size_t from = r.below(size), len = r.below(std::min<std::size_t>(size - from, 64) + 1);
        std::fill_n(b.begin() + from, len, r.pick<std::uint8_t>({0x00, 0xFF, r.byte()}));
        break;
      }
    }
  }
}

const Seed& anySeed(Trial& t) {
  return seeds()[t.random.below(seeds().size())];
}

Bytes mutatedImage(Trial& t, const Seed& s, bool packed) {
  Bytes b = packed ? s.packed : s.image;
  // For a packed image the range runs 64 bytes past the header that the packer copies, so that the
  // start of the packed data is hit as well. Its header fields are not changed by layout, hence
  // format 0.
  mutate(b, t.random, packed ? copiedHeaderLength(at<std::int16_t>(b, 0)) + 64 : headerLengthOf(s.format),
         packed ? 0 : s.format);
  return b;
}

// Trials read the type and lengths from the image themselves, so they pad it first: 6 bytes reach
// the end of the length, 12 cover the packed length too.
Bytes atLeast(Bytes b, std::size_t n) {
  if (b.size() < n) b.resize(n, 0);
  return b;
}

// The image as the display manager hands it on: upgraded, or as it was when the upgrade refused.
Bytes upgradedOrAsIs(Bytes image) {
  image = atLeast(std::move(image), 6);
  std::int32_t size = 0;
  if (QV_REFMT_SIZE(image.data(), &size) != kDone || size < 6 || size > std::int32_t{kLargestImage})
    return image;
  // The answered size may be smaller or larger than the buffer, so this cuts the image or pads it
  // with zeros.
  image.resize(static_cast<std::size_t>(size), 0);
  // The status is not needed here: refmtTrial checks that a refusal leaves the area as it was, and
  // the image then goes on in that state.
  QV_REFMT(image.data());
  return image;
}

}  // namespace

// Gives plain and packed images alike, since the size is worked out from the header alone as far
// as this trial checks: the status, the growth over the image's own length and the upper limit.
void refmtSizeTrial(Trial& t) {
  const Bytes image = atLeast(mutatedImage(t, anySeed(t), t.random.percent(50)), 6);
  t.input("image", image);
  const Bytes unset(4, kUnwritten);
  const Outcome o = t.twice([&](std::uint8_t pattern) {
    const std::uint8_t* in = t.place(0, image);
    std::uint8_t* size = t.place(1, unset);
    // Comes directly before the call, because any call in between could write over the stack bytes
    // just filled. The areas are therefore placed first, here and in the other trials.
    fillStack(pattern);
    Outcome out;
    out.status = QV_REFMT_SIZE(in, reinterpret_cast<std::int32_t*>(size));
    t.expectUnchanged(in, image, "the image");
    out.bytes.assign(size, size + 4);
    return out;
  });
  t.expect(o.status == kDone || o.status == kRefused, "status " + std::to_string(o.status));
  if (o.status != kDone) {
    // The four bytes start as X'EE', so a refusal that still stores a size shows up.
    t.expect(o.bytes == unset, "the size of a refused image was set");
    return;
  }
  const int format = formatOf(at<std::int16_t>(image, 0));
  // Taken in 64 bits, since the length is any unsigned 32-bit number. An image of length 1000 must
  // give 1000 in format 8 and above, 1012 in format 7 and 1122 in format 6.
  const std::int64_t growth = std::int64_t{at<std::int32_t>(o.bytes, 0)} -
                              at<std::uint32_t>(image, offsetof(PanelDefinitionHeader, P2_LENGTH));
  t.expect(growth == (format >= 8   ? 0
                      : format == 7 ? 12
                                    : 122),
           "the size grows by " + std::to_string(growth));
  t.expect(at<std::int32_t>(o.bytes, 0) <= std::int32_t{kLargestImage},
           "the size is beyond the largest image: " + std::to_string(at<std::int32_t>(o.bytes, 0)));
}

// Sizes the area the way a caller does, upgrades in place, and compares the two answers: what the
// size call refuses, the upgrade must refuse too.
void refmtTrial(Trial& t) {
  const Seed& s = anySeed(t);
  const Bytes image = atLeast(mutatedImage(t, s, false), 6);
  std::int32_t size = 0;
  Bytes copy = image;
  // The size is asked for on a copy, so the image reported as input and placed below stays the one
  // that was made.
  const std::int32_t sized = QV_REFMT_SIZE(copy.data(), &size);
  // The area the caller sizes with QV_REFMT_SIZE; the image itself when it refuses.
  if (sized == kDone && (size < 6 || size > std::int32_t{kLargestImage})) {
    // Such a size is a finding of its own, and the trial ends before an area is made from it.
    t.expect(false, "QV_REFMT_SIZE answers " + std::to_string(size));
    return;
  }
  const std::size_t n = sized == kDone ? static_cast<std::size_t>(size) : image.size();
  Bytes placed = image;
  placed.resize(n, 0);
  t.input("image", image);
  const Outcome o = t.twice([&](std::uint8_t pattern) {
    std::uint8_t* area = t.place(0, placed);
    fillStack(pattern);
    Outcome out;
    out.status = QV_REFMT(area);
    out.bytes.assign(area, area + n);
    return out;
  });
  t.expect(o.status == kDone || o.status == kRefused, "status " + std::to_string(o.status));
  if (sized != kDone) t.expect(o.status == kRefused, "an image QV_REFMT_SIZE refused was upgraded");
  if (o.status != kDone) {
    // The comparison is with the area as placed, which is the image already cut or padded to the
    // size, not with the image itself.
    t.expect(o.bytes == placed, "a refused image was changed");
    return;
  }
  const int format = formatOf(at<std::int16_t>(image, 0));
  // Format 8 and above need no upgrade, so success must leave each byte alone; the checks after
  // this apply to formats 6 and 7.
  if (format >= 8) {
    t.expect(o.bytes == placed, "a current image was changed");
    return;
  }
  t.expect(at<std::int16_t>(o.bytes, 0) == kCurrentStructureType, "the upgraded image is not of format 9");
  t.expect(at<std::uint32_t>(o.bytes, offsetof(PanelDefinitionHeader, P2_LENGTH)) == n,
           "the upgraded image's length is not the size");
}

// Nine in ten inputs start from a packed image and the rest from a plain one, which the unpacker
// then reads as if it were packed.
void unpackTrial(Trial& t) {
  Bytes packed = atLeast(mutatedImage(t, anySeed(t), t.random.percent(90)), 12);
  const auto type = at<std::int16_t>(packed, 0);
  const auto length = at<std::uint32_t>(packed, offsetof(PanelDefinitionHeader, P2_LENGTH));
  const auto claimed = at<std::uint32_t>(packed, offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH));
  // The caller's packed area holds what the image claims, as far as any packed image may reach.
  if (length <= kLargestImage && claimed <= packedLengthBound(length, type) && claimed > packed.size()) {
    while (packed.size() < claimed) packed.push_back(t.random.byte());
  }
  // The unpacked area holds 2-LENGTH bytes; an image of a length no image has gets a header's room.
  const std::size_t n = length >= 1 && length <= kLargestImage ? length : 24;
  t.input("packed image", packed);
  const Outcome o = t.twice([&](std::uint8_t pattern) {
    const std::uint8_t* in = t.place(0, packed);
    // The area starts as zeros, unlike the X'EE' of the other trials, and the check below depends
    // on that.
    std::uint8_t* out = t.place(1, {}, n, 0);
    fillStack(pattern);
    QK_UNPACK(in, out);
    t.expectUnchanged(in, packed, "the packed image");
    return Outcome{0, Bytes(out, out + n)};
  });
  // The trial takes no status from QK_UNPACK, so an area still all zero is read as a refusal, and
  // the header check is skipped.
  if (std::all_of(o.bytes.begin(), o.bytes.end(), [](std::uint8_t b) { return b == 0; })) return;
  // Something was written: the unpacked image begins with the packed one's header.
  Bytes header(packed.begin(), packed.begin() + std::min(copiedHeaderLength(type), n));
  // The unpacked image carries 0 as its packed length, so the field is cleared in the expected
  // header before comparing.
  put<std::uint32_t>(header, offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH), 0);
  t.expect(std::equal(header.begin(), header.end(), o.bytes.begin()),
           "the unpacked header is not the packed one's");
}

// Packs an image, checks that the packer wrote exactly when the length allows it and stayed within
// its packed length, then unpacks the result and compares it with the input.
void packTrial(Trial& t) {
  Bytes image = atLeast(mutatedImage(t, anySeed(t), false), 12);
  const auto type = at<std::int16_t>(image, 0);
  const auto length = at<std::uint32_t>(image, offsetof(PanelDefinitionHeader, P2_LENGTH));
  // An image shorter than the header that is copied as it stands, or longer than the largest
  // image, must be refused.
  const bool packable = length >= copiedHeaderLength(type) && length <= kLargestImage;
  // The packer reads 2-LENGTH bytes: the caller's area holds them.
  if (packable) {
    while (image.size() < length) image.push_back(t.random.percent(50) ? 0 : t.random.byte());
  }
  // A refusal must write nothing, so 24 bytes are enough to show a write in that case.
  const std::size_t n = packable ? packedLengthBound(length, type) : 24;
  t.input("image", image);
  const Outcome o = t.twice([&](std::uint8_t pattern) {
    const std::uint8_t* in = t.place(0, image);
    std::uint8_t* out = t.place(1, {}, n, kUnwritten);
    fillStack(pattern);
    QK_PACK(out, in);
    t.expectUnchanged(in, image, "the image");
    return Outcome{0, Bytes(out, out + n)};
  });
  const bool untouched =
      std::all_of(o.bytes.begin(), o.bytes.end(), [](std::uint8_t b) { return b == kUnwritten; });
  // Exactly one of the two must hold: a packable image leaves some byte changed, and any other
  // leaves the whole area at X'EE'.
  t.expect(untouched != packable,
           packable ? "a packable image was refused" : "an image of no image's length was packed");
  if (untouched || !packable) return;
  const auto packedLength = at<std::uint32_t>(o.bytes, offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH));
  t.expect(packedLength <= n, "the packed length " + std::to_string(packedLength) + " is beyond the area");
  // Must return here, because the next check starts at this offset in the output and would
  // otherwise begin past its end.
  if (packedLength > n) return;
  t.expect(std::all_of(o.bytes.begin() + packedLength, o.bytes.end(),
                       [](std::uint8_t b) { return b == kUnwritten; }),
           "bytes past the packed length were written");
  // Only the first 2-LENGTH bytes are compared, since the image may hold more than the packer
  // reads. The packed length is cleared as the unpacker leaves it at 0.
  Bytes back(length, 0);
  QK_UNPACK(o.bytes.data(), back.data());
  Bytes expected(image.begin(), image.begin() + length);
  put<std::uint32_t>(expected, offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH), 0);
  t.expect(back == expected, "the packed image does not unpack to the image");
}

// Looks up one string in a panel-1 and panel-2 that are sized by the lengths the image claims, as
// these are what the lookup can go by. One image in five is an unmutated seed, so that lookups
// also get through to real texts.
void getStringTrial(Trial& t) {
  const Seed& s = anySeed(t);
  Bytes image = upgradedOrAsIs(t.random.percent(20) ? s.image : mutatedImage(t, s, false));
  // Panel-2 holds 2-LENGTH bytes, at most the largest image.
  const auto length = at<std::uint32_t>(image, offsetof(PanelDefinitionHeader, P2_LENGTH));
  // A length of 0 still leaves 6 bytes, enough for the type and the length; a length beyond the
  // largest image is held to that limit.
  image.resize(std::max<std::size_t>(6, std::min<std::size_t>(length, kLargestImage)), 0);
  // Panel-1 holds 1-LENGTH bytes of an image that holds its header; its bytes are never X'00', so
  // that the buffer shows where the copied text ends.
  const bool hasHeader =
      image.size() >= sizeof(PanelDefinitionHeader) && length >= sizeof(PanelDefinitionHeader);
  // Without a whole header there is no 1-LENGTH to read, so panel-1 is empty.
  const std::size_t panel1Length =
      hasHeader ? std::min<std::size_t>(at<std::uint32_t>(image, offsetof(PanelDefinitionHeader, P1_LENGTH)),
                                        kLargestPanel1)
                : 0;
  Bytes panel1(s.panel1.begin(), s.panel1.end());
  panel1.resize(panel1Length, 0);
  mutate(panel1, t.random, panel1.size());
  // The mutation may have changed the size, so it is set back to 1-LENGTH. This comes before the
  // zero bytes are replaced, as the padding adds new ones.
  panel1.resize(panel1Length, 0);
  for (std::uint8_t& b : panel1) b = b == 0 ? 1 : b;

  StringRequest request{};
  // Mostly languages in or just outside the range of a two-language panel, with 0 drawn twice as
  // often as each other value; one time in ten any 16 bits.
  request.LANGUAGE = t.random.percent(90) ? t.random.pick<std::int16_t>({0, 0, 1, 2, 3, -1})
                                          : static_cast<std::int16_t>(t.random.next());
  request.STRING_KIND =
      t.random.percent(90)
          ? static_cast<std::int16_t>(t.random.between(1, 8))
          : t.random.pick<std::int16_t>({0, -1, 9, static_cast<std::int16_t>(t.random.next())});
  request.STRING_INDEX =
      t.random.percent(80)
          ? static_cast<std::int16_t>(t.random.between(1, 12))
          : t.random.pick<std::int16_t>({0, -1, 32767, -32768, static_cast<std::int16_t>(t.random.next())});
  // The request is given as plain bytes, so it can be placed, printed and compared afterwards like
  // the other areas.
  const auto* r = reinterpret_cast<const std::uint8_t*>(&request);
  const Bytes requestBytes(r, r + sizeof request);
  t.input("request", requestBytes);
  t.input("panel-1", panel1);
  t.input("panel-2", image);
  const Outcome o = t.twice([&](std::uint8_t pattern) {
    const std::uint8_t* req = t.place(0, requestBytes);
    const std::uint8_t* p1 = t.place(1, panel1);
    const std::uint8_t* p2 = t.place(2, image);
    std::uint8_t* buffer = t.place(3, {}, kStringBufferLength, kUnwritten);
    fillStack(pattern);
    QV_GETSTRING(reinterpret_cast<const StringRequest*>(req), reinterpret_cast<char*>(buffer), p1, p2);
    t.expectUnchanged(req, requestBytes, "the request");
    t.expectUnchanged(p1, panel1, "panel-1");
    t.expectUnchanged(p2, image, "panel-2");
    return Outcome{0, Bytes(buffer, buffer + kStringBufferLength)};
  });
  const auto unwritten = [](std::uint8_t b) { return b == kUnwritten; };
  // Only kinds 1 to 8 exist for this check. For any other the buffer must stay at X'EE'
  // throughout, without even an ending X'00'.
  if (request.STRING_KIND < 1 || request.STRING_KIND > 8) {
    t.expect(std::all_of(o.bytes.begin(), o.bytes.end(), unwritten), "a request of no kind wrote the buffer");
    return;
  }
  // Panel-1 holds no X'00', so the first one in the buffer is taken as the end of the text. A
  // buffer without one is accepted, whether it was filled to the end or not written at all.
  const auto end = std::find(o.bytes.begin(), o.bytes.end(), 0);
  t.expect(end == o.bytes.end() || std::all_of(end + 1, o.bytes.end(), unwritten),
           "bytes after the text's X'00' were written");
}

}  // namespace qv::hostile
