// HELP-GENERATION-REQUEST: what the help generator hands the help writer QV2306 for one panel and
// language, or for the finish call of a language run, and the status the writer gives back.
//
//   setText(request.HGR_PANEL_NAME, "ORDERS");  setText(request.HGR_LANGUAGE, "01");
//   QV2306(request);                            // ORDERS01.htm, and in HTML Help mode its entries
//   markFinishCall(request);  QV2306(request);  // the project, contents and index files complete
#pragma once

#include <cstdint>
#include <cstring>

#include "common/record_layout.h"

namespace qv::help {

constexpr int kMainNameCapacity = 20;

#pragma pack(push, 1)
struct HelpGenerationRequest {
  char HGR_STATUS;               // '0' before a scan; the writer's failure status (help_status.h)
  char HGR_PANEL_NAME[8];        // eight X'FF' make the call the finish call of a language run
  char HGR_LANGUAGE[2];          // "01" to "10"
  char HGR_OUTPUT_DIRECTORY[250];  // the help directory; the writer ends it with "\" and X'00'
  char HGR_PROJECT_NAME[50];     // the main panel's name or "NO-MAIN", space-padded
  char HGR_HELP_TITLE[50];
  std::int16_t HGR_MAIN_COUNT;     // entries used of HGR_MAIN_NAMES
  std::int16_t HGR_MAIN_INDEX;     // the generator's work index over them
  std::int16_t HGR_MAIN_CAPACITY;  // 20
  char HGR_MAIN_NAMES[kMainNameCapacity][8];  // the main panels loaded; the first is the application's
  char HGR_OUTPUT_KIND;  // '2' simple pages, '3' HTML Help input, '1' neither
};
#pragma pack(pop)
QV_RECORD_SIZE(HelpGenerationRequest, 528);
QV_FIELD_AT(HelpGenerationRequest, HGR_LANGUAGE, 9);
QV_FIELD_AT(HelpGenerationRequest, HGR_OUTPUT_DIRECTORY, 11);
QV_FIELD_AT(HelpGenerationRequest, HGR_PROJECT_NAME, 261);
QV_FIELD_AT(HelpGenerationRequest, HGR_HELP_TITLE, 311);
QV_FIELD_AT(HelpGenerationRequest, HGR_MAIN_COUNT, 361);
QV_FIELD_AT(HelpGenerationRequest, HGR_MAIN_NAMES, 367);
QV_FIELD_AT(HelpGenerationRequest, HGR_OUTPUT_KIND, 527);

constexpr char kOutputNeither = '1';
constexpr char kOutputPages = '2';
constexpr char kOutputHtmlHelp = '3';

// The writer's statuses in HGR_STATUS.
constexpr char kStatusClear = '0';
constexpr char kStatusCannotOpen = '4';   // a project, contents, index or index work file
constexpr char kStatusWriteFailed = '5';  // a write to one of them failed: the file is incomplete

// QV2306's return codes besides 0.
constexpr std::int16_t kPageNotWritten = 20;  // the page could not be created, or its name is no panel name

inline void markFinishCall(HelpGenerationRequest& r) {
  std::memset(r.HGR_PANEL_NAME, 0xFF, sizeof r.HGR_PANEL_NAME);
}

inline bool isFinishCall(const HelpGenerationRequest& r) {
  for (char c : r.HGR_PANEL_NAME)
    if (static_cast<unsigned char>(c) != 0xFF) return false;
  return true;
}

}  // namespace qv::help
