// Panel copybooks for the reader's tests, in the layout the generator writes them: lines placed
// by the generator's own line writer, the image written by its own hexadecimal items. A whole
// copybook comes from a model (its image from a test build), or is put together line by line.
//
//   std::string text = composeCopybook(model, {.packer = 23});
//   CopybookComposer c;  c.header("PCUST", "PopUp-Window", 1);  c.areaLevel("PCUST-1");  ...
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/generator/line_writer.h"
#include "editor/model/panel_model.h"
#include "floor/copybook/source_format.h"

namespace qv::test {

struct CopybookOptions {
  copybook::SourceFormat format = copybook::SourceFormat::Sequenced;
  copybook::Continuation style = copybook::Continuation::Concatenation;
  std::int16_t loader = 30, editor = 30, packer = 30;
  bool packed = true;
  std::vector<std::string> options;  // "NoPack", "DetailedStrings", "NoAttribLabels"
  std::string areaExtra;             // after the 01 lines, e.g. "IS GLOBAL"
  // A change to the unpacked image before it is written (and packed).
  std::function<void(std::vector<std::uint8_t>&)> changeImage;
};

class CopybookComposer {
 public:
  explicit CopybookComposer(const CopybookOptions& options = {});

  int f() const { return out_.f(); }
  // The warning box's first line and the header lines of the panel.
  void header(std::string_view name, std::string_view typeName, int version);
  // "*" in the indicator column, the two characters of the kind and the text after a blank.
  void comment(std::string_view kind, std::string_view text);
  // A line as it stands, columns from 1.
  void raw(std::string_view line);
  void areaLevel(std::string_view name);
  // An item: its level at the level's column, the name and the rest one blank apart.
  void item(int level, std::string_view name, std::string_view rest = {});
  // "PIC X(n) VALUE" and the text as literals on the lines after it, in the options' style.
  void literalItem(int level, std::string_view name, std::string_view text);
  // "PIC X(n) VALUE" and the bytes as hexadecimal literals, 27 to a line.
  void hexItem(int level, std::string_view name, std::span<const std::uint8_t> bytes);
  // The panel-2 area's items of the bytes, as the generator writes them.
  void image(std::span<const std::uint8_t> bytes);

  std::string text() const { return out_.text(); }

 private:
  CopybookOptions options_;
  generator::LineWriter out_;
};

// The copybook of a model: its header, the items of panel-1 the reader takes (event names,
// position and size, named colours, the strings of every language, the time-out), the image of a
// test build (packed or plain), the list data of panel-3 and the fields of panel-4. The image
// written goes to `image` when given.
std::string composeCopybook(model::PanelModel& m, const CopybookOptions& options = {},
                            std::vector<std::uint8_t>* image = nullptr);

// The text with the first line that holds `part` replaced by `lines` (CR LF between them), or
// removed when `lines` is empty.
std::string replaceLine(const std::string& text, std::string_view part, std::string_view lines);

// A string the model holds in one cell, as the panel's strings part has it.
std::string cellText(const model::PanelModel& m, int cell);

}  // namespace qv::test
