// The job's panels on the user's machine: each panel call of the job ("P0" and its four records)
// shown through the client's own runtime, the edited areas sent back. Every open window of the job
// keeps its own areas (the definition too, which the runtime may read in place) for as long as the
// runtime holds the window; they are freed once the runtime has closed it, or at the session's end
// after the client has closed what is still open.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/job_link.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/window_cell.h"

namespace qv::client {

class JobWindows {
 public:
  explicit JobWindows(JobLink& link) : link_(link), receipt_(kLargestPayload) {}
  ~JobWindows();
  JobWindows(const JobWindows&) = delete;
  JobWindows& operator=(const JobWindows&) = delete;

  // The hook call: the runtime runs inside the client on this link from now on, its open-window
  // table empty.
  void hook(NioConnectionRecord& record);

  // Shows the panel call of the "P0" in the link's buffer; `keepAlive` shows waiting panels with option
  // 42. A call whose lengths no area can hold ends the session with the reason in `refused`.
  void exchange(bool keepAlive, std::string& refused);

  // Frees the areas of windows the runtime closed, or of every window once the
  // session stopped; the windows still open in an active session.
  int release();
  // Closes the job's windows that are still open, so that their areas can go.
  void closeOpenWindows();

 private:
  struct Areas {
    std::vector<char> p1, p2, p3, p4;
  };
  Areas* locate(const Panel1Fixed& image, bool& fresh);
  WindowCell* cell(int n) const { return cells_ + (n - 1); }
  int cellsInUse() const { return cellsInUse_ ? *cellsInUse_ : 0; }
  bool receiveInto(std::vector<char>& area, std::uint32_t length);
  void freeAreasOf(WindowCell& c);
  void dropUnheld(const Areas* keep);

  JobLink& link_;
  std::vector<char> receipt_;          // the last definition received
  std::uint32_t receiptLength_ = 0;
  std::map<std::uint32_t, std::unique_ptr<Areas>> areas_;  // by the address of their panel-1
  std::int16_t* cellsInUse_ = nullptr;
  WindowCell* cells_ = nullptr;
};

}  // namespace qv::client
