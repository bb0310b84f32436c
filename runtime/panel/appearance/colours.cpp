// Choosing the colours of a panel's controls when Windows asks for them.
#include "runtime/panel/appearance/colours.h"

#include <array>
#include <cstring>

#include "runtime/entries.h"
#include "runtime/records/palette.h"
#include "runtime/records/panel_definition.h"

namespace qv {
namespace {

constexpr std::array<int, 16> kClassicPalette = {1,   4, 145, 148, 37, 40, 169, 179,
                                                 172, 6, 121, 126, 61, 66, 91,  96};
constexpr int kOutputOnlyFlag = 13;

const PanelDefinitionHeader& header(const WindowContext& c) {
  return *reinterpret_cast<const PanelDefinitionHeader*>(c.image);
}

// The panel's colour table: the background offset, the RGB entries and the brush slots, each
// looked up only inside the image.
struct ColourTable {
  const std::uint8_t* start = nullptr;
  int count = 0;
  std::int16_t backgroundOffset = 0;

  explicit ColourTable(const WindowContext& c) {
    const PanelDefinitionHeader& h = header(c);
    if (h.OFFSET_2_COLOR_TABLE <= 0 || h.P2_24BIT_COLOR_COUNT <= 0) return;
    const auto at = static_cast<std::uint32_t>(h.OFFSET_2_COLOR_TABLE);
    const std::uint32_t length = 2 + static_cast<std::uint32_t>(h.P2_24BIT_COLOR_COUNT) * 7;
    if (at + length > h.P2_LENGTH) return;
    start = c.image + at;
    count = h.P2_24BIT_COLOR_COUNT;
    std::memcpy(&backgroundOffset, start, 2);
  }
  bool present() const { return start != nullptr; }
  bool holds(int n) const { return n >= 1 && n <= count; }
  std::uint32_t colour(int n) const {
    const std::uint8_t* rgb = start + 2 + (n - 1) * 3;
    return RGB(rgb[0], rgb[1], rgb[2]);
  }
  std::int32_t brush(int n) const {
    std::int32_t b = 0;
    std::memcpy(&b, start + 2 + count * 3 + (n - 1) * 4, 4);
    return b;
  }
};

std::int32_t paletteBrush(const WindowContext& c, int number) {
  return number >= 1 && number <= kPaletteColours ? c.globals->GDI_OBJECT_TABLE[number - 1] : 0;
}

std::uint32_t sysColour(ProgramTrace& trace, std::int32_t index) {
  std::uint32_t colour = 0;
  QX_GETSYSCOLOR(&trace.block(), &index, &colour);
  return colour;
}

bool flagSet(const ControlOffsetEntry& e, int n) {
  return (e.P2_C_FLD_PROC_OP[(n - 1) / 8] & (0x80 >> ((n - 1) % 8))) != 0;
}

std::int32_t stockObject(ProgramTrace& trace, std::int32_t index) {
  std::int32_t object = 0;
  QX_GETSTOCKOBJECT(&trace.block(), &index, &object);
  return object;
}

bool isEdit(std::uint16_t type) {
  return type == ControlType::kEdit || type == ControlType::kMultiLineEdit ||
         type == ControlType::kValidatedEdit;
}

}  // namespace

int classicToPalette(int classic) {
  return classic >= 0 && classic < 16 ? kClassicPalette[static_cast<std::size_t>(classic)] : 0;
}

std::uint32_t paletteNumberColour(int number) {
  return number >= 1 && number <= kPaletteColours ? paletteColour(number - 1) : 0;
}

ColourChoice findColours(ProgramTrace& trace, const WindowContext& c, const ControlOffsetEntry& entry,
                         const std::uint8_t* attributes, std::int32_t defaultSysColour) {
  ColourChoice r;
  const ColourTable table(c);
  const std::uint16_t fieldColour =
      attributes == nullptr ? 0 : static_cast<std::uint16_t>(attributes[1] | (attributes[2] << 8));
  if (fieldColour == 0) {
    const std::uint8_t first = entry.P2_C_COLOR_DATA[0], second = entry.P2_C_COLOR_DATA[1];
    if (table.present()) {
      if (second > 0 && table.holds(second)) {
        r.markF = true;
        r.foreground = table.colour(second);
      }
      const int b = first + table.backgroundOffset;
      if (b > 0 && table.holds(b)) {
        r.markB = true;
        r.background = table.colour(b);
        r.brush = table.brush(b);
      }
    } else {
      if (first > 0 && first <= kPaletteColours) {
        r.markF = true;
        r.foreground = paletteNumberColour(first);
      }
      if (second > 0 && second <= kPaletteColours) {
        r.markB = true;
        r.background = paletteNumberColour(second);
        r.brush = paletteBrush(c, second);
      } else if (second == 0) {
        r.background = sysColour(trace, defaultSysColour);
      }
    }
  } else if (fieldColour <= 0xFF) {
    const int background = classicToPalette(fieldColour / 16),
              foreground = classicToPalette(fieldColour % 16);
    r.markF = r.markB = true;
    r.foreground = paletteNumberColour(foreground);
    r.background = paletteNumberColour(background);
    r.brush = paletteBrush(c, background);
  } else if (table.present()) {
    const int f = attributes[2], b = attributes[1] + table.backgroundOffset;
    if (table.holds(f)) {
      r.markF = true;
      r.foreground = table.colour(f);
    }
    if (b > 0 && table.holds(b)) {
      r.markB = true;
      r.background = table.colour(b);
      r.brush = table.brush(b);
    }
  }
  return r;
}

bool baseColour(const WindowContext& c, std::uint32_t& colour, std::int32_t& brush) {
  const int n = header(c).P2_BASE_COLOR;
  if (n == 0) return false;
  const ColourTable table(c);
  if (table.present()) {
    const int b = n + table.backgroundOffset;
    if (!table.holds(b)) return false;
    colour = table.colour(b);
    brush = table.brush(b);
    return true;
  }
  if (n > kPaletteColours) return false;
  colour = paletteNumberColour(n);
  brush = paletteBrush(c, n);
  return true;
}

MessageAnswer dialogColour(const WindowContext& c) {
  std::uint32_t colour = 0;
  std::int32_t brush = 0;
  if (!baseColour(c, colour, brush)) return {0, true};
  return {static_cast<LRESULT>(brush), false};
}

MessageAnswer controlColours(ProgramTrace& trace, WindowContext& c, WPARAM wparam, LPARAM lparam,
                             std::int32_t defaultBrush, std::int32_t defaultSysColour) {
  const DebugBlock& b = trace.block();
  const PanelDefinitionHeader& h = header(c);
  const auto control = static_cast<std::int32_t>(lparam);
  const auto dc = static_cast<std::int32_t>(wparam);
  std::int32_t id = 0, result = 0;
  QX_GETDLGCTRLID(&b, &control, &id);
  if (id < 101 || id > 100 + h.P2_CONTROL_COUNT || h.OFFSET_2_CONTROL_OFFSET_TABLE <= 0) return {0, true};
  const std::uint32_t at = static_cast<std::uint32_t>(h.OFFSET_2_CONTROL_OFFSET_TABLE) +
                           static_cast<std::uint32_t>(id - 101) * sizeof(ControlOffsetEntry);
  if (at + sizeof(ControlOffsetEntry) > h.P2_LENGTH) return {0, true};
  ControlOffsetEntry entry;
  std::memcpy(&entry, c.image + at, sizeof entry);
  const std::uint8_t* attributes = nullptr;
  if (entry.P2_C_ATTRIB_NUMB > 0 && h.OFFSET_1_FIELD_ATTRIBUTES > 0) {
    const std::uint32_t a = static_cast<std::uint32_t>(h.OFFSET_1_FIELD_ATTRIBUTES) +
                            static_cast<std::uint32_t>(entry.P2_C_ATTRIB_NUMB - 1) * 5;
    if (a + 5 <= h.P1_LENGTH) attributes = reinterpret_cast<const std::uint8_t*>(c.p1) + a;
  }
  ColourChoice r = findColours(trace, c, entry, attributes, defaultSysColour);
  const char marks[3] = {r.markF ? 'F' : ' ', r.markB ? 'B' : ' ', '\0'};
  trace.line("Control colors (CtrlID/FG/BG/Flag) ", TraceValue::number(id),
             TraceValue::hex(static_cast<std::int32_t>(r.foreground)),
             TraceValue::hex(static_cast<std::int32_t>(r.background)), TraceValue::text(marks));

  const std::uint16_t type = entry.P2_C_CONTROL_TYPE;
  const std::int32_t transparent = TRANSPARENT;
  std::uint32_t previous = 0;
  std::uint32_t base = 0;
  std::int32_t baseBrush = 0;
  const bool hasBase = baseColour(c, base, baseBrush);
  if (flagSet(entry, kOutputOnlyFlag) && !r.markB) {
    const std::uint32_t window = sysColour(trace, COLOR_WINDOW);
    QX_SETBKCOLOR(&b, &dc, &window, &previous);
    return {static_cast<LRESULT>(c.globals->SYSCOLOR_BRUSHES[SysColorBrush::kWindow]), false};
  }
  if (!r.markF && !r.markB && h.P2_BASE_COLOR == 0) {
    if (type != ControlType::kStaticText) return {0, true};
    QX_SETBKMODE(&b, &dc, &transparent, &result);
    return {static_cast<LRESULT>(stockObject(trace, NULL_BRUSH)), false};
  }
  LRESULT answer = 0;
  if (r.markB) {
    QX_SETBKCOLOR(&b, &dc, &r.background, &previous);
    if (!isEdit(type)) QX_SETBKMODE(&b, &dc, &transparent, &result);
    answer = r.brush;
  } else if (type == ControlType::kGroupBox) {
    if (!hasBase) {
      const std::uint32_t face = sysColour(trace, COLOR_BTNFACE);
      QX_SETBKCOLOR(&b, &dc, &face, &previous);
      answer = stockObject(trace, NULL_BRUSH);
    } else {
      QX_SETBKCOLOR(&b, &dc, &base, &previous);
      answer = baseBrush;
    }
  } else if (type == ControlType::kCheckBox || type == ControlType::kRadioButton ||
             type == ControlType::kStaticText) {
    QX_SETBKMODE(&b, &dc, &transparent, &result);
    answer = stockObject(trace, NULL_BRUSH);
    if (type != ControlType::kStaticText && hasBase) answer = baseBrush;
  } else {
    const std::uint32_t standard = sysColour(trace, defaultSysColour);
    QX_SETBKCOLOR(&b, &dc, &standard, &previous);
    answer = defaultBrush;
  }
  if (r.markF) {
    if (type != ControlType::kGroupBox && !isEdit(type)) QX_SETBKMODE(&b, &dc, &transparent, &result);
    QX_SETTEXTCOLOR(&b, &dc, &r.foreground, &previous);
  }
  return {answer, false};
}

}  // namespace qv
