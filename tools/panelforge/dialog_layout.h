// The layout helper of the panel descriptions: places in dialog units, 4 across per character and
// 8 down per line of text, so that a description needs no font. Rows run down the panel from its
// margin; each row is cut into places left to right, and a bar of equal buttons closes the panel.
//
//   DialogLayout d;                 // 8 du margins
//   Place label = d.text(26);       // 26 characters of text on this row
//   Place field = d.field(30);      // an edit of 30 characters beside it
//   d.nextRow();
//   auto bar = d.buttons(3, 12);    // three buttons of 12 characters on the last row
#pragma once

#include <algorithm>
#include <vector>

#include "tools/panelforge/panel_forge.h"

namespace qv::forge {

class DialogLayout {
 public:
  static constexpr std::int32_t kCharacter = 4;  // du across
  static constexpr std::int32_t kLine = 8;       // du down
  static constexpr std::int32_t kFieldHeight = 12;
  static constexpr std::int32_t kButtonHeight = 14;
  static constexpr std::int32_t kGap = 6;

  explicit DialogLayout(std::int32_t margin = 8) : margin_(margin), x_(margin), y_(margin) {}

  // Static text of so many characters, set down so that it lines up with a field beside it.
  Place text(int characters, int lines = 1) { return take(characters * kCharacter, lines * kLine, 2, lines * kLine); }
  // An edit, check box or combo box showing so many characters; `dropLines` of a list below it.
  Place field(int characters, int dropLines = 0) {
    return take(characters * kCharacter + 8, kFieldHeight + dropLines * kLine, 0, kFieldHeight);
  }
  // A place of its own size on this row.
  Place box(std::int32_t width, std::int32_t height) { return take(width, height, 0, height); }
  // Moves to `column` characters from the margin on this row.
  DialogLayout& column(int characters) {
    x_ = margin_ + characters * kCharacter;
    return *this;
  }
  // Starts the next row below the highest place of this one.
  DialogLayout& nextRow(std::int32_t extra = 0) {
    y_ += rowHeight_ + 2 + extra;
    x_ = margin_;
    rowHeight_ = 0;
    return *this;
  }
  // A row of `count` buttons, each `characters` wide, after a gap.
  std::vector<Place> buttons(int count, int characters) {
    nextRow(kGap);
    std::vector<Place> bar;
    for (int i = 0; i < count; ++i) bar.push_back(take(characters * kCharacter + 12, kButtonHeight, 0, kButtonHeight));
    return bar;
  }
  // The panel's size: the widest and lowest place with the margin around them.
  std::int32_t width() const { return right_ + margin_; }
  std::int32_t height() const { return y_ + rowHeight_ + margin_; }

 private:
  // `rowPart` of the height counts for the row: a combo box's list drops over the rows below.
  Place take(std::int32_t width, std::int32_t height, std::int32_t down, std::int32_t rowPart) {
    const Place p{x_, y_ + down, width, height};
    x_ += width + kGap;
    right_ = std::max(right_, p.x + width);
    rowHeight_ = std::max(rowHeight_, rowPart + down);
    return p;
  }

  std::int32_t margin_;
  std::int32_t x_, y_;
  std::int32_t rowHeight_ = 0;
  std::int32_t right_ = 0;
};

}  // namespace qv::forge
