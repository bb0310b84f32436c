// QVEXPNL2 while the sources are converted: the program in hand, the two shares, the lines read on
// its status bar and Abort. Each run places it at its designed position plus 60 pixels, and
// closes it when the run ends.
#pragma once

#include <chrono>

#include "converter/sources/conversion_progress.h"
#include "floor/compiled_panel.h"

namespace qv::sources {

class ProgressPanel : public ConversionProgress {
 public:
  ProgressPanel();
  bool file(std::string_view program, int filesPercent) override;
  bool lines(std::string_view message, int linesPercent) override;
  void close() override;

 private:
  bool display(bool always);

  CompiledPanel panel_;
  bool shown_ = false;
  bool stop_ = false;
  bool linesShown_ = false;
  std::chrono::steady_clock::time_point lastShown_;
};

}  // namespace qv::sources
