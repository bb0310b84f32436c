// The source is read whole and cut into lines; the first line that cannot be a record stops it.
#include "converter/legacy/source_lines.h"

#include <cerrno>
#include <cstdio>

namespace qv::legacy {
namespace {

constexpr std::size_t kTabStop = 8;

// One raw line made a record; false with the reason when it cannot be one.
bool toRecord(const std::string& raw, std::size_t recordLength, std::string& record, std::string& reason) {
  record.clear();
  std::size_t lastText = 0;
  for (const char c : raw) {
    if (c == '\0') {
      reason = "it holds a NUL byte";
      return false;
    }
    if (static_cast<unsigned char>(c) == 0xFF) {
      reason = "it holds a X'FF' byte";
      return false;
    }
    if (c == '\t') {
      record.append(kTabStop - record.size() % kTabStop, ' ');
      continue;
    }
    record.push_back(c);
    if (c != ' ') lastText = record.size();
  }
  if (lastText > recordLength) {
    reason = "it holds text past column " + std::to_string(recordLength);
    return false;
  }
  record.resize(recordLength, ' ');
  return true;
}

}  // namespace

SourceText readSource(const std::string& path, std::size_t recordLength) {
  SourceText s;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    s.result = SourceResult::NotOpened;
    s.status = errno == ENOENT ? "35" : errno == EACCES ? "37" : "30";
    return s;
  }
  std::string raw, record;
  bool pending = false;
  const auto finish = [&]() {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (!toRecord(raw, recordLength, record, s.reason)) {
      s.result = SourceResult::Refused;
      s.refusedLine = s.lines.size() + 1;
      s.lines.clear();
      return false;
    }
    s.lines.push_back(record);
    raw.clear();
    pending = false;
    return true;
  };
  char chunk[65536];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
    for (std::size_t i = 0; i < n; ++i) {
      if (chunk[i] == '\n') {
        if (!finish()) {
          std::fclose(f);
          return s;
        }
      } else {
        raw.push_back(chunk[i]);
        pending = true;
      }
    }
  }
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  // A last line without its line end is a line all the same; a read error ends the lines read.
  if (!failed && pending) finish();
  return s;
}

}  // namespace qv::legacy
