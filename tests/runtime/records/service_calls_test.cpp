// The typed calls over the services export, over the recording stand-in of QV32: each lays out its
// service's record and buffers from values of their own, as the services list says they travel,
// and reads back what the service answered in them.
#include "runtime/records/services/service_calls.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/records/services/desktop_records.h"
#include "runtime/records/services/dialog_records.h"
#include "runtime/records/services/internet_records.h"
#include "runtime/records/services/launch_records.h"
#include "runtime/records/services/printer_records.h"
#include "runtime/records/services/service_list.h"
#include "runtime/records/services/system_items.h"
#include "tests/support/recording/recording_runtime.h"

namespace {

using namespace qv::services;
using qv::WinapiRecord;
namespace wapi = qv::wapi;

// What arrived at QVWAPI: the record, and the bytes of each buffer that would travel.
struct Arrived {
  // Copied when the call arrives, before the answer writes into it, so STATUS, ERROR_CODE and
  // MESSAGE here are what the call sent, not what it got back.
  WinapiRecord record{};
  // The addresses of buffers A to F as passed, kept beside their bytes so that a test can tell a
  // caller's own storage from a copy of it.
  void* addresses[6] = {};
  std::string buffers[6];

  template <class T>
  const T& in(int buffer) const {
    // The reference points into this object's copied bytes: it goes stale when the Arrived is
    // assigned again, so a test that serves a second call into the same variable must finish with
    // it first. The buffer must have travelled with at least sizeof(T) bytes.
    return *reinterpret_cast<const T*>(buffers[buffer].data());
  }
  // Gives the text up to its first X'00', looking no further than `width`, which must not exceed
  // the bytes that were copied.
  std::string text(int buffer, std::size_t width) const { return std::string(qv::untilNul(buffers[buffer].data(), width)); }
};

// The bytes of buffer `i` that travel: the list's count, at least the record over buffer A.
std::size_t travelling(const ServiceFacts& facts, void* const* buffers, int i) {
  const TravelLength& t = facts.lengths[i];
  // A fixed length is taken from the list. Any other is a 32-bit count lying inside one of the
  // buffers, at `offset` in buffer `source`; it is copied out with memcpy because nothing promises
  // that the place is aligned.
  std::int32_t bytes = t.bytes;
  if (!t.fixed()) std::memcpy(&bytes, static_cast<const char*>(buffers[t.source]) + t.offset, sizeof bytes);
  // Buffer A may have a shorter count than the record laid over it, and in<T>(0) reads the whole
  // record from the copy.
  if (i == 0) bytes = std::max(bytes, facts.recordSize);
  // A negative count travels as nothing; converted straight to size_t it would become a huge
  // length.
  return static_cast<std::size_t>(std::max(bytes, 0));
}

// Makes the call with the services answered by `answer` (status 1 unless it says otherwise) and
// gives what arrived.
Arrived serve(const std::function<void()>& call,
              const std::function<void(WinapiRecord&, void* const*)>& answer = {}) {
  Arrived arrived;
  int calls = 0;
  qv::test::clearRecordedCalls();
  qv::test::callAnswer() = [&](qv::Entry entry, std::span<void* const> items) {
    ASSERT_EQ(entry, qv::Entry::QVWAPI);
    ++calls;
    // Item 0 is the record and items 1 to 6 are the buffers A to F, which is why an answer gets
    // &items[1] and finds buffer A at b[0].
    auto& record = *static_cast<WinapiRecord*>(items[0]);
    // The copies of the record and of the buffers must be taken before the answer runs: several
    // services answer in the very buffer that carried the request, and would overwrite what the
    // tests look at.
    arrived.record = record;
    const ServiceFacts* facts = serviceFactsFor(record.FUNCTION_CODE);
    ASSERT_NE(facts, nullptr) << record.FUNCTION_CODE;
    // All six are copied, also those a service does not use, since the list decides how many bytes
    // each one has.
    for (int i = 0; i < 6; ++i) {
      arrived.addresses[i] = items[1 + i];
      arrived.buffers[i].assign(static_cast<const char*>(items[1 + i]), travelling(*facts, &items[1], i));
    }
    // Success is set first so that an answer can still turn it into a failure, as failWith does.
    record.STATUS = 1;
    if (answer) answer(record, &items[1]);
  };
  call();
  // The handler holds references to locals of this function and to `answer`, so it must be gone
  // before they are.
  qv::test::callAnswer() = nullptr;
  // Catches a call that was refused before it was sent, which would leave `arrived` empty, as well
  // as one that was sent twice.
  EXPECT_EQ(calls, 1);
  return arrived;
}

// Answers as a service that did not do its work. A code of 0 with an empty message stands for a
// refusal without an error, such as a dialog the user cancelled.
void failWith(WinapiRecord& r, std::int32_t code, std::string_view message) {
  r.STATUS = 0;
  r.ERROR_CODE = code;
  qv::setText(r.MESSAGE, message);
}

TEST(ServiceCalls, AMessageBoxCarriesEachValueInItsPlaceAndGivesBackTheButton) {
  // Declared outside because the call runs inside serve, which returns what arrived and not the
  // call's own result.
  wapi::MessageBoxAnswer answer;
  const Arrived a = serve(
      [&] {
        answer = wapi::messageBox({.caption = "Caption",
                                   .lines = {"one", "", "three", "four"},
                                   .buttons = kButtonsYesNoCancel,
                                   .icon = kIconQuestion,
                                   .defaultButton = 3,
                                   .modality = kSystemModal,
                                   .owner = 0x1234});
      },
      [](WinapiRecord&, void* const* b) { static_cast<MessageBoxRecord*>(b[0])->ANSWER = kAnswerRetry; });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionMessageBox);
  const auto& box = a.in<MessageBoxRecord>(0);
  EXPECT_EQ(qv::trimmed(box.CAPTION), "Caption");
  EXPECT_EQ(qv::trimmed(box.LINE_1), "one");
  // The byte itself is compared, since a line filled with blanks would trim to the same empty text
  // but is not what an absent line looks like.
  EXPECT_EQ(box.LINE_2[0], '\0') << "an empty line is left out";
  EXPECT_EQ(qv::trimmed(box.LINE_3), "three");
  EXPECT_EQ(qv::trimmed(box.LINE_4), "four");
  EXPECT_EQ(box.BUTTONS, kButtonsYesNoCancel);
  EXPECT_EQ(box.ICON, kIconQuestion);
  EXPECT_EQ(box.DEFAULT_BUTTON, 3);
  EXPECT_EQ(box.MODALITY, kSystemModal);
  EXPECT_EQ(box.OWNER, 0x1234);
  // A buffer the service has no use for still needs a readable address, so the call repeats that
  // of buffer A.
  for (int i = 1; i < 6; ++i) EXPECT_EQ(a.addresses[i], a.addresses[0]) << "unused buffer " << i;
  EXPECT_TRUE(answer);
  EXPECT_EQ(answer.button, kAnswerRetry);
}

TEST(ServiceCalls, TheFileDialogsCarryTheRequestAndGiveBackTheChoice) {
  const wapi::FileDialogRequest request{.title = "Open it",
                                        .defaultExtension = "QVB",
                                        .flags = 0x00281804,
                                        .owner = 0x55,
                                        .filterIndex = 2,
                                        .initialFolder = "C:\\start",
                                        .filter = {"All (*.*)", "*.*", "Panels", "*.cob"},
                                        .fileName = "first.cob"};
  // The answer differs from the request on purpose: filter 4 against the 2 that was sent, and
  // another file name. A call that merely handed back its own request would fail.
  const auto chosen = [](WinapiRecord&, void* const* b) {
    auto& r = *static_cast<FileDialogRecord*>(b[0]);
    r.FILTER_INDEX = 4;
    r.FILE_OFFSET = 3;
    r.EXTENSION_OFFSET = 9;
    std::strcpy(static_cast<char*>(b[4]), "C:\\chosen.cob");
    std::strcpy(static_cast<char*>(b[5]), "chosen.cob");
  };
  // Both dialogs share the record, the buffers and the way the answer is read; only the function
  // code tells them apart.
  for (const bool open : {true, false}) {
    wapi::ChosenFile file;
    const Arrived a =
        serve([&] { file = open ? wapi::openFileDialog(request) : wapi::saveFileDialog(request); }, chosen);
    EXPECT_EQ(a.record.FUNCTION_CODE, open ? kFunctionOpenFileDialog : kFunctionSaveFileDialog);
    const auto& r = a.in<FileDialogRecord>(0);
    EXPECT_EQ(std::string(qv::untilNul(r.TITLE, sizeof r.TITLE)), "Open it");
    EXPECT_EQ(std::string(qv::untilNul(r.DEFAULT_EXTENSION, sizeof r.DEFAULT_EXTENSION)), "QVB");
    EXPECT_EQ(r.FLAGS, 0x00281804);
    EXPECT_EQ(r.OWNER, 0x55);
    EXPECT_EQ(r.FILTER_INDEX, 2);
    // The room for the path in buffer E and for the name in buffer F, which the service may fill
    // but not exceed.
    EXPECT_EQ(r.FILE_SIZE, 1024);
    EXPECT_EQ(r.TITLE_SIZE, 1024);
    EXPECT_EQ(a.text(1, 1024), "C:\\start");
    // Each filter text is followed by its own X'00': 10 + 4 + 7 + 6 = 27 bytes. The length is
    // given because a string made from the literal alone would stop at the first X'00'.
    EXPECT_EQ(a.buffers[2].substr(0, 27), std::string("All (*.*)\0*.*\0Panels\0*.cob\0\0", 27));
    // Buffer E works both ways: it brings the proposed name and takes the chosen path. The copy
    // still shows the name, as it was taken before the answer.
    EXPECT_EQ(a.text(4, 1024), "first.cob");
    EXPECT_TRUE(file);
    EXPECT_EQ(file.path, "C:\\chosen.cob");
    EXPECT_EQ(file.title, "chosen.cob");
    EXPECT_EQ(file.filterIndex, 4);
    EXPECT_EQ(file.fileOffset, 3);
    EXPECT_EQ(file.extensionOffset, 9);
  }
}

// A multiple selection comes back as the folder and the names after it; one that ran past the
// answer's 1024 bytes says so.
TEST(ServiceCalls, SeveralChosenFilesComeBackAsTheirFolderAndNames) {
  const wapi::FileDialogRequest request{.title = "Pick", .flags = 0x81A04};
  wapi::ChosenFile file;
  // The 25 bytes are three texts of seven characters, each with its X'00', and one more X'00' that
  // ends the list: 3 * 8 + 1.
  serve([&] { file = wapi::openFileDialog(request); },
        [](WinapiRecord&, void* const* b) { std::memcpy(b[4], "C:\\apps\0ONE.COB\0TWO.COB\0\0", 25); });
  EXPECT_EQ(file.path, "C:\\apps");
  EXPECT_EQ(file.names, (std::vector<std::string>{"ONE.COB", "TWO.COB"}));
  EXPECT_FALSE(file.cut);

  serve([&] { file = wapi::openFileDialog(request); },
        [](WinapiRecord&, void* const* b) {
          // The whole answer is filled first, so after the 16 bytes of the folder and ONE.COB
          // there follow 1008 bytes of a name that no X'00' ends. That unfinished name must be
          // dropped, not returned, and `cut` must be set.
          char* e = static_cast<char*>(b[4]);
          std::memset(e, 'N', 1024);
          std::memcpy(e, "C:\\apps\0ONE.COB\0", 16);
        });
  EXPECT_EQ(file.names, std::vector<std::string>{"ONE.COB"});
  EXPECT_TRUE(file.cut);

  // One file of a multiple-selection dialog: the path and its name alone, no list.
  serve([&] { file = wapi::openFileDialog(request); },
        [](WinapiRecord&, void* const* b) {
          // Here the folder and the name are joined in one path, with no X'00' between them, so
          // there is nothing to split into names.
          std::strcpy(static_cast<char*>(b[4]), "C:\\apps\\ONE.COB");
          std::strcpy(static_cast<char*>(b[5]), "ONE.COB");
        });
  EXPECT_EQ(file.path, "C:\\apps\\ONE.COB");
  EXPECT_TRUE(file.names.empty());
}

TEST(ServiceCalls, TheFolderDialogCarriesOwnerSwitchesTitleAndRootAndGivesBackTheFolder) {
  // The switches the program generator asks for: the third, fifth and eighth byte after the owner.
  const wapi::FolderBrowseRequest request{.owner = 0x66,
                                          .title = "Select Directory for Generated code",
                                          .root = "C:\\out",
                                          .editBox = true,
                                          .shareable = true,
                                          .newDialogStyle = true};
  wapi::ChosenFolder chosen;
  Arrived a = serve([&] { chosen = wapi::browseFolder(request); },
                    [](WinapiRecord&, void* const* b) { std::strcpy(static_cast<char*>(b[2]), "C:\\out\\new"); });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionBrowseFolder);
  const auto& r = a.in<FolderBrowseRecord>(0);
  EXPECT_EQ(r.OWNER, 0x66);
  // The eight switches lie one byte each behind the four-byte owner, 'Y' when asked for and X'00'
  // when not. This request sets three of them and the next one the other five, so each byte is
  // seen both ways.
  EXPECT_EQ(std::string(a.buffers[0].data() + 4, 8), std::string("\0\0Y\0Y\0\0Y", 8));
  // The title blank-padded over the 300 bytes of B, ended by X'00' in its last byte.
  ASSERT_EQ(a.buffers[1].size(), kBrowseTitleWidth);
  EXPECT_EQ(qv::trimmed(a.buffers[1].substr(0, kBrowseTitleWidth - 1)), "Select Directory for Generated code");
  EXPECT_EQ(a.buffers[1].back(), '\0');
  // Buffer C brings the root folder and takes the chosen one, so the folder that comes back is
  // checked in `chosen` and not here.
  EXPECT_EQ(a.text(2, kFolderWidth), "C:\\out");
  EXPECT_TRUE(chosen);
  EXPECT_EQ(chosen.folder, "C:\\out\\new");

  // The other five switches, and a dialog left without a choice: C comes back X'00'.
  a = serve(
      [&] {
        chosen = wapi::browseFolder({.owner = 0,
                                     .title = "",
                                     .root = "",
                                     .browseComputers = true,
                                     .browsePrinters = true,
                                     .includeFiles = true,
                                     .fileSystemOnly = true,
                                     .noNewFolderButton = true});
      },
      [](WinapiRecord&, void* const* b) { std::memset(b[2], 0, kFolderWidth); });
  EXPECT_EQ(std::string(a.buffers[0].data() + 4, 8), std::string("YY\0Y\0YY\0", 8));
  // The status stayed 1, so leaving the dialog counts as a call that was done. A caller must look
  // at the folder too: an empty one means that nothing was chosen.
  EXPECT_TRUE(chosen);
  EXPECT_EQ(chosen.folder, "");
}

TEST(ServiceCalls, TheColourDialogCarriesItsColourFlagsAndCustomColoursAndACancelKeepsNone) {
  std::array<std::int32_t, 16> custom{};
  custom[3] = 0x00123456;
  wapi::ChosenColour chosen;
  Arrived a = serve([&] { chosen = wapi::chooseColour(0x103, 0x00FF8000, custom); },
                    [](WinapiRecord&, void* const* b) {
                      // The service answers in two places, the chosen colour in the record and the
                      // custom colours in buffer B. The latter must reach the caller's array,
                      // which custom[0] shows below.
                      static_cast<ColourDialogRecord*>(b[0])->COLOUR = 0x000000FF;
                      static_cast<std::int32_t*>(b[1])[0] = 0x00ABCDEF;  // the dialog keeps a custom colour
                    });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionChooseColor);
  const auto& r = a.in<ColourDialogRecord>(0);
  EXPECT_EQ(r.COLOUR, 0x00FF8000);
  EXPECT_EQ(r.FLAGS, 0x103);
  EXPECT_EQ(r.OWNER, 0);
  ASSERT_EQ(a.buffers[1].size(), sizeof custom);
  std::uint32_t fourth = 0;
  // Entry 3 of the array of four-byte colours begins at byte 12; copying it out avoids reading an
  // integer through a char pointer.
  std::memcpy(&fourth, a.buffers[1].data() + 12, sizeof fourth);
  EXPECT_EQ(fourth, 0x00123456u);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen.colour, 0x000000FF);
  EXPECT_EQ(custom[0], 0x00ABCDEF);

  // Unlike the folder dialog, this one reports a cancel in the status, with error code 0 and no
  // message.
  a = serve([&] { chosen = wapi::chooseColour(0x103, 0x00FF8000, custom); },
            [](WinapiRecord& w, void* const*) { failWith(w, 0, ""); });
  EXPECT_FALSE(chosen);
}

TEST(ServiceCalls, ALaunchCarriesShowTypeVerbAndDocumentAndALongDocumentIsRefusedUnsent) {
  wapi::Answer launched;
  const Arrived a = serve([&] { launched = wapi::launch({.document = "C:\\help\\APP01.hhp"}); },
                          [](WinapiRecord& r, void* const*) { failWith(r, 2, "No program for it."); });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionLaunch);
  // The request names only a document, so the show type 1 and the verb "open" checked below are
  // the defaults of the call.
  EXPECT_EQ(a.in<std::int32_t>(0), 1);
  EXPECT_EQ(a.buffers[1], std::string(kApplicationTypeWidth, '\0')) << "the type found from the document";
  // The verb is padded with blanks to its width, while the application type and the parameters
  // stay X'00' throughout when they are not given.
  EXPECT_EQ(a.buffers[2], "open" + std::string(kVerbWidth - 4, ' '));
  EXPECT_EQ(a.text(3, kDocumentWidth), "C:\\help\\APP01.hhp");
  EXPECT_EQ(a.buffers[4], std::string(sizeof(LaunchParameters), '\0'));
  EXPECT_FALSE(launched);
  EXPECT_EQ(launched.message, "No program for it.");

  // The calls recorded by serve are cleared, so the empty list below proves that this one never
  // reached QVWAPI. A document that fills the width exactly leaves no byte for its closing X'00'.
  qv::test::clearRecordedCalls();
  EXPECT_FALSE(wapi::launch({.document = std::string(kDocumentWidth, 'x')}));
  EXPECT_TRUE(qv::test::recordedCalls().empty());
}

TEST(ServiceCalls, TheClipboardCallsCarryFormatOwnerAndData) {
  std::vector<std::uint8_t> block = {1, 2, 3, 4, 5};
  wapi::Answer put;
  // The size of the block goes into the record and also decides how much of buffer B travels: five
  // bytes in, five bytes arrived.
  Arrived a = serve([&] { put = wapi::clipboardPut("QVCTRL", 0x77, block); });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionClipboardPut);
  EXPECT_EQ(a.in<ClipboardRecord>(0).CLIPBOARD_OWNER, 0x77);
  EXPECT_EQ(qv::trimmed(a.in<ClipboardRecord>(0).CLIPBOARD_FORMAT_NAME), "QVCTRL");
  EXPECT_EQ(a.in<ClipboardRecord>(0).CLIPBOARD_BUFFER_SIZE, 5);
  EXPECT_EQ(a.buffers[1], std::string("\1\2\3\4\5", 5));
  EXPECT_TRUE(put);

  std::vector<std::uint8_t> room(40, 0);
  wapi::ClipboardAnswer got;
  a = serve([&] { got = wapi::clipboardGet("QVMENU", 0x78, room); },
            [](WinapiRecord&, void* const* b) {
              // The service reports the size of the data in a field of its own, so
              // CLIPBOARD_BUFFER_SIZE can keep the room of 40 that was offered.
              static_cast<ClipboardRecord*>(b[0])->CLIPBOARD_DATA_SIZE = 3;
              std::memcpy(b[1], "abc", 3);
            });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionClipboardGet);
  EXPECT_EQ(a.in<ClipboardRecord>(0).CLIPBOARD_OWNER, 0x78);
  EXPECT_EQ(a.in<ClipboardRecord>(0).CLIPBOARD_BUFFER_SIZE, 40);
  // The caller's storage is passed itself, with no copy between, so the three bytes land in `room`
  // directly and the rest of it is left alone.
  EXPECT_EQ(a.addresses[1], room.data());
  EXPECT_EQ(got.dataSize, 3);
  EXPECT_EQ(std::string(room.begin(), room.begin() + 3), "abc");

  wapi::Answer held;
  a = serve([&] { held = wapi::clipboardTest("QVTEXT", 0x79); },
            [](WinapiRecord& r, void* const*) { failWith(r, 0, "not held"); });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionClipboardTest);
  EXPECT_EQ(a.in<ClipboardRecord>(0).CLIPBOARD_OWNER, 0x79);
  EXPECT_FALSE(held);
  EXPECT_EQ(held.message, "not held");
}

// The window print works on the caller's own record and settings, which the service writes back.
TEST(ServiceCalls, AWindowPrintCarriesTheCallersRecordAndSettingsAndTheyTakeTheChoice) {
  WindowPrintRecord record;
  std::memset(&record, 0, sizeof record);
  record.WINDOW = 0x4711;
  record.AREA = '1';
  record.DIRECT = ' ';
  record.WINDOW_CHOICE = 'W';
  DevmodeRecord settings{};
  settings.BYTES[0] = 0x5A;
  wapi::Answer printed;
  const Arrived a = serve([&] { printed = wapi::printWindow(record, settings); },
                          [](WinapiRecord&, void* const* b) {
                            // Four bytes, so that the X'00' behind "PDF" is written too.
                            std::memcpy(static_cast<WindowPrintRecord*>(b[0])->PRINTER_NAME, "PDF", 4);
                            static_cast<DevmodeRecord*>(b[1])->BYTES[1] = 0x5B;
                          });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionPrintWindow);
  // The same addresses as the caller's objects, so whatever the service writes is in them when the
  // call returns, and nothing has to be copied back.
  EXPECT_EQ(a.addresses[0], &record);
  EXPECT_EQ(a.addresses[1], &settings);
  EXPECT_EQ(a.in<WindowPrintRecord>(0).WINDOW, 0x4711);
  EXPECT_EQ(a.in<WindowPrintRecord>(0).AREA, '1');
  EXPECT_EQ(a.in<WindowPrintRecord>(0).WINDOW_CHOICE, 'W');
  // Still empty in the copy made on arrival, though `record` itself has the printer name by now.
  EXPECT_EQ(a.text(0, 100), "");
  EXPECT_EQ(static_cast<unsigned char>(a.buffers[1][0]), 0x5A);
  EXPECT_TRUE(printed);
  EXPECT_EQ(std::string(qv::untilNul(record.PRINTER_NAME, 100)), "PDF");
  EXPECT_EQ(settings.BYTES[1], 0x5B);
}

TEST(ServiceCalls, ACopyCarriesBothPathsAndTheOptionAndAPathTooLongIsRefusedUnsent) {
  wapi::Answer copied;
  const Arrived a = serve([&] { copied = wapi::copyFile("C:\\from.txt", "C:\\to.txt", kFailIfExists); },
                          [](WinapiRecord& r, void* const*) { failWith(r, 80, "The file exists."); });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionCopyFile);
  EXPECT_EQ(a.text(0, kPathWidth), "C:\\from.txt");
  EXPECT_EQ(a.text(1, kPathWidth), "C:\\to.txt");
  // The option travels as a binary number in a buffer of its own, the third, behind the two paths.
  EXPECT_EQ(a.in<std::int32_t>(2), kFailIfExists);
  EXPECT_FALSE(copied);
  EXPECT_EQ(copied.errorCode, 80);
  EXPECT_EQ(copied.message, "The file exists.");

  qv::test::clearRecordedCalls();
  // As with the document of a launch, a path of the full width has no room for its X'00' and is
  // refused before anything is sent.
  EXPECT_FALSE(wapi::copyFile(std::string(kPathWidth, 'x'), "C:\\to.txt", kOverwrite));
  EXPECT_TRUE(qv::test::recordedCalls().empty());
}

TEST(ServiceCalls, TheRegistryCallsTakeTheApplicationsKeyOrTheRootAsked) {
  // The data is binary, the number 7 with its lowest byte first. The length of 4 must be given, or
  // the string would end at the first X'00'.
  const wapi::RegistryValue value{'4', std::string("\x07\x00\x00\x00", 4)};
  Arrived a = serve([&] { wapi::registryPut(wapi::RegistryRoot::Application, "Settings", "Count", value); });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionRegistryPut);
  // Refers into `a`, so these checks must come before the next call is served into it.
  const auto& put = a.in<RegistryRecord>(0);
  EXPECT_EQ(qv::trimmed(put.REGISTRY_SUBKEY), "Settings");
  EXPECT_EQ(qv::trimmed(put.REGISTRY_VALUENAME), "Count");
  EXPECT_EQ(put.REGISTRY_DATA_FORMAT, '4');
  EXPECT_EQ(put.REGISTRY_DATA_BYTES, 4);
  EXPECT_EQ(std::string(put.REGISTRY_DATA, 4), std::string("\x07\x00\x00\x00", 4));

  wapi::RegistryRead read;
  a = serve([&] { read = wapi::registryGet(wapi::RegistryRoot::LocalMachine, "Software\\Vendor", ""); },
            [](WinapiRecord&, void* const* b) {
              auto& r = *static_cast<RegistryRecord*>(b[0]);
              r.REGISTRY_DATA_FORMAT = '\0';
              qv::setText(r.REGISTRY_DATA, "stored");
              // The count gives the length of the value: with 6, just "stored" comes back, without
              // the rest of the data field.
              r.REGISTRY_DATA_BYTES = 6;
            });
  // A root other than the application's own key takes another function, which expects the root's
  // major key in buffer B: '3' for the local machine here, '1' for the current user in the delete
  // test.
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionExRegistryGet);
  EXPECT_EQ(qv::trimmed(a.in<RegistryRecord>(0).REGISTRY_SUBKEY), "Software\\Vendor");
  EXPECT_EQ(a.in<RegistryRecord>(0).REGISTRY_VALUENAME[0], '\0') << "the key's default value";
  EXPECT_EQ(a.buffers[1][0], '3') << "the major key of the root";
  EXPECT_EQ(read.value.format, '\0');
  EXPECT_EQ(read.value.data, "stored");
}

TEST(ServiceCalls, TheIniCallsCarryFileSectionKeyAndValue) {
  wapi::IniRead read;
  Arrived a = serve([&] { read = wapi::iniGet("C:\\app.ini", "Window", "Left", "10"); },
                    [](WinapiRecord&, void* const* b) {
                      auto& r = *static_cast<IniFileRecord*>(b[0]);
                      // The value field brings the default, "10", and takes the value found, so a
                      // caller gets its default back if the service leaves the field as it is.
                      qv::setText(r.INI_FILE_VALUE, "250");
                      r.INI_FILE_COUNT = 3;
                    });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionIniGet);
  EXPECT_EQ(qv::trimmed(a.in<IniFileRecord>(0).INI_FILE_SECTION), "Window");
  EXPECT_EQ(qv::trimmed(a.in<IniFileRecord>(0).INI_FILE_KEY), "Left");
  EXPECT_EQ(qv::trimmed(a.in<IniFileRecord>(0).INI_FILE_VALUE), "10");
  EXPECT_EQ(qv::trimmed(std::string_view(a.buffers[1].data(), kIniFileNameWidth)), "C:\\app.ini");
  EXPECT_EQ(read.value, "250");

  a = serve([&] { wapi::iniPut("C:\\app.ini", "Window", "Top", "20"); });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionIniPut);
  EXPECT_EQ(qv::trimmed(a.in<IniFileRecord>(0).INI_FILE_KEY), "Top");
  EXPECT_EQ(qv::trimmed(a.in<IniFileRecord>(0).INI_FILE_VALUE), "20");
}

TEST(ServiceCalls, ARegistryDeleteNamesTheValueBelowTheKeyAsked) {
  Arrived a = serve([&] { wapi::registryDelete(wapi::RegistryRoot::Application, "ProfileSettings", "ProfileName07"); });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionRegistryDeleteValue);
  EXPECT_EQ(qv::trimmed(a.in<RegistryRecord>(0).REGISTRY_SUBKEY), "ProfileSettings");
  EXPECT_EQ(qv::trimmed(a.in<RegistryRecord>(0).REGISTRY_VALUENAME), "ProfileName07");
  a = serve([&] { wapi::registryDelete(wapi::RegistryRoot::CurrentUser, "Software\\Vendor", "Left"); });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionExRegistryDeleteValue);
  EXPECT_EQ(a.buffers[1][0], '1');
}

TEST(ServiceCalls, AnEnvironmentReadNamesTheVariableAndGivesBackItsValue) {
  wapi::EnvironmentValue read;
  Arrived a = serve([&] { read = wapi::environmentValue("TALVEN"); },
                    [](WinapiRecord& r, void* const* b) {
                      std::strcpy(static_cast<char*>(b[2]), "1");
                      r.STATUS = 1;
                    });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionGetEnvironmentVariable);
  // Buffer A carries only this number, the name goes in buffer B and the value comes back in
  // buffer C.
  EXPECT_EQ(a.in<std::int32_t>(0), 1024) << "the room of the value";
  EXPECT_EQ(a.text(1, kVariableNameWidth), "TALVEN");
  EXPECT_TRUE(read);
  EXPECT_EQ(read.value, "1");
  a = serve([&] { read = wapi::environmentValue("UNSET"); }, [](WinapiRecord& r, void* const*) { r.STATUS = 0; });
  EXPECT_FALSE(read) << "a variable that is not set";
}

TEST(ServiceCalls, AKeyStateNamesTheKeyAndGivesBackItsStateOnlyWhenDone) {
  wapi::KeyState read;
  Arrived a =
      serve([&] { read = wapi::keyState(0x14); },
            [](WinapiRecord&, void* const* b) { static_cast<KeyStateRecord*>(b[0])->KEY_STATE = 0x8001; });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionGetKeyState);
  EXPECT_EQ(a.in<KeyStateRecord>(0).VIRTUAL_KEY, 0x14);
  EXPECT_TRUE(read);
  EXPECT_EQ(read.state, 0x8001);
  serve([&] { read = wapi::keyState(0x14); },
        [](WinapiRecord& r, void* const* b) {
          // A state is written although the call fails, to show that the status decides and that
          // the 1 is not passed on.
          static_cast<KeyStateRecord*>(b[0])->KEY_STATE = 1;
          r.STATUS = 0;
        });
  EXPECT_FALSE(read);
  EXPECT_EQ(read.state, 0) << "a call that was not done gives no state";
}

TEST(ServiceCalls, AWebRequestCarriesHostBinaryPortRoomAndPathAndGivesBackTheBytesReceived) {
  wapi::HttpReply reply;
  const Arrived a = serve(
      [&] { reply = wapi::httpGet({.host = "updates.example", .port = 8123, .path = "/v.htm", .room = 4096}); },
      [](WinapiRecord&, void* const* b) {
        auto& r = *static_cast<HttpRecord*>(b[0]);
        std::memcpy(b[1], "HTTP/1.0 200 OK\r\n\r\nbody", 23);
        // ROOM goes out as the room offered, 4096, and comes back as the bytes received: 15 for
        // the status line, 4 for the two line ends and 4 for the body make 23. The reply is cut to
        // that count, not at an X'00'.
        r.ROOM = 23;
      });
  EXPECT_EQ(a.record.FUNCTION_CODE, kFunctionHttpGet);
  const auto& r = a.in<HttpRecord>(0);
  EXPECT_EQ(qv::trimmed(r.HOST), "updates.example");
  EXPECT_EQ(qv::trimmed(r.PATH), "/v.htm");
  EXPECT_EQ(r.ROOM, 4096);
  std::int32_t port = 0;
  // The port is a binary number in a field declared as bytes, so it is copied out and not read as
  // digits.
  std::memcpy(&port, r.PORT, sizeof port);
  EXPECT_EQ(port, 8123);
  EXPECT_TRUE(reply);
  EXPECT_EQ(reply.bytes, "HTTP/1.0 200 OK\r\n\r\nbody");

  qv::test::clearRecordedCalls();
  EXPECT_FALSE(wapi::httpGet({.host = std::string(51, 'h'), .path = "/"})) << "a host longer than its item";
  EXPECT_TRUE(qv::test::recordedCalls().empty());
}

}  // namespace
