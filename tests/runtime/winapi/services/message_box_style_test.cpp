// The message-box service's style table on the real box: a hook on the test's thread reads the
// buttons, the default button, the icon, the text and the box's standing as each box opens, and
// answers it; the answer comes back as the caller's button code.
#include <windows.h>
// The headers below need the types of windows.h.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/service_list.h"
#include "tests/runtime/winapi/services/service_call_areas.h"
#include "tests/support/box_inspector.h"
#include "tests/support/box_watcher.h"

namespace {

using qv::services::MessageBoxRecord;
using qv::test::BoxIcon;
using qv::test::BoxLayout;
using qv::test::ServiceCallAreas;

struct Style {
  std::int16_t buttons = 0;
  std::int16_t icon = 0;
  std::int16_t defaultButton = 0;
  std::int16_t modality = 1;
};

// Shows one box with the style and answers it with `press` (its first button when it has no such
// button); the watcher is there only in case the hook misses a box.
struct Shown {
  BoxLayout layout;
  std::int16_t answer;
  std::int32_t status;
};
Shown show(const Style& style, int press) {
  ServiceCallAreas c(qv::services::kFunctionMessageBox);
  auto& b = c.as<MessageBoxRecord>(0);
  std::memset(&b, ' ', sizeof b);
  qv::setText(b.CAPTION, "Orders");
  qv::setText(b.LINE_1, "Order 4711 is open.");
  qv::setText(b.LINE_2, "Close it?");
  b.LINE_3[0] = '\0';
  qv::setText(b.LINE_4, "(F1 for help)");
  b.BUTTONS = style.buttons;
  b.ICON = style.icon;
  b.DEFAULT_BUTTON = style.defaultButton;
  b.MODALITY = style.modality;
  b.OWNER = 0;
  qv::test::BoxInspector inspector(press);
  qv::test::BoxWatcher watcher(0, press);
  c.run();
  EXPECT_EQ(inspector.seen().size(), 1u);
  return {inspector.seen().empty() ? BoxLayout{} : inspector.seen()[0], b.ANSWER, c.record.STATUS};
}

TEST(MessageBoxStyle, TheBoxShowsItsCaptionAndLines) {
  const Shown s = show({}, IDOK);
  EXPECT_EQ(s.layout.caption, "Orders");
  EXPECT_EQ(s.layout.text, "Order 4711 is open.\rClose it? \r(F1 for help)") << "line 3 left out";
}

TEST(MessageBoxStyle, EachButtonSetOffersItsButtons) {
  struct {
    std::int16_t set;
    std::vector<int> buttons;
    std::int16_t answerForLast;
  } cases[] = {
      {0, {IDOK}, 5},
      {1, {IDOK}, 5},
      {2, {IDOK, IDCANCEL}, 1},
      {3, {IDRETRY, IDCANCEL}, 1},
      {4, {IDYES, IDNO}, 4},
      {5, {IDYES, IDNO, IDCANCEL}, 1},
      {6, {IDABORT, IDRETRY, IDIGNORE}, 3},
      {7, {IDABORT, IDRETRY, IDIGNORE}, 3},
      {9, {IDOK}, 5},
      {-1, {IDOK}, 5},
  };
  for (const auto& k : cases) {
    Style style;
    style.buttons = k.set;
    const Shown s = show(style, k.buttons.back());
    EXPECT_EQ(s.layout.buttons, k.buttons) << "set " << k.set;
    EXPECT_EQ(s.answer, k.answerForLast) << "set " << k.set;
    EXPECT_EQ(s.status, 1);
  }
}

TEST(MessageBoxStyle, EachIconChoiceShowsItsIcon) {
  struct {
    std::int16_t icon;
    BoxIcon shown;
  } cases[] = {{0, BoxIcon::Information}, {1, BoxIcon::Exclamation}, {2, BoxIcon::Question},
               {3, BoxIcon::Stop},        {4, BoxIcon::None},        {-1, BoxIcon::None}};
  for (const auto& k : cases) {
    Style style;
    style.icon = k.icon;
    EXPECT_EQ(show(style, IDOK).layout.icon, k.shown) << "icon " << k.icon;
  }
}

TEST(MessageBoxStyle, TheDefaultButtonIsTheOneChosen) {
  struct {
    std::int16_t choice;
    int button;
  } cases[] = {{0, IDABORT}, {1, IDRETRY}, {2, IDIGNORE}, {5, IDABORT}, {-1, IDABORT}};
  for (const auto& k : cases) {
    Style style;
    style.buttons = 6;
    style.defaultButton = k.choice;
    EXPECT_EQ(show(style, IDIGNORE).layout.defaultButton, k.button) << "choice " << k.choice;
  }
}

// A task-modal box without owner disables the thread's other windows; a system-modal one stays on
// top of all windows.
TEST(MessageBoxStyle, TheModalityDecidesHowTheBoxStandsToOtherWindows) {
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 200, 100,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  struct {
    std::int16_t modality;
    bool disables;
    bool topmost;
  } cases[] = {{0, true, false}, {1, false, false}, {2, false, true}, {7, false, false}};
  for (const auto& k : cases) {
    Style style;
    style.modality = k.modality;
    const Shown s = show(style, IDOK);
    EXPECT_EQ(s.layout.threadWindowsDisabled, k.disables) << "modality " << k.modality;
    EXPECT_EQ(s.layout.topmost, k.topmost) << "modality " << k.modality;
    EXPECT_TRUE(IsWindowEnabled(other)) << "enabled again after the box";
  }
  DestroyWindow(other);
}

}  // namespace
