// The image control of a panel: pictures by file (bitmap files directly, PNG and JPEG through
// GDI+) and by resource name, scaled to the control or kept at their own size, the runtime's
// "not found" picture for whatever cannot be shown, reloading only for a new name, and the one
// GDI+ session of the process.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "runtime/winapi/gdiplus_session.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/picture_window.h"
#include "tests/support/trace_values.h"
#include "tests/support/traced_run.h"

namespace {

using qv::test::bitmapSize;
using qv::test::MessageRecorder;
using qv::test::PictureWindow;

// SS_BITMAP makes the static control show a bitmap handle, the one shownBitmap reads back. Without
// SS_REALSIZEIMAGE the picture is stretched to the site; control 2 adds that bit to keep the
// picture's own size.
constexpr std::uint32_t kPictureStyle = WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_NOTIFY;
// The last two members hold a width and a height, not a right and bottom edge, so the 100 by 50
// expected of stretched pictures below comes straight from here.
constexpr RECT kStretchedSite{10, 10, 100, 50};  // x, y, width, height
constexpr RECT kHostSite{150, 10, 200, 100};

// Control 1 stretches its picture, control 2 shows it at its own size in a host window.
qv::builder::BuiltPanel picturePanel() {
  qv::builder::PanelBuilder b(qv::PanelType::kPopup, "PPICT");
  b.control(qv::ControlType::kStaticImage).at(5, 5, 50, 25).style(kPictureStyle).field(120);
  b.control(qv::ControlType::kStaticImage)
      .at(80, 5, 100, 50)
      .style(kPictureStyle | SS_REALSIZEIMAGE)
      .field(120);
  return b.build();
}

// QV32.dll carries the "not found" picture; this program has the runtime linked in, so the DLL is
// loaded beside it for its resources.
void loadRuntimeResources() {
  // The static local loads the DLL on the first call and keeps it loaded for the rest of the
  // process, so repeated calls from show cost nothing.
  static const HMODULE dll = LoadLibraryA("QV32.dll");
  ASSERT_NE(dll, nullptr);
}

// Both values are plain handles without ownership: copying or dropping a Shown releases nothing,
// and the bitmap handle goes stale once an update replaces the picture.
struct Shown {
  HWND picture = nullptr;
  std::int32_t bitmap = 0;
};

// The name reaches createImage only through the panel field, so the field is set before the call.
// The bitmap handle is read from the image record afterwards, because createImage returns just the
// window.
Shown show(PictureWindow& w, int number, const std::string& name) {
  loadRuntimeResources();
  w.setField(number, name);
  qv::WindowContext c = w.context();
  Shown s;
  s.picture = qv::createImage(w.trace, c, w.site(number, number == 1 ? kStretchedSite : kHostSite));
  s.bitmap = w.imageRecord(number).IMAGE_BITMAP_HANDLE;
  return s;
}

// Needs an earlier show for the same control, since the picture's window is taken from its image
// record. The panel copy is taken before the field changes, so that it still holds the former
// name; taken afterwards, it would already hold the new one.
void update(PictureWindow& w, int number, const std::string& name) {
  w.keepPanel4Copy();
  w.setField(number, name);
  qv::WindowContext c = w.context();
  const qv::ControlSite site = w.site(number, number == 1 ? kStretchedSite : kHostSite);
  qv::fillImage(w.trace, c, site, reinterpret_cast<HWND>(w.imageRecord(number).IMAGE_STATIC_HWND));
}

// Asks the window itself rather than the image record, so a test can compare the two. The handle
// is cut to 32 bits to match the record's field.
std::int32_t shownBitmap(HWND picture) {
  return static_cast<std::int32_t>(SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
}

// The colour of a pixel of a bitmap handle.
COLORREF pixel(std::int32_t bitmap, int x, int y) {
  // A bitmap can be selected into only one memory DC at a time, so the old object goes back before
  // the DC is deleted; otherwise the bitmap would stay tied up for the next caller.
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(bitmap)));
  const COLORREF c = GetPixel(dc, x, y);
  SelectObject(dc, old);
  DeleteDC(dc);
  return c;
}

// Scaling and JPEG compression shift colours slightly, so a channel may be off by up to 39: for a
// wanted 255, 216 passes and 215 does not. The lambda takes ints, so 0 - 40 gives -40 instead of
// wrapping as a byte would.
bool closeTo(COLORREF c, COLORREF wanted) {
  auto close = [](int a, int b) { return a > b - 40 && a < b + 40; };
  return close(GetRValue(c), GetRValue(wanted)) && close(GetGValue(c), GetGValue(wanted)) &&
         close(GetBValue(c), GetBValue(wanted));
}

// The "not found" picture: 32 by 32, a dark frame and a red cross.
void expectNotFound(std::int32_t bitmap, const std::string& why) {
  // The size alone would not tell this picture from another of 32 by 32, so three points are
  // sampled too: the corner on the frame, the middle on the cross, and a white spot above the
  // cross's centre.
  const SIZE size = bitmapSize(bitmap);
  EXPECT_EQ(size.cx, 32) << why;
  EXPECT_EQ(size.cy, 32) << why;
  EXPECT_TRUE(closeTo(pixel(bitmap, 0, 0), RGB(128, 128, 128))) << why;
  EXPECT_TRUE(closeTo(pixel(bitmap, 15, 15), RGB(255, 0, 0))) << why;
  EXPECT_TRUE(closeTo(pixel(bitmap, 15, 4), RGB(255, 255, 255))) << why;
}

struct FileCase {
  const char* kind;
  std::string path;
};

TEST(ImageControl, ScalesALargePictureToTheControl) {
  const FileCase cases[] = {
      {"bitmap", qv::test::bitmapFile("qv_pict_large.bmp", 640, 480, RGB(255, 0, 0))},
      {"PNG", qv::test::pngFile("qv_pict_large.png", 640, 480)},
      {"JPEG", qv::test::jpegFile("qv_pict_large.jpg", 640, 480)},
  };
  for (const FileCase& f : cases) {
    // A fresh window for each format makes every picture go through createImage, with no state
    // left from the format before.
    PictureWindow w(picturePanel());
    const Shown s = show(w, 1, f.path);
    ASSERT_NE(s.picture, nullptr) << f.kind;
    const qv::ImageRuntimeRecord& r = w.imageRecord(1);
    // Control 1 has no host window, so its picture is a direct child of the panel window.
    EXPECT_EQ(r.IMAGE_HOST_HWND, 0) << f.kind;
    EXPECT_EQ(r.IMAGE_STATIC_HWND, static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(s.picture)));
    EXPECT_EQ(GetParent(s.picture), w.window()) << f.kind;
    EXPECT_EQ(GetDlgCtrlID(s.picture), 101) << f.kind;
    const SIZE size = bitmapSize(s.bitmap);
    // 640 by 480 becomes 100 by 50: width and height are scaled separately and the 4:3 shape is
    // not kept.
    EXPECT_EQ(size.cx, 100) << f.kind;
    EXPECT_EQ(size.cy, 50) << f.kind;
    EXPECT_EQ(shownBitmap(s.picture), s.bitmap) << f.kind;
    // Column 10 of 100 corresponds to about column 64 of the 640 in the source, well inside the
    // left half.
    EXPECT_TRUE(closeTo(pixel(s.bitmap, 10, 25), RGB(255, 0, 0))) << f.kind << ": the left half is red";
    const RECT place = qv::test::placeInParent(s.picture);
    EXPECT_EQ(place.left, 10) << f.kind;
    EXPECT_EQ(place.right - place.left, 100) << f.kind;
  }
}

TEST(ImageControl, ShowsTheNotFoundPictureForWhatCannotBeShown) {
  const std::string garbled = qv::test::tempPath("qv_pict_garbled.png");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // picture is loaded. The file exists and ends in .png, so it is the content that fails, not the
  // lookup.
  std::ofstream(garbled) << "not a picture";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "a blank field"},
      {"C:\\QVNOSUCH\\NOFILE.PNG", "a missing PNG file"},
      {"C:\\QVNOSUCH\\NOFILE.BMP", "a missing bitmap file"},
      {"ABCD", "a name of four characters"},
      {"A.BM", "a short name"},
      {"\xFFNOSUCHPICTURE", "a resource the program lacks"},
      {garbled, "a file GDI+ cannot read"},
  };
  for (const auto& [name, why] : cases) {
    PictureWindow w(picturePanel());
    const Shown s = show(w, 1, name);
    expectNotFound(s.bitmap, why);
    EXPECT_EQ(shownBitmap(s.picture), s.bitmap) << why;
    const RECT place = qv::test::placeInParent(s.picture);
    // The control shrinks to the picture's 32 pixels although its site is 100 wide.
    EXPECT_EQ(place.right - place.left, 32) << why << ": the picture is not stretched";
  }
}

TEST(ImageControl, LoadsABitmapResourceOfTheProgramByName) {
  PictureWindow w(picturePanel());
  // The leading \xFF byte marks a resource name instead of a file. The escape ends at P because P
  // is no hex digit; a name starting with A to F or a digit would need the literal split after
  // \xFF.
  const Shown stretched = show(w, 1, "\xFFPICTURE");
  EXPECT_EQ(bitmapSize(stretched.bitmap).cx, 100);
  EXPECT_EQ(bitmapSize(stretched.bitmap).cy, 50);
  EXPECT_TRUE(closeTo(pixel(stretched.bitmap, 50, 25), RGB(0, 255, 0)));
  const Shown own = show(w, 2, "\xFFPICTURE");
  EXPECT_EQ(bitmapSize(own.bitmap).cx, 8) << "a picture in a host keeps its size";
  EXPECT_EQ(bitmapSize(own.bitmap).cy, 4);
}

TEST(ImageControl, LoadsAgainOnlyForANewName) {
  PictureWindow w(picturePanel());
  const Shown s = show(w, 1, qv::test::pngFile("qv_pict_large.png", 640, 480));
  // Attached after show, so the STM_SETIMAGE messages counted below come from the updates and not
  // from the creation.
  MessageRecorder recorder(s.picture);
  update(w, 1, qv::test::pngFile("qv_pict_large.png", 640, 480));
  EXPECT_TRUE(recorder.between(STM_SETIMAGE, STM_SETIMAGE).empty()) << "an unchanged name repaints nothing";
  EXPECT_EQ(w.imageRecord(1).IMAGE_BITMAP_HANDLE, s.bitmap);

  update(w, 1, qv::test::bitmapFile("qv_pict_small.bmp", 40, 20, RGB(0, 0, 255)));
  EXPECT_EQ(recorder.between(STM_SETIMAGE, STM_SETIMAGE).size(), 1u);
  const std::int32_t now = w.imageRecord(1).IMAGE_BITMAP_HANDLE;
  EXPECT_NE(now, s.bitmap);
  // GetObjectType returns 0 for a handle that is no longer valid. The check above that the handles
  // differ rules out the new bitmap having taken over the old value.
  EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(s.bitmap))), 0u)
      << "the previous bitmap is deleted";
  EXPECT_EQ(bitmapSize(now).cx, 100) << "a small picture is stretched too";
  EXPECT_TRUE(closeTo(pixel(now, 50, 25), RGB(0, 0, 255)));
}

TEST(ImageControl, ScalesToTheControlAgainAfterTheNotFoundPicture) {
  PictureWindow w(picturePanel());
  const Shown s = show(w, 1, "");
  expectNotFound(s.bitmap, "a blank field");
  // The not-found picture has left the control 32 pixels wide, so the new size must come from the
  // site; taken from the window's current size, the picture would come out 32 by 32.
  update(w, 1, qv::test::bitmapFile("qv_pict_large.bmp", 640, 480, RGB(255, 0, 0)));
  const std::int32_t now = w.imageRecord(1).IMAGE_BITMAP_HANDLE;
  EXPECT_EQ(bitmapSize(now).cx, 100);
  EXPECT_EQ(bitmapSize(now).cy, 50);
  EXPECT_EQ(qv::test::placeInParent(s.picture).right - qv::test::placeInParent(s.picture).left, 100);
}

// Three pictures through GDI+ in three updates, then the runtime's shut-down of the session.
QV_CHILD_CASE(gdiplusSession) {
  loadRuntimeResources();
  PictureWindow w(picturePanel());
  show(w, 1, qv::test::pngFile("qv_pict_large.png", 640, 480));
  const std::int32_t token = w.globals.GDIPLUS_TOKEN;
  // Each failed check returns its own exit code, which the parent test reports when it compares
  // the code with 0.
  if (token == 0) return 2;
  update(w, 1, qv::test::jpegFile("qv_pict_large.jpg", 640, 480));
  update(w, 1, qv::test::pngFile("qv_pict_other.png", 60, 30));
  if (w.globals.GDIPLUS_TOKEN != token) return 3;
  if (bitmapSize(w.imageRecord(1).IMAGE_BITMAP_HANDLE).cx != 100) return 4;
  qv::endGdiplus(w.trace, w.globals);
  if (w.globals.GDIPLUS_TOKEN != 0) return 5;
  // With the token already 0 this second call must do nothing: the parent test expects a single
  // GdiplusShutdown line in the trace.
  qv::endGdiplus(w.trace, w.globals);
  return 0;
}

TEST(ImageControl, StartsGdiplusOnceAndLeavesItRunningUntilTheRuntimeEnds) {
  // The case runs in a child process, so the start and shut-down counts below cover its session
  // alone, whatever other tests have loaded in this process.
  const qv::test::TracedRun traced = qv::test::runTraced("gdiplusSession");
  const qv::test::ChildResult& r = traced.result;
  ASSERT_TRUE(r.finished);
  ASSERT_EQ(r.exitCode, 0u);
  const auto lines = traced.lines;
  EXPECT_EQ(qv::test::withLabel(lines, "GdiplusStartup                (RC)").size(), 1u);
  EXPECT_EQ(qv::test::withLabel(lines, "GdiplusShutdown               (RC)").size(), 1u);
  EXPECT_EQ(qv::test::withLabel(lines, "GdipLoadImageFromFile   (lpMem/RC)").size(), 3u);

  const auto setUp = qv::test::withLabel(lines, "Image control        (x/y/cx/cy)");
  // Three pictures were shown but the control was set up once: the two updates go through
  // fillImage, not createImage. The four values are the x, y, width and height of kStretchedSite.
  ASSERT_EQ(setUp.size(), 1u);
  EXPECT_EQ(setUp[0].value(1), qv::test::numberShown(10, 20));
  EXPECT_EQ(setUp[0].value(2), qv::test::numberShown(10));
  EXPECT_EQ(setUp[0].value(3), qv::test::numberShown(100));
  EXPECT_EQ(setUp[0].value(4), qv::test::numberShown(50));
}

}  // namespace
