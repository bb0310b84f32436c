// Font objects made with the runtime's QX_CREATEFONTINDIRECT from a control's FONT-ENTRY and
// deleted with QX_DELETEOBJECT once no control entry of the current panel refers to them.
#include "editor/model/font_handles.h"

#include <algorithm>
#include <cstring>

#include "common/record_layout.h"
#include "editor/model/current_panel.h"
#include "editor/model/font_choice.h"
#include "floor/program_trace.h"
#include "runtime/entries.h"

namespace qv::model {
namespace {

#pragma pack(push, 1)
// A Windows LOGFONT as QX_CREATEFONTINDIRECT takes it.
struct LogFont {
  std::int32_t height;
  std::int32_t width;
  std::int32_t escapement;
  std::int32_t orientation;
  std::int32_t weight;
  std::uint8_t italic;
  std::uint8_t underline;
  std::uint8_t strikeOut;
  std::uint8_t charSet;
  std::uint8_t outPrecision;
  std::uint8_t clipPrecision;
  std::uint8_t quality;
  std::uint8_t pitchAndFamily;
  char faceName[32];
};
#pragma pack(pop)
// logFontOf copies the bytes of logFontBytes straight over this struct, so order and widths must
// stay as they are: 5 x 4 + 8 x 1 + 32 = 60.
QV_RECORD_SIZE(LogFont, 60);

// Set by QVE_GTFN_POINT and kept between calls. While no panel is pointed at, findControlFont
// finds nothing, so no object is shared and a release deletes at once.
PanelRecords& current() {
  static PanelRecords c;
  return c;
}

ProgramTrace& program() {
  static ProgramTrace p = editorTrace("QVE-GTFN");
  return registered(p);
}

// The compared bytes must not include the handle: QVE_GET_FONT_HANDLE matches an entry without one
// against entries that have one.
bool sameDescription(const FontEntry& a, const FontEntry& b) {
  return std::memcmp(&a, &b, kFontDescriptionLength) == 0;
}

// The first control of the current panel whose entry satisfies the test, nullptr when none.
template <class Test>
const FontEntry* findControlFont(Test test) {
  const PanelRecords& p = current();
  if (!p.pointed()) return nullptr;
  // Controls are numbered from 1, and the clamp keeps a header count outside 0 to kControlLimit
  // from leading past the table.
  for (int n = 1; n <= std::clamp<int>(p.header->P2_CONTROL_COUNT, 0, kControlLimit); ++n) {
    const FontEntry& f = control(*p.controls, n).FONT_ENTRY;
    if (test(f)) return &f;
  }
  return nullptr;
}

LogFont logFontOf(const FontEntry& f) {
  std::uint8_t bytes[60];
  logFontBytes(f, bytes);
  LogFont l{};
  std::memcpy(&l, bytes, sizeof l);
  return l;
}

void release(FontEntry& font) {
  const std::int32_t handle = font.FNT_HFONT;
  // Cleared before the search because the entry may itself belong to the panel; it would otherwise
  // find its own handle and the object would never be deleted. With two controls on one handle,
  // the first release only clears its entry and the second deletes the object.
  font.FNT_HFONT = 0;
  if (handle == 0 || findControlFont([handle](const FontEntry& f) { return f.FNT_HFONT == handle; })) return;
  std::int32_t result = 0;
  QX_DELETEOBJECT(&program().block(), &handle, &result);
  program().line("FontDEL:  (handle)", TraceValue::number(handle));
}

}  // namespace

void QVE_GTFN_POINT(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                    StringTextPool& pool, ControlTable& controls, ControlDefinitionArea& definitions,
                    ControlHeap& heap, PropertySheetPageTable& pages, MenuTable& menus) {
  current() = panelRecords(file, header, cells, pool, controls, definitions, heap, pages, menus);
}

void QVE_GET_FONT_HANDLE(FontEntry& font) {
  // An entry that no longer describes a font of its own may still hold a handle from before, so
  // that is let go here.
  if (!hasOwnFont(font)) {
    release(font);
    return;
  }
  if (font.FNT_HFONT != 0) return;
  // Asking for a nonzero handle also keeps the entry, whose own is 0 here, from matching itself in
  // the panel's table.
  if (const FontEntry* shared = findControlFont(
          [&font](const FontEntry& f) { return f.FNT_HFONT != 0 && sameDescription(f, font); })) {
    font.FNT_HFONT = shared->FNT_HFONT;
    return;
  }
  const LogFont description = logFontOf(font);
  std::int32_t handle = 0;
  QX_CREATEFONTINDIRECT(&program().block(), &description, &handle);
  font.FNT_HFONT = handle;
  program().line("FontAdd:  (handle)", TraceValue::number(handle));
}

void QVE_DEL_FONT_HANDLE(FontEntry& font) {
  release(font);
}

void QVE_DEL_FONT_DATA(FontEntry& font) {
  // The release has to come first, since clearing the entry would lose the handle that the
  // deletion needs.
  release(font);
  std::memset(&font, 0, sizeof font);
}

}  // namespace qv::model
