// What the source conversion tells the user while it runs, and where it learns of Abort: the
// progress panel QVEXPNL2 for the step, nothing at all for a benchmark.
#pragma once

#include <string_view>

namespace qv::sources {

class ConversionProgress {
 public:
  virtual ~ConversionProgress() = default;
  // The program in hand and the share of the sources begun; false when the user asked to stop.
  virtual bool file(std::string_view program, int filesPercent) = 0;
  // The status-bar line of the lines read and the share of the program's lines; false likewise.
  virtual bool lines(std::string_view message, int linesPercent) = 0;
  virtual void close() = 0;
};

// A progress that shows nothing and never stops.
class SilentProgress : public ConversionProgress {
 public:
  bool file(std::string_view, int) override { return true; }
  bool lines(std::string_view, int) override { return true; }
  void close() override {}
};

}  // namespace qv::sources
