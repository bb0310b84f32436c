// The copybook in its order, the 01 lines of the areas, the panel-2 area in the image form and
// the history lines.
#include <algorithm>
#include <string>

#include "editor/generator/copybook_parts.h"
#include "editor/generator/hex_items.h"

namespace qv::generator {
namespace {

void historyLine(LineWriter& out, std::string text) {
  text.resize(std::min(text.size(), static_cast<std::size_t>(copybook::kHistoryTextWidth)));
  // Lines from the companion file are outside text: control bytes become blanks.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
  out.comment(copybook::LineKind::History, text);
  out.write();
}

}  // namespace

void composeCopybook(CopybookContext& ctx) {
  writeHeaderLines(ctx);
  writeHistoryLines(ctx);
  writeHelpInformation(ctx);
  writePanel1Area(ctx);
  if (ctx.settings.namedItems)
    writePanel2Named(ctx);
  else
    writePanel2Image(ctx);
  writePanel3Area(ctx);
  writePanel4Area(ctx);
  writeClosingLine(ctx);
}

void writeAreaLevel(CopybookContext& ctx, char area) {
  LineWriter& out = ctx.out;
  out.at(out.f() + 2, "01");
  out.next(ctx.settings.prefix + area, 2);
  if (ctx.settings.global) out.next("IS GLOBAL", 1);
  if (ctx.settings.external && area != '2') out.next("IS EXTERNAL", 1);
  out.next(".");
  out.write();
}

void writeHexItems(CopybookContext& ctx, std::span<const std::uint8_t> bytes, RunningOffset* offsets) {
  writeHexItems(ctx.out, ctx.settings.style, bytes, offsets);
}

void writePanel2Image(CopybookContext& ctx) {
  LineWriter& out = ctx.out;
  out.blankLinesBefore(1);
  writeAreaLevel(ctx, '2');
  out.comment(":---------------------------------------");
  out.write();
  out.at(out.f() + 1, "* ------------------------");
  out.next(": The panel-2 area is proprietary. ");
  out.write();
  out.comment(": Never! Never! NEVER! modify this!!");
  out.write();
  out.comment(":---------------------------------------");
  out.write();
  writeHexItems(ctx, ctx.panel2Bytes, &ctx.counters.panel2);
}

void writeHistoryLines(CopybookContext& ctx) {
  const SaveSettings& s = ctx.settings;
  for (const std::string& line : ctx.history) historyLine(ctx.out, line);
  // A new panel was neither cloned nor read by older software: its first save says neither.
  if (s.loaded && s.panelName != s.loadedName && !s.loadedName.empty())
    historyLine(ctx.out, "Cloned from panel " + s.loadedName + " BY " + s.machine);
  if (s.histories)
    historyLine(ctx.out, "Generated " + s.date + " AT " + s.time + " BY " + s.machine.substr(0, 28));
  if (s.loaded && (s.loaderRevision < s.editorRevision || s.loaderRevision < s.packerRevision))
    historyLine(ctx.out, "Data loss MAY have occured due to out of date software.");
}

}  // namespace qv::generator
