// The resource wrappers: a library loaded, its resources found, loaded, locked and sized (their
// bytes equal to the files the resource compiler read), its bitmap loaded, and the resources of a
// copied program updated and read back.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "runtime/entries.h"
#include "tests/runtime/winapi/graphics/graphics_cases.h"
#include "tests/support/canvas.h"
#include "tests/support/child_process.h"

namespace {

using namespace qv::test::graphics;

// At 21 characters this name is one longer than the 20 that the traced LoadLibrary case expects to
// see of it, so that case also covers the cut.
constexpr char kLibrary[] = "qv_test_resources.dll";
constexpr std::int32_t kRcData = 10;  // RT_RCDATA
// The wrappers take their numbers by address, so a zero handle needs an object to point at.
constexpr std::int32_t kNone = 0;
// The INLINE resource as the resource script writes it.
constexpr unsigned char kInlineBytes[] = {'Q', 'V', '3', '2', 0x00, 0x00, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12};

// The static loads the library on the first call and keeps that reference, so later calls give the
// same handle and the handles captured by the cases stay valid. Nothing here releases it.
std::int32_t library() {
  static const std::int32_t module = item(LoadLibraryA(kLibrary));
  return module;
}

// Keeps the program's path up to and including its last backslash, then adds the name: for
// C:\t\a.exe the backslash is at index 4, so the first 5 characters stay. The tests therefore do
// not depend on the current directory.
std::string besideProgram(const std::string& name) {
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, sizeof self);
  std::string path(self);
  return path.substr(0, path.find_last_of('\\') + 1) + name;
}

// Binary mode keeps line ends as they are stored, which the byte and size comparisons need. A file
// that cannot be opened gives an empty string, not an error.
std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::int32_t find(const DebugBlock& c, std::int32_t module, const char* name, std::int32_t type) {
  // Starts at -1 so that a wrapper that leaves its output alone cannot pass for one that reports a
  // missing resource with 0.
  std::int32_t resource = -1;
  QX_FINDRESOURCE(&c, &module, name, &type, &resource);
  return resource;
}

// The bytes of a resource through find, load, lock and size; empty when a step fails.
std::string resourceBytes(const DebugBlock& c, std::int32_t module, const char* name, std::int32_t type) {
  // All four wrappers run even when the resource was not found, and the results are tested only
  // afterwards, so the trace of a call here has entries from each of them, in this order.
  const std::int32_t resource = find(c, module, name, type);
  std::int32_t data = 0, address = 0, size = 0;
  QX_LOADRESOURCE(&c, &module, &resource, &data);
  QX_LOCKRESOURCE(&c, &data, &address);
  QX_SIZEOFRESOURCE(&c, &module, &resource, &size);
  if (resource == 0 || data == 0 || address == 0) return {};
  // The explicit size keeps zero bytes inside the resource. The string is a copy, so callers may
  // free the module once this returns.
  return std::string(reinterpret_cast<const char*>(static_cast<std::intptr_t>(address)), size);
}

// Builds one list that serves both the untraced and the traced test. An entry holds a name, a call
// that returns whether the result was right, the trace lines expected from it and, for failing
// calls, the error values expected afterwards. The lambdas capture the handle and the size by
// value because they run after this function has returned.
std::vector<WrapperCase> libraryAndResourceCases() {
  const std::int32_t module = library();
  const std::int32_t payloadSize =
      static_cast<std::int32_t>(fileBytes(besideProgram("resource_payload.txt")).size());
  return {
      {"LoadLibrary",
       [module](const DebugBlock& c) {
         std::int32_t loaded = 0;
         QX_LOADLIBRARY(&c, kLibrary, &loaded);
         // The library is already loaded through library(), so a second load gives the same handle
         // and only raises the reference count; the FreeLibrary below takes that one reference
         // back.
         const bool ok = loaded == module;
         FreeLibrary(reinterpret_cast<HMODULE>(loaded));
         return ok;
       },
       {preCall("LoadLibrary"),
        line("LoadLibrary         (Name/hModule)", {"qv_test_resources.dl", anyHex()})}},
      {"LoadLibrary missing",
       [](const DebugBlock& c) {
         std::int32_t loaded = -1;
         QX_LOADLIBRARY(&c, "no_such_library.dll\0", &loaded);
         return loaded == 0;
       },
       {preCall("LoadLibrary"), line(">LoadLibrary                (Name)", {"no_such_library.dll"}),
        errorLine(">LoadLibrary                (Name)", ERROR_MOD_NOT_FOUND)},
       Kept::nothing(),
       Kept::both(ERROR_MOD_NOT_FOUND)},
      {"LoadLibrary no name",
       [](const DebugBlock& c) {
         std::int32_t loaded = -1;
         // A null name must give handle 0 and the same error as a name that does not exist, and
         // the trace shows it as NULL.
         QX_LOADLIBRARY(&c, nullptr, &loaded);
         return loaded == 0;
       },
       {preCall("LoadLibrary"), line(">LoadLibrary                (Name)", {"NULL"}),
        errorLine(">LoadLibrary                (Name)", ERROR_MOD_NOT_FOUND)},
       Kept::nothing(),
       Kept::both(ERROR_MOD_NOT_FOUND)},
      {"FindResource",
       [module](const DebugBlock& c) {
         // The wrapper's result is held against that of a direct FindResourceA call on the same
         // module, so the test needs no fixed handle value.
         return find(c, module, "PAYLOAD\0", kRcData) ==
                item(FindResourceA(reinterpret_cast<HMODULE>(module), "PAYLOAD", RT_RCDATA));
       },
       {preCall("FindResource"),
        line("FindResource(ResName/Type/hExe/RC)", {"PAYLOAD", dec(kRcData), anyHex(), anyHex()})}},
      {"FindResource numeric name",
       [module](const DebugBlock& c) { return resourceBytes(c, module, "#7\0", kRcData) == "seven"; },
       {preCall("FindResource"),
        line("FindResource(ResName/Type/hExe/RC)", {"#7", dec(kRcData), anyHex(), anyHex()}),
        preCall("LoadResource"), line("LoadResource   (hExe/hRes/hGlobal)", {anyHex(), anyHex(), anyHex()}),
        preCall("LockResource"), line("LockResource     (hResource/lpRes)", {anyHex(), anyHex()}),
        preCall("SizeofResource"), line("SizeofResource    (hExe/hRes/Size)", {anyHex(), anyHex(), dec(5)})}},
      {"FindResource missing",
       [module](const DebugBlock& c) { return find(c, module, "NOSUCH\0", kRcData) == 0; },
       {preCall("FindResource"),
        line(">FindResource(ResName/Typ/hExe/RC)", {"NOSUCH", dec(kRcData), anyHex(), hexOf(0)}),
        errorLine(">FindResource(ResName/Typ/hExe/RC)", ERROR_RESOURCE_NAME_NOT_FOUND)},
       // Untraced, only the code of QX_GETLASTERROR changes.
       Kept{std::nullopt, ERROR_RESOURCE_NAME_NOT_FOUND},
       Kept::both(ERROR_RESOURCE_NAME_NOT_FOUND)},
      {"SizeofResource",
       [module, payloadSize](const DebugBlock& c) {
         // The lookup goes through a wrapper as well, which is why the expected trace has
         // FindResource lines before those of SizeofResource.
         const std::int32_t resource = find(c, module, "PAYLOAD\0", kRcData);
         std::int32_t size = 0;
         QX_SIZEOFRESOURCE(&c, &module, &resource, &size);
         return size == payloadSize;
       },
       {preCall("FindResource"),
        line("FindResource(ResName/Type/hExe/RC)", {"PAYLOAD", dec(kRcData), anyHex(), anyHex()}),
        preCall("SizeofResource"),
        line("SizeofResource    (hExe/hRes/Size)", {anyHex(), anyHex(), dec(payloadSize)})}},
      {"LoadResource nothing",
       [](const DebugBlock& c) {
         std::int32_t data = -1;
         // With zero for both handles the output must change from -1 to 0, and the error expected
         // in the trace is 0, since this failure sets no error code.
         QX_LOADRESOURCE(&c, &kNone, &kNone, &data);
         return data == 0;
       },
       {preCall("LoadResource"), line(">LoadResource  (hExe/hRes/hGlobal)", {hexOf(0), hexOf(0), hexOf(0)}),
        errorLine(">LoadResource  (hExe/hRes/hGlobal)", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"LockResource nothing",
       [](const DebugBlock& c) {
         std::int32_t address = -1;
         QX_LOCKRESOURCE(&c, &kNone, &address);
         return address == 0;
       },
       {preCall("LockResource"), line(">LockResource    (hResource/lpRes)", {hexOf(0), hexOf(0)}),
        errorLine(">LockResource    (hResource/lpRes)", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"SizeofResource nothing",
       [](const DebugBlock& c) {
         std::int32_t size = -1;
         QX_SIZEOFRESOURCE(&c, &kNone, &kNone, &size);
         return size == 0;
       },
       {preCall("SizeofResource"), line(">SizeofResource   (hExe/hRes/Size)", {hexOf(0), hexOf(0), dec(0)}),
        errorLine(">SizeofResource   (hExe/hRes/Size)", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"LoadBitmap",
       [module](const DebugBlock& c) {
         std::int32_t bitmap = 0;
         QX_LOADBITMAP(&c, &module, "QVBITMAP\0", &bitmap);
         // Checking the object type shows that the number is a live bitmap handle and not merely
         // nonzero. It has to come before DeleteObject, after which the handle is no longer valid.
         const bool ok = bitmap != 0 && GetObjectType(reinterpret_cast<HGDIOBJ>(bitmap)) == OBJ_BITMAP;
         DeleteObject(reinterpret_cast<HGDIOBJ>(bitmap));
         return ok;
       },
       {preCall("LoadBitmap"), line("LoadBitmap    (Name/hInst/hBitmap)", {"QVBITMAP", anyHex(), anyHex()})}},
      {"LoadBitmap missing",
       [module](const DebugBlock& c) {
         std::int32_t bitmap = -1;
         QX_LOADBITMAP(&c, &module, "NOSUCH\0", &bitmap);
         return bitmap == 0;
       },
       {preCall("LoadBitmap"), line(">LoadBitmap   (Name/hInst/hBitmap)", {"NOSUCH", anyHex(), hexOf(0)}),
        errorLine(">LoadBitmap   (Name/hInst/hBitmap)", ERROR_RESOURCE_NAME_NOT_FOUND)},
       Kept::nothing(),
       Kept::both(ERROR_RESOURCE_NAME_NOT_FOUND)},
  };
}

// The path is 19 characters long, so the trace line is expected to show it whole, unlike the
// longer library name.
const char kNoFile[] = "C:\\nowhere\\none.exe";

std::vector<WrapperCase> updateCases() {
  return {
      {"Update begin update end",
       [](const DebugBlock& c) {
         const std::string copy = tempFile("qv_update_traced.exe");
         // The update works on a temporary copy because the library itself is loaded and used by
         // other cases. FALSE lets the copy replace a file left by an earlier run.
         CopyFileA(besideProgram(kLibrary).c_str(), copy.c_str(), FALSE);
         // The one zero in keep has two uses: for the begin call it means existing resources are
         // not deleted, for the end call that the changes are written. The size 4 counts the
         // characters of "new!" without the terminating zero.
         const std::int32_t keep = 0, language = 0, size = 4;
         std::int32_t update = 0, updated = 0, ended = 0;
         QX_BEGINUPDATERESOURCE(&c, copy.c_str(), &keep, &update);
         QX_UPDATERESOURCE(&c, &update, "QVDATA\0", "FRESH\0", &language, "new!", &size, &updated);
         QX_ENDUPDATERESOURCE(&c, &update, &keep, &ended);
         // Deleted only after the update has ended, since the end call is what writes the file.
         // The three results are already in locals, so the check below does not need it.
         DeleteFileA(copy.c_str());
         return update != 0 && updated != 0 && ended != 0;
       },
       {preCall("BeginUpdateResource"),
        line("BeginUpdateResource (Exe/Flg/hExe)", {anyText(20), hexOf(0), anyText(11)}),
        preCall("UpdateResource"), line("UpdateResource  (Resource/Size/RC)", {"FRESH", dec(4), dec(1)}),
        preCall("EndUpdateResource"),
        line("EndUpdateResource   (hExe/Flag/RC)", {anyHex(), hexOf(0), dec(1)})}},
      {"BeginUpdateResource no file",
       [](const DebugBlock& c) {
         const std::int32_t keep = 0;
         std::int32_t update = -1;
         QX_BEGINUPDATERESOURCE(&c, kNoFile, &keep, &update);
         return update == 0;
       },
       {preCall("BeginUpdateResource"),
        line(">BeginUpdateResource (Exe/Flg/hEx)", {kNoFile, hexOf(0), dec(0)}),
        errorLine(">BeginUpdateResource (Exe/Flg/hEx)", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"UpdateResource no handle",
       [](const DebugBlock& c) {
         const std::int32_t language = 0, size = 1;
         std::int32_t updated = -1;
         // The type is "A" and the name "B"; the expected trace line shows only the name, with the
         // size 1 and the result 0.
         QX_UPDATERESOURCE(&c, &kNone, "A\0", "B\0", &language, "x", &size, &updated);
         return updated == 0;
       },
       {preCall("UpdateResource"), line(">UpdateResource (Resource/Size/RC)", {"B", dec(1), dec(0)}),
        errorLine(">UpdateResource (Resource/Size/RC)", 0)},
       Kept::nothing(),
       Kept::both(0)},
      {"EndUpdateResource no handle",
       [](const DebugBlock& c) {
         // A flag of 1 here, against 0 in the successful case, shows that the trace prints the
         // flag it was given.
         const std::int32_t discard = 1;
         std::int32_t ended = -1;
         QX_ENDUPDATERESOURCE(&c, &kNone, &discard, &ended);
         return ended == 0;
       },
       {preCall("EndUpdateResource"),
        line(">EndUpdateResource  (hExe/Flag/RC)", {hexOf(0), hexOf(1), dec(0)}),
        errorLine(">EndUpdateResource  (hExe/Flag/RC)", 0)},
       Kept::nothing(),
       Kept::both(0)},
  };
}

TEST(ResourceWrappers, LibraryAndResourcesUntraced) {
  runUntraced(libraryAndResourceCases());
}
// The child builds the case list anew, so the module handle in it belongs to the process that uses
// it. The name must match the string given to checkTraced below.
QV_CHILD_CASE(traced_library_resources) {
  return runTracedChild(libraryAndResourceCases());
}
TEST(ResourceWrappers, LibraryAndResourcesTraced) {
  checkTraced("traced_library_resources");
}

TEST(ResourceWrappers, UpdatesUntraced) {
  runUntraced(updateCases());
}
QV_CHILD_CASE(traced_updates) {
  return runTracedChild(updateCases());
}
TEST(ResourceWrappers, UpdatesTraced) {
  checkTraced("traced_updates");
}

TEST(ResourceWrappers, LockedBytesEqualTheirSource) {
  const DebugBlock& c = tracingCaller();
  std::int32_t module = 0;
  // Takes a reference of its own instead of using library(), and gives it back at the end of the
  // test.
  QX_LOADLIBRARY(&c, kLibrary, &module);
  ASSERT_NE(module, 0);
  const std::string payload = fileBytes(besideProgram("resource_payload.txt"));
  // Without this check a missing payload file would read as an empty string and equal the empty
  // string of a failed resource read.
  ASSERT_FALSE(payload.empty());
  EXPECT_EQ(resourceBytes(c, module, "PAYLOAD\0", kRcData), payload);
  // The 12 expected bytes include zeros from index 4 on, so the string is built with a length;
  // otherwise it would end after "QV32".
  EXPECT_EQ(resourceBytes(c, module, "INLINE\0", kRcData),
            std::string(reinterpret_cast<const char*>(kInlineBytes), sizeof kInlineBytes));
  FreeLibrary(reinterpret_cast<HMODULE>(module));
}

TEST(ResourceWrappers, LoadBitmapGivesTheResourcesPixels) {
  const DebugBlock& c = tracingCaller();
  const std::int32_t module = library();
  std::int32_t bitmap = 0;
  QX_LOADBITMAP(&c, &module, "QVBITMAP\0", &bitmap);
  ASSERT_NE(bitmap, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = topDownInfo(2, 2);
  // One 32-bit value for each pixel of the 2 by 2 bitmap.
  std::vector<std::uint32_t> bits(4);
  // GetDIBits returns the number of rows it copied, hence 2. It needs a bitmap that is not
  // selected into a device context, so dc serves only as a reference.
  ASSERT_EQ(GetDIBits(dc, reinterpret_cast<HBITMAP>(bitmap), 0, 2, bits.data(), &info, DIB_RGB_COLORS), 2);
  DeleteDC(dc);
  // The four pixels all differ, so swapped rows, swapped columns or exchanged red and blue would
  // each fail at least one of these checks.
  EXPECT_EQ(colourAt(bits, 2, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(colourAt(bits, 2, 1, 0), RGB(255, 255, 255));
  EXPECT_EQ(colourAt(bits, 2, 0, 1), RGB(0, 0, 255));
  EXPECT_EQ(colourAt(bits, 2, 1, 1), RGB(0, 255, 0));
  std::int32_t deleted = 0;
  QX_DELETEOBJECT(&c, &bitmap, &deleted);
  EXPECT_NE(deleted, 0);
}

// Updates the resources of a copy of this program and reads the copy's resources back.
class CopiedProgram : public testing::Test {
 protected:
  void SetUp() override {
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof self);
    // A failed copy is fatal here, so the test body does not run without its file. FALSE
    // overwrites the file of an earlier test, as both use the same path.
    ASSERT_TRUE(CopyFileA(self, copy_.c_str(), FALSE));
  }
  // Runs after a failed test too, so the copy does not stay behind. The file must no longer be
  // loaded by then, which readBack sees to.
  void TearDown() override { DeleteFileA(copy_.c_str()); }

  // Begins, writes one resource of the type "QVDATA" and ends the update.
  void update(const char* name, const std::string& data, std::int32_t discard) {
    const DebugBlock& c = tracingCaller();
    // The zero in keep leaves the program's other resources in place. The neutral language suits
    // the later lookup, which names no language.
    const std::int32_t keep = 0, language = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
    std::int32_t handle = 0, result = 0;
    QX_BEGINUPDATERESOURCE(&c, copy_.c_str(), &keep, &handle);
    // Leaves only this method, not the calling test, but keeps a zero handle from reaching the two
    // calls below.
    ASSERT_NE(handle, 0);
    const std::int32_t size = static_cast<std::int32_t>(data.size());
    QX_UPDATERESOURCE(&c, &handle, "QVDATA\0", name, &language, data.data(), &size, &result);
    EXPECT_NE(result, 0);
    // Whether the update is written or dropped depends on discard: 0 writes it, nonzero drops it.
    // Ending succeeds in both cases, so the check below holds for both.
    QX_ENDUPDATERESOURCE(&c, &handle, &discard, &result);
    EXPECT_NE(result, 0);
  }

  // The named resource of the copy, read through the wrappers from the copy loaded as data.
  std::string readBack(const char* name) {
    // Loading as data maps the file without running its code or loading its imports, which is
    // enough for the resource functions.
    HMODULE copy = LoadLibraryExA(copy_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    EXPECT_NE(copy, nullptr);
    const std::int32_t type = item("QVDATA");  // the type item holds the address of a type name
    const std::string bytes = resourceBytes(tracingCaller(), item(copy), name, type);
    // The bytes are already copied out of the mapping. Releasing it here lets the file be deleted
    // afterwards.
    FreeLibrary(copy);
    return bytes;
  }

  // Set when the fixture is constructed, so the path is ready before SetUp uses it.
  const std::string copy_ = tempFile("qv_update_copy.exe");
};

TEST_F(CopiedProgram, UpdatedResourceIsReadBack) {
  // The length is given because the text holds a zero byte: 8 characters, the zero, 5 letters and
  // the byte FF make 15. Without it the string would stop after the first 8.
  const std::string data("Updated \0bytes\xFF", 15);
  update("FRESH\0", data, 0);
  EXPECT_EQ(readBack("FRESH\0"), data);
}

TEST_F(CopiedProgram, DiscardedUpdateLeavesTheFileAsItWas) {
  // Taken before the update, so that the last check can compare the whole file and catch changes
  // outside the resource as well.
  const std::string before = fileBytes(copy_);
  update("DROPPED\0", "never written", 1);
  // The lookup finds nothing, which resourceBytes turns into an empty string.
  EXPECT_EQ(readBack("DROPPED\0"), "");
  EXPECT_EQ(fileBytes(copy_), before);
}

}  // namespace
