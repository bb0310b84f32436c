// The data description entries of a copybook, read word by word over the reader's lines and
// tokens; VALUE clauses go through the reader's value collector, so literals continued with "-"
// or joined with "&" read as the reader and the generator see them. The first error ends the read.
#include <algorithm>
#include <cctype>

#include "floor/copybook/copybook_lines.h"
#include "floor/copybook/copybook_tokens.h"
#include "tools/qvcopyc/copybook_items.h"
#include "tools/qvcopyc/image_check.h"

namespace qv::copyc {
namespace {

using copybook::isWord;
using copybook::withoutPeriod;

// What the next word of an entry may be.
enum class Want { Level, NameOrClause, Clause, RedefinesName, Picture, UsageWord, OccursCount, IndexNames };

// Whether a literal token closes its literal: a quote that is not one of a doubled pair.
bool closesLiteral(std::string_view t) {
  // The search starts at the first quote, so a prefix is stepped over, as the X in X'41'. For
  // 'IT''S' the pair at 3 and 4 is skipped as one, and the quote at 6 closes the literal. In 'AB''
  // the pair uses up the end of the text, so the literal is still open.
  std::size_t at = t.find_first_of("'\"");
  if (at == std::string_view::npos) return true;
  const char quote = t[at++];
  while (at < t.size()) {
    if (t[at] != quote) {
      ++at;
    } else if (at + 1 < t.size() && t[at + 1] == quote) {
      at += 2;
    } else {
      return true;
    }
  }
  return false;
}

// A state machine: want_ says what the next word may be, and word() handles one token by it and
// returns the index of the next token to read. Entries may run over several lines, so everything
// that must outlast a line is kept in members.
class ItemReader {
 public:
  explicit ItemReader(CompiledCopybook& c) : c_(c) {}

  // Reads only while c holds no errors, so a CompiledCopybook that arrives with one has nothing
  // added to it.
  void read(std::string_view text) {
    copybook::LineReader lines(text);
    copybook::CopybookLine line;
    while (!failed() && lines.next(line)) {
      if (line.comment()) continue;
      dataLine(line);
    }
    if (failed()) return;
    // A value still being collected when the text ends is stored first so that its own errors are
    // reported. Storing does not end the entry, so a good value still leads to the missing-period
    // error below.
    if (value_.collecting()) {
      if (valueOpen_) return fail(valueLine_, "the literal is not closed");
      storeValue();
    }
    if (want_ != Want::Level) fail(entryLine_, "the last entry does not end with a period");
    if (c_.items.empty()) fail(1, "the copybook holds no data item");
  }

 private:
  bool failed() const { return !c_.errors.empty(); }
  // Only the first error is kept; once one is recorded, later calls do nothing.
  void fail(int line, std::string message) {
    if (!failed()) c_.errors.push_back({line, std::move(message)});
  }

  void dataLine(const copybook::CopybookLine& line) {
    copybook::tokensOf(line, tokens_);
    std::size_t i = 0;
    if (value_.collecting()) {
      // An open literal may only go on in a continuation line. Comment lines never get here, so
      // one between the two pieces does no harm.
      if (valueOpen_ && !line.continuation) return fail(valueLine_, "the literal is not closed");
      // What the collector leaves of this line is then read as ordinary words.
      i = takeValue(line, 0);
    }
    while (!failed() && i < tokens_.size()) i = word(line, i);
  }

  // Gives tokens[i..] to the value collector; stores the value once it is complete.
  std::size_t takeValue(const copybook::CopybookLine& line, std::size_t i) {
    // j is the first token the collector did not take; if it took none, j equals i and the line
    // and open state stay as they were.
    const std::size_t j = value_.take(line, tokens_, i);
    bool period = false;
    if (j > i) {
      const copybook::Token& last = tokens_[j - 1];
      valueOpen_ = last.literal && !closesLiteral(last.text);
      valueLine_ = line.number;
      // A period inside a literal that is still open belongs to its text and must not end the
      // entry.
      period = !valueOpen_ && last.text.back() == '.';
    }
    if (value_.collecting()) return j;
    storeValue();
    if (period) endEntry();
    return j;
  }

  // Moves the collected value into the current condition, or into the newest item if no condition
  // is being read. The collector is checked before anything is stored and reset afterwards, ready
  // for the next value.
  void storeValue() {
    value_.finish();
    if (!value_.complete()) return fail(valueLine_, "VALUE is not followed by a value");
    if (value_.strangeDigits() > 0) return fail(valueLine_, "a hexadecimal literal holds a character that is no hexadecimal digit");
    if (value_.cut()) return fail(valueLine_, "the value is too long");
    LiteralValue v{value_.kind(), value_.bytes(), std::string(value_.word())};
    value_.reset();
    if (condition_ != nullptr) {
      if (rangeEnd_) {
        condition_->values.back().last = std::move(v);
      } else {
        // An empty second half marks a single value; the THRU check in conditionClause relies on
        // it to tell whether a range already has its end.
        condition_->values.push_back({std::move(v), {}});
      }
      rangeEnd_ = false;
      return;
    }
    DataItem& item = c_.items.back();
    if (item.hasValue) return fail(valueLine_, "the item has two VALUE clauses");
    item.hasValue = true;
    item.value = std::move(v);
  }

  void startValue(const copybook::CopybookLine& line) {
    value_.expectValue();
    valueOpen_ = false;
    valueLine_ = line.number;
  }

  std::size_t word(const copybook::CopybookLine& line, std::size_t i) {
    const copybook::Token& token = tokens_[i];
    const bool period = !token.literal && token.text.back() == '.';
    const std::string_view w = withoutPeriod(token.text);
    // Literals pass only where a clause may stand, since the values of a level-88 entry arrive
    // there as plain tokens.
    if (token.literal && want_ != Want::Clause) {
      fail(line.number, "a literal stands where no value may");
      return i + 1;
    }
    switch (want_) {
      case Want::Level:
        startEntry(line, w);
        break;
      case Want::NameOrClause:
        // The name is optional. Setting the state first serves both cases: a name is followed by
        // clauses, and in "05 PIC X." the word PIC is itself the first clause and falls through.
        want_ = Want::Clause;
        if (!isClauseWord(w)) {
          name(line, w);
          break;
        }
        [[fallthrough]];
      case Want::Clause:
        // clause() deals with the period itself and may use up more than one token, so its index
        // is returned as it is.
        return clause(line, i, period);
      case Want::RedefinesName:
        c_.items.back().redefines = std::string(w);
        want_ = Want::Clause;
        break;
      case Want::Picture:
        // The state stays on Picture, so in PIC IS X(4) the word after IS is taken as the picture.
        if (isWord(w, "IS")) break;
        c_.items.back().picture = std::string(w);
        want_ = Want::Clause;
        break;
      case Want::UsageWord:
        if (isWord(w, "IS")) break;
        want_ = Want::Clause;
        // The word after USAGE is read as a clause of its own, so USAGE COMP-5 and a bare COMP-5
        // give the same result.
        return clause(line, i, period);
      case Want::OccursCount:
        occursCount(line, w);
        break;
      case Want::IndexNames:
        if (isWord(w, "BY")) break;
        if (isClauseWord(w)) {
          want_ = Want::Clause;
          return clause(line, i, period);
        }
        c_.items.back().indexes.emplace_back(w);
        break;
    }
    if (period && !failed()) endEntry();
    return i + 1;
  }

  // Wider than what clause() accepts: words such as COMP or SYNC are listed so that they are
  // refused there as clauses and not taken for names of items or indexes.
  static bool isClauseWord(std::string_view w) {
    for (const char* k : {"REDEFINES", "PIC", "PICTURE", "USAGE", "COMP-5", "COMPUTATIONAL-5", "DISPLAY", "OCCURS",
                          "VALUE", "VALUES", "IS", "GLOBAL", "EXTERNAL", "TIMES", "INDEXED", "COMP", "COMPUTATIONAL",
                          "BINARY", "THRU", "THROUGH", "SYNC", "SYNCHRONIZED", "JUST", "JUSTIFIED", "SIGN"})
      if (isWord(w, k)) return true;
    return false;
  }

  void startEntry(const copybook::CopybookLine& line, std::string_view w) {
    entryLine_ = line.number;
    const auto level = copybook::levelOf(w);
    if (!level) return fail(line.number, "a level number was expected, not \"" + std::string(w) + "\"");
    want_ = Want::NameOrClause;
    // Cleared before any item is added, because growing c_.items may move the item that holds the
    // condition.
    condition_ = nullptr;
    if (*level == 88) {
      if (c_.items.empty()) return fail(line.number, "a level-88 condition stands before any data item");
      // A condition belongs to the item read last, whatever its level, and leaves open_ unchanged.
      condition_ = &c_.items.back().conditions.emplace_back();
      condition_->line = line.number;
      return;
    }
    // Levels such as 66 and 77 are refused here. The loop below then closes each open item that
    // cannot hold the new one: after 01, 05, 10, a new 05 closes 10 and 05 and goes under 01.
    if (*level < 1 || *level > 49) return fail(line.number, "level " + std::to_string(*level) + " is not one the compiler lays out");
    while (!open_.empty() && c_.items[static_cast<std::size_t>(open_.back())].level >= *level) open_.pop_back();
    if (*level != 1 && open_.empty()) return fail(line.number, "the item stands under no level-01 item");
    DataItem item;
    item.level = *level;
    item.line = line.number;
    const int index = static_cast<int>(c_.items.size());
    if (!open_.empty()) {
      DataItem& parent = c_.items[static_cast<std::size_t>(open_.back())];
      if (!parent.picture.empty()) return fail(line.number, "the item above has a PICTURE and can hold no items");
      // Comparing with the first child is enough, as each later one had to match it too. 01, 10,
      // 05 fails: 05 closes 10, lands under 01 and differs from its first child.
      if (!parent.children.empty() && c_.items[static_cast<std::size_t>(parent.children.front())].level != *level)
        return fail(line.number, "the level number does not match that of the items beside it");
      item.parent = open_.back();
      parent.children.push_back(index);
    }
    c_.items.push_back(std::move(item));
    // Parents, children and open items are indexes into c_.items, which stay valid as the vector
    // grows.
    open_.push_back(index);
  }

  void name(const copybook::CopybookLine& line, std::string_view w) {
    const bool legal = !w.empty() && std::all_of(w.begin(), w.end(), [](char ch) {
      return std::isalnum(static_cast<unsigned char>(ch)) || ch == '-';
    });
    // An empty word is already not legal, so front() and back() are only asked of a word with
    // characters.
    if (!legal || w.front() == '-' || w.back() == '-') {
      std::string message(1, '"');  // appended, not "..." + string: GCC 12 warns falsely on that
      message.append(w).append("\" is no data name");
      return fail(line.number, message);
    }
    if (w.size() > 31) return fail(line.number, "the name " + std::string(w) + " is longer than 31 characters");
    // FILLER is stored as an empty name, the same as an entry that gives no name.
    const std::string n = isWord(w, "FILLER") ? std::string() : std::string(w);
    if (condition_ != nullptr) {
      if (n.empty()) return fail(line.number, "a condition needs a name");
      condition_->name = n;
    } else {
      c_.items.back().name = n;
    }
  }

  void occursCount(const copybook::CopybookLine& line, std::string_view w) {
    // Five digits at most keep the count within 99999, which fits the 32-bit field; signs and
    // points are refused too.
    const bool digits = !w.empty() && w.size() <= 5 && std::all_of(w.begin(), w.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    const auto n = copybook::numberOf(w);
    if (!digits || !n || *n < 1) return fail(line.number, "OCCURS needs a count, not \"" + std::string(w) + "\"");
    c_.items.back().occurs = static_cast<std::uint32_t>(*n);
    // Set apart from the count, so that OCCURS 1 is still a table.
    c_.items.back().table = true;
    want_ = Want::Clause;
  }

  std::size_t clause(const copybook::CopybookLine& line, std::size_t i, bool period) {
    const std::string_view w = withoutPeriod(tokens_[i].text);
    if (condition_ != nullptr) return conditionClause(line, i, period);
    DataItem& item = c_.items.back();
    if (isWord(w, "VALUE")) {
      startValue(line);
      // The collector takes over after the word VALUE, and takeValue ends the entry if the value
      // closes with a period.
      return takeValue(line, i + 1);
    }
    if (isWord(w, "REDEFINES")) {
      want_ = Want::RedefinesName;
    } else if (isWord(w, "PIC") || isWord(w, "PICTURE")) {
      want_ = Want::Picture;
    } else if (isWord(w, "USAGE")) {
      want_ = Want::UsageWord;
    } else if (isWord(w, "COMP-5") || isWord(w, "COMPUTATIONAL-5")) {
      item.usage = Usage::Binary;
    } else if (isWord(w, "DISPLAY")) {
      item.usage = Usage::Display;
    } else if (isWord(w, "OCCURS")) {
      want_ = Want::OccursCount;
    } else if (isWord(w, "INDEXED")) {
      want_ = Want::IndexNames;
    } else if (isWord(w, "TIMES") || isWord(w, "IS") || isWord(w, "GLOBAL") || isWord(w, "EXTERNAL")) {
      // IS GLOBAL and IS EXTERNAL say who sees the area, not what it holds.
    } else if (copybook::levelOf(w)) {
      // A number here is most likely the level of the next entry, so the error points at the entry
      // that was left open.
      fail(entryLine_, "the entry does not end with a period");
    } else {
      fail(line.number, "\"" + std::string(w) + "\" is not a clause the compiler lays out");
    }
    if (period && !failed()) endEntry();
    return i + 1;
  }

  std::size_t conditionClause(const copybook::CopybookLine& line, std::size_t i, bool period) {
    const std::string_view w = withoutPeriod(tokens_[i].text);
    if (condition_->name.empty()) {
      fail(line.number, "a condition needs a name");
      return i + 1;
    }
    // These words only lead up to the values and are skipped, but a period on one of them leaves
    // the condition without a value.
    if (isWord(w, "VALUE") || isWord(w, "VALUES") || isWord(w, "IS") || isWord(w, "ARE")) {
      if (period) fail(line.number, "the condition has no value");
      return i + 1;
    }
    if (isWord(w, "THRU") || isWord(w, "THROUGH")) {
      if (condition_->values.empty() || condition_->values.back().last.kind != copybook::ItemValue::Kind::None)
        fail(line.number, "THRU stands after no value");
      rangeEnd_ = true;
      startValue(line);
      return takeValue(line, i + 1);
    }
    rangeEnd_ = false;
    startValue(line);
    // The token itself starts the value, so collecting begins at i and not after it. VALUES 1 3
    // comes through here twice and stores two values.
    return takeValue(line, i);
  }

  void endEntry() {
    if (condition_ != nullptr && condition_->values.empty())
      return fail(entryLine_, "the condition " + condition_->name + " has no value");
    // A period right after PIC, REDEFINES or OCCURS leaves want_ waiting for the word that clause
    // needs.
    if (want_ == Want::RedefinesName || want_ == Want::Picture || want_ == Want::OccursCount)
      return fail(entryLine_, "the entry ends before its clause is complete");
    want_ = Want::Level;
    condition_ = nullptr;
  }

  CompiledCopybook& c_;
  std::vector<copybook::Token> tokens_;
  copybook::ItemValue value_;
  bool valueOpen_ = false;  // the value's last piece so far is a literal still open
  // Line of the value's latest piece, used for errors found only once the value is complete.
  int valueLine_ = 0;
  // Line of the entry's level number, used for errors that show only at its end.
  int entryLine_ = 0;
  Want want_ = Want::Level;
  // Points into the newest item; null while a data item's entry is read, which is how storeValue
  // and clause() tell the two kinds apart.
  Condition* condition_ = nullptr;
  // The next value stored closes a range instead of starting a new entry in the list.
  bool rangeEnd_ = false;
  std::vector<int> open_;  // the items that may still take subordinates, outermost first
};

}  // namespace

bool readItems(std::string_view text, CompiledCopybook& c) {
  ItemReader(c).read(text);
  return c.errors.empty();
}

bool compileCopybook(std::string_view text, CompiledCopybook& c) {
  // The order matters: each step runs only if the one before it succeeded, so layout never sees a
  // half-read list of items.
  return readItems(text, c) && layOutItems(c) && checkPanelImage(c);
}

}  // namespace qv::copyc
