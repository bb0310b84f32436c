// The running offsets of the copybook's data lines (CRSUMP1 for panel-1, CRSUMST for its strings,
// CRSUMP2 for panel-2): each counter starts at 1 and hands out an item's offset before adding its
// length. All are reset at the start of every save.
#pragma once

namespace qv::generator {

class RunningOffset {
 public:
  void reset() { value_ = 1; }
  // Counts on from the offset, for the items that redefine an item already counted.
  void startAt(int offset) { value_ = offset; }
  // The offset of an item of `length` bytes: the current value, which then grows by the length.
  int take(int length) {
    const int at = value_;
    value_ += length;
    return at;
  }
  int value() const { return value_; }

 private:
  int value_ = 1;
};

struct SaveCounters {
  RunningOffset panel1;   // CRSUMP1
  RunningOffset strings;  // CRSUMST
  RunningOffset panel2;   // CRSUMP2

  void reset() {
    panel1.reset();
    strings.reset();
    panel2.reset();
  }
};

}  // namespace qv::generator
