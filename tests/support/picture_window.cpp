// The panel window, the picture files and the message recorder of the picture tests.
#include "tests/support/picture_window.h"

#include <windows.h>

// objidl.h and gdiplus.h need the types that windows.h declares, and gdiplus.h the min and max
// that NOMINMAX keeps out of windows.h.
#include <objidl.h>

#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include <cstring>
#include <map>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/panel_definition.h"
#include "tests/support/canvas.h"

namespace qv::test {
namespace {

constexpr char kPanelClass[] = "QVPICTUREPANEL";

// The work sits in the initializer of a static, so it runs once per process however many windows
// are made.
void registerClasses() {
  static const bool done = [] {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kPanelClass;
    RegisterClassExA(&wc);
    // The image host's class, as the display manager registers it at its start.
    WNDCLASSEXA host{};
    // Registers the host class only if the process does not have it yet, because a test may have
    // started the display manager before.
    if (!GetClassInfoExA(GetModuleHandleA(nullptr), "QV_04P", &host)) {
      host.cbSize = sizeof host;
      host.lpfnWndProc = QV_04P;
      host.hInstance = GetModuleHandleA(nullptr);
      host.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
      host.lpszClassName = "QV_04P";
      RegisterClassExA(&host);
    }
    return true;
  }();
  (void)done;
}

// The window cell keeps addresses in 32 bits, so the value is a complete pointer only in a 32-bit
// process.
std::uint32_t addressOf(const void* p) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p));
}

namespace gp = Gdiplus::DllExports;

void ensureGdiplus() {
  // The token is kept until the process ends and GDI+ is not shut down here, so pictures made
  // later can rely on it.
  static const ULONG_PTR token = [] {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR t = 0;
    Gdiplus::GdiplusStartup(&t, &input, nullptr);
    return t;
  }();
  (void)token;
}

// A picture in two colours, the left half red and the right half blue, saved with the encoder.
std::string encodedFile(const std::string& name, int width, int height, const CLSID& encoder) {
  // Files are remembered by name alone. A second call with the same name returns the first file,
  // even if it asks for another size or encoder, so tests need a name for each variant.
  static std::map<std::string, std::string> made;
  if (auto found = made.find(name); found != made.end()) return found->second;
  ensureGdiplus();
  const std::string path = tempPath(name);
  const std::wstring wide(path.begin(), path.end());
  Gdiplus::GpBitmap* bitmap = nullptr;
  // With no pixel memory passed in, GDI+ allocates its own, and the stride of 0 is not used.
  gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap);
  for (INT y = 0; y < height; ++y) {
    // The halves split at width / 2 rounded down: at width 5, columns 0 and 1 are red and columns
    // 2 to 4 are blue.
    for (INT x = 0; x < width; ++x)
      gp::GdipBitmapSetPixel(bitmap, x, y, x < width / 2 ? 0xFFFF0000 : 0xFF0000FF);
  }
  gp::GdipSaveImageToFile(bitmap, wide.c_str(), &encoder, nullptr);
  gp::GdipDisposeImage(bitmap);
  return made[name] = path;
}

// Returns the slot itself, so callers can set it as well as read it. A window not seen before gets
// a null slot.
MessageRecorder*& recorderOf(HWND window) {
  static std::map<HWND, MessageRecorder*> recorders;
  return recorders[window];
}

}  // namespace

// Takes its own copies of the areas and the image, so that changes made through this window do not
// reach the built panel.
PictureWindow::PictureWindow(const builder::BuiltPanel& panel)
    : panel1_(panel.panel1), panel3_(panel.panel3()), panel4_(panel.panel4()), image_(panel.image) {
  registerClasses();
  // Must come before the address of panel-1 goes into the cell, since growing the vector may move
  // its buffer.
  if (panel1_.size() < 400) panel1_.resize(400, '\0');
  window_ = CreateWindowExA(0, kPanelClass, "Pictures", WS_POPUP | WS_CAPTION | WS_VISIBLE, 40, 40, 460, 340,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  globals.INSTANCE_HANDLE =
      static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(GetModuleHandleA(nullptr)));
  globals.VSCROLL_WIDTH = GetSystemMetrics(SM_CXVSCROLL);
  globals.HSCROLL_HEIGHT = GetSystemMetrics(SM_CYHSCROLL);
  std::memcpy(cell.WC_PANEL_NAME, panel1_.data(), sizeof cell.WC_PANEL_NAME);
  cell.WC_WORKING_SET = 1;
  cell.WC_CELL_NUMBER = 2;
  cell.WC_WINDOW_KIND = WindowKind::kModelessDialog;
  cell.WC_PANEL_TYPE = PanelType::kPopup;
  // From here on the cell holds plain addresses of this object's members and buffers. The vectors
  // must not be resized afterwards, and the object must stay where it is, which is why it cannot
  // be copied.
  cell.WC_HWND = addressOf(window_);
  cell.WC_CLASS_DATA = addressOf(&classData);
  cell.WC_GLOBAL_DATA = addressOf(&globals);
  cell.WC_PANEL_1 = addressOf(panel1_.data());
  cell.WC_PANEL_2 = addressOf(image_.data());
  cell.WC_PANEL_3 = addressOf(panel3_.data());
  cell.WC_PANEL_4 = addressOf(panel4_.data());
  cell.WC_PANEL_4_LENGTH = static_cast<std::int32_t>(panel4_.size());
  cell.WC_STATE = ' ';
  // Done last, so that the cell is completely filled by the time the window leads to it.
  SetWindowLongA(window_, GWL_USERDATA, static_cast<LONG>(addressOf(&cell)));
}

PictureWindow::~PictureWindow() {
  // Members are destroyed after this body, so the cell and the areas still exist while the window
  // handles its destruction messages.
  DestroyWindow(window_);
  if (copy_ != nullptr) GlobalFree(copy_);
}

// Numbers run from 1 in the order of the offset table. The number is not checked against the
// control count, so it has to be a valid one.
const ControlOffsetEntry& PictureWindow::entry(int number) const {
  const auto& h = *reinterpret_cast<const PanelDefinitionHeader*>(image_.data());
  return reinterpret_cast<const ControlOffsetEntry*>(
      image_.data() + h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE)[number - 1];
}

ControlSite PictureWindow::site(int number, const RECT& pixels) {
  const auto& h = *reinterpret_cast<const PanelDefinitionHeader*>(image_.data());
  // The cast is allowed because the entry lies in image_, which is not const itself. Changes made
  // through the site therefore last for the life of this window.
  auto& e = const_cast<ControlOffsetEntry&>(entry(number));
  ControlSite s;
  s.number = number;
  s.entry = &e;
  // The record's offset counts from the control definitions table. Types without a record leave
  // typeRecord as ControlSite sets it.
  if (typeRecordSize(e.P2_C_CONTROL_TYPE) != 0)
    s.typeRecord = image_.data() + h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS + e.P2_C_CTRL_OFFSET;
  s.pixels = pixels;
  s.style = e.P2_C_STYLE;
  s.exStyle = e.P2_C_STYLEEX;
  return s;
}

// Only for controls whose type has an image record, as neither the type nor the pointer is
// checked.
ImageRuntimeRecord& PictureWindow::imageRecord(int number) {
  return *reinterpret_cast<ImageRuntimeRecord*>(site(number, {}).typeRecord);
}

// Enters and leaves at once with WM_NULL, so the context returned is one that has already been
// left.
WindowContext PictureWindow::context() {
  WindowContext c = enterWindow(trace, window_, WM_NULL, 0, 0);
  leaveWindow(trace, c);
  return c;
}

void PictureWindow::setField(int number, std::string_view value) {
  const ControlOffsetEntry& e = entry(number);
  // Data pointers count from 1: pointer 11 with length 5 covers bytes 10 to 14 of panel-4.
  setText(std::span<char>(panel4_.data() + e.P2_C_DATA_POINTER - 1, e.P2_C_DATA_LENGTH), value);
}

void PictureWindow::keepPanel4Copy() {
  // Allocated once and reused, so the address in the cell stays the same. With GMEM_FIXED the
  // handle is itself the address of the memory.
  if (copy_ == nullptr) copy_ = GlobalAlloc(GMEM_FIXED, panel4_.size());
  std::memcpy(copy_, panel4_.data(), panel4_.size());
  cell.WC_PANEL_4_COPY = addressOf(copy_);
}

std::string tempPath(const std::string& name) {
  return graphics::tempFile(name);
}

std::string bitmapFile(const std::string& name, int width, int height, COLORREF colour) {
  const std::string path = tempPath(name);
  graphics::writeBitmapFile(path, width, height,
                            std::vector<COLORREF>(static_cast<std::size_t>(width) * height, colour));
  return path;
}

std::string pngFile(const std::string& name, int width, int height) {
  return encodedFile(name, width, height,
                     {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}});
}

std::string jpegFile(const std::string& name, int width, int height) {
  return encodedFile(name, width, height,
                     {0x557cf401, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}});
}

SIZE bitmapSize(std::int32_t bitmap) {
  BITMAP b{};
  // GetObject returns 0 for a handle that is no bitmap, which is reported as size 0 by 0.
  if (GetObjectA(reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(bitmap)), sizeof b, &b) == 0)
    return {0, 0};
  return {b.bmWidth, b.bmHeight};
}

RECT placeInParent(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  // Treats the rectangle as two points and converts both from screen to parent client coordinates.
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

MessageRecorder::MessageRecorder(HWND control) : control_(control) {
  // Entered before the procedure is swapped, so that the first message to arrive already finds its
  // recorder.
  recorderOf(control) = this;
  previous_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageRecorder::procedure)));
}

MessageRecorder::~MessageRecorder() {
  // The control may have been destroyed before the recorder, and then there is no procedure to
  // restore. The slot is cleared in both cases.
  if (IsWindow(control_)) SetWindowLongPtrA(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
  recorderOf(control_) = nullptr;
}

// Both ends of the range are included, and the order of arrival is kept.
std::vector<MessageRecorder::Seen> MessageRecorder::between(UINT first, UINT last) const {
  std::vector<Seen> out;
  for (const Seen& s : seen_) {
    if (s.message >= first && s.message <= last) out.push_back(s);
  }
  return out;
}

LRESULT CALLBACK MessageRecorder::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  MessageRecorder* r = recorderOf(window);
  if (r == nullptr) return DefWindowProcA(window, message, wparam, lparam);
  // Recorded before it is passed on, so messages that the control sends itself while handling this
  // one come after it in the list.
  r->seen_.push_back({message, wparam, lparam});
  return CallWindowProcA(r->previous_, window, message, wparam, lparam);
}

}  // namespace qv::test
