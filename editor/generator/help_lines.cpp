// The panel's help texts in the copybook, language by language: the panel's own, then each menu
// element's and each control's, as "*:H" lines naming the item and "*:h", "*:u" and "*:w" lines
// with its text, further help address and key words. They come from the help-text file; a file
// that is not there gives no lines and is not made by looking.
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/generator/copybook_parts.h"
#include "editor/model/control_types.h"
#include "editor/model/help_text_file.h"
#include "editor/model/help_text_link.h"
#include "editor/model/keyed_record_file.h"

namespace qv::generator {
namespace {

using namespace qv::model;

using copybook::LineKind;

// Walks the languages of the panel and, within each, looks up the help record of the panel, then
// of its menu elements and controls by help number. Each record found gives a naming line followed
// by its text, with some linked texts merged in. The current language is shared state that every
// lookup uses, and two flags see to it that the title appears once and that a language's line
// comes before its items.
constexpr auto kHelpText = static_cast<std::size_t>(copybook::kHelpTextWidth);
constexpr char kDeleted = 'D';

// Asks the help routine for the folder first and the file name second, then tries to open the
// joined path. Opening for input can't create the file, so a panel without help leaves nothing
// behind.
bool helpFileExists() {
  HelpIoBlock block;
  std::memset(&block, ' ', sizeof block);
  HelpTextRecord record;
  setText(block.OPERATION, help_operation::kGetFolder);
  QVEHLPIO(block, record);
  const std::string folder(untilNul(block.FOLDER, sizeof block.FOLDER));
  setText(block.OPERATION, help_operation::kGetName);
  QVEHLPIO(block, record);
  return std::ifstream(folder + std::string(trimmed(std::string_view(block.FILE_NAME, 12))), std::ios::binary)
      .good();
}

class HelpLines {
 public:
  // The loaded name wins over the name being saved, so a panel saved under a new name still finds
  // the help stored under its old one.
  explicit HelpLines(CopybookContext& ctx)
      : ctx_(ctx),
        out_(ctx.out),
        panel_(ctx.settings.loadedName.empty() ? ctx.settings.panelName : ctx.settings.loadedName) {}

  void write() {
    if (!helpFileExists()) return;
    const SaveRecords& r = ctx_.records;
    for (int l = 1; l <= ctx_.panel.header.P2_LANGUAGE_COUNT; ++l) {
      // Both must be set before any lookup: read() puts the language into the key, and the flag
      // makes the first help found in this language write its "H" line.
      language_ = l;
      languageShown_ = false;
      if (auto panel = read(kHelpOfPanel, 0)) {
        std::string line = languageText();
        const std::string_view link(panel->PREPEND, sizeof panel->PREPEND + sizeof panel->APPEND);
        // The panel's own links go out as stored, whereas item() translates those of elements and
        // controls.
        if (!isBlank(link)) line += std::string(link);
        begin(line);
        body(*panel);
      }
      for (int e = 1; e <= r.menuCount(); ++e) {
        const model::MenuElement& m = element(r.menus, e);
        if (m.HELP_NUMBER > 0)
          item('E', e, m.HELP_NUMBER, kHelpOfMenuElement, std::string(trimmed(m.ME_88_NAME)));
      }
      for (int n = 1; n <= r.controlCount(); ++n) {
        const ControlRecord& c = control(r.controls, n);
        if (c.CTL_HELP_NUMBER > 0) item('F', n, c.CTL_HELP_NUMBER, kHelpOfField, controlName(c));
      }
    }
  }

 private:
  static constexpr std::string_view kHelpOfPanel = "AT";

  // A push button tied to a valid menu element is named by that element's 88-name; other controls
  // use their data name.
  std::string controlName(const ControlRecord& c) const {
    const SaveRecords& r = ctx_.records;
    if (c.P2_C_CONTROL_TYPE == kTypePushButton && c.P2_C_MENU_ELEMENT > 0 &&
        c.P2_C_MENU_ELEMENT <= r.menuCount())
      return std::string(trimmed(element(r.menus, c.P2_C_MENU_ELEMENT).ME_88_NAME));
    return std::string(trimmed(c.CTL_DATA_NAME));
  }

  // The key is blank-filled before its parts are set, and number 0 leaves its number blank, as for
  // the panel's own help. Any status other than OK counts as no record.
  std::optional<HelpTextRecord> read(std::string_view kind, int number) const {
    HelpIoBlock block;
    std::memset(&block, ' ', sizeof block);
    setText(block.OPERATION, help_operation::kRead);
    HelpTextRecord record;
    std::memset(&record, ' ', sizeof record);
    setText(record.KEY.PANEL_NAME, panel_);
    setDigits(record.KEY.LANGUAGE, language_);
    setText(record.KEY.KIND, kind);
    if (number > 0) setDigits(record.KEY.NUMBER, number);
    QVEHLPIO(block, record);
    if (std::string_view(block.FILE_STATUS, 2) != file_status::kOk) return std::nullopt;
    return record;
  }

  // A link (kind and help number) names the linked item by its number in the panel's tables.
  std::string translated(std::string_view link) const {
    if (isBlank(link)) return std::string(link);
    const auto help = digitsValue(link.substr(2, 4));
    const SaveRecords& r = ctx_.records;
    if (help && link.substr(0, 2) == kHelpOfMenuElement) {
      for (int e = 1; e <= std::min(r.menuCount(), 1000); ++e)
        if (element(r.menus, e).HELP_NUMBER == *help)
          return std::string(link.substr(0, 2)) + zeroPadded(e, 4);
    } else if (help && link.substr(0, 2) == kHelpOfField) {
      for (int n = 1; n <= r.controlCount(); ++n)
        if (control(r.controls, n).CTL_HELP_NUMBER == *help)
          return std::string(link.substr(0, 2)) + zeroPadded(n, 4);
    }
    return std::string(link);
  }

  // Language 2 gives "L02" and up to ten characters of its name.
  std::string languageText() const {
    const auto& names = ctx_.records.header.LANGUAGE_NAMES;
    return "L" + zeroPadded(language_, 2) +
           std::string(std::string_view(names[language_ - 1], sizeof names[0]).substr(0, 10));
  }

  void item(char letter, int number, int help, std::string_view kind, std::string name) {
    const auto record = read(kind, help);
    if (!record) return;
    // Reached only once a record is found, so a language without any help writes no line at all.
    if (!languageShown_) begin(languageText());
    if (name.empty()) name = trimmed(record->SECOND_LABEL);
    std::string line = std::string(1, letter) + zeroPadded(number, 4);
    line += translated(std::string_view(record->PREPEND, sizeof record->PREPEND));
    line += translated(std::string_view(record->APPEND, sizeof record->APPEND));
    // Padding to 21 characters makes the name start at the 22nd, whether or not there are links.
    line.resize(21, ' ');
    line += name;
    helpLine(LineKind::HelpControl, line);
    body(*record);
  }

  // The title before the first help line of the copybook, and the language's "H" line.
  void begin(const std::string& line) {
    // The title flag isn't reset between languages, unlike the language flag.
    if (!titled_) {
      out_.comment();
      out_.at(kRightMargin, "*");
      out_.write();
      out_.comment("---------------Help Information-------------", 21);
      out_.at(kRightMargin, "*");
      out_.write();
      titled_ = true;
    }
    helpLine(LineKind::HelpControl, line);
    languageShown_ = true;
  }

  void helpLine(LineKind kind, std::string_view text) {
    std::string s(text.substr(0, std::min(text.size(), kHelpText)));
    for (char& c : s)
      if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    out_.comment(kind, s);
    out_.at(kRightMargin, "*");
    out_.write();
  }

  // The text filled into lines of 61 characters; a last partial line only when it is not blank.
  void filled(LineKind kind, std::string_view text) {
    // A text of 130 characters gives lines of 61, 61 and 8. Full-length blank parts are kept,
    // since dropping one would shift the text after it.
    for (std::size_t at = 0; at < text.size(); at += kHelpText) {
      const std::string_view part = text.substr(at, kHelpText);
      if (part.size() == kHelpText || !isBlank(part)) helpLine(kind, part);
    }
  }

  // A carriage return reads "<BR>", and the line feed after it goes.
  static std::string helpText(const HelpTextRecord& r) {
    // The stored length is held between 0 and the size of the text field, so the loop stays inside
    // the record.
    const std::size_t length =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(r.TEXT_LENGTH, 0)), sizeof r.TEXT);
    std::string s;
    for (std::size_t i = 0; i < length; ++i) {
      if (r.TEXT[i] == '\r') {
        s += "<BR>";
        // "A", CR, LF, "B" becomes "A<BR>B". A line feed on its own is copied here and turns into
        // a blank in helpLine().
        if (i + 1 < length && r.TEXT[i + 1] == '\n') ++i;
      } else {
        s += r.TEXT[i];
      }
    }
    return s;
  }

  // Returns a linked record only when it is marked deleted. A link to a live record yields nothing
  // here, so its text isn't merged.
  std::optional<HelpTextRecord> linked(std::string_view link) const {
    if (isBlank(link)) return std::nullopt;
    const auto help = digitsValue(link.substr(2, 4));
    if (!help) return std::nullopt;
    auto record = read(link.substr(0, 2), static_cast<int>(*help));
    if (!record || record->DELETED != kDeleted) return std::nullopt;
    return record;
  }

  // Linked texts go before and after the record's own, joined by "<BR>". Only one level is
  // followed: links inside a linked record are ignored. Splitting into lines comes last, so a
  // "<BR>" may be divided between two lines.
  void body(const HelpTextRecord& r) {
    std::string text = helpText(r);
    if (auto before = linked(std::string_view(r.PREPEND, sizeof r.PREPEND)))
      text = helpText(*before) + "<BR>" + text;
    if (auto after = linked(std::string_view(r.APPEND, sizeof r.APPEND))) text += "<BR>" + helpText(*after);
    filled(LineKind::HelpText, text);
    filled(LineKind::HelpFirstExtra, trimmed(r.HELP_ADDRESS));
    filled(LineKind::HelpSecondExtra, trimmed(r.KEY_WORDS));
  }

  CopybookContext& ctx_;
  LineWriter& out_;
  std::string panel_;
  int language_ = 1;
  bool languageShown_ = false;
  bool titled_ = false;
};

}  // namespace

void writeHelpInformation(CopybookContext& ctx) {
  HelpLines(ctx).write();
}

}  // namespace qv::generator
