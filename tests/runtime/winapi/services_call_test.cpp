// The services call through the DLL: codes that name no service, and the message-box service with
// its button sets, texts and answers.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "floor/qv_stub.h"
#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/service_list.h"
#include "runtime/records/winapi_record.h"
#include "tests/support/box_watcher.h"

namespace {

using qv::services::MessageBoxRecord;

// The record and the six parameter areas of one call. Areas start filled with '#', so a test can
// tell bytes the service wrote from bytes it left alone.
struct Call {
  qv::WinapiRecord record;
  char buffers[6][1100];

  explicit Call(std::int16_t code, std::int32_t status = 0) {
    // The fill covers the whole object, so it must come before the fields are set, and the struct
    // may only hold plain data.
    std::memset(this, '#', sizeof *this);
    record.STATUS = status;
    record.FUNCTION_CODE = code;
  }
  void run() { QVWINAPI(&record, buffers[0], buffers[1], buffers[2], buffers[3], buffers[4], buffers[5]); }
  MessageBoxRecord& box() { return *reinterpret_cast<MessageBoxRecord*>(buffers[0]); }
};

TEST(ServicesCall, ACodeThatNamesNoServiceDoesNothing) {
  for (std::int16_t code : {0, 2, 9999}) {
    // The status starts at something other than 1, so the 1 expected below must have been written
    // by the call.
    Call c(code, -773077064);
    c.run();
    EXPECT_EQ(c.record.STATUS, 1) << code;
    EXPECT_EQ(c.record.ERROR_CODE, 0);
    EXPECT_EQ(std::string(c.record.MESSAGE, 255), std::string(255, '\0'));
    EXPECT_EQ(c.record.FUNCTION_CODE, code);
    EXPECT_EQ(std::string(c.buffers[0], 16), std::string(16, '#'));
  }
}

Call boxCall(std::int16_t buttons, const char* line2 = "", std::int16_t icon = 2) {
  Call c(qv::services::kFunctionMessageBox);
  MessageBoxRecord& b = c.box();
  std::memset(&b, ' ', sizeof b);
  qv::setText(b.CAPTION, "Orders");
  qv::setText(b.LINE_1, "Save the order?");
  std::memcpy(b.LINE_2, line2, std::strlen(line2) + 1);
  b.LINE_3[0] = '\0';
  b.LINE_4[0] = '\0';
  b.BUTTONS = buttons;
  b.ICON = icon;
  b.DEFAULT_BUTTON = 0;
  b.MODALITY = 1;
  b.OWNER = 0;
  return c;
}

struct AnswerCase {
  std::int16_t buttons;
  int pressed;           // the Windows button the user chooses
  std::int16_t answer;   // what the caller reads
};

class MessageBoxAnswers : public testing::TestWithParam<AnswerCase> {};

TEST_P(MessageBoxAnswers, AreTheCallersButtonCodes) {
  const AnswerCase& a = GetParam();
  Call c = boxCall(a.buttons, "Line two");
  // The watcher must stand before run(), because the call does not return until the box has been
  // answered.
  qv::test::BoxWatcher watcher(0, a.pressed);
  c.run();
  ASSERT_EQ(watcher.seen().size(), 1u);
  EXPECT_EQ(watcher.seen()[0].title, "Orders");
  EXPECT_EQ(c.box().ANSWER, a.answer);
  EXPECT_EQ(c.record.STATUS, 1);
  EXPECT_EQ(c.record.ERROR_CODE, 0);
  EXPECT_EQ(std::string(c.record.MESSAGE, 255), std::string(255, '\0'));
}

// The answer follows the button and not the set it came from: OK gives 5 in sets 0 and 1, Cancel
// gives 1 in sets 2 and 5.
INSTANTIATE_TEST_SUITE_P(ButtonSets, MessageBoxAnswers,
                         testing::Values(AnswerCase{4, IDYES, 8}, AnswerCase{4, IDNO, 4}, AnswerCase{0, IDOK, 5},
                                         AnswerCase{1, IDOK, 5}, AnswerCase{2, IDCANCEL, 1},
                                         AnswerCase{3, IDRETRY, 6}, AnswerCase{5, IDCANCEL, 1},
                                         AnswerCase{6, IDABORT, 0}, AnswerCase{7, IDIGNORE, 3}));

TEST(MessageBoxService, JoinsItsLinesAndLeavesOutThoseThatBeginWithNul) {
  struct {
    const char* line2;
    const char* text;
  } cases[] = {
      {"", "Save the order?   "},                // lines 2 to 4 begin with NUL: three spaces
      {"Line two", "Save the order?\rLine two  "},  // line 2 on its own line
      {"   ", "Save the order?\r   "},
  };
  for (const auto& k : cases) {
    Call c = boxCall(0, k.line2);
    qv::test::BoxWatcher watcher;
    c.run();
    ASSERT_EQ(watcher.seen().size(), 1u);
    EXPECT_EQ(watcher.seen()[0].text, k.text) << k.line2;
  }
}

}  // namespace

namespace {

// No box may appear, and the answer 100 lies outside the button codes tested above. The message is
// 26 characters long and filled with 229 blanks to 255, whereas a successful call leaves NULs
// there.
TEST(MessageBoxService, AnOwnerThatIsNoWindowFailsWithItsOwnMessage) {
  Call c = boxCall(0);
  c.box().OWNER = 0x7FFF0000;
  qv::test::BoxWatcher watcher;
  c.run();
  EXPECT_TRUE(watcher.seen().empty());
  EXPECT_EQ(c.box().ANSWER, 100);
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(c.record.ERROR_CODE, 10);
  EXPECT_EQ(std::string(c.record.MESSAGE, 255), "API-CALL FAILED - BAD HWND" + std::string(229, ' '));
}

}  // namespace
