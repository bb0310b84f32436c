// The command of the prefix's "http" type (its open verb) replaced for a test by a recorder of
// the test's own, and given back at the end, so that an address a program opens reaches the test
// and no browser starts. Wine's HKEY_CLASSES_ROOT is the machine's classes key, so the value is
// written through it.
//   HttpRecorder recorder("\"" + self + "\" --qv-child=newsPage \"%1\"");
#pragma once

#include <windows.h>

#include <string>

namespace qv::test {

class HttpRecorder {
 public:
  explicit HttpRecorder(const std::string& command);
  ~HttpRecorder();
  HttpRecorder(const HttpRecorder&) = delete;
  HttpRecorder& operator=(const HttpRecorder&) = delete;
  bool made() const { return made_; }

 private:
  bool made_ = false;
  bool hadValue_ = false;
  DWORD oldKind_ = REG_SZ;
  std::string old_;
};

}  // namespace qv::test
