// Each note is cut to its 60 characters; the file is created by the first one.
#include "converter/panels/conversion_notes.h"

namespace qv::panels {

void ConversionNotes::write(std::string_view text) {
  if (!tried_) {
    tried_ = true;
    out_.open(path_, std::ios::binary | std::ios::trunc);
  }
  if (!out_) return;
  std::string note(text.substr(0, 60));
  note.resize(60, ' ');
  out_ << ' ' << note << " \r\n";
}

void ConversionNotes::close() {
  if (out_.is_open()) out_.close();
}

}  // namespace qv::panels
