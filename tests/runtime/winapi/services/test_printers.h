// The printers of the printing tests: the PDF queue of the machine's print server, whose PDFs the
// tests read back with the PDF tools (pages, text, pixels), and capture printers of the spooler,
// whose port is a file that receives each job's bytes exactly as they were sent.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace qv::test {

// The folder the PDF queue writes into (a path of the machine), as the test command names it in
// QV_PDF_FOLDER; empty when no PDF queue was set up.
std::string pdfFolder();

#define QV_NEED_PDF_QUEUE() \
  if (::qv::test::pdfFolder().empty()) GTEST_SKIP() << "no PDF queue: QV_PDF_FOLDER is not set"

// The default printer's name; empty when there is none.
std::string defaultPrinter();

// A job name that no other job of the machine carries: letters and digits only, since the queue
// names its files after the job.
std::string uniqueJobName(const std::string& stem);

// The time now, for waitForPdf.
FILETIME timeNow();

struct ArrivedPdf {
  std::string path;  // of the machine
  int pages = 0;
  std::string title;
  std::string text;
};

// Waits, bounded, for the PDF of a job whose name begins with `jobName` and that was written after
// `since`, until the PDF tools can read it; the file is deleted once read.
std::optional<ArrivedPdf> waitForPdf(const std::string& jobName, FILETIME since, DWORD timeoutMs = 60000,
                                     bool keep = false);
void removePdf(const ArrivedPdf& pdf);

// The first page of a PDF rendered at `dpi`, top row first.
struct PageImage {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  COLORREF at(int x, int y) const;
};
std::optional<PageImage> renderFirstPage(const std::string& pdf, int dpi);

// A PostScript program of one page per text, each text shown in a plain font: what a raw job
// sends to the PDF queue, whose PDF then carries the texts.
std::string postscriptPages(const std::vector<std::string>& texts);

// A printer of the spooler, with the PDF queue's driver, whose port is a file: what a job sends
// reaches the file unchanged. It is removed again at the end.
class CapturePrinter {
 public:
  explicit CapturePrinter(const std::string& name);
  ~CapturePrinter();
  CapturePrinter(const CapturePrinter&) = delete;
  CapturePrinter& operator=(const CapturePrinter&) = delete;

  bool ready() const { return ready_; }
  const std::string& name() const { return name_; }
  // The bytes of the job sent last, waited for; the port file goes, so the next job starts anew.
  std::optional<std::string> takeJob(DWORD timeoutMs = 10000);

 private:
  std::string name_;
  std::string port_;
  bool ready_ = false;
};

}  // namespace qv::test
