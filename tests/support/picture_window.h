// The fixtures of the picture tests: a panel window as the control code sees it (a real window
// that keeps a window cell, with the panel's areas, the runtime's records and its own definition
// copy behind it), the sites of its controls, and picture files made by the tests.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/panel/panel_hooks.h"
#include "runtime/panel/pictures/image_record.h"
#include "runtime/records/runtime_globals.h"
#include "runtime/records/window_cell.h"
#include "tools/panelforge/panel_builder.h"

namespace qv::test {

class PictureWindow {
 public:
  explicit PictureWindow(const builder::BuiltPanel& panel);
  ~PictureWindow();
  PictureWindow(const PictureWindow&) = delete;
  PictureWindow& operator=(const PictureWindow&) = delete;

  HWND window() const { return window_; }
  // Where control `number` (1-based) goes: its entry and type record in the window's own
  // definition copy, and its rectangle in client pixels.
  ControlSite site(int number, const RECT& pixels);
  // The window's records as a window procedure of the panel finds them on a message.
  WindowContext context();
  ImageRuntimeRecord& imageRecord(int number);

  // Writes the value into the control's field in panel-4, blank-padded to the field's length.
  void setField(int number, std::string_view value);
  // What the display manager does when a panel call returns: the panel-4 copy takes panel-4.
  void keepPanel4Copy();

  ProgramTrace trace{"QV_20P", "101", QV_BUILD_STAMP};
  RuntimeGlobalData globals{};
  WindowCell cell{};
  WindowClassData classData{};

 private:
  const ControlOffsetEntry& entry(int number) const;

  std::vector<char> panel1_, panel3_, panel4_;
  std::vector<std::uint8_t> image_;
  HGLOBAL copy_ = nullptr;
  HWND window_ = nullptr;
};

// Picture files in the temporary folder, made once per process: a bitmap file of one colour, and
// PNG and JPEG files through GDI+'s encoders.
std::string bitmapFile(const std::string& name, int width, int height, COLORREF colour);
std::string pngFile(const std::string& name, int width, int height);
std::string jpegFile(const std::string& name, int width, int height);
std::string tempPath(const std::string& name);

// The size of a bitmap handle's picture.
SIZE bitmapSize(std::int32_t bitmap);
// The window's rectangle relative to its parent's client area.
RECT placeInParent(HWND window);

// A window procedure put in front of a control that counts the messages it receives.
class MessageRecorder {
 public:
  explicit MessageRecorder(HWND control);
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  struct Seen {
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
  };
  const std::vector<Seen>& seen() const { return seen_; }
  // The messages seen from the given range only (the control's own class messages, say).
  std::vector<Seen> between(UINT first, UINT last) const;
  void clear() { seen_.clear(); }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  HWND control_;
  WNDPROC previous_;
  std::vector<Seen> seen_;
};

}  // namespace qv::test
