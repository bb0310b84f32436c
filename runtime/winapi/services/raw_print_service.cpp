// Service 1014, FUNC-PRINT-FILE-RAW: a file sent to a printer unchanged, read in blocks of 20000
// bytes, with the caller's prefix before it, a final form feed when asked, and the caller's trailer
// on a page of its own. In a remote session the file may first be fetched from the other machine;
// the fetched copy, and only that, is deleted again.
#include <windows.h>
// The headers below need the types of windows.h.
#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "runtime/entries.h"
#include "runtime/winapi/services/global_block.h"
#include "runtime/winapi/services/own_result.h"
#include "runtime/winapi/services/printer_steps.h"
#include "runtime/winapi/services/remote_file_fetch.h"
#include "runtime/winapi/services/runtime_record.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {
namespace {

constexpr std::int32_t kBlockSize = 20000;
constexpr std::int32_t kReadBufferSize = 20002;
constexpr char kFormFeed = '\x0c';
constexpr std::size_t kTailKept = 5;  // the file's last bytes the final form feed looks at
constexpr std::int32_t kNoPrinterCode = 999;

using PrinterStep = void (*)(const DebugBlock*, const std::int32_t*, std::int32_t*);

std::int32_t lastErrorCode(ServiceCall& call) {
  std::int32_t code = 0;
  QX_GETLASTERROR(&call.trace.block(), &code);
  return code;
}

// Inside the network client the file lies on the server unless the caller says it is the
// client's; in a server job it lies on the user's machine when the caller names a place.
bool lyingElsewhere(const ServiceCall& call, char place) {
  switch (runModeOf(call)) {
    case 'C':
      return place != 'C';
    case 'S':
      return place != '\0' && place != ' ';
    default:
      return false;
  }
}

// The local copy of a fetched file, deleted once the job has read it.
class FetchedCopy {
 public:
  FetchedCopy(const DebugBlock* caller, std::string path) : caller_(caller), path_(std::move(path)) {}
  ~FetchedCopy() { remove(); }
  FetchedCopy(const FetchedCopy&) = delete;
  FetchedCopy& operator=(const FetchedCopy&) = delete;
  void remove() {
    if (path_.empty()) return;
    std::int32_t deleted = 0;
    QX_DELETEFILE(caller_, path_.data(), &deleted);
    path_.clear();
  }

 private:
  const DebugBlock* caller_;
  std::string path_;  // empty when nothing was fetched
};

class InputFile : public HeldHandle<QX_CLOSEHANDLE> {
 public:
  InputFile(const DebugBlock* caller, const std::string& name) : HeldHandle(caller) {
    const std::int32_t access = static_cast<std::int32_t>(GENERIC_READ), share = FILE_SHARE_READ,
                       disposition = OPEN_EXISTING, attributes = FILE_ATTRIBUTE_NORMAL, noTemplate = 0;
    QX_CREATEFILE(caller_, name.c_str(), &access, &share, nullptr, &disposition, &attributes, &noTemplate,
                  &handle_);
  }
  bool opened() const { return held(); }
  void close() { release(); }
};

// The bytes of a field that are sent: its trailing bytes up to `cut` become X'00' in the caller's
// record, and the rest, inner blanks and control bytes included, goes to the printer.
std::string_view sentPart(char* field, std::size_t width, unsigned char cut) {
  std::size_t n = width;
  while (n > 0 && static_cast<unsigned char>(field[n - 1]) <= cut) field[--n] = '\0';
  return std::string_view(field, n);
}

// A datatype that names nothing before its first X'00' or control byte is "RAW".
std::string datatypeOf(char (&field)[10]) {
  const auto named = [&] {
    for (char c : field) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x20) return false;
      if (b > 0x20) return true;
    }
    return false;
  };
  if (!named()) setText(field, "RAW");
  return trimmedField(field, sizeof field);
}

// The last bytes of the file's data read so far.
class Tail {
 public:
  void add(const char* data, std::size_t n) {
    kept_.append(data + (n > kTailKept ? n - kTailKept : 0), std::min(n, kTailKept));
    if (kept_.size() > kTailKept) kept_.erase(0, kept_.size() - kTailKept);
  }
  bool holdsFormFeed() const { return kept_.find(kFormFeed) != std::string::npos; }

 private:
  std::string kept_;
};

// The calls of one job on an open printer. Those of the job itself report their failure; those of
// its end do not change what the service reports.
class RawJob {
 public:
  RawJob(ServiceCall& call, FirstFailure& failure, std::int32_t printer)
      : call_(call), block_(&call.trace.block()), failure_(failure), printer_(printer) {}

  bool start(std::string& document, std::string& datatype, std::string_view prefix) {
    DOC_INFO_1A info{document.data(), nullptr, datatype.data()};
    const std::int32_t level = 1;
    std::int32_t job = 0;
    QX_STARTDOCPRINTER(block_, &printer_, &level, &info, &job);
    return failure_.check(job != 0) && step(QX_STARTPAGEPRINTER) && (prefix.empty() || write(prefix));
  }

  // The read loop; true when it reached the end of the file.
  bool copy(const InputFile& input, char* buffer, bool pagePerFormFeed, Tail& tail) {
    for (;;) {
      std::int32_t got = 0, read = 0;
      QX_READFILE(block_, input.handle(), buffer, &kBlockSize, &got, nullptr, &read);
      if (read == 0) {
        const std::int32_t code = lastErrorCode(call_);
        failure_.own(code, withCode("Unknown I/O error: ", code));
        return false;
      }
      if (got <= 0) return true;
      const std::string_view data(buffer, static_cast<std::size_t>(got));
      tail.add(data.data(), data.size());
      if (!(pagePerFormFeed ? writePages(data) : write(data))) return false;
      if (got < kBlockSize) return true;
    }
  }

  // The end of the job, whatever happened before: the final form feed, the trailer's page, the end
  // of the document and the close. The status is the close's result unless the job failed.
  void finish(bool formFeed, std::string_view trailer) {
    if (formFeed) send(std::string_view(&kFormFeed, 1));
    endStep(QX_ENDPAGEPRINTER);
    if (!trailer.empty()) {
      endStep(QX_STARTPAGEPRINTER);
      send(trailer);
      endStep(QX_ENDPAGEPRINTER);
    }
    endStep(QX_ENDDOCPRINTER);
    const std::int32_t closed = endStep(QX_CLOSEPRINTER);
    if (!failure_.failed()) call_.record.STATUS = closed;
  }

 private:
  // A piece ends after each form feed, and the block's last piece at its end; a new spooler page
  // starts after every piece.
  bool writePages(std::string_view data) {
    while (!data.empty()) {
      const std::size_t end = std::min(data.find(kFormFeed), data.size() - 1) + 1;
      if (!write(data.substr(0, end)) || !step(QX_ENDPAGEPRINTER) || !step(QX_STARTPAGEPRINTER)) return false;
      data.remove_prefix(end);
    }
    return true;
  }

  std::int32_t send(std::string_view bytes) {
    const auto count = static_cast<std::int32_t>(bytes.size());
    std::int32_t written = 0, result = 0;
    QX_WRITEPRINTER(block_, &printer_, bytes.data(), &count, &written, &result);
    return result;
  }
  bool write(std::string_view bytes) { return failure_.check(send(bytes) != 0); }

  std::int32_t endStep(PrinterStep entry) {
    std::int32_t result = 0;
    entry(block_, &printer_, &result);
    return result;
  }
  bool step(PrinterStep entry) { return failure_.check(endStep(entry) != 0); }

  ServiceCall& call_;
  const DebugBlock* block_;
  FirstFailure& failure_;
  std::int32_t printer_;
};

// The printer the job goes to: the record's, else the one chosen in the dialog, else the default
// printer when the caller gave no owner. Empty when there is none.
std::string jobPrinter(ServiceCall& call, RawPrintRecord& r, DevmodeRecord& settings) {
  trimmedField(r.PRINTER_NAME, sizeof r.PRINTER_NAME);
  if (allNul(r.PRINTER_NAME, sizeof r.PRINTER_NAME) && !runHereRequested(call)) {
    releasePrinterChoice(call, choosePrinter(call, r.OWNER, r.PRINTER_NAME, settings));
    r.OWNER = 0;
  }
  return std::string(untilNul(r.PRINTER_NAME, sizeof r.PRINTER_NAME));
}

}  // namespace

Outcome printFileRawService(ServiceCall& call) {
  const DebugBlock* block = &call.trace.block();
  auto& r = call.buffer<RawPrintRecord>(0);
  auto& settings = call.buffer<DevmodeRecord>(1);
  std::string file = closedWorkText(r.FILE_NAME, sizeof r.FILE_NAME);
  const bool fetch = lyingElsewhere(call, r.FILE_PLACE);
  if (fetch && !fetchRemoteFile(call, file)) return Outcome::OwnResult;
  FetchedCopy fetched(block, fetch ? file : std::string());

  const std::string printerName = jobPrinter(call, r, settings);
  if (allNul(r.PRINTER_NAME, sizeof r.PRINTER_NAME)) {
    return ownResult(call, 0, kNoPrinterCode, withCode("No printer selected: ", kNoPrinterCode));
  }
  std::string document = documentName(r.DOCUMENT_NAME);
  std::string datatype = datatypeOf(r.DATATYPE);
  const std::string_view prefix = sentPart(r.PREFIX, sizeof r.PREFIX, 0x20);
  const std::string_view trailer = sentPart(r.TRAILER, sizeof r.TRAILER, 0x07);

  InputFile input(block, file);
  if (!input.opened()) {
    const std::int32_t code = lastErrorCode(call);
    return ownResult(call, 0, code, withCode("Open INPUT failed; I/O error: ", code));
  }
  GlobalBlock buffer(block, GMEM_FIXED | GMEM_ZEROINIT, kReadBufferSize);
  FirstFailure failure(call);
  if (!failure.check(buffer.allocated())) return failure.outcome();
  std::int32_t printer = 0;
  PRINTER_DEFAULTSA defaults{};
  std::string name = printerName;
  QX_OPENPRINTER(block, name.data(), &printer, &defaults, &call.record.STATUS);
  if (!failure.check(call.record.STATUS != 0)) return failure.outcome();
  returnPrinterSettings(call, r.OWNER, printer, printerName, settings);

  RawJob job(call, failure, printer);
  Tail tail;
  bool endReached = false;
  if (job.start(document, datatype, prefix)) {
    LockedGlobal bytes(block, *buffer.handle());
    endReached = job.copy(input, bytes.as<char>(), r.PAGE_PER_FORM_FEED == 'Y', tail);
  }
  input.close();
  fetched.remove();
  buffer.free();
  const bool formFeed =
      endReached && (r.FINAL_FORM_FEED == 'F' || (r.FINAL_FORM_FEED == 'C' && !tail.holdsFormFeed()));
  job.finish(formFeed, trailer);
  return failure.outcome();
}

}  // namespace qv::services
