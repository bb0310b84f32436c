// The strings part of panel-1: each language's strings as one group, written as unnamed pieces
// of at most 160 characters or, with DetailedStrings, one item per string named after what it
// labels. Control characters never go into a literal: each run of them is an item of its own with
// a hexadecimal value, so every byte lies where the string pointers of the image say it does.
#include <algorithm>
#include <string>
#include <vector>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/generator/copybook_parts.h"
#include "editor/generator/literal_text.h"
#include "editor/model/string_layout.h"

namespace qv::generator {
namespace {

using namespace qv::model;

constexpr std::size_t kPieceLimit = 160;
constexpr std::size_t kControlRunLimit = 8;

bool control(char c) {
  return static_cast<unsigned char>(c) < 0x20;
}

// The text cut into runs of control characters (at most 8 each) and runs of other characters,
// these at most `limit` long.
std::vector<std::string_view> pieces(std::string_view text, std::size_t limit) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const bool run = control(text[0]);
    std::size_t n = 1;
    const std::size_t most = run ? kControlRunLimit : limit;
    while (n < text.size() && n < most && control(text[n]) == run) ++n;
    out.push_back(text.substr(0, n));
    text.remove_prefix(n);
  }
  return out;
}

class Strings {
 public:
  explicit Strings(CopybookContext& ctx)
      : ctx_(ctx),
        out_(ctx.out),
        f_(ctx.out.f()),
        p_(ctx.settings.prefix),
        r_(ctx.records),
        layout_(recount(ctx.records.header)) {}

  void write() {
    explanation();
    const int languages = ctx_.panel.header.P2_LANGUAGE_COUNT;
    const int perLanguage = layout_.perLanguage;
    for (int l = 1; l <= languages; ++l) {
      const int first = (l - 1) * perLanguage;
      const int last = std::min<int>(l * perLanguage, static_cast<int>(ctx_.panel.strings.size()));
      std::string all;
      for (int c = first; c < last; ++c) all += text(c);
      // A language without text gets no group: a group of no items would not compile.
      if (all.empty()) continue;
      levelName(out_, f_ + 8, "10", word(ctx_, p_ + "STRINGS-" + languageName(l)) + ".");
      out_.write();
      if (!ctx_.settings.detailedStrings) {
        for (std::string_view piece : pieces(all, kPieceLimit)) item("20", f_ + 12, "FILLER-STRING", piece);
        continue;
      }
      for (int c = first; c < last; ++c) {
        const std::string t = text(c);
        if (t.empty()) continue;
        std::string name = itemName(c - first + 1);
        for (std::string_view piece : pieces(t, t.size())) {
          item("15", f_ + 10, name, piece);
          name = "FILLER";
        }
      }
    }
  }

 private:
  std::string text(int cell) const {
    const StringPlace& s = ctx_.panel.strings[static_cast<std::size_t>(cell)];
    if (s.length <= 0) return {};
    const StringCell& stored = r_.strings.CELLS[cell];
    return std::string(r_.pool.TEXT + stored.OFFSET - 1, static_cast<std::size_t>(s.length));
  }

  std::string languageName(int l) const {
    const std::string_view name = trimmed(r_.header.LANGUAGE_NAMES[l - 1]);
    return name.empty() ? "LANGUAGE-" + number(l) : std::string(name);
  }

  void explanation() {
    out_.comment();
    out_.write();
    commentLines(ctx_, {kBoxLine, ": Text Strings:", ":  These strings are multi-lingual",
                        ":  text for the various parts of your", ":  panel.  Values may be changed at",
                        ":  run time. Layout and size may not.", ":", ":  References to these fields must",
                        ":  be qualified if more than one", ":  language is supported.  Example:"});
    out_.comment("MOVE 'Oui' TO H--YESNO OF", 40);
    out_.write();
    out_.comment("PANEL-FRENCH.", 54);
    out_.write();
    commentLines(ctx_, {kBoxLine});
    if (!out_.runningOffsets()) return;
    out_.blankLinesBefore(1);
    out_.offset(ctx_.counters.panel1.value());
    out_.at(f_ + 1, "* <<<- Note strings start here.  The following");
    out_.write();
    out_.at(f_ + 1, "*      offsets are relative to this number minus 1");
    out_.write();
  }

  // The name of the string in place `position` of a language, after what it labels.
  std::string itemName(int position) const {
    char cls = kClassTitle;
    int n = 1;
    for (char k = kClassTitle; k <= kClassStatusBar; ++k) {
      const int count = layout_.count(k);
      if (count > 0 && position >= layout_.position(k, 1) && position < layout_.position(k, 1) + count) {
        cls = k;
        n = position - layout_.position(k, 1) + 1;
      }
    }
    std::string name;
    switch (cls) {
      case kClassTitle:
        return "N--PANEL-TITLE";
      case kClassMenuText:
        name = "M--" + elementName(n, "MENU-" + zeroPadded(n, 4));
        break;
      case kClassLabel:
        name = "C--" + dataName(n, "CTL-" + zeroPadded(n, 4));
        break;
      case kClassFieldHelp:
        name = "H--" + fieldName(n);
        break;
      case kClassPageTitle:
        return "P--PAGE-" + zeroPadded(n, 2);
      case kClassExtra:
        return "E--EXTRA-STRING-" + zeroPadded(n, 3);
      case kClassTooltip:
        name = "T--" + elementName(n, "TOOLTIP-" + zeroPadded(n, 4));
        break;
      default:
        return "B--STATUS-CELL-" + zeroPadded(n, 2);
    }
    CRUPCASE(name);
    return name;
  }

  std::string elementName(int e, std::string otherwise) const {
    if (e > r_.menuCount()) return otherwise;
    const model::MenuElement& m = element(r_.menus, e);
    const std::string_view name = trimmed(m.ME_88_NAME);
    return m.P2_ME_ID > 0 && !name.empty() ? std::string(name) : otherwise;
  }
  std::string dataName(int n, std::string otherwise) const {
    if (n > r_.controlCount()) return otherwise;
    const std::string name = generator::dataName(control(r_.controls, n));
    return name == "FILLER" ? otherwise : name;
  }
  std::string fieldName(int field) const {
    for (int n : ctx_.panel.fields)
      if (control(r_.controls, n).P2_C_ATTRIB_NUMB == field)
        return dataName(n, "FIELD-" + zeroPadded(field, 4));
    return "FIELD-" + zeroPadded(field, 4);
  }

  // [offset] the item's head, then its value on lines of their own.
  void item(std::string_view level, int column, const std::string& name, std::string_view piece) {
    const int length = static_cast<int>(piece.size());
    itemOffset(ctx_, ctx_.counters.strings, length);
    ctx_.counters.panel1.take(length);
    levelName(out_, column, level, name == "FILLER" ? name : word(ctx_, name));
    atOrAfter(out_, 54, "PIC X(");
    out_.at(60, number(length));
    out_.next(") VALUE");
    out_.write();
    if (control(piece[0])) {
      out_.at(f_ + 9, "X'" + CRHEXIFY(piece) + "'.");
      out_.write();
    } else {
      writeLiteralLines(out_, piece, ctx_.settings.style,
                        LiteralLines{f_ + 9, static_cast<int>(kPieceLimit), "."});
    }
  }

  CopybookContext& ctx_;
  LineWriter& out_;
  int f_;
  std::string p_;
  SaveRecords& r_;
  StringLayout layout_;
};

}  // namespace

void writePanel1Strings(CopybookContext& ctx) {
  Strings(ctx).write();
}

}  // namespace qv::generator
