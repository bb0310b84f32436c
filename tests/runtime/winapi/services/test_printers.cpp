// The printing tests' printers: PDFs of the PDF queue found, read and rendered through the host's
// PDF tools, and capture printers added to the spooler with a file as their port.
#include "tests/runtime/winapi/services/test_printers.h"

#include <winspool.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/bounded_wait.h"
#include "tests/support/host_command.h"

namespace qv::test {
namespace {

// One counter serves uniqueJobName, renderFirstPage and CapturePrinter. It is raised before use,
// so names made in one process differ even within the same clock tick; the first number is 1.
std::atomic<int> jobs{0};

// Reads in binary mode so that line ends and zero bytes in pixels and raw jobs come through
// unchanged. A file that cannot be opened gives an empty string, not an error.
std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The value of a "Name:   value" line of pdfinfo.
std::string infoField(const std::string& info, const std::string& name) {
  const auto at = info.find(name + ":");
  if (at == std::string::npos) return {};
  // For "Pages:   3" the search starts at index 6, behind the colon, and finds the 3 at index 9;
  // the newline at 10 ends a value of one character. With an empty value the newline itself is the
  // first character that is no space, and the result is empty.
  const auto start = info.find_first_not_of(' ', at + name.size() + 1);
  return info.substr(start, info.find('\n', start) - start);
}

// The newest PDF of the folder with the name's prefix written after `since`; empty when none.
std::string newestPdf(const std::string& prefix, FILETIME since) {
  // The search needs the Windows form of the folder, while the result is built from pdfFolder()
  // again, because the host's PDF tools take the machine's own paths.
  const std::string folder = windowsPathOf(pdfFolder());
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\" + prefix + "*.pdf").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return {};
  std::string newest;
  // Starting from `since` makes one comparison do both jobs: older files never pass, and each file
  // that passes raises the bar for the next. A file written exactly at `since` still counts.
  FILETIME newestTime = since;
  do {
    if (CompareFileTime(&found.ftLastWriteTime, &newestTime) >= 0) {
      newestTime = found.ftLastWriteTime;
      newest = pdfFolder() + "/" + found.cFileName;
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return newest;
}

}  // namespace

std::string pdfFolder() {
  const char* folder = std::getenv("QV_PDF_FOLDER");
  // An unset variable comes back as a null pointer, from which no std::string may be built.
  return folder ? folder : "";
}

std::string defaultPrinter() {
  char name[512] = {};
  DWORD size = sizeof name;
  return GetDefaultPrinterA(name, &size) ? name : "";
}

// The x between the numbers keeps them from running together: process 12 with tick 3 and process 1
// with tick 23 would otherwise both read 123. Process 412 at tick 90531 makes "Raw412x90531x1" of
// the stem "Raw" on the first call. The stem goes in unchecked, so the caller must keep it to
// letters and digits.
std::string uniqueJobName(const std::string& stem) {
  return stem + std::to_string(GetCurrentProcessId()) + "x" + std::to_string(GetTickCount()) + "x" +
         std::to_string(++jobs);
}

FILETIME timeNow() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  // The file system keeps whole seconds on some machines.
  ULARGE_INTEGER t{{now.dwLowDateTime, now.dwHighDateTime}};
  // FILETIME counts units of 100 nanoseconds, so this goes back two seconds. A file written at
  // 10.7 s but recorded as 10 s still passes for a start at 10.5 s, since the limit is then 8.5 s.
  // Tests that reuse a job name must therefore remove the earlier PDF, or it could be found again.
  t.QuadPart -= 20'000'000;
  return {t.LowPart, t.HighPart};
}

std::optional<ArrivedPdf> waitForPdf(const std::string& jobName, FILETIME since, DWORD timeoutMs, bool keep) {
  std::string prefix = jobName;
  // The prefix has to match the queue's file names, where other characters appear as underscores:
  // "GUI Quorvel Screen Print" is looked for as "GUI_Quorvel_Screen_Print". The cast is needed
  // because isalnum is undefined for negative char values.
  for (char& c : prefix) {
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  std::optional<ArrivedPdf> pdf;
  // Each round searches the folder anew and runs pdfinfo on the newest match. `pdf` is set only in
  // the round that succeeds, so after a timeout it is still empty and nothing is deleted below.
  waitUntil(
      [&] {
        const std::string path = newestPdf(prefix, since);
        if (path.empty()) return false;
        // A PDF still being written has no cross-reference table yet and is refused.
        const HostRun info = runHostCommand("pdfinfo " + shellQuoted(path));
        if (!info.finished || info.exitCode != 0) return false;
        // The queue writes the title as PostScript text, in parentheses.
        std::string title = infoField(info.output, "Title");
        // "(Orders)" becomes "Orders". The length check keeps a lone parenthesis from being taken
        // for both ends of a pair.
        if (title.size() >= 2 && title.front() == '(' && title.back() == ')')
          title = title.substr(1, title.size() - 2);
        // The final "-" makes pdftotext write to its output instead of a file beside the PDF. A
        // missing Pages line gives 0 pages.
        pdf = ArrivedPdf{path, std::atoi(infoField(info.output, "Pages").c_str()), title,
                         runHostCommand("pdftotext -layout " + shellQuoted(path) + " -").output};
        return true;
      },
      timeoutMs);
  // With `keep` the file stays for further reading, such as rendering, and the caller has to call
  // removePdf. Otherwise the returned path names a file that is already gone.
  if (pdf && !keep) removePdf(*pdf);
  return pdf;
}

void removePdf(const ArrivedPdf& pdf) {
  DeleteFileA(windowsPathOf(pdf.path).c_str());
}

// Each text lands between PostScript's string parentheses as it is, so it must hold no backslash
// and no unpaired parenthesis. The position is in points from the lower left corner: 72 is one
// inch from the left, 700 is near the top of the page. An empty list makes a program without
// pages.
std::string postscriptPages(const std::vector<std::string>& texts) {
  std::string program = "%!PS\n/Helvetica findfont 24 scalefont setfont\n";
  for (const std::string& text : texts) program += "72 700 moveto (" + text + ") show showpage\n";
  return program;
}

COLORREF PageImage::at(int x, int y) const {
  // Rows follow each other without gaps, three bytes to a pixel: in a page 340 wide, the pixel at
  // 2,1 starts at byte (340 + 2) * 3 = 1026. Nothing checks the range, so x and y must lie inside
  // the picture.
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
  return RGB(rgb[i], rgb[i + 1], rgb[i + 2]);
}

std::optional<PageImage> renderFirstPage(const std::string& pdf, int dpi) {
  const std::string base =
      "/tmp/qv-page-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++jobs);
  // With -singlefile pdftoppm adds no page number to the name, so the result is exactly `base`
  // plus ".ppm".
  const HostRun run = runHostCommand("pdftoppm -r " + std::to_string(dpi) + " -f 1 -l 1 -singlefile " +
                                     shellQuoted(pdf) + " " + base);
  const std::string file = windowsPathOf(base + ".ppm");
  // The file is read and deleted before the exit code is looked at, so a failed run leaves nothing
  // behind in /tmp either.
  const std::string bytes = fileBytes(file);
  DeleteFileA(file.c_str());
  if (!run.finished || run.exitCode != 0) return std::nullopt;
  std::istringstream header(bytes);
  std::string magic;
  PageImage image;
  int maximum = 0;
  header >> magic >> image.width >> image.height >> maximum;
  if (magic != "P6" || maximum != 255) return std::nullopt;
  // Exactly one whitespace character separates the header from the pixels. After "P6", "340 440"
  // and "255" on lines of their own the stream stands at 14 and the pixels start at 15. Skipping
  // whitespace in general would eat pixels whose bytes happen to look like it.
  const std::size_t start = static_cast<std::size_t>(header.tellg()) + 1;
  image.rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
  // Turns away a picture that was cut short, so that at() finds three bytes for every pixel of the
  // stated size.
  if (image.rgb.size() < static_cast<std::size_t>(image.width) * image.height * 3) return std::nullopt;
  return image;
}

// Each early return leaves ready_ false, so a test has to ask ready() before it prints.
CapturePrinter::CapturePrinter(const std::string& name)
    : name_(name + " " + std::to_string(GetCurrentProcessId())),
      port_(windowsPathOf("/tmp/qv-capture-" + std::to_string(GetCurrentProcessId()) + "-" +
                          std::to_string(++jobs) + ".prn")) {
  // The driver of the PDF queue serves; the bytes of a raw job never reach it.
  HANDLE model = nullptr;
  const std::string modelName = defaultPrinter();
  if (modelName.empty() || !OpenPrinterA(const_cast<char*>(modelName.c_str()), &model, nullptr)) return;
  DWORD needed = 0;
  // The first call has no buffer and only reports the size needed; the second one fills it.
  GetPrinterA(model, 2, nullptr, 0, &needed);
  std::vector<BYTE> info(needed ? needed : 1);
  const bool known = GetPrinterA(model, 2, info.data(), needed, &needed);
  ClosePrinter(model);
  if (!known) return;
  PRINTER_INFO_2A printer{};
  printer.pPrinterName = name_.data();
  printer.pPortName = port_.data();
  // The driver name points into `info`, and the printer and port names into the members, so all of
  // them must live until AddPrinterA returns.
  printer.pDriverName = reinterpret_cast<PRINTER_INFO_2A*>(info.data())->pDriverName;
  char processor[] = "WinPrint", datatype[] = "RAW";
  printer.pPrintProcessor = processor;
  printer.pDatatype = datatype;
  HANDLE added = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
  if (!added) return;
  ClosePrinter(added);
  // A file left by an earlier process with the same id would otherwise be taken for the first job.
  DeleteFileA(port_.c_str());
  ready_ = true;
}

CapturePrinter::~CapturePrinter() {
  HANDLE printer = nullptr;
  // The printer is deleted only if this object added it; the port file is deleted in either case.
  if (ready_ && OpenPrinterA(name_.data(), &printer, nullptr)) {
    DeletePrinter(printer);
    ClosePrinter(printer);
  }
  DeleteFileA(port_.c_str());
}

std::optional<std::string> CapturePrinter::takeJob(DWORD timeoutMs) {
  // The existence of the port file is the sign that a job came, which is why it is deleted after
  // each job. A timeout gives nullopt, which differs from a job without bytes.
  if (!waitUntil([&] { return GetFileAttributesA(port_.c_str()) != INVALID_FILE_ATTRIBUTES; }, timeoutMs))
    return std::nullopt;
  std::string bytes = fileBytes(port_);
  DeleteFileA(port_.c_str());
  return bytes;
}

}  // namespace qv::test
