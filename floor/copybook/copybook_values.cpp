// The VALUE collector: one state per place a token of the value may stand.
#include "floor/copybook/copybook_values.h"

namespace qv::copybook {
namespace {

bool isQuote(char c) {
  return c == '\'' || c == '"';
}

// The value of each hex digit; -1 for any other byte.
struct DigitValues {
  signed char of[256];
  constexpr DigitValues() : of() {
    for (int c = 0; c < 256; ++c) of[c] = -1;
    for (int d = 0; d < 10; ++d) of['0' + d] = static_cast<signed char>(d);
    for (int d = 0; d < 6; ++d) {
      of['A' + d] = static_cast<signed char>(10 + d);
      of['a' + d] = static_cast<signed char>(10 + d);
    }
  }
};
constexpr DigitValues kDigitValues;

}  // namespace

// A byte that is no hex digit counts as a strange one and as the digit 0.
void HexDigits::add(std::string_view digits, std::string& bytes) {
  bytes.reserve(bytes.size() + digits.size() / 2 + 1);
  for (char c : digits) {
    int v = kDigitValues.of[static_cast<unsigned char>(c)];
    if (v < 0) {
      ++strange_;
      v = 0;
    }
    if (half_ < 0) {
      half_ = v;
    } else {
      bytes.push_back(static_cast<char>(half_ * 16 + v));
      half_ = -1;
    }
  }
}

// Every member back to its start; the texts keep their room for the next item's value.
void ItemValue::reset() {
  state_ = State::Idle;
  kind_ = Kind::None;
  hexPiece_ = false;
  bytes_.clear();
  word_.clear();
  hex_ = HexDigits();
  cut_ = false;
}

void ItemValue::expectWord() {
  reset();
  state_ = State::WantWord;
}

void ItemValue::expectValue() {
  reset();
  state_ = State::WantValue;
}

void ItemValue::finish() {
  if (state_ == State::Open && hexPiece_) hex_.end();
  if (state_ != State::Idle) state_ = State::Done;
}

std::size_t ItemValue::take(const CopybookLine& line, const std::vector<Token>& tokens, std::size_t i) {
  while (i < tokens.size() && collecting()) {
    const std::string& t = tokens[i].text;
    switch (state_) {
      case State::WantWord:
        if (!isWord(t, "VALUE")) {
          state_ = State::Done;
          return i;
        }
        state_ = t.back() == '.' ? State::Done : State::WantValue;
        ++i;
        break;
      case State::WantValue:
        if (isQuote(t[0])) {
          hexPiece_ = false;
          i += piece(tokens[i], 0);
        } else if (t.size() >= 2 && t[0] == 'X' && isQuote(t[1])) {
          hexPiece_ = true;
          i += piece(tokens[i], 1);
        } else {
          kind_ = figurativeOf(t) != Figurative::None ? Kind::Figurative : Kind::Number;
          word_ = std::string(withoutPeriod(t));
          state_ = State::Done;
          ++i;
        }
        break;
      case State::AfterPiece:
        if (t != "&") {
          state_ = State::Done;
          return i;
        }
        state_ = State::WantValue;
        ++i;
        break;
      case State::Open:
        // A literal left open goes on only on a continuation line that reopens it.
        if (i != 0 || !line.continuation || !isQuote(t[0])) {
          finish();
          return i;
        }
        i += piece(tokens[i], 0);
        break;
      default:
        return i;
    }
  }
  return i;
}

std::size_t ItemValue::piece(const Token& token, std::size_t quoteAt) {
  const std::string& t = token.text;
  const char quote = t[quoteAt];
  std::string& text = piece_;
  text.clear();
  std::size_t at = quoteAt + 1;
  bool closed = false;
  // The text up to each quote goes over whole; a doubled quote stands for one.
  while (at < t.size()) {
    const std::size_t q = t.find(quote, at);
    if (q == std::string::npos) {
      text.append(t, at, std::string::npos);
      at = t.size();
      break;
    }
    text.append(t, at, q - at);
    if (q + 1 < t.size() && t[q + 1] == quote) {
      text.push_back(quote);
      at = q + 2;
    } else {
      closed = true;
      at = q + 1;
      break;
    }
  }
  if (hexPiece_) {
    decoded_.clear();
    hex_.add(text, decoded_);
    append(decoded_);
    if (kind_ == Kind::None) kind_ = Kind::Hex;
  } else {
    append(text);
    kind_ = Kind::Text;
  }
  if (!closed) {
    state_ = State::Open;
    return 1;
  }
  if (hexPiece_) hex_.end();
  state_ = t.find('.', at) != std::string::npos ? State::Done : State::AfterPiece;
  return 1;
}

void ItemValue::append(std::string_view text) {
  const std::size_t room = kLongestValue - bytes_.size();
  if (text.size() > room) {
    cut_ = true;
    text = text.substr(0, room);
  }
  bytes_.append(text);
}

}  // namespace qv::copybook
