// The open-panel table over the runtime's real global memory: entries packed in order of opening,
// working sets never handed out twice, the current entry after each close, the full table and a
// block that cannot be had leaving everything as it was.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <vector>

#include "editor/design/open_panels.h"
#include "floor/program_trace.h"

namespace qv::design {
namespace {

ProgramTrace& trace() {
  static ProgramTrace t = editorTrace("QVE-EDIT");
  return registered(t);
}

// A design panel of recognisable bytes: panel-1 names it and carries a pattern after its name.
struct Template {
  std::vector<unsigned char> p1 = std::vector<unsigned char>(600), p2 = std::vector<unsigned char>(300);
  unsigned char p3 = 0, p4 = 0;
  Template() {
    std::memcpy(p1.data(), "PQVEEDIT", 8);
    for (std::size_t i = 200; i < p1.size(); ++i) p1[i] = static_cast<unsigned char>(i);
    for (std::size_t i = 0; i < p2.size(); ++i) p2[i] = static_cast<unsigned char>(i * 7);
  }
  DesignTemplate areas() const { return {{{p1}, {p2}, {&p3, 1}, {&p4, 1}}}; }
};

std::vector<std::int16_t> workingSets(OpenPanels& t) {
  std::vector<std::int16_t> sets;
  for (int k = 1; k <= t.count(); ++k) sets.push_back(t.entry(k).OPE_WORKING_SET);
  return sets;
}

TEST(OpenPanels, AnOpenedEntryHasItsBlocksItsDesignPanelAndANewWorkingSet) {
  const Template design;
  OpenPanels t(trace(), design.areas());
  t.snapX = 4;
  t.snapY = 4;
  ASSERT_EQ(t.open(), OpenStatus::Opened);
  ASSERT_EQ(t.count(), 1);
  ASSERT_EQ(t.current(), 1);
  const OpenPanelEntry& e = t.entry(1);
  for (int b = 0; b < kPanelBlockCount; ++b) {
    SCOPED_TRACE(b + 1);
    const OpenPanelBlock& block = e.OPE_BLOCK[b];
    ASSERT_NE(block.OPE_HANDLE, 0);
    ASSERT_NE(block.OPE_ADDRESS, 0);
    const HGLOBAL h = reinterpret_cast<HGLOBAL>(static_cast<std::intptr_t>(block.OPE_HANDLE));
    EXPECT_GE(GlobalSize(h), static_cast<SIZE_T>(block.OPE_SIZE));
    if (b < 9) {
      EXPECT_EQ(block.OPE_SIZE, kPanelBlockSizes[static_cast<std::size_t>(b)]);
    }
  }
  EXPECT_EQ(e.OPE_BLOCK[10].OPE_SIZE, 600);
  EXPECT_EQ(e.OPE_BLOCK[11].OPE_SIZE, 300);
  const BoundPanel& b = t.bound();
  EXPECT_EQ(std::memcmp(b.designAreas[0] + 200, design.p1.data() + 200, 400), 0) << "panel-1 not copied";
  EXPECT_EQ(std::memcmp(b.designAreas[1], design.p2.data(), 300), 0) << "the image not copied";
  EXPECT_EQ(designFixed(b).WORKING_SET, 1);
  EXPECT_EQ(e.OPE_WORKING_SET, 1);
  const DesignRecord& d = *b.design;
  EXPECT_EQ(d.DR_NEXT_RADIO_GROUP, 9001);
  EXPECT_EQ(d.DR_LAST_BIND_NUMBER, 0);
  for (int m = 0; m < 9; ++m) EXPECT_EQ(d.DR_MODEL_ADDRESSES[m], e.OPE_BLOCK[m].OPE_ADDRESS);
  EXPECT_EQ(b.model.file->PFB_DESIGN_WINDOW, static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(&d.DR_DESIGN_STATE)));
  EXPECT_EQ(d.DR_DESIGN_STATE.DS_SNAP_X, 4);
  EXPECT_EQ(d.DR_DESIGN_STATE.DS_SNAP_Y, 4);
  EXPECT_EQ(b.model.file->PFB_LOAD_STATUS, 0);
}

TEST(OpenPanels, WorkingSetsOnlyGrowAndClosesKeepTheEntriesPacked) {
  const Template design;
  OpenPanels t(trace(), design.areas());
  ASSERT_EQ(t.open(), OpenStatus::Opened);
  ASSERT_EQ(t.open(), OpenStatus::Opened);
  EXPECT_EQ(workingSets(t), (std::vector<std::int16_t>{1, 2}));
  t.switchTo(1);
  t.closeCurrent();
  ASSERT_EQ(t.open(), OpenStatus::Opened);
  EXPECT_EQ(workingSets(t), (std::vector<std::int16_t>{2, 3})) << "a working set was handed out again";
  ASSERT_EQ(t.open(), OpenStatus::Opened);
  // Closing entry 2 of 3 moves entry 3 down, and that entry is current.
  t.switchTo(2);
  const std::int32_t movedFile = t.entry(3).OPE_BLOCK[0].OPE_ADDRESS;
  t.closeCurrent();
  EXPECT_EQ(workingSets(t), (std::vector<std::int16_t>{2, 4}));
  EXPECT_EQ(t.current(), 2);
  EXPECT_EQ(reinterpret_cast<std::intptr_t>(t.bound().model.file), movedFile);
  EXPECT_EQ(designFixed(t.bound()).WORKING_SET, 4);
  // Closing the rest leaves nothing current and nothing bound.
  t.closeCurrent();
  t.closeCurrent();
  EXPECT_EQ(t.count(), 0);
  EXPECT_EQ(t.current(), 0);
  EXPECT_FALSE(t.bound().model.pointed());
  t.closeCurrent();  // nothing to close
  EXPECT_EQ(t.count(), 0);
}

TEST(OpenPanels, FindingByWorkingSetSwitchesOnlyToAnEntryThatHasIt) {
  const Template design;
  OpenPanels t(trace(), design.areas());
  for (int i = 0; i < 3; ++i) ASSERT_EQ(t.open(), OpenStatus::Opened);
  // The third panel, current, has two controls of which one is selected.
  const auto selected = [&](int k) { return t.bound().model.controls->CONTROLS[k].CTL_SELECTED; };
  t.bound().model.header->P2_CONTROL_COUNT = 2;
  t.bound().model.controls->CONTROLS[1].CTL_SELECTED = 'Y';
  EXPECT_TRUE(t.findByWorkingSet(3));
  EXPECT_EQ(selected(1), 'Y') << "finding the current panel cleared its selection";
  EXPECT_FALSE(t.findByWorkingSet(9));
  EXPECT_EQ(selected(1), 'Y') << "an unknown working set cleared the selection";
  EXPECT_TRUE(t.findByWorkingSet(2));
  EXPECT_EQ(t.current(), 2);
  EXPECT_EQ(designFixed(t.bound()).WORKING_SET, 2);
  EXPECT_EQ(entryRecords(t.entry(3)).controls->CONTROLS[1].CTL_SELECTED, '\0')
      << "the panel left behind kept its selection";
  EXPECT_FALSE(t.findByWorkingSet(9));
  EXPECT_EQ(t.current(), 2) << "an unknown working set changed the current panel";
  t.entry(3).OPE_REFRESH = 'Y';
  EXPECT_TRUE(t.findByWorkingSet(3));
  EXPECT_TRUE(t.refreshRecent);
  EXPECT_NE(t.entry(3).OPE_REFRESH, 'Y') << "the mark stays after the switch";
}

// A main panel has no design window: switching to it keeps the design areas bound before.
TEST(OpenPanels, AMainPanelKeepsTheDesignAreasBoundBefore) {
  const Template design;
  OpenPanels t(trace(), design.areas());
  ASSERT_EQ(t.open(), OpenStatus::Opened);
  unsigned char* const firstDesign = t.bound().designAreas[0];
  ASSERT_EQ(t.open(), OpenStatus::Opened);
  t.bound().model.header->P2_TYPE = 7;
  t.switchTo(1);
  t.switchTo(2);
  EXPECT_EQ(t.bound().designAreas[0], firstDesign);
  EXPECT_EQ(reinterpret_cast<std::intptr_t>(t.bound().model.header), t.entry(2).OPE_BLOCK[1].OPE_ADDRESS);
}

TEST(OpenPanels, AFullTableAndAMissingBlockLeaveTheTableAsItWas) {
  const Template design;
  {
    OpenPanels t(trace(), design.areas());
    for (int i = 0; i < kOpenPanelLimit; ++i) ASSERT_EQ(t.open(), OpenStatus::Opened) << i;
    t.switchTo(17);
    const OpenPanelTable before = t.table();
    EXPECT_EQ(t.open(), OpenStatus::Full);
    EXPECT_EQ(std::memcmp(&before, &t.table(), sizeof before), 0);
    EXPECT_EQ(t.current(), 17);
  }
  // A design panel larger than any block Windows gives: the entry is given up whole.
  Template huge;
  DesignTemplate areas = huge.areas();
  areas.areas[0] = std::span<const unsigned char>(huge.p1.data(), 0x7FFF0000u);
  OpenPanels t(trace(), areas);
  EXPECT_EQ(t.open(), OpenStatus::NoBlock);
  EXPECT_EQ(t.count(), 0);
  EXPECT_EQ(t.current(), 0);
  EXPECT_EQ(t.lastWorkingSet(), 0);
  const OpenPanelEntry& e = t.entry(1);
  for (const OpenPanelBlock& b : e.OPE_BLOCK) EXPECT_EQ(b.OPE_HANDLE, 0) << "a block was kept";
}

}  // namespace
}  // namespace qv::design
