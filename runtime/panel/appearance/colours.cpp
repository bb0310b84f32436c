// Choosing the colours of a panel's controls when Windows asks for them.
#include "runtime/panel/appearance/colours.h"

#include <array>
#include <cstring>

#include "runtime/entries/internal/win.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/palette.h"
#include "runtime/records/panel_definition.h"

namespace qv {
namespace {

// Indexed by a classic colour from 0 to 15; the values are palette numbers counted from 1, so
// classic 2 becomes palette number 145.
constexpr std::array<int, 16> kClassicPalette = {1,   4, 145, 148, 37, 40, 169, 179,
                                                 172, 6, 121, 126, 61, 66, 91,  96};
constexpr int kOutputOnlyFlag = 13;

const PanelDefinitionHeader& header(const WindowContext& c) {
  return *reinterpret_cast<const PanelDefinitionHeader*>(c.image);
}

// The panel's colour table: the background offset, the RGB entries and the brush slots, each
// looked up only inside the image.
struct ColourTable {
  // The spans point into the panel image and copy nothing, so the table must not outlive it.
  std::span<const ColorRgb> colours;
  std::span<const std::uint32_t> brushes;
  std::int16_t backgroundOffset = 0;

  // Unless the head, the colours and the brush slots are all there, everything stays empty; that
  // is why present() need test only the colours.
  explicit ColourTable(const WindowContext& c) {
    const DefinitionView image = DefinitionView::ofImage(c.image);
    const ColorTableHead* head = image.colorTableHead();
    if (head == nullptr || image.colors().empty() || image.brushSlots().empty()) return;
    colours = image.colors();
    brushes = image.brushSlots();
    backgroundOffset = head->BG_OFFSET;
  }
  bool present() const { return !colours.empty(); }
  bool holds(int n) const { return n >= 1 && static_cast<std::size_t>(n) <= colours.size(); }
  // Numbers count from 1, and the caller must have checked them with holds() first, as there is no
  // range check here or in brush().
  std::uint32_t colour(int n) const {
    const ColorRgb& rgb = colours[static_cast<std::size_t>(n - 1)];
    return RGB(rgb.RED, rgb.GREEN, rgb.BLUE);
  }
  std::int32_t brush(int n) const { return static_cast<std::int32_t>(brushes[static_cast<std::size_t>(n - 1)]); }
};

std::int32_t paletteBrush(const WindowContext& c, int number) {
  return number >= 1 && number <= kPaletteColours ? c.globals->GDI_OBJECT_TABLE[number - 1] : 0;
}

std::uint32_t sysColour(ProgramTrace& trace, std::int32_t index) {
  return win::getSysColor(trace.block(), index);
}

// Flags count from 1, starting at the top bit of the first byte: flag 13 is byte 1, mask 0x80 >> 4
// = 0x08.
bool flagSet(const ControlOffsetEntry& e, int n) {
  return (e.P2_C_FLD_PROC_OP[(n - 1) / 8] & (0x80 >> ((n - 1) % 8))) != 0;
}

std::int32_t stockObject(ProgramTrace& trace, std::int32_t index) {
  return win::item(win::getStockObject(trace.block(), index));
}

}  // namespace

// 0 stands for no palette number; paletteNumberColour and paletteBrush both answer 0 for it.
int classicToPalette(int classic) {
  return classic >= 0 && classic < 16 ? kClassicPalette[static_cast<std::size_t>(classic)] : 0;
}

std::uint32_t paletteNumberColour(int number) {
  return number >= 1 && number <= kPaletteColours ? paletteColour(number - 1) : 0;
}

// The field's attribute bytes come first; when they are missing or zero, the control entry's two
// colour bytes decide. markF and markB tell the caller which colours were really chosen, since 0
// is also the valid colour black.
ColourChoice findColours(ProgramTrace& trace, const WindowContext& c, const ControlOffsetEntry& entry,
                         const std::uint8_t* attributes, std::int32_t defaultSysColour) {
  ColourChoice r;
  const ColourTable table(c);
  // Byte 1 is the low half and byte 2 the high half: 5 and 3 give 0x0305. A value up to 0xFF
  // therefore means that byte 2 is zero.
  const std::uint16_t fieldColour =
      attributes == nullptr ? 0 : static_cast<std::uint16_t>(attributes[1] | (attributes[2] << 8));
  if (fieldColour == 0) {
    const std::uint8_t first = entry.P2_C_COLOR_DATA[0], second = entry.P2_C_COLOR_DATA[1];
    // With a colour table the second byte is the foreground and the first the background; without
    // one the roles are the other way round.
    if (table.present()) {
      if (second > 0 && table.holds(second)) {
        r.markF = true;
        r.foreground = table.colour(second);
      }
      // The offset moves backgrounds to their own stretch of the table: a first byte of 3 with an
      // offset of 10 picks entry 13.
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
        // markB stays false here, so controlColours shows this colour in its trace line but does
        // not paint with it.
        r.background = sysColour(trace, defaultSysColour);
      }
    }
  } else if (fieldColour <= 0xFF) {
    // One byte holds both classic colours, the background in the high four bits: 0x1E gives
    // background 1, palette number 4, and foreground 14, palette number 91.
    const int background = classicToPalette(fieldColour / 16),
              foreground = classicToPalette(fieldColour % 16);
    r.markF = r.markB = true;
    r.foreground = paletteNumberColour(foreground);
    r.background = paletteNumberColour(background);
    r.brush = paletteBrush(c, background);
  } else if (table.present()) {
    // Values above 0xFF are table entry numbers; without a table this branch is skipped and
    // nothing is marked.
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

// On false, both outputs keep the values the caller gave them. A table, when present, decides
// alone: a number it does not hold is not tried in the palette.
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

// The answer is the brush Windows paints the control's background with, while text colour, back
// colour and mode are set on the device context on the way. The cases run from the most specific
// to the general, so their order decides which one wins.
MessageAnswer controlColours(ProgramTrace& trace, WindowContext& c, WPARAM wparam, LPARAM lparam,
                             std::int32_t defaultBrush, std::int32_t defaultSysColour) {
  const DebugBlock& b = trace.block();
  const PanelDefinitionHeader& h = header(c);
  const auto control = static_cast<std::int32_t>(lparam);
  const auto dc = static_cast<std::int32_t>(wparam);
  const std::int32_t id = win::getDlgCtrlId(b, control);
  const ControlOffsetEntry* found =
      DefinitionView::ofImage(c.image).control(entryOfIdentifier(id, h.P2_CONTROL_COUNT));
  if (found == nullptr) return {0, true};
  const ControlOffsetEntry entry = *found;
  const std::uint8_t* attributes = nullptr;
  if (entry.P2_C_ATTRIB_NUMB > 0 && h.PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES > 0) {
    // Attribute entries are 5 bytes long and numbered from 1: number 3 at offset 200 starts at 200
    // + 2 * 5 = 210.
    const std::uint32_t a = static_cast<std::uint32_t>(h.PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES) +
                            static_cast<std::uint32_t>(entry.P2_C_ATTRIB_NUMB - 1) * 5;
    // All five bytes must lie within the panel's length; otherwise the pointer stays null and
    // findColours uses the control entry's colours.
    if (a + 5 <= h.P1_LENGTH) attributes = reinterpret_cast<const std::uint8_t*>(c.p1) + a;
  }
  ColourChoice r = findColours(trace, c, entry, attributes, defaultSysColour);
  const char marks[3] = {r.markF ? 'F' : ' ', r.markB ? 'B' : ' ', '\0'};
  trace.line("Control colors (CtrlID/FG/BG/Flag) ", TraceValue::number(id),
             TraceValue::hex(static_cast<std::int32_t>(r.foreground)),
             TraceValue::hex(static_cast<std::int32_t>(r.background)), TraceValue::text(marks));

  const std::uint16_t type = entry.P2_C_CONTROL_TYPE;
  std::uint32_t base = 0;
  std::int32_t baseBrush = 0;
  const bool hasBase = baseColour(c, base, baseBrush);
  // Tested before the base colour and the control type, so an output-only field without a
  // background of its own gets the window colour whatever the panel's base colour is.
  if (flagSet(entry, kOutputOnlyFlag) && !r.markB) {
    const std::uint32_t window = sysColour(trace, COLOR_WINDOW);
    win::setBkColor(b, dc, window);
    return {static_cast<LRESULT>(c.globals->SYSCOLOR_BRUSHES[SysColorBrush::kWindow]), false};
  }
  // With no colour chosen anywhere, only static text gets an answer: a transparent mode and an
  // empty brush let what lies behind it show through.
  if (!r.markF && !r.markB && h.P2_BASE_COLOR == 0) {
    if (type != ControlType::kStaticText) return {0, true};
    win::setBkMode(b, dc, TRANSPARENT);
    return {static_cast<LRESULT>(stockObject(trace, NULL_BRUSH)), false};
  }
  LRESULT answer = 0;
  if (r.markB) {
    win::setBkColor(b, dc, r.background);
    // Edit types are left out, so their text is still drawn on the back colour just set.
    if (!isEditType(type)) win::setBkMode(b, dc, TRANSPARENT);
    answer = r.brush;
  } else if (type == ControlType::kGroupBox) {
    if (!hasBase) {
      const std::uint32_t face = sysColour(trace, COLOR_BTNFACE);
      win::setBkColor(b, dc, face);
      answer = stockObject(trace, NULL_BRUSH);
    } else {
      win::setBkColor(b, dc, base);
      answer = baseBrush;
    }
  } else if (type == ControlType::kCheckBox || type == ControlType::kRadioButton ||
             type == ControlType::kStaticText) {
    win::setBkMode(b, dc, TRANSPARENT);
    answer = stockObject(trace, NULL_BRUSH);
    // Check boxes and radio buttons take the base brush if there is one; static text keeps the
    // empty brush.
    if (type != ControlType::kStaticText && hasBase) answer = baseBrush;
  } else {
    // The remaining types get the default colour and brush the caller passed in.
    const std::uint32_t standard = sysColour(trace, defaultSysColour);
    win::setBkColor(b, dc, standard);
    answer = defaultBrush;
  }
  if (r.markF) {
    // Group boxes and edit types keep the mode they have at this point, whichever branch above
    // ran.
    if (type != ControlType::kGroupBox && !isEditType(type)) win::setBkMode(b, dc, TRANSPARENT);
    win::setTextColor(b, dc, r.foreground);
  }
  return {answer, false};
}

}  // namespace qv
