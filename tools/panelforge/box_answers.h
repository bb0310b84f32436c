// The boxes a save shows while panels are made without a user: each message box of this thread is
// read (its title and text) and closed with OK, so that a refused save ends with its reason
// instead of waiting for a click nobody gives.
//
//   BoxAnswers boxes;                        // from here on this thread's boxes are answered
//   saveAs(model, ...);
//   for (const std::string& b : boxes.seen()) std::printf("%s\n", b.c_str());
#pragma once

#include <string>
#include <vector>

namespace qv::forge {

class BoxAnswers {
 public:
  BoxAnswers();
  ~BoxAnswers();
  BoxAnswers(const BoxAnswers&) = delete;
  BoxAnswers& operator=(const BoxAnswers&) = delete;

  // Each box answered, as "title: text" with its lines joined by blanks.
  const std::vector<std::string>& seen() const { return seen_; }

 private:
  friend struct BoxHook;
  void* activation_ = nullptr;  // the hooks, as Windows handles
  void* taken_ = nullptr;
  BoxAnswers* outer_ = nullptr;  // the answers this one stands in for while it lives
  std::vector<std::string> seen_;
  std::vector<void*> pending_;  // boxes clicked, not yet read
};

}  // namespace qv::forge
