// The header lines of a panel copybook as the generator writes them: "*:-" lines with labels and
// their values, the "*:>" line with the description, and the first "01" that ends the header.
#include "editor/tools/panel_index/copybook_header.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/fixed_text.h"
#include "floor/copybook/source_format.h"

namespace qv::index {
namespace {

constexpr std::size_t kLineLimit = copybook::kLineWidth;
constexpr int kHeaderLines = 24;
constexpr std::size_t kFileNameWidth = 13;
constexpr std::size_t kPanelNameWidth = 8;
constexpr std::size_t kExtensionWidth = 10;

// The marks the generator writes ("*:- ", "*:> "); a line holding one without its blank counts.
const std::string kTitleMark = copybook::commentMarkOf(copybook::LineKind::Description);
const std::string kValueLine = copybook::commentMarkOf(copybook::LineKind::Header).substr(0, 3);
const std::string kTitleLine = kTitleMark.substr(0, 3);

// A text file read as lines of up to 132 characters; the rest of a longer line is passed over.
class LineInput {
 public:
  explicit LineInput(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {
    if (file_ != nullptr) std::setvbuf(file_, nullptr, _IOFBF, 4096);
  }
  ~LineInput() {
    if (file_ != nullptr) std::fclose(file_);
  }
  LineInput(const LineInput&) = delete;
  LineInput& operator=(const LineInput&) = delete;

  bool isOpen() const { return file_ != nullptr; }

  bool next(std::string_view& line) {
    if (std::fgets(buffer_, sizeof buffer_, file_) == nullptr) return false;
    std::size_t n = std::strlen(buffer_);
    const bool ended = n > 0 && buffer_[n - 1] == '\n';
    if (!ended && n == sizeof buffer_ - 1) {
      for (int c = std::getc(file_); c != EOF && c != '\n'; c = std::getc(file_)) {
      }
    }
    while (n > 0 && (buffer_[n - 1] == '\n' || buffer_[n - 1] == '\r')) --n;
    line = std::string_view(buffer_, std::min(n, kLineLimit));
    return true;
  }

 private:
  std::FILE* file_;
  char buffer_[kLineLimit + 3];  // the line, its CR LF and the NUL
};

bool holds(std::string_view line, std::string_view mark) {
  return line.find(mark) != std::string_view::npos;
}

// The text after the label up to the end of the line; empty when the label does not occur.
bool after(std::string_view line, std::string_view label, std::string_view& value) {
  const std::size_t at = line.find(label);
  if (at == std::string_view::npos) return false;
  value = line.substr(at + label.size());
  return true;
}

// The first word of the ten characters after the label, right-aligned with leading zeros; a
// longer word keeps its last digits.
template <std::size_t N>
void takeNumber(std::string_view line, std::string_view label, char (&field)[N]) {
  std::string_view value;
  if (!after(line, label, value)) return;
  value = value.substr(0, 10);
  const std::size_t from = value.find_first_not_of(' ');
  const std::string_view word = from == std::string_view::npos ? std::string_view() : firstWord(value.substr(from));
  const std::string_view kept = word.size() > N ? word.substr(word.size() - N) : word;
  std::memset(field, '0', N);
  std::memcpy(field + N - kept.size(), kept.data(), kept.size());
}

template <std::size_t N>
void takeText(std::string_view line, std::string_view label, char (&field)[N]) {
  std::string_view value;
  if (after(line, label, value)) setText(field, value);
}

void takeValues(std::string_view line, IndexWorkRecord& r) {
  std::string_view name;
  if (after(line, "Panel Name: ", name)) {
    const std::size_t generated = name.find("    Generated: ");
    setText(r.PANEL_NAME, name.substr(0, generated));
  }
  takeText(line, "    Generated: ", r.UPDATED);
  takeText(line, "Edited by.: ", r.USER_NAME);
  takeText(line, "Machine..: ", r.WORKSTATION);
  takeText(line, "PanelType: ", r.PANEL_TYPE);
  takeNumber(line, "Memory...: ", r.MEMORY);
  takeNumber(line, "Fields...: ", r.FIELDS);
}

// A line that begins with a blank and whose first word is "01": the first data item.
bool endsHeader(std::string_view line) {
  if (line.empty() || line[0] != ' ') return false;
  const std::size_t from = line.find_first_not_of(' ');
  return from != std::string_view::npos && firstWord(line.substr(from)) == "01";
}

// Reads the file's lines as far as they decide; `values` receives the header's values when given.
bool readLines(const std::string& path, IndexWorkRecord* values) {
  LineInput in(path);
  if (!in.isOpen()) return false;
  bool panel = false, valueLines = false;
  std::string_view line;
  for (int count = 1; in.next(line); ++count) {
    const bool value = holds(line, kValueLine), title = holds(line, kTitleLine);
    if (count >= kHeaderLines && !panel && !value && !title) return false;
    if (!value && !title) {
      if (valueLines && endsHeader(line)) break;
      continue;
    }
    panel = true;
    if (values == nullptr) return true;
    if (title) {
      std::string_view text;
      if (after(line, kTitleMark, text)) setText(values->TITLE, text);
      break;
    }
    valueLines = true;
    takeValues(line, *values);
  }
  return panel;
}

}  // namespace

bool isCandidateName(std::string_view name) {
  const std::size_t slash = name.find_last_of('\\');
  const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
  return base.find(' ') == std::string_view::npos && base.find('.') == base.rfind('.');
}

bool splitFileName(std::string_view name, std::string& panel, std::string& extension) {
  const std::size_t dot = std::min(name.find('.'), name.size());
  const std::size_t end = std::min(name.find('\0'), name.size());
  panel = std::string(name.substr(0, std::min(dot, end)));
  extension = dot < end ? std::string(name.substr(dot + 1, end - dot - 1)) : std::string();
  return !panel.empty() && panel.size() <= kPanelNameWidth && extension.size() <= kExtensionWidth;
}

bool isPanelCopybook(const std::string& folder, std::string_view name) {
  return isCandidateName(name) && readLines(folder + std::string(name), nullptr);
}

bool readPanelHeader(const std::string& folder, std::string_view name, IndexWorkRecord& record) {
  record = emptyWorkRecord();
  if (!readLines(folder + std::string(name), &record)) return false;
  if (isBlank(textOf(record.PANEL_NAME))) return true;
  // A longer name cut to the field would name another file, or none, when it is picked.
  if (name.size() > kFileNameWidth) return false;
  setText(record.FILE_NAME, name);
  return !isBlank(textOf(record.FILE_NAME));
}

IndexWorkRecord emptyWorkRecord() {
  IndexWorkRecord r;
  std::memset(&r, ' ', sizeof r);
  std::memset(r.MEMORY, '0', sizeof r.MEMORY);
  std::memset(r.FIELDS, '0', sizeof r.FIELDS);
  return r;
}

}  // namespace qv::index
