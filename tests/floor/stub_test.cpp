// The stub linked against the real runtime: the runtime's answers arrive in the caller's items.
#include <gtest/gtest.h>

#include <cstring>

#include "floor/qv_stub.h"
#include "runtime/records/winapi_record.h"
#include "tests/support/panel_areas.h"

namespace {

TEST(Stub, APanelCallReturnsTheRuntimesEvent) {
  qv::test::PanelAreas a("HELLO", qv::PanelType::kMain, 1, qv::DisplayOption::kDisplayAndReturn);
  // The smallest main panel the runtime shows: a definition of the current format, header only.
  const std::int16_t format = -9;
  const std::uint32_t length = 306;
  std::memcpy(a.panel2, &format, sizeof format);
  std::memcpy(a.panel2 + 2, &length, sizeof length);
  a.p1().EVENT_ID = 555;
  QV(a.panel1, a.panel2, a.panel3, a.panel4);
  EXPECT_EQ(a.p1().EVENT_ID, 0);
  a.p1().DISPLAY_OPTION = qv::DisplayOption::kClose;
  QV(a.panel1, a.panel2, a.panel3, a.panel4);
}

TEST(Stub, AnUnknownServiceEndsWithStatusOneAndAnEmptyMessage) {
  for (auto entry : {QVWINAPI, QV_WINAPI}) {
    qv::WinapiRecord r;
    std::memset(&r, '#', sizeof r);
    r.STATUS = 0;
    r.FUNCTION_CODE = 9999;
    char spare[8] = {};
    entry(&r, spare, spare, spare, spare, spare, spare);
    EXPECT_EQ(r.STATUS, 1);
    EXPECT_EQ(r.ERROR_CODE, 0);
    EXPECT_EQ(std::string(r.MESSAGE, 255), std::string(255, '\0'));
    EXPECT_EQ(r.FUNCTION_CODE, 9999);
    EXPECT_EQ(std::string(spare, 8), std::string(8, '\0'));
  }
}

}  // namespace
