// Checks of the boxes the model's programs show, as the box watcher saw them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/box_watcher.h"

namespace qv::test {

// The one box seen has the title and holds the text.
inline void expectOneBox(const BoxWatcher& watcher, const std::string& title, const std::string& text) {
  const auto seen = watcher.seen();
  ASSERT_EQ(seen.size(), 1u) << "expected one box holding: " << text;
  EXPECT_EQ(seen[0].title, title);
  EXPECT_NE(seen[0].text.find(text), std::string::npos) << seen[0].text;
}

}  // namespace qv::test
