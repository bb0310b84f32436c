// The items of the panel-2 area's named form: each header field and table entry of the image as
// an item with its PICTURE and the VALUE read from the image's own bytes, so that the area holds
// exactly the image. A number that its PICTURE cannot hold becomes the same bytes in hexadecimal.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "editor/generator/copybook_parts.h"

namespace qv::generator {

// How a number's VALUE reads: digits; a sign position and digits; digits after "-".
enum class ValueForm { Unsigned, Signed, FixedNegative };

class NamedItems {
 public:
  explicit NamedItems(CopybookContext& ctx);

  // "level  P text." — a group, or "level  text." with `prefixed` false.
  void group(std::string_view level, std::string_view text, bool prefixed = true);
  // A binary number of `bytes` bytes at the image offset, with the PICTURE (such as
  // "PIC S9(4) COMP-5") after the text padded to `width`.
  void number(std::string_view level, std::string_view text, std::size_t width, std::string_view picture,
              std::int64_t offset, int bytes, ValueForm form = ValueForm::Unsigned, bool prefixed = true);
  // Bytes of the image as a hexadecimal VALUE, `continuation` where the value wraps.
  void hex(std::string_view level, std::string_view text, std::size_t width, std::string_view picture,
           std::int64_t offset, int bytes, int continuation = 47);
  // An item with a VALUE text of its own, `bytes` bytes of the area.
  void valued(std::string_view level, std::string_view text, std::size_t width, std::string_view picture,
              std::string_view value, int bytes, int continuation = 47);
  // A comment line "*" at F+1 and the text at the column.
  void comment(std::string_view text, int column = kCommentColumn);

  std::span<const std::uint8_t> bytes(std::int64_t offset, int n) const;
  std::int64_t read(std::int64_t offset, int bytes, bool signedValue) const;
  CopybookContext& ctx() { return ctx_; }
  LineWriter& out() { return out_; }
  int f() const { return f_; }

 private:
  int levelColumn(std::string_view level) const;
  void head(std::string_view level, std::string_view text, std::size_t width, bool prefixed, int bytes);

  CopybookContext& ctx_;
  LineWriter& out_;
  int f_;
};

}  // namespace qv::generator
