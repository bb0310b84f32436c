// PQVEEDIT, the editing session's design panel: a design window of the editor's own class, its
// image kept plain for the controller to patch, its main and context menus made of the session's
// command table (each item's text, event and condition name; the items the controller greys or
// checks with their switches; Ctrl+S on "&Save" and Ctrl+A on "Select A&ll"), the title the
// controller rewrites at its full 94 characters and the 32 page titles of 50 it fills for a sheet.
#include <string>

#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {

constexpr std::int32_t kPopupFlag = 0x10;     // MF_POPUP: the element opens a menu
constexpr std::int32_t kSeparatorFlag = 0x800;  // MF_SEPARATOR: a separator follows the element
constexpr std::int32_t kOverlappedWindow = 0x00CF0000;
constexpr int kPageTitles = 32;

enum class Shape { Plain, Popup, Separator, Switched, SaveKey, SelectAllKey };

std::string padded(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

void item(PanelForge& f, char level, std::int16_t event, std::string_view text, std::string_view name, Shape shape) {
  if (level == 's') return;  // a row of a control's context menu, which the design window makes
  const bool switched = shape == Shape::Switched;
  if (level == 'c') {
    f.contextItem(0, event, text, name, switched);
    return;
  }
  const std::int32_t flags = shape == Shape::Popup ? kPopupFlag : shape == Shape::Separator ? kSeparatorFlag : 0;
  const std::string_view key = shape == Shape::SaveKey ? "Ctrl+S" : shape == Shape::SelectAllKey ? "Ctrl+A" : "";
  f.menuItem(level, event, text, name, flags, switched, key);
}

}  // namespace

PanelForge describePQVEEDIT() {
  PanelForge f(PanelType::kDesign, "PQVEEDIT", padded("Panel 1", 94));
  f.position(1, 1).size(300, 200).style(kOverlappedWindow);
  f.plainImage();
#define QV_COMMAND(level, event, text, name, handler, argument, shape) item(f, level, event, text, name, Shape::shape);
#include "editor/design/command_list.inc"
#undef QV_COMMAND
  for (int p = 1; p <= kPageTitles; ++p) f.extraString(padded("Page " + std::to_string(p), 50));
  return f;
}

}  // namespace qv::forge
