// QV_04P: the host window of an image control that shows its picture at the picture's own size.
// The picture is the host's only child; the host scrolls it with its own scroll bars, whose ranges
// and positions it keeps in the control's IMAGE-RUNTIME-RECORD. Everything else is default work.
#include <windows.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/pictures/image_record.h"
#include "runtime/panel/window_context.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/private_messages.h"

namespace qv {
namespace {

ProgramTrace& hostTrace() {
  static ProgramTrace trace("QV_04P", "101", QV_BUILD_STAMP);
  return trace;
}

const DebugBlock& block() {
  return hostTrace().block();
}

// The host keeps no cell of its own: it works with the cell of its parent, the panel window.
void enterHost(WindowContext& c, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  ProgramTrace& trace = hostTrace();
  c.window = window;
  const std::int32_t host = c.item();
  const HWND parent = win::getParent(block(), window);
  const std::uint32_t address = parent != nullptr ? storedCellAddress(block(), parent) : 0;
  // A host without a panel window behind it does default work only.
  WindowCell* cell = address == 0
                         ? nullptr
                         : checkedCell(trace, address, host,
                                       {">>>>> Window Extra Is Invalid!!!", ">>>>> Global data Is Invalid!!!",
                                        ">>>>> Class Extra Is Invalid!!!"});
  if (cell != nullptr) {
    c.cell = cell;
    c.globals = recordAt<RuntimeGlobalData>(cell->WC_GLOBAL_DATA);
    c.classData = recordAt<WindowClassData>(cell->WC_CLASS_DATA);
    c.p1 = recordAt<Panel1Fixed>(cell->WC_PANEL_1);
    c.image = recordAt<const std::uint8_t>(cell->WC_PANEL_2);
    win::getSystemTime(block(), c.globals->LAST_MESSAGE_TIME);
    raiseNesting(trace, c.classData->NESTING_COUNT);
    c.nested = true;
    if (!readable(block(), c.p1, kPanel1ReadLength)) {
      cell->WC_STATE = 'I';
      trace.line(">>>>> Panel-1 Is Invalid!!!", TraceValue::hex(host));
    }
    if (!readable(block(), c.image, kPanel2ReadLength)) {
      cell->WC_STATE = 'I';
      trace.line(">>>>> Panel-2 Is Invalid!!!", TraceValue::hex(host));
    }
  }
  traceMessage(trace, window, message, wparam, lparam, c.cell, CellName::NameOnly);
}

LRESULT byDefault(const WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  return procedure::callDefault<procedure::Default::Window>(block(), c.window, message, wparam, lparam);
}

// The host's identifier names no control of the panel: the panel's definition and its windows
// disagree, which the user is asked to report.
void invalidIdentifier(const WindowContext& c, std::int32_t identifier) {
  WindowCell& cell = *c.cell;
  hostTrace().line(">>Fatal Error!    (Invalid CtrlID) ", TraceValue::number(identifier));
  cell.WC_FRESH_FLAG = 'C';
  const std::string caption = "GUI Quorvel detected an internal error while processing panel " +
                              std::string(trimmed(cell.WC_PANEL_NAME));
  win::messageBox(
      block(), cell.WC_HWND,
      "Please notify Brevlund:  QV_20P attempted to set field offset using an invalid control ID. \r",
      caption.c_str(), MB_ICONWARNING);
  if (cell.WC_WINDOW_KIND == WindowKind::kModelessDialog && cell.WC_REFOCUS_CONTROL != 0)
    win::postMessage(block(), cell.WC_HWND, WM_NEXTDLGCTL, cell.WC_REFOCUS_CONTROL, TRUE);
}

enum class Lookup { Found, NotAnImage, Invalid };

// The image record of the control whose identifier the host carries (entryIdentifier of its entry).
Lookup findRecord(const WindowContext& c, ImageRuntimeRecord*& record, std::int32_t& identifier) {
  identifier = win::getDlgCtrlId(block(), c.window);
  const auto& h = *reinterpret_cast<const PanelDefinitionHeader*>(c.image);
  const int number = entryOfIdentifier(identifier, h.P2_CONTROL_COUNT);
  if (number == 0) return Lookup::Invalid;
  const MutableDefinitionView image = MutableDefinitionView::ofImage(const_cast<std::uint8_t*>(c.image));
  const ControlOffsetEntry* entry = image.control(number);
  if (entry == nullptr || entry->P2_C_CONTROL_TYPE != ControlType::kStaticImage) return Lookup::NotAnImage;
  record = image.typeRecord<ImageRuntimeRecord>(*entry);
  return record != nullptr ? Lookup::Found : Lookup::NotAnImage;
}

// One bar of the host: its range and position in the record and the way it scrolls.
struct Bar {
  std::int32_t& range;
  std::int32_t& position;
  std::int32_t which;  // SB_VERT or SB_HORZ
};

Bar verticalBar(ImageRuntimeRecord& r) {
  return {r.IMAGE_VSCROLL_RANGE, r.IMAGE_VSCROLL_POS, SB_VERT};
}
Bar horizontalBar(ImageRuntimeRecord& r) {
  return {r.IMAGE_HSCROLL_RANGE, r.IMAGE_HSCROLL_POS, SB_HORZ};
}

// Moves the picture by the amount along the bar's direction and repaints the host at once.
void scrollPicture(const WindowContext& c, const Bar& bar, std::int32_t amount) {
  if (amount == 0) return;
  if (bar.which == SB_VERT) {
    win::scrollWindow(block(), c.window, 0, amount, nullptr, nullptr);
  } else {
    win::scrollWindow(block(), c.window, amount, 0, nullptr, nullptr);
  }
  win::updateWindow(block(), c.window);
}

void showBar(const WindowContext& c, const Bar& bar, bool rangeToo) {
  if (rangeToo) win::setScrollRange(block(), c.window, bar.which, 0, bar.range, FALSE);
  win::setScrollPos(block(), c.window, bar.which, bar.position, TRUE);
}

void clearBar(const WindowContext& c, const Bar& bar) {
  win::setScrollRange(block(), c.window, bar.which, 0, 0, FALSE);
}

struct Size {
  std::int32_t width = 0, height = 0;
};

Size windowSize(std::int32_t window) {
  RECT r{};
  win::getWindowRect(block(), window, &r);
  return {r.right - r.left, r.bottom - r.top};
}

// A bar that is on takes the range; a position beyond it moves back to its end.
void turnOn(const WindowContext& c, const Bar& bar, std::int32_t range) {
  bar.range = range;
  if (bar.position >= bar.range) {
    scrollPicture(c, bar, bar.position - bar.range);
    bar.position = bar.range;
  }
  if (bar.position < 0) bar.position = 0;
}

void turnOff(const Bar& bar, std::string_view label) {
  hostTrace().line(label);
  bar.range = 0;
  bar.position = 0;
}

// WM_USER_SIZE: a new picture. It goes back to the top left corner and both bars are computed
// for it; a bar is needed only where the picture is larger than the host, and a bar takes room
// from the other direction.
LRESULT onNewPicture(const WindowContext& c, ImageRuntimeRecord& r) {
  hostTrace().line("Reset IMAGE scroll state");
  const std::int32_t host = c.item();
  win::scrollWindow(block(), c.window, r.IMAGE_HSCROLL_POS, r.IMAGE_VSCROLL_POS, nullptr, nullptr);
  r.IMAGE_VSCROLL_RANGE = r.IMAGE_VSCROLL_POS = r.IMAGE_HSCROLL_RANGE = r.IMAGE_HSCROLL_POS = 0;
  // The bars go off with the record: a bar is shown only when its range changes, and a new host's
  // bars stand at Windows' default range, which a picture may need as it is.
  clearBar(c, verticalBar(r));
  clearBar(c, horizontalBar(r));

  const Size hostSize = windowSize(host), picture = windowSize(r.IMAGE_STATIC_HWND);
  const std::int32_t vWidth = c.globals->VSCROLL_WIDTH, hHeight = c.globals->HSCROLL_HEIGHT;
  const std::int32_t w1 = hostSize.width + vWidth, h1 = hostSize.height + hHeight;
  hostTrace().line("Scrollbar (V)    (cX/cY/maxX/maxY) ", TraceValue::number(hostSize.width),
                   TraceValue::number(hostSize.height), TraceValue::number(picture.width),
                   TraceValue::number(picture.height));

  const Bar vertical = verticalBar(r);
  if (hostSize.height >= picture.height || (w1 == picture.width && h1 == picture.height) ||
      (hostSize.width == picture.width && h1 == picture.height)) {
    turnOff(vertical, "Vertical Scrollbar off");
  } else {
    turnOn(c, vertical, picture.height - hostSize.height + (w1 < picture.width ? hHeight : 0));
  }
  showBar(c, vertical, true);

  const Bar horizontal = horizontalBar(r);
  if (hostSize.width >= picture.width || (w1 == picture.width && h1 == picture.height) ||
      (w1 == picture.width && hostSize.height == picture.height)) {
    turnOff(horizontal, "Horizontal Scrollbar off");
  } else {
    turnOn(c, horizontal, picture.width - hostSize.width + (h1 < picture.height ? vWidth : 0));
  }
  showBar(c, horizontal, true);
  return 0;
}

// WM_VSCROLL and WM_HSCROLL: the request moves the position within 0 to the range, and the
// picture by as much.
LRESULT onScroll(const WindowContext& c, const Bar& bar, WPARAM wparam) {
  std::int32_t step = 0;
  switch (LOWORD(wparam)) {
    case SB_LINEUP:
      step = -1;
      break;
    case SB_LINEDOWN:
      step = 1;
      break;
    case SB_PAGEUP:
      step = -(bar.range / 10);
      break;
    case SB_PAGEDOWN:
      step = bar.range / 10;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      step = static_cast<std::int16_t>(HIWORD(wparam)) - bar.position;
      break;
    default:
      break;
  }
  const std::int32_t wanted = bar.position + step;
  std::int32_t amount = 0;
  if (wanted == bar.range) {
    amount = -step;
    bar.position = bar.range;
  } else if (wanted < 0) {
    if (bar.position > 0) amount = bar.position;
    bar.position = 0;
  } else if (wanted > bar.range) {
    if (bar.position < bar.range) amount = bar.position - bar.range;
    bar.position = bar.range;
  } else {
    bar.position = wanted;
    amount = -step;
  }
  showBar(c, bar, false);
  scrollPicture(c, bar, amount);
  return 0;
}

// The host's messages work on the image record of its control; a host whose identifier names no
// image control of the panel leaves the message to default work.
template <class Use>
LRESULT withRecord(const WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam, Use use) {
  ImageRuntimeRecord* record = nullptr;
  std::int32_t identifier = 0;
  switch (findRecord(c, record, identifier)) {
    case Lookup::Invalid:
      invalidIdentifier(c, identifier);
      return 0;
    case Lookup::NotAnImage:
      return byDefault(c, message, wparam, lparam);
    case Lookup::Found:
      break;
  }
  return use(*record);
}

LRESULT onVerticalScroll(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  return withRecord(c, message, wparam, lparam,
                    [&](ImageRuntimeRecord& r) { return onScroll(c, verticalBar(r), wparam); });
}

LRESULT onHorizontalScroll(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  return withRecord(c, message, wparam, lparam,
                    [&](ImageRuntimeRecord& r) { return onScroll(c, horizontalBar(r), wparam); });
}

LRESULT onPictureSize(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  return withRecord(c, message, wparam, lparam, [&](ImageRuntimeRecord& r) { return onNewPicture(c, r); });
}

using procedure::Needs;

// The host's own entry checks stand in for those of the window's own cell.
struct ImageHostKind : OwnCellKind<hostTrace, byDefault> {
  static constexpr std::string_view kFailure = ">QV_04P failed: out of memory";
  static const procedure::Route<Handler> kRoutes[];
  static void enter(WindowContext& c, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    enterHost(c, window, message, wparam, lparam);
  }
};

const procedure::Route<ImageHostKind::Handler> ImageHostKind::kRoutes[] = {
    {WM_VSCROLL, onVerticalScroll},
    {WM_HSCROLL, onHorizontalScroll},
    {static_cast<UINT>(PrivateMessage::kSize), onPictureSize},
};

}  // namespace
}  // namespace qv

extern "C" LRESULT CALLBACK QV_04P(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return qv::procedure::windowProcedure<qv::ImageHostKind>(window, message, wparam, lparam);
}
