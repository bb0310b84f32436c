// The help writer's call: the output directory made usable, the records of the panel and language
// read in key order, each one's page entry, texts and see-also line, a main panel's index of
// panels, and in HTML Help mode the language run's files. The run's files and the directory stay
// from one call to the next.
#include "editor/tools/help_writer/help_writer.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/model/help_text_file.h"
#include "editor/model/keyed_record_file.h"
#include "editor/model/panel_name.h"
#include "editor/tools/help_writer/help_codes.h"
#include "editor/tools/help_writer/help_page.h"
#include "editor/tools/help_writer/help_project.h"
#include "editor/tools/help_writer/html_text.h"
#include "floor/program_trace.h"

namespace qv::help {
namespace {

using model::HelpTextRecord;
namespace op = model::help_operation;

constexpr std::size_t kTitleWidth = 60;

struct Writer {
  ProgramTrace program = editorTrace("QV2306");
  HelpProject project;
  std::string directory;
  std::string title;
  model::HelpIoBlock io{};
  HelpTextRecord record{};
};

Writer& writer() {
  static Writer w;
  return w;
}

// The directory up to its last character above a blank, ended by "\" and X'00' in the caller's
// field where they fit; ".\" when nothing is left.
std::string normalisedDirectory(HelpGenerationRequest& r) {
  char* d = r.HGR_OUTPUT_DIRECTORY;
  std::size_t n = sizeof r.HGR_OUTPUT_DIRECTORY;
  while (n > 0 && static_cast<unsigned char>(d[n - 1]) <= ' ') --n;
  std::memset(d + n, 0, sizeof r.HGR_OUTPUT_DIRECTORY - n);
  if (n == 0) return ".\\";
  if (d[n - 1] != '\\' && n < sizeof r.HGR_OUTPUT_DIRECTORY) d[n++] = '\\';
  return std::string(d, n);
}

std::string_view status(Writer& w, std::string_view operation, HelpTextRecord& record) {
  setText(w.io.OPERATION, operation);
  QVEHLPIO(w.io, record);
  return {w.io.FILE_STATUS, sizeof w.io.FILE_STATUS};
}

// A panel record's item name and caption together are the panel's title.
std::string_view panelTitle(const HelpTextRecord& r) {
  return {reinterpret_cast<const char*>(&r) + offsetof(HelpTextRecord, FIRST_LABEL), kTitleWidth};
}

bool samePanel(const HelpTextRecord& r, const HelpTextRecord& wanted) {
  return std::memcmp(r.KEY.PANEL_NAME, wanted.KEY.PANEL_NAME, sizeof r.KEY.PANEL_NAME) == 0 &&
         std::memcmp(r.KEY.LANGUAGE, wanted.KEY.LANGUAGE, sizeof r.KEY.LANGUAGE) == 0;
}

// One panel and language: the page and, in HTML Help mode, its entries in the run's files.
class PanelCall {
 public:
  PanelCall(Writer& w, const HelpGenerationRequest& request, std::string panel)
      : w_(w),
        r_(w.record),
        htmlHelp_(request.HGR_OUTPUT_KIND == kOutputHtmlHelp),
        panel_(std::move(panel)),
        language_(request.HGR_LANGUAGE, sizeof request.HGR_LANGUAGE),
        mainPage_(htmlHelp_ ? std::string() : std::string(firstWord(textOf(request.HGR_MAIN_NAMES[0])))) {}

  std::int16_t run() {
    std::memset(&r_, ' ', sizeof r_);
    setText(r_.KEY.PANEL_NAME, panel_);
    std::memcpy(r_.KEY.LANGUAGE, language_.data(), sizeof r_.KEY.LANGUAGE);
    const HelpTextRecord wanted = r_;
    w_.title.clear();
    if (!mainPage_.empty() && !mainPageWritten()) mainPage_.clear();
    if (status(w_, op::kStart, r_) != model::file_status::kOk) return 0;
    while (!page_.failed() && status(w_, op::kReadNext, r_) == model::file_status::kOk && samePanel(r_, wanted))
      if (!record()) return kPageNotWritten;
    return page_.finish() ? 0 : kPageNotWritten;
  }

 private:
  bool record() {
    const std::string_view kind = recordKind(r_);
    if (kind == kPanelRecord) {
      w_.title = std::string(trimmed(panelTitle(r_)));
      if (htmlHelp_) w_.project.panelRecord(r_);
    }
    if (!page_.isOpen() && !openPage()) return false;
    if (kind == kEventRecord) {
      page_.event(r_);
      if (htmlHelp_) w_.project.event(r_, w_.title);
    } else if (kind == kFieldRecord) {
      page_.field(r_);
      if (htmlHelp_) w_.project.field(r_, w_.title);
    }
    texts();
    const std::string address(trimmed(r_.HELP_ADDRESS));
    if (!address.empty() && isSafeAddress(address)) page_.seeAlso(address);
    if (kind == kPanelRecord && isMainPanelType(r_.PANEL_TYPE)) {
      if (htmlHelp_) w_.project.mainPanel(r_, w_.title);
      panelIndex();
    }
    return true;
  }

  bool openPage() {
    const std::string page = panel_ + language_ + ".htm";
    if (!mainPage_.empty() && !model::isPanelName(mainPage_)) mainPage_.clear();
    if (!page_.open(fileName(w_.directory, panel_, language_ + ".htm"),
                    {panel_, language_, w_.title, mainPage_.empty() ? "" : mainPage_ + language_ + ".htm"}))
      return false;
    if (htmlHelp_) w_.project.page(page);
    return true;
  }

  // The main panel's page, which the "Index" link of every page points to, is written only for a
  // main panel with a panel record of its own in the language: without one no page links to it.
  bool mainPageWritten() {
    HelpTextRecord& main = linked_;
    std::memset(&main, ' ', sizeof main);
    setText(main.KEY.PANEL_NAME, mainPage_);
    std::memcpy(main.KEY.LANGUAGE, language_.data(), sizeof main.KEY.LANGUAGE);
    std::memcpy(main.KEY.KIND, kPanelRecord.data(), sizeof main.KEY.KIND);
    return status(w_, op::kRead, main) == model::file_status::kOk && isMainPanelType(main.PANEL_TYPE);
  }

  // The linked texts before and after the record's own; the record is read again after each, so
  // that reading goes on behind it.
  void texts() {
    linkedText(std::string_view(r_.PREPEND, sizeof r_.PREPEND));
    page_.text(r_);
    linkedText(std::string_view(r_.APPEND, sizeof r_.APPEND));
  }

  void linkedText(std::string_view link) {
    if (isBlank(link)) return;
    HelpTextRecord& linked = linked_;
    std::memset(&linked, ' ', sizeof linked);
    linked.KEY = r_.KEY;
    std::memcpy(linked.KEY.KIND, link.data(), sizeof linked.KEY.KIND + sizeof linked.KEY.NUMBER);
    if (status(w_, op::kRead, linked) == model::file_status::kOk) page_.text(linked);
    status(w_, op::kRead, r_);
  }

  // Every other panel of the language, in name order, linked from the main panel's page; a name
  // that could not name a page is left out.
  void panelIndex() {
    HelpTextRecord& other = linked_;
    std::memset(&other, 0, sizeof other);
    if (status(w_, op::kStart, other) == model::file_status::kOk) {
      while (status(w_, op::kReadNext, other) == model::file_status::kOk) {
        if (recordKind(other) != kPanelRecord || std::memcmp(other.KEY.LANGUAGE, language_.data(), 2) != 0) continue;
        const std::string name(firstWord(textOf(other.KEY.PANEL_NAME)));
        if (name == panel_ || !model::isPanelName(name)) continue;
        page_.indexEntry(name, textOf(other.KEY.PANEL_NAME), other.PANEL_TYPE);
      }
    }
    page_.endIndex();
    status(w_, op::kRead, r_);
  }

  Writer& w_;
  HelpTextRecord& r_;
  const bool htmlHelp_;
  const std::string panel_, language_;
  std::string mainPage_;
  HelpPage page_;
  HelpTextRecord linked_{};
};

void finish(Writer& w, HelpGenerationRequest& request) {
  if (request.HGR_OUTPUT_KIND != kOutputHtmlHelp || !w.project.isOpen()) return;
  if (!w.project.finish()) request.HGR_STATUS = kStatusWriteFailed;
}

// The run's files open with its first panel call; a project name that could not name a file,
// like a file that cannot be made, ends the call with status '4'.
bool openProject(Writer& w, HelpGenerationRequest& request) {
  if (w.project.isOpen()) return true;
  const std::string base(firstWord(textOf(request.HGR_PROJECT_NAME)));
  if (model::isPanelName(base) &&
      w.project.open({w.directory, base, std::string(request.HGR_LANGUAGE, sizeof request.HGR_LANGUAGE),
                      std::string(trimmed(request.HGR_HELP_TITLE))}))
    return true;
  request.HGR_STATUS = kStatusCannotOpen;
  return false;
}

}  // namespace

std::int16_t QV2306(HelpGenerationRequest& request) {
  try {
    Writer& w = writer();
    registered(w.program);
    w.directory = normalisedDirectory(request);
    if (isFinishCall(request)) {
      finish(w, request);
      return 0;
    }
    const std::string panel(firstWord(textOf(request.HGR_PANEL_NAME)));
    if (!model::isPanelName(panel)) return kPageNotWritten;
    if (request.HGR_OUTPUT_KIND == kOutputHtmlHelp && !openProject(w, request)) return 0;
    const std::int16_t result = PanelCall(w, request, panel).run();
    if (request.HGR_OUTPUT_KIND == kOutputHtmlHelp && w.project.failed()) request.HGR_STATUS = kStatusWriteFailed;
    return result;
  } catch (...) {
    return kPageNotWritten;
  }
}

}  // namespace qv::help
