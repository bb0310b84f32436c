// The composer's lines keep to the generator's columns where the reader looks at them: the
// indicator, the header labels, the level numbers, the items and their values.
#include "tests/editor/model/reader/copybook_composer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/generator/hex_items.h"
#include "editor/generator/image_packing.h"
#include "editor/generator/literal_text.h"
#include "editor/generator/save_request.h"
#include "editor/model/control_types.h"
#include "editor/model/list_data.h"
#include "editor/model/list_segments.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/panel_definition.h"

namespace qv::test {
namespace {

using namespace qv::model;
using generator::LineWriter;

// A full line is 27 bytes as 54 digits; with the opening X' and the closing ' & it takes 59
// columns from f() + 7.
constexpr std::size_t kHexPerLine = 27;
// Longest run of non-zero bytes in one item of dataItems: 100 printable bytes become items of 44,
// 44 and 12. Runs of zero bytes are not cut.
constexpr std::size_t kDataRun = 44;

int levelColumn(int level) {
  switch (level) {
    case 1:
      return 2;
    case 5:
      return 6;
    case 10:
      return 8;
    case 15:
      return 10;
    case 20:
      return 12;
    default:
      return 14;
  }
}

std::string_view typeName(int type) {
  static constexpr std::string_view kNames[] = {"Editor",         "Full-Screen",    "PopUp-Window", "MDI-Screen",
                                                "Embeded-Window", "Property-Sheet", "Main",         "Main-MDI"};
  return type >= 0 && type <= 7 ? kNames[type] : "Unknown";
}

std::string number(long long v) {
  return std::to_string(v);
}

// Both quote characters count as unprintable, so dataItems sends them to a hexadecimal item and
// its literals never hold a quote: It's splits into It, X'27' and s.
bool printable(char c) {
  return c >= ' ' && c <= '~' && c != '\'' && c != '"';
}

// The controls with a data item, in field-number order.
std::vector<int> fieldOrder(const PanelModel& m) {
  std::vector<int> fields;
  for (int n = 1; n <= std::min<int>(m.header.P2_CONTROL_COUNT, kControlLimit); ++n)
    if (hasDataItem(capabilitiesOf(control(m.controls, n).P2_C_CONTROL_TYPE))) fields.push_back(n);
  // Two controls with the same field number keep the order of the control table, so the output
  // does not depend on the sort.
  std::stable_sort(fields.begin(), fields.end(), [&m](int a, int b) {
    return control(m.controls, a).P2_C_ATTRIB_NUMB < control(m.controls, b).P2_C_ATTRIB_NUMB;
  });
  return fields;
}

// Gives the end of an item's line, full stop included: an empty value leaves just the full stop,
// and the leading blank parts VALUE from the picture that panel4 puts before it.
std::string valueText(const ControlRecord& c) {
  const std::string value(trimmed(c.CTL_VALUE));
  if (value.empty()) return ".";
  const std::string picture(trimmed(c.CTL_PICTURE));
  static constexpr std::string_view kFigurative[] = {"ZERO",  "ZEROS",     "ZEROES",    "SPACE",
                                                     "SPACES", "LOW-VALUE", "LOW-VALUES"};
  // Figurative constants and the values of numeric pictures must stand without quotes, or COBOL
  // would take them as text. Value 12 with picture 9(4) gives VALUE 12., while the same value with
  // X(4) goes through CRQUOTER.
  const bool bare = std::find(std::begin(kFigurative), std::end(kFigurative), value) != std::end(kFigurative) ||
                    (!picture.empty() && (picture[0] == 'S' || picture[0] == '9' || picture[0] == 'V'));
  return " VALUE " + (bare ? value : generator::CRQUOTER(value)) + ".";
}

void panel1(CopybookComposer& c, const PanelModel& m, const std::string& p) {
  const PanelHeaderRecord& h = m.header;
  c.areaLevel(p + "1");
  c.item(10, p + "EVENT-ID", "PIC S9(4) COMP-5 VALUE 0.");
  for (int e = 1; e <= h.P2_MENU_ITEM_COUNT; ++e) {
    const model::MenuElement& me = element(m.menus, e);
    // Elements with ID 0 get no level 88. The others must follow EVENT-ID directly, because a
    // condition name belongs to the item before it.
    if (me.P2_ME_ID != 0) c.item(88, p + std::string(trimmed(me.ME_88_NAME)), "VALUE " + number(me.P2_ME_ID) + ".");
  }
  c.item(10, p + "DISPLAY-OPTION", "PIC S9(4) COMP-5 VALUE 0.");
  c.item(10, p + "SIZE-POSITION.");
  c.item(15, p + "X-POSITION", "PIC S9(9) COMP-5 VALUE " + number(h.PHR_X_POSITION) + ".");
  c.item(15, p + "Y-POSITION", "PIC S9(9) COMP-5 VALUE " + number(h.PHR_Y_POSITION) + ".");
  c.item(15, p + "WIDTH", "PIC S9(9) COMP-5 VALUE " + number(h.P2_MAX_WIDTH) + ".");
  c.item(15, p + "HEIGHT", "PIC S9(9) COMP-5 VALUE " + number(h.P2_MAX_HEIGHT) + ".");
  bool colors = false;
  for (const NamedColorEntry& e : m.colors.ENTRIES) {
    if (!definedColor(e)) continue;
    if (!colors) {
      c.item(10, p + "NAMED-COLORS.");
      c.item(15, p + "RESTORE-DEFAULT-COLOR", "PIC XX VALUE X'0000'.");
      colors = true;
    }
    const std::uint8_t code[2] = {static_cast<std::uint8_t>(e.FOREGROUND_VALUE),
                                  static_cast<std::uint8_t>(e.BACKGROUND_VALUE)};
    c.item(15, p + std::string(trimmed(e.NAME)), "PIC XX VALUE X'" + generator::CRHEXIFY(code) + "'.");
  }
  const int perLanguage = h.P2_PER_LANG_SPT_COUNT;
  for (int l = 1; l <= h.P2_LANGUAGE_COUNT; ++l) {
    const std::string language(trimmed(h.LANGUAGE_NAMES[l - 1]));
    c.item(10, p + "STRINGS-" + (language.empty() ? "LANGUAGE-" + number(l) : language) + ".");
    // The languages lie one after another in the cell table, counted from 1: with 40 strings for
    // each, language 2 takes cells 41 to 80.
    for (int cell = (l - 1) * perLanguage + 1; cell <= l * perLanguage; ++cell) {
      const std::string text = cellText(m, cell);
      // Control characters go in hexadecimal items of their own.
      for (std::size_t at = 0; at < text.size();) {
        const bool control = static_cast<unsigned char>(text[at]) < ' ';
        // The run grows while the bytes stay on the same side of the blank, so Name, CR LF, City
        // gives a literal, a two-byte hexadecimal item and another literal.
        std::size_t end = at;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) < ' ') == control) ++end;
        const std::string_view run = std::string_view(text).substr(at, end - at);
        if (control)
          c.hexItem(20, "FILLER-STRING", std::span(reinterpret_cast<const std::uint8_t*>(run.data()), run.size()));
        else
          c.literalItem(20, "FILLER-STRING", run);
        at = end;
      }
    }
  }
  const std::string type = h.TIMEOUT_TYPE == '\0' ? "LOW-VALUE" : "'" + std::string(1, h.TIMEOUT_TYPE) + "'";
  c.item(10, p + "TIMEOUT-TYPE", "PIC X VALUE " + type + ".");
  c.item(10, p + "TIMEOUT-SECONDS", "PIC 9(5) VALUE " + std::string(h.TIMEOUT_SECONDS, 5) + ".");
}

// position is the zero-based place of the first byte; the item names carry the place counted from
// 1 and the length. With position 100, AB followed by three zero bytes gives DAT--101-2 and
// DAT--103-3.
void dataItems(CopybookComposer& c, std::string_view bytes, long long position) {
  for (std::size_t at = 0; at < bytes.size();) {
    const char first = bytes[at];
    // Kind 0 is a zero byte, 1 a printable one and 2 the rest; a run holds one kind only, because
    // each kind has its own way of writing the VALUE.
    const int kind = first == '\0' ? 0 : printable(first) ? 1 : 2;
    std::size_t end = at;
    while (end < bytes.size()) {
      const char b = bytes[end];
      const int k = b == '\0' ? 0 : printable(b) ? 1 : 2;
      if (k != kind || (kind != 0 && end - at == kDataRun)) break;
      ++end;
    }
    const std::string_view run = bytes.substr(at, end - at);
    const std::string name = "DAT--" + number(position + static_cast<long long>(at) + 1) + "-" + number(static_cast<long long>(run.size()));
    if (kind == 0) {
      c.item(15, name, "PIC X(" + number(static_cast<long long>(run.size())) + ") VALUE LOW-VALUES.");
    } else if (kind == 1) {
      c.item(15, name, "PIC X(" + number(static_cast<long long>(run.size())) + ") VALUE");
      c.raw(std::string(static_cast<std::size_t>(c.f() + 12), ' ') + generator::CRQUOTER(run) + ".");
    } else {
      c.hexItem(15, name, std::span(reinterpret_cast<const std::uint8_t*>(run.data()), run.size()));
    }
    at = end;
  }
}

// The image must be the unpacked one, because the list offsets are read straight from it. Contents
// come from the model's heap, while the positions in the item names come from the image.
void panel3(CopybookComposer& c, PanelModel& m, const std::string& p, std::span<const std::uint8_t> image) {
  c.areaLevel(p + "3");
  const DefinitionView view(image);
  HeapRecords heap{m.header, m.controls, m.definitions, m.heap};
  for (int n : fieldOrder(m)) {
    ControlRecord& rec = control(m.controls, n);
    const ControlTypeCapabilities caps = capabilitiesOf(rec.P2_C_CONTROL_TYPE);
    ListDefinition d;
    if (!hasListData(caps) || !storedDefinition(heap, rec, caps.EDITOR_BLOCK_LENGTH, d)) continue;
    // Keeps the definition as it was stored, since QVE_LSSZ is handed d itself; the heap offset
    // used for the copy below comes from here.
    const ListDefinition model = d;
    ListSizes s;
    QVE_LSSZ(rec, d, s);
    std::string name(trimmed(rec.CTL_DATA_NAME));
    // Control 7 without a data name becomes LSTV-0007; the inner minimum keeps the count of zeros
    // from going below nothing with longer numbers.
    if (name.empty()) name = "LSTV-" + std::string(4 - std::min<std::size_t>(4, number(n).size()), '0') + number(n);
    const int type = rec.P2_C_CONTROL_TYPE;
    const std::string_view word = type == kTypeListBox    ? "-LISTBOX."
                                  : type == kTypeListView ? "-LISTVIEW."
                                  : type == kTypeTreeView ? "-TREEVIEW."
                                  : type == kTypeValidatedEdit ? "-VALIDATE."
                                                               : "-COMBOBOX.";
    // The cuts to 20 and 25 characters leave room for the suffixes: 20 with -COMBOBOX and 25 with
    // -TBL both make 29, within the 30 characters of a COBOL word.
    c.item(5, name.substr(0, 20) + std::string(word));
    const std::string base = name.substr(0, 25);
    c.item(10, base + "-TBL.");
    if (type == kTypeListView)
      for (int k = 0; k < std::clamp<int>(d.LIST_VIEW.LVEW_COLUMNS, 0, kListViewColumnLimit); ++k) {
        const int length = d.LIST_VIEW.LVEW_COLUMN[k].LVEW_COL_LNGTH;
        if (length <= 0) continue;
        const std::string column(trimmed(d.LIST_VIEW.COLUMN_FIELDS[k].DATA_NAME));
        c.item(20, base + "-" + (column.empty() ? "COL" + number(k + 1) : column), "PIC X(" + number(length) + ").");
      }
    const ControlOffsetEntry* entry = view.control(n);
    const ListHeader* inImage = entry != nullptr ? view.listHeader(*entry) : nullptr;
    // A control or list that the image does not have leaves the base at 0, and the names then
    // count from the list itself.
    const long long panel3At = inImage != nullptr ? inImage->LIST_OFFSET : 0;
    // Starts as zero bytes. A list view or tree view keeps them and so ends in one LOW-VALUES
    // item; the other lists are overwritten from the heap.
    std::string entries(static_cast<std::size_t>(s.TOTAL_LENGTH - s.HEADER_LENGTH), '\0');
    if (type != kTypeListView && type != kTypeTreeView)
      std::memcpy(entries.data(), m.heap.BYTES + model.HEAD.LIST_OFFSET + s.HEADER_LENGTH, entries.size());
    // The list header is left out of the bytes, so the position has to skip its length too.
    dataItems(c, entries, panel3At + s.HEADER_LENGTH);
  }
}

void panel4(CopybookComposer& c, const PanelModel& m, const std::string& p) {
  c.areaLevel(p + "4");
  const std::vector<int> fields = fieldOrder(m);
  const PanelHeaderRecord& h = m.header;
  // A main panel's global items come first, its fields (when it has any) after them.
  if (isMainPanelType(h.P2_TYPE)) {
    const auto key = [](std::string_view text) {
      return holdsText(text) ? generator::CRQUOTER(trimmed(text)) : std::string("LOW-VALUES");
    };
    c.item(5, p + "HINSTANCE", "PIC X(4).");
    c.item(5, "FILLER", "PIC X VALUE 'N'.");
    c.item(5, p + "COMPANY-NAME-KEY", "PIC X(50) VALUE " + key(textOf(h.PHR_COMPANY_KEY)) + ".");
    c.item(5, p + "APPLICATION-NAME-KEY", "PIC X(30) VALUE " + key(textOf(h.PHR_APPLICATION_KEY)) + ".");
    c.item(5, p + "RUNTIME-VERSION.");
    c.item(10, p + "RUNTIME-VERSION-MAJOR", "PIC 9 VALUE ZERO.");
    c.item(5, p + "HELP-SUBSYSTEM.");
    const std::string style(trimmed(h.PHR_HELP_STYLE));
    c.item(10, p + "HELP-SUBSYSTEM-TYPE", "PIC XXX VALUE " + (style.empty() ? "SPACE" : "'" + style + "'") + ".");
    c.item(10, p + "HELP-ROOT", "PIC X(121) VALUE " + key(textOf(h.PHR_HELP_LOCATION).substr(0, 55)) + ".");
    c.item(5, p + "CONNECTION-INFO.");
    c.item(10, p + "CLIENT-IP", "PIC X(15) VALUE LOW-VALUES.");
    c.item(10, "FILLER", "PIC X(16) VALUE LOW-VALUES.");
    c.item(5, "FILLER", "PIC X(118) VALUE LOW-VALUES.");
  } else if (fields.empty()) {
    // A level 01 without a picture needs at least one item below it, so a panel without fields
    // gets a filler.
    c.item(5, "FILLER", "PIC X.");
  }
  for (int n : fields) {
    const ControlRecord& rec = control(m.controls, n);
    const std::string picture(trimmed(rec.CTL_PICTURE));
    // One-digit controls start at 0 whatever CTL_VALUE holds; the others take the model's value.
    // Both forms bring their own full stop.
    const std::string value = hasOneDigitData(capabilitiesOf(rec.P2_C_CONTROL_TYPE)) ? " VALUE 0." : valueText(rec);
    c.item(5, std::string(trimmed(rec.CTL_DATA_NAME)), "PIC " + picture + value);
  }
}

}  // namespace

CopybookComposer::CopybookComposer(const CopybookOptions& options)
    : options_(options), out_(options.format, false) {}

void CopybookComposer::header(std::string_view name, std::string_view typeName, int version) {
  out_.at(f() + 1, std::string(static_cast<std::size_t>(copybook::kRightMargin - f()), '*'));
  out_.write();
  const auto line = [this](std::string_view label, std::string_view value) {
    out_.at(f() + 1, "*:-");
    out_.at(22, label);
    out_.at(34, value);
    out_.write();
  };
  line("Panel Name:", name);
  out_.at(f() + 1, "*:-");
  out_.at(22, "Panel Ver.:");
  out_.at(34, number(version));
  out_.at(46, "PanelType:");
  out_.at(57, typeName);
  out_.write();
  line("Loader Rev:", number(options_.loader));
  line("Editor Rev:", number(options_.editor));
  line("Packer Rev:", number(options_.packer));
  for (const std::string& o : options_.options) line("Gen Option:", o);
  out_.comment();
  out_.write();
}

void CopybookComposer::comment(std::string_view kind, std::string_view text) {
  out_.at(f() + 1, "*" + std::string(kind) + " ");
  out_.at(f() + 5, text);
  out_.write();
}

void CopybookComposer::raw(std::string_view line) {
  out_.at(1, line);
  out_.write();
}

// The full stop is added after the extra clause, so areaExtra must come without one.
void CopybookComposer::areaLevel(std::string_view name) {
  out_.at(f() + 2, "01");
  out_.next(name, 2);
  if (!options_.areaExtra.empty()) out_.next(options_.areaExtra, 1);
  out_.next(".");
  out_.write();
}

// No full stop is added: it has to be in rest, in the name of a group item, or on the literal
// lines that follow.
void CopybookComposer::item(int level, std::string_view name, std::string_view rest) {
  out_.at(f() + levelColumn(level), (level < 10 ? "0" : "") + number(level));
  out_.next(name, 2);
  if (!rest.empty()) out_.next(rest, 1);
  out_.write();
}

void CopybookComposer::literalItem(int level, std::string_view name, std::string_view text) {
  item(level, name, "PIC X(" + number(static_cast<long long>(text.size())) + ") VALUE");
  generator::writeLiteralLines(out_, text, options_.style, {f() + 9, 50, "."});
}

void CopybookComposer::hexItem(int level, std::string_view name, std::span<const std::uint8_t> bytes) {
  item(level, name, "PIC X(" + number(static_cast<long long>(bytes.size())) + ") VALUE");
  // Sixty bytes go out as lines of 27, 27 and 6. The ampersand joins each line to the next, and
  // the last has the full stop instead, so bytes must not be empty or the item stays open.
  for (std::size_t at = 0; at < bytes.size(); at += kHexPerLine) {
    const auto part = bytes.subspan(at, std::min(kHexPerLine, bytes.size() - at));
    out_.at(f() + 7, "X'");
    out_.next(generator::CRHEXIFY(part));
    out_.next(at + part.size() == bytes.size() ? "'." : "' &");
    out_.write();
  }
}

void CopybookComposer::image(std::span<const std::uint8_t> bytes) {
  generator::writeHexItems(out_, options_.style, bytes, nullptr);
}

std::string cellText(const PanelModel& m, int cell) {
  if (cell < 1 || cell > kStringCellLimit) return {};
  const StringCell& c = m.strings.CELLS[cell - 1];
  // OFFSET counts from 1. The sum is made in 64 bits so that a huge offset or length cannot wrap
  // round and pass the test; a string that ends exactly at the end of the pool is accepted.
  if (c.LENGTH <= 0 || c.OFFSET < 1 || std::int64_t{c.OFFSET} - 1 + c.LENGTH > kStringPoolSize) return {};
  return std::string(m.pool.TEXT + c.OFFSET - 1, static_cast<std::size_t>(c.LENGTH));
}

std::string composeCopybook(PanelModel& m, const CopybookOptions& options, std::vector<std::uint8_t>* imageOut) {
  const generator::TestBuild t = generator::buildTest(m);
  EXPECT_EQ(t.status, 0) << "the test build of the model";
  std::vector<std::uint8_t> unpacked = t.image;
  // The change comes before packing, and panel3 reads the same changed bytes, so altered list
  // offsets also show in the item names.
  if (options.changeImage) options.changeImage(unpacked);
  std::vector<std::uint8_t> image = unpacked;
  if (options.packed) {
    std::string problem;
    const auto packed = generator::packImage(unpacked, problem);
    EXPECT_TRUE(packed.has_value()) << problem;
    if (packed) image = *packed;
  }
  const std::string name(trimmed(m.header.PHR_PANEL_NAME));
  const std::string p = name + "-";
  CopybookComposer c(options);
  c.header(name, typeName(m.header.P2_TYPE), m.header.P2_VERSION);
  if (holdsText(m.header.PHR_DESCRIPTION)) c.comment(":>", textOf(m.header.PHR_DESCRIPTION));
  panel1(c, m, p);
  c.areaLevel(p + "2");
  c.image(image);
  panel3(c, m, p, unpacked);
  panel4(c, m, p);
  // The caller gets the unpacked bytes, changes included, even when the copybook holds the packed
  // ones.
  if (imageOut != nullptr) *imageOut = unpacked;
  return c.text();
}

std::string replaceLine(const std::string& text, std::string_view part, std::string_view lines) {
  const std::size_t at = text.find(part);
  EXPECT_NE(at, std::string::npos) << "no line holds " << part;
  if (at == std::string::npos) return text;
  // A match on the first line has no line break before it, so the line begins at 0; otherwise it
  // begins after the CR LF.
  const std::size_t begin = text.rfind("\r\n", at) == std::string::npos ? 0 : text.rfind("\r\n", at) + 2;
  const std::size_t end = text.find("\r\n", at) == std::string::npos ? text.size() : text.find("\r\n", at) + 2;
  // The replacement gets its own CR LF, as the old line's was cut with it: B replaced by X in A,
  // B, C gives A, X, C. An empty replacement closes the gap.
  return text.substr(0, begin) + (lines.empty() ? "" : std::string(lines) + "\r\n") + text.substr(end);
}

}  // namespace qv::test
