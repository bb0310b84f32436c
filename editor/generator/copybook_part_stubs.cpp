// The parts whose full text is still to come: the header labels, the help information, the
// consistency lines and the named form of panel-2 write nothing yet or the image, and the
// panel-1, panel-3 and panel-4 areas are written as their initial contents in hexadecimal, so
// that every copybook compiles, has the areas' lengths and starts the application with the
// bytes the panel needs.
#include "editor/generator/copybook_parts.h"

namespace qv::generator {
namespace {

void initialBytes(CopybookContext& ctx, char area, std::span<const char> bytes, RunningOffset* offsets) {
  ctx.out.blankLinesBefore(area == '2' ? 1 : 2);
  writeAreaLevel(ctx, area);
  ctx.out.comment(": Initial contents in hexadecimal.");
  ctx.out.write();
  writeHexItems(ctx, bytes, offsets);
}

}  // namespace

void writeHeaderLines(CopybookContext&) {}

void writeHelpInformation(CopybookContext&) {}

void writePanel1Area(CopybookContext& ctx) {
  initialBytes(ctx, '1', ctx.initial.panel1, &ctx.counters.panel1);
}

void writePanel2Named(CopybookContext& ctx) {
  initialBytes(ctx, '2', std::span(reinterpret_cast<const char*>(ctx.image.data()), ctx.image.size()),
               &ctx.counters.panel2);
}

void writePanel3Area(CopybookContext& ctx) {
  initialBytes(ctx, '3', ctx.initial.panel3, nullptr);
}

void writePanel4Area(CopybookContext& ctx) {
  initialBytes(ctx, '4', ctx.initial.panel4, nullptr);
}

void writeConsistencyLines(CopybookContext&) {}

}  // namespace qv::generator
