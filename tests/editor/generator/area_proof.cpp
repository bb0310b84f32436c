// The expected places come from the image and the prepared layout the save itself used: the
// panel-1 offsets of the image's header, each field's data position and length, each menu
// element's switch pointer and each string's pointer entry.
#include "tests/editor/generator/area_proof.h"

#include <algorithm>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/generator/copybook_parts.h"
#include "editor/generator/image_packing.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/model/string_layout.h"
#include "tests/editor/generator/image_test_support.h"

namespace qv::test {
namespace {

using namespace qv::generator;

// Copies the bytes out because a value in the image need not be aligned for its type. The offset
// counts from 0, nothing checks it against the size of the image, and T must be trivially
// copyable.
template <class T>
T at(const std::vector<std::uint8_t>& image, std::int64_t offset) {
  T v{};
  std::memcpy(&v, image.data() + offset, sizeof v);
  return v;
}

// Builds the panel once from the model, then lets each method check one group of items against
// that build. The proof, model and options are held by reference and must outlive the object. For
// a panel TRANS the prefix p_ is "TRANS-", which makes its four records TRANS-1 to TRANS-4.
class Prover {
 public:
  Prover(const CopybookProof& proof, PanelModel& m, const SaveOptions& o, const std::string& file)
      : proof_(proof),
        m_(m),
        o_(o),
        file_(file),
        b_(build(m)),
        h_(b_.header()),
        p_(std::string(trimmed(m.header.PHR_PANEL_NAME)) + "-") {}

  void prove() {
    // Modes 210 and 230 are compiled as format '1' whatever format the options ask for.
    proof_.compiles(file_, o_.mode == 210 || o_.mode == 230 ? '1' : o_.format);
    // A failed ASSERT in areas returns from that method only, so the later groups are still
    // checked.
    areas();
    panel1Parts();
    fields();
    switches();
    if (o_.detailedStrings) strings();
    if (b_.panel.mainPanel()) globals();
  }

 private:
  // The area digit completes the name of the record the item lies in, and the offset counts from 0
  // at the start of that record. Callers take 1 off the pointers that count from 1.
  void places(const std::string& item, char area, std::int64_t offset, std::int64_t length) {
    proof_.places(file_, item, p_ + area, static_cast<long>(offset), static_cast<long>(length));
  }

  void areas() {
    const TestBuild t = buildTest(m_);
    ASSERT_EQ(t.status, 0);
    std::vector<std::uint8_t> p2 = b_.image;
    const bool named = o_.mode == kModeSaveNamed || o_.mode == kModeSaveNamedWithOffsets;
    // Panel 2 is expected packed, except in the named modes or when the options switch packing
    // off. Its length is therefore taken from the bytes at hand, while the other three records
    // take theirs from the header.
    if (!named && !o_.noPack) {
      std::string problem;
      const auto packed = packImage(b_.image, problem);
      ASSERT_TRUE(packed.has_value()) << problem;
      p2 = *packed;
    }
    proof_.holds(file_, p_ + "1", std::string(t.areas.panel1.begin(), t.areas.panel1.end()));
    proof_.holds(file_, p_ + "2", std::string(p2.begin(), p2.end()));
    proof_.holds(file_, p_ + "3", std::string(t.areas.panel3.begin(), t.areas.panel3.end()));
    proof_.holds(file_, p_ + "4", std::string(t.areas.panel4.begin(), t.areas.panel4.end()));
    places(p_ + "1", '1', 0, h_.P1_LENGTH);
    places(p_ + "2", '2', 0, static_cast<std::int64_t>(p2.size()));
    places(p_ + "3", '3', 0, h_.P3_LENGTH);
    places(p_ + "4", '4', 0, h_.P4_LENGTH);
  }

  // The bytes of one language's strings and the offset of its first one.
  std::pair<std::int64_t, std::int64_t> languageStrings(int l) const {
    // Language l owns the cells from (l - 1) * per up to l * per - 1; with 4 strings per language,
    // language 2 has cells 4 to 7. The pair returned is the offset, then the length, and it is -1
    // and 0 when the language has no text.
    const int per = static_cast<int>(h_.P2_PER_LANG_SPT_COUNT);
    std::int64_t first = -1, length = 0;
    for (int c = (l - 1) * per; c < l * per && c < static_cast<int>(b_.panel.strings.size()); ++c) {
      const auto& s = b_.panel.strings[static_cast<std::size_t>(c)];
      // Empty cells are passed over so that the offset comes from a string that has bytes.
      if (s.length <= 0) continue;
      if (first < 0) first = s.offset;
      length += s.length;
    }
    return {first, length};
  }

  // A language without a name is called by its number, unpadded: LANGUAGE-2.
  std::string languageName(int l) const {
    const std::string_view name = trimmed(m_.header.LANGUAGE_NAMES[l - 1]);
    return name.empty() ? "LANGUAGE-" + std::to_string(l) : std::string(name);
  }

  void panel1Parts() {
    // The variable portion runs from its offset to the end of the record. Of the parts below,
    // those tested for an offset above 0 are optional and are not looked up otherwise.
    places(p_ + "1-VARIABLE-PORTION", '1', h_.PANEL_1_OFFSETS.OFFSET_1_VARIABLE,
           h_.P1_LENGTH - h_.PANEL_1_OFFSETS.OFFSET_1_VARIABLE);
    if (h_.P2_TYPE == PanelType::kPropertySheet)
      places(p_ + "PAGE-COUNT", '1', h_.PANEL_1_OFFSETS.OFFSET_1_VARIABLE, 2);
    if (m_.header.P2_FIELD_COUNT > 0)
      places(p_ + "ATTRIBUTE-TABLE", '1', h_.PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES,
             5 * m_.header.P2_FIELD_COUNT);
    if (h_.PANEL_1_OFFSETS.OFFSET_1_COLOR_NAMES > 0) {
      const auto colors = static_cast<std::int64_t>(b_.panel.namedColors.size());
      // Two bytes stand ahead of the entries, and each color takes two more. Three colors make 8
      // bytes, with the third at 2 + 2 * 2 = 6 from the start of the table.
      places(p_ + "NAMED-COLORS", '1', h_.PANEL_1_OFFSETS.OFFSET_1_COLOR_NAMES, 2 + 2 * colors);
      for (std::size_t k = 0; k < b_.panel.namedColors.size(); ++k)
        places(p_ + std::string(trimmed(m_.colors.ENTRIES[b_.panel.namedColors[k]].NAME)), '1',
               h_.PANEL_1_OFFSETS.OFFSET_1_COLOR_NAMES + 2 + 2 * static_cast<std::int64_t>(k), 2);
    }
    if (h_.PANEL_1_OFFSETS.OFFSET_1_MENU_SWITCHES > 0)
      places(p_ + "MENU-SWITCHES", '1', h_.PANEL_1_OFFSETS.OFFSET_1_MENU_SWITCHES,
             2 * std::int64_t(b_.panel.switches.size()));
    if (h_.PANEL_1_OFFSETS.OFFSET_1_STATUSBAR_DEF > 0) {
      std::int64_t offset = h_.PANEL_1_OFFSETS.OFFSET_1_STATUSBAR_DEF, total = 0;
      // Cell numbers count from 1, and the listed cells follow each other without gaps. With sizes
      // 10 and 5 the second cell starts 10 bytes in and the whole group is 15 long.
      for (int k : b_.panel.statusCells) {
        const int size = m_.header.STATUS_BAR_CELLS[k - 1].CELL_SIZE;
        places(p_ + "SB-CELL-" + zeroPadded(k, 2), '1', offset + total, size);
        total += size;
      }
      places(p_ + "SB-CELLS", '1', offset, total);
    }
    if (h_.PANEL_1_OFFSETS.OFFSET_1_STRINGS > 0)
      for (int l = 1; l <= h_.P2_LANGUAGE_COUNT; ++l) {
        const auto [first, length] = languageStrings(l);
        // String offsets count from 1, hence the - 1. The length test also keeps out the offset of
        // -1 that stands for a language without text.
        if (length > 0)
          places(p_ + "STRINGS-" + languageName(l), '1', h_.PANEL_1_OFFSETS.OFFSET_1_STRINGS + first - 1,
                 length);
      }
    places(p_ + "TIMEOUT-TYPE", '1', h_.PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS, 1);
    places(p_ + "TIMEOUT-SECONDS", '1', h_.PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS + 1, 5);
  }

  // The third byte of the subclass code holds the array number, 0 for none. The cast keeps numbers
  // above 127 from turning negative.
  static int arrayOf(const ControlRecord& c) { return static_cast<unsigned char>(c.CTL_SUBCLASS_CODE[2]); }

  // A field's item: its own name, or for a field of an array the name of the first occurrence's
  // field in its place with the subscripts of its occurrence.
  std::string fieldItem(std::size_t k) const {
    const std::vector<int>& fields = b_.panel.fields;
    // Example: 2 fields per occurrence, 3 rows, 2 columns. The member at place 9 is field 1 of
    // occurrence 4, counting from 0; 4 / 3 + 1 = 2 and 4 % 3 + 1 = 2, so the item is the name of
    // member 1 followed by (2,2).
    const ControlRecord& c = control(m_.controls, fields[k]);
    const int a = arrayOf(c);
    if (a == 0 || a > m_.header.ARRAY_COUNT) return std::string(trimmed(c.CTL_DATA_NAME));
    std::vector<int> members;
    for (int n : fields)
      if (arrayOf(control(m_.controls, n)) == a) members.push_back(n);
    // The place is the rank among the fields of the same array in panel order, so the result
    // depends on the fields being listed occurrence by occurrence. The search cannot fail, as the
    // field itself is among the members.
    const auto place =
        static_cast<int>(std::find(members.begin(), members.end(), fields[k]) - members.begin());
    const ArrayDefinition& d = m_.header.ARRAYS[a - 1];
    const int sub = place % d.FIELDS_PER_OCCURRENCE, occurrence = place / d.FIELDS_PER_OCCURRENCE;
    // A count of 0 is taken as 1, which also keeps the divisions by inner valid. A dimension of 1
    // gets no subscript.
    const int inner = std::max<int>(d.ROW_COUNT, 1), outer = std::max<int>(d.COLUMN_COUNT, 1);
    std::string item(trimmed(control(m_.controls, members[static_cast<std::size_t>(sub)]).CTL_DATA_NAME));
    const std::string o = std::to_string(occurrence / inner + 1), i = std::to_string(occurrence % inner + 1);
    if (outer > 1 && inner > 1) return item + "(" + o + "," + i + ")";
    if (outer > 1) return item + "(" + o + ")";
    if (inner > 1) return item + "(" + i + ")";
    return item;
  }

  void fields() {
    for (std::size_t k = 0; k < b_.panel.fields.size(); ++k) {
      const ControlRecord& c = control(m_.controls, b_.panel.fields[k]);
      // COBOL gives no way to refer to a FILLER item by name, so there is nothing to look up.
      if (dataName(c) == "FILLER") continue;
      places(fieldItem(k), '4', std::int64_t{c.P2_C_DATA_POINTER} - 1, c.P2_C_DATA_LENGTH);
    }
  }

  void switches() {
    for (const SwitchPlan& s : b_.panel.switches) {
      const model::MenuElement& e = element(m_.menus, s.element);
      std::string name(trimmed(e.ME_88_NAME));
      // An unnamed element 7 is called MENU-ITM-007.
      if (name.empty()) name = "MENU-ITM-" + zeroPadded(s.element, 3);
      // Menu entries are 20 bytes long with the switch pointer at byte 16, so element 3 has its
      // pointer at 20 * 2 + 16 = 56 from the start of the table. The pointer counts from 1:
      // pointer - 1 is the DIS byte, and pointer itself is the CHK byte right after it, which push
      // buttons do not have.
      const auto pointer = at<std::int32_t>(
          b_.image, h_.PANEL_2_OFFSETS.OFFSET_2_MENU_DEFINITIONS + 20 * (s.element - 1) + 16);
      places(p_ + "DIS-" + name, '1', pointer - 1, 1);
      if (!s.pushButton) places(p_ + "CHK-" + name, '1', pointer, 1);
    }
  }

  // The strings DetailedStrings names after what they label: the title, the control labels and
  // the menu texts, each against its entry of the image's string pointer table.
  void strings() {
    const StringLayout layout = recount(m_.header);
    const auto check = [&](int l, char cls, int n, const std::string& name) {
      const int cell = layout.cell(l, cls, n);
      // Cells count from 1, and a table entry is a four-byte offset followed by a two-byte length.
      // Cell 3 has its offset at byte 12 and its length at byte 16.
      const auto offset =
          at<std::int32_t>(b_.image, h_.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE + 6 * std::int64_t(cell - 1));
      const auto length =
          at<std::int16_t>(b_.image, h_.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE + 6 * std::int64_t(cell - 1) + 4);
      if (length <= 0) return;
      const char* text = m_.pool.TEXT + m_.strings.CELLS[cell - 1].OFFSET - 1;
      // A string with a byte below 0x20 is left out of the check. Through the cast, bytes from
      // 0x80 up count as text and not as negative values.
      if (std::any_of(text, text + length, [](char ch) { return static_cast<unsigned char>(ch) < 0x20; }))
        return;
      // The slash joins the item to the STRINGS group of its language, because the same item name
      // is checked once for every language that has the text.
      places(name + "/" + p_ + "STRINGS-" + languageName(l), '1',
             h_.PANEL_1_OFFSETS.OFFSET_1_STRINGS + offset - 1, length);
    };
    for (int l = 1; l <= h_.P2_LANGUAGE_COUNT; ++l) {
      check(l, kClassTitle, 1, "N--PANEL-TITLE");
      for (int n = 1; n <= m_.header.P2_CONTROL_COUNT; ++n) {
        const std::string_view name = trimmed(control(m_.controls, n).CTL_DATA_NAME);
        check(l, kClassLabel, n, "C--" + (name.empty() ? "CTL-" + zeroPadded(n, 4) : std::string(name)));
      }
      for (int e = 1; e <= m_.header.P2_MENU_ITEM_COUNT; ++e) {
        const model::MenuElement& me = element(m_.menus, e);
        // Unlike controls, which fall back on a name such as CTL-0007, menu elements without a
        // name or with an id of 0 or less are skipped.
        if (me.P2_ME_ID > 0 && !trimmed(me.ME_88_NAME).empty())
          check(l, kClassMenuText, e, "M--" + std::string(trimmed(me.ME_88_NAME)));
      }
    }
  }

  void globals() {
    // These offsets are fixed. From byte 5 on each item starts where the one before it ends: 5 +
    // 50 = 55, 55 + 30 = 85, and so on up to 214 + 56 = 270.
    places(p_ + "HINSTANCE", '4', 0, 4);
    places(p_ + "COMPANY-NAME-KEY", '4', 5, 50);
    places(p_ + "APPLICATION-NAME-KEY", '4', 55, 30);
    places(p_ + "RUNTIME-VERSION", '4', 85, 5);
    places(p_ + "HELP-SUBSYSTEM-TYPE", '4', 90, 3);
    places(p_ + "HELP-ROOT", '4', 93, 121);
    places(p_ + "CONNECTION-INFO", '4', 214, 56);
  }

  const CopybookProof& proof_;
  PanelModel& m_;
  const SaveOptions& o_;
  std::string file_;
  Built b_;
  // b_ has to be declared before h_, because the header is copied out of the finished build.
  PanelDefinitionHeader h_;
  std::string p_;
};

}  // namespace

std::int16_t saveCopybook(const CopybookProof& proof, PanelModel& m, const SaveOptions& o,
                          std::string& file) {
  // The options are written into the file block of the caller's model and stay there after the
  // save. The status returned is that of saveModel.
  PanelFileBlock& f = m.file;
  copyTerminated(f.PFB_SOURCE_DIRECTORY, proof.folder());
  setText(f.PFB_EXTENSION, "COB");
  f.PFB_SOURCE_FORMAT = o.format;
  f.PFB_OLD_CONTINUE = o.hyphen ? '1' : '0';
  f.PFB_NO_PACK = o.noPack ? 'Y' : ' ';
  f.PFB_DETAILED_STRINGS = o.detailedStrings ? 'Y' : ' ';
  f.PFB_NO_ATTRIB_LABELS = o.noAttributeLabels ? 'Y' : ' ';
  f.PFB_GLOBAL = o.global ? 'G' : ' ';
  f.PFB_SAVE_MODE = o.mode;
  const bool named = o.mode == kModeSaveNamed || o.mode == kModeSaveNamedWithOffsets;
  // The named modes are expected under .DBG although the extension was set to COB above. The name
  // is filled in before the save, so the caller has it even when the save fails.
  file = std::string(trimmed(m.header.PHR_PANEL_NAME)) + (named ? ".DBG" : ".COB");
  return saveModel(m);
}

// Pass the same model and options the copybook was saved with: the image is built afresh from the
// model, and a change in between would shift the expected places.
void proveAreas(const CopybookProof& proof, PanelModel& m, const SaveOptions& o, const std::string& file) {
  Prover(proof, m, o, file).prove();
}

}  // namespace qv::test
